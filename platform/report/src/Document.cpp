// A generated document's pages drawn on a painter (screen, PDF or printer), and
// the print job that sends them to a printer a few pages per turn.

#include "platform/report/src/Layout.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QTextBoundaryFinder>

#include "platform/report/src/PdfOutput.h"
#include "file/Reasons.h"
#include "report/AtomicFile.h"
#include "ui/Fonts.h"
#include "ui/PrintDialog.h"

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <vector>

namespace report {

namespace {

Report::PrintDialogHook& DialogHook() {
  static Report::PrintDialogHook hook;
  return hook;
}

// Fonts for one device and scale, made once per distinct item font. Most
// texts keep the font of the text before them: that is a comparison of the
// fields, nothing made.
class FontCache {
 public:
  FontCache(QPainter& p, double pxPerMm) : p_(p), pxPerMm_(pxPerMm), dpi_(p.device()->logicalDpiY()) {}
  void Use(const Font& f) {
    if (current_ && Same(current_->item, f)) return;
    auto it = std::find_if(fonts_.begin(), fonts_.end(), [&](const Made& m) { return Same(m.item, f); });
    if (it == fonts_.end()) {
      // A deep copy: Qt's font cache outlives the plug-in that named the font.
      QFont font(QString(f.name.constData(), f.name.size()));
      // Point size scaled so the text is as tall on this device as on paper.
      font.setPointSizeF(f.size * pxPerMm_ * 25.4 / dpi_);
      font.setBold(f.bold);
      font.setItalic(f.italic);
      p_.setFont(font);
      const QFontMetricsF metrics = p_.fontMetrics();
      fonts_.push_back({f, font, metrics, QFontMetricsF(font, p_.device()).maxWidth()});
      it = fonts_.end() - 1;
    } else {
      p_.setFont(it->font);
    }
    current_ = &*it;
  }
  // The metrics of the font in use, as the painter gives them.
  const QFontMetricsF& Metrics() const { return current_->metrics; }
  // The widest character of the font in use, in device pixels.
  double MaxWidth() const { return current_->maxWidth; }

 private:
  static bool Same(const Font& a, const Font& b) {
    return a.size == b.size && a.bold == b.bold && a.italic == b.italic && a.name == b.name;
  }
  struct Made {
    Font item;
    QFont font;
    QFontMetricsF metrics;
    double maxWidth;
  };
  QPainter& p_;
  double pxPerMm_;
  int dpi_;
  // A report has a handful of fonts; a deque keeps current_ valid as it grows.
  std::deque<Made> fonts_;
  const Made* current_ = nullptr;
};

// The longest start of text (end, with fromEnd) made of whole graphemes that
// is no wider than width.
QString WholeGlyphs(const QString& text, const QFontMetricsF& fm, double width, bool fromEnd) {
  QTextBoundaryFinder b(QTextBoundaryFinder::Grapheme, text);
  std::vector<qsizetype> cuts{0};
  while (b.toNextBoundary() > 0) cuts.push_back(b.position());
  auto part = [&](size_t i) { return fromEnd ? text.right(text.size() - cuts[cuts.size() - 1 - i]) : text.left(cuts[i]); };
  // The widths grow with the number of graphemes kept: the largest that fits, by halves.
  size_t lo = 0, hi = cuts.size() - 1;
  while (lo < hi) {
    const size_t mid = (lo + hi + 1) / 2;
    if (fm.horizontalAdvance(part(mid)) <= width) lo = mid;
    else hi = mid - 1;
  }
  return part(lo);
}

void DrawText(QPainter& p, const Element& e, double s, FontCache& fonts) {
  fonts.Use(e.font);
  if (p.pen().color() != e.font.color) p.setPen(e.font.color);
  const QRectF box(e.box.left() * s, e.box.top() * s, e.box.width() * s, e.box.height() * s);
  const QFontMetricsF& fm = fonts.Metrics();
  auto drawLine = [&](const QString& text, double top) {
    double x = box.left();
    // Measured only when the alignment needs it or the text may be wider than its box.
    const bool mayOverflow = e.clip && text.size() * fonts.MaxWidth() > box.width();
    const double w = e.align != Align::Left || mayOverflow ? fm.horizontalAdvance(text) : 0;
    if (e.align != Align::Left) x = e.align == Align::Right ? box.right() - w : box.left() + (box.width() - w) / 2;
    if (mayOverflow && w > box.width()) {
      // Cut at the sides only: a font a little taller than the box keeps its
      // descenders. The cut falls at a glyph's edge, after the last glyph that
      // fits whole (right-aligned: before the first), so none shows in part;
      // a PDF still holds the whole text.
      QRectF keep(box.left(), box.top() - box.height(), box.width(), box.height() * 3);
      if (e.align == Align::Left) {
        // Between the ink of the last glyph kept and that of the next, so
        // that neither an antialiased edge of the next shows nor the first
        // glyph's own left edge is cut.
        const QString kept = WholeGlyphs(text, fm, box.width(), false);
        const double inkEnd = kept.isEmpty() ? 0 : fm.tightBoundingRect(kept).right();
        const double nextInk = fm.horizontalAdvance(kept) + fm.tightBoundingRect(text.mid(kept.size(), 1)).left();
        keep.setRight(x + (inkEnd < nextInk ? (inkEnd + nextInk) / 2 : fm.horizontalAdvance(kept)));
        keep.setLeft(qMin(box.left(), x + fm.tightBoundingRect(text.left(1)).left()) - 1);
      }
      if (e.align == Align::Right) keep.setLeft(box.right() - fm.horizontalAdvance(WholeGlyphs(text, fm, box.width(), true)));
      p.save();
      p.setClipRect(keep, Qt::IntersectClip);
      p.drawText(QPointF(x, top + fm.ascent()), text);
      p.restore();
      return;
    }
    p.drawText(QPointF(x, top + fm.ascent()), text);
  };
  if (!e.wrap) {
    drawLine(e.text, box.top());
    return;
  }
  const double lineHeight = LineHeightMm(e.font) * s;
  double top = box.top();
  for (const QString& line : e.text.split('\n')) {
    drawLine(line, top);
    top += lineHeight;
  }
}

void RenderElements(const PageList& pages, int page, QPainter& p, double s) {
  FontCache fonts(p, s);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  pages.ForEach(size_t(page), [&](const Element& e) {
    switch (e.kind) {
      case Element::Text:
        if (!e.text.isEmpty()) DrawText(p, e, s, fonts);
        break;
      case Element::Line: {
        QPen pen(Qt::black, qMax(1.0, PtToMm(e.weight) * s));
        pen.setCapStyle(Qt::FlatCap);
        p.setPen(pen);
        p.drawLine(QPointF(e.box.left() * s, e.box.top() * s), QPointF(e.box.right() * s, e.box.bottom() * s));
        break;
      }
      case Element::Rect: {
        QRectF r(e.box.left() * s, e.box.top() * s, e.box.width() * s, e.box.height() * s);
        if (e.fill.isValid()) p.fillRect(r, e.fill);
        if (e.outline) {
          p.setPen(QPen(Qt::black, qMax(1.0, PtToMm(e.weight) * s)));
          p.setBrush(Qt::NoBrush);
          p.drawRect(r);
        }
        break;
      }
      case Element::Picture: {
        QRectF r(e.box.left() * s, e.box.top() * s, e.box.width() * s, e.box.height() * s);
        if (e.keepAspect) {
          QSizeF sz = QSizeF(e.image.size()).scaled(r.size(), Qt::KeepAspectRatio);
          QPointF at = e.center ? r.center() - QPointF(sz.width() / 2, sz.height() / 2) : r.topLeft();
          r = QRectF(at, sz);
        }
        p.drawImage(r, e.image);
        break;
      }
    }
  });
}

}  // namespace

void Document::RenderPage(int i, QPainter& p, double pxPerMm) const {
  if (i < 0 || i >= PageCount()) return;
  p.save();
  RenderElements(pages, i, p, pxPerMm);
  p.restore();
}

QStringList Document::PageTexts(int i) const {
  QStringList out;
  if (i < 0 || i >= PageCount()) return out;
  std::vector<Element> texts;
  pages.ForEach(size_t(i), [&](const Element& e) {
    if (e.kind == Element::Text && !e.text.isEmpty()) texts.push_back(e);
  });
  std::stable_sort(texts.begin(), texts.end(), [](const Element& a, const Element& b) {
    if (qAbs(a.box.top() - b.box.top()) > 0.5) return a.box.top() < b.box.top();
    return a.box.left() < b.box.left();
  });
  for (const Element& e : texts) out << e.text;
  return out;
}

QString Document::FamilyWithoutFont() const {
  for (const QString& family : pages.Families())
    if (!ui::FontDrawn(family)) return family;
  return {};
}

namespace {

// Draws pages from..to (1-based) of doc into a PDF written whole or not at all.
void WritePdfPages(const Document& doc, const QString& fileName, int from, int to) {
  PdfOutput pdf(doc, fileName);
  for (int i = from; i <= to; ++i) {
    pdf.Draw(i - 1);
    // A full disk ends the writing at once; the pages after it would be lost anyway.
    if (!pdf.Failure().isEmpty()) break;
  }
  pdf.Commit();
}

}  // namespace

void Report::WritePdf(const Document& doc, const QString& fileName) { WritePdfPages(doc, fileName, 1, doc.PageCount()); }

void Report::SetPrintDialogHook(PrintDialogHook hook) { DialogHook() = std::move(hook); }

struct PrintJob::Private {
  std::shared_ptr<const Document> doc;
  std::unique_ptr<QPrinter> printer;
  std::unique_ptr<PdfOutput> pdf;
  QPainter painter;
  QPagedPaintDevice* device = nullptr;
  QString path;
  double scale = 0;
  int from = 1, to = 0, next = 1;
  bool done = false;

  FileError Failure(const QString& why) const { return FileError(path, why); }
};

PrintJob::PrintJob(std::unique_ptr<Private> d) : d_(std::move(d)) {}

PrintJob::~PrintJob() { Abort(); }

PrinterError::PrinterError(const QString& reason)
    : std::runtime_error(reason.isEmpty() ? std::string("The printer could not be started")
                                          : QStringLiteral("The report cannot be printed: %1").arg(reason).toStdString()),
      reason_(reason) {}

QString PrinterError::ReasonIn(const std::function<QString(const QString& key)>& translated) const {
  return file::TranslatedReason(reason_, translated);
}

std::unique_ptr<PrintJob> PrintJob::Start(std::shared_ptr<const Document> doc, bool showDialog, QWidget* parent) {
  auto d = std::make_unique<Private>();
  d->doc = std::move(doc);
  const Document& document = *d->doc;
  d->printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  QPrinter& printer = *d->printer;
  printer.setPageSize(PaperSize(document.setup));
  printer.setPageOrientation(document.setup.paperWidth > document.setup.paperHeight ? QPageLayout::Landscape
                                                                                   : QPageLayout::Portrait);
  printer.setFullPage(true);
  printer.setDocName(document.setup.documentName);
  printer.setFromTo(0, 0);
  if (DialogHook()) {
    if (!DialogHook()(printer)) return nullptr;
  } else if (showDialog) {
    ui::PrintDialog dlg(&printer, parent);
    dlg.setMinMax(1, qMax(1, document.PageCount()));
    if (dlg.exec() != QDialog::Accepted) return nullptr;
  }
  d->from = 1;
  d->to = document.PageCount();
  if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
    d->from = qMax(1, printer.fromPage());
    d->to = qMin(document.PageCount(), printer.toPage() > 0 ? printer.toPage() : document.PageCount());
  }
  d->next = d->from;
  // Print to file: written beside the file and put in place whole, as every
  // file the program writes (the printer's own PDF output checks no write).
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
    d->pdf = std::make_unique<PdfOutput>(document, printer.outputFileName());
    d->path = d->pdf->Path();
  } else {
    // Neither a file nor a printer gets a report without its text.
    if (const QString family = document.FamilyWithoutFont(); !family.isEmpty())
      throw PrinterError(ui::MissingFontReason(family));
    d->device = &printer;
    if (!d->painter.begin(&printer)) throw PrinterError();
    d->scale = printer.resolution() / 25.4;
  }
  return std::unique_ptr<PrintJob>(new PrintJob(std::move(d)));
}

bool PrintJob::Step(qint64 budgetMs) {
  Private& d = *d_;
  if (d.done) return true;
  QElapsedTimer clock;
  clock.start();
  try {
    while (d.next <= d.to) {
      if (d.pdf) {
        d.pdf->Draw(d.next - 1);
        // A full disk ends the writing at once; the pages after it would be lost anyway.
        if (!d.pdf->Failure().isEmpty()) throw d.Failure(d.pdf->Failure());
      } else {
        if (d.next > d.from) d.device->newPage();
        d.doc->RenderPage(d.next - 1, d.painter, d.scale);
      }
      ++d.next;
      if (budgetMs >= 0 && clock.elapsed() >= budgetMs && d.next <= d.to) return false;
    }
    if (d.pdf) {
      d.pdf->Commit();
      d.pdf.reset();
    } else {
      d.painter.end();
    }
  } catch (...) {
    Abort();
    throw;
  }
  d.done = true;
  return true;
}

int PrintJob::Printed() const { return d_->next - d_->from; }
int PrintJob::Pages() const { return qMax(0, d_->to - d_->from + 1); }
QString PrintJob::FileName() const { return d_->path; }

void PrintJob::Abort() {
  Private& d = *d_;
  if (d.done) return;
  d.done = true;
  if (d.pdf) {
    d.pdf->Discard();
    d.pdf.reset();
    return;
  }
  d.printer->abort();
  if (d.painter.isActive()) d.painter.end();
}

bool Report::PrintDocument(const Document& doc, bool showDialog, QWidget* parent) {
  // Not owned: the caller's document outlives the job.
  std::unique_ptr<PrintJob> job = PrintJob::Start(std::shared_ptr<const Document>(&doc, [](const Document*) {}), showDialog, parent);
  if (!job) return false;
  job->Step(-1);
  return true;
}

}  // namespace report
