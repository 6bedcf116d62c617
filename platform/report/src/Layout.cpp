// Measures text in font units independent of any device, so a page breaks at
// the same place on screen, in PDF and on paper.

#include "platform/report/src/Layout.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace report {

namespace {
constexpr double kEps = 1e-6;
constexpr double kUnitsPerMm = 100;

// A value as the database holds it: a float as db::DecimalSum reads one, a
// whole number as it is, a numeral text (a NUMERIC beyond a double) at its text.
void AddValue(db::DecimalSum& sum, const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UInt:
      sum.AddInteger(v.toLongLong());
      return;
    case QMetaType::QString:
      if (sum.AddNumeral(v.toString().toStdString())) return;
      break;
    default:
      break;
  }
  sum.AddFloat(v.toDouble());
}
}  // namespace

QFont MeasureFont(const Font& f) {
  QFont font(f.name);
  font.setPixelSize(qMax(1, qRound(PtToMm(f.size) * kUnitsPerMm)));
  font.setBold(f.bold);
  font.setItalic(f.italic);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

double LineHeightMm(const Font& f) {
  return QFontMetricsF(MeasureFont(f)).lineSpacing() / kUnitsPerMm;
}

QStringList WrapLines(const QString& text, const Font& f, double widthMm) {
  QStringList lines;
  const QFont font = MeasureFont(f);
  QString norm = text;
  norm.replace("\r\n", "\n").replace('\r', '\n');
  QTextOption opt;
  opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  for (const QString& para : norm.split('\n')) {
    if (para.isEmpty()) {
      lines << QString();
      continue;
    }
    QTextLayout tl(para, font);
    tl.setTextOption(opt);
    tl.beginLayout();
    for (QTextLine line = tl.createLine(); line.isValid(); line = tl.createLine()) {
      line.setLineWidth(qMax(1.0, widthMm * kUnitsPerMm));
      QString s = para.mid(line.textStart(), line.textLength());
      while (s.endsWith(' ')) s.chop(1);
      lines << s;
    }
    tl.endLayout();
  }
  return lines;
}

Layout::Layout(Report& r, Band* pageHeader, Band* detail, Band* summary, Band* pageFooter)
    : r_(r), pageHeader_(pageHeader), detail_(detail), summary_(summary), pageFooter_(pageFooter) {
  for (const auto& g : r.Groups()) groups_.push_back(g.get());
}

int Layout::Column(const QString& name) const {
  auto it = colIndex_.find(name.toUpper());
  if (it == colIndex_.end())
    throw std::runtime_error(("Field '" + name + "' not found in the report's data").toStdString());
  return *it;
}

QVariant Layout::Value(int row, int column) const {
  if (row < 0 || row >= rowCount_) return {};
  if (inPlace_) return inPlace_->ValueAt(row, column);
  const auto& r = rows_[size_t(row)];
  return column < int(r.size()) ? r[size_t(column)] : QVariant();
}

void Layout::ReadRows() {
  DataSource* src = r_.Source();
  if (!src) return;
  for (int i = 0; i < src->ColumnCount(); ++i) {
    columns_ << src->ColumnName(i);
    colIndex_.insert(columns_.back().toUpper(), i);
  }
  if (r_.GetPageStorage() == PageStorage::Compact) {
    const int n = src->RowCount();
    if (n >= 0) {
      inPlace_ = src;
      rowCount_ = n;
      return;
    }
  }
  const int n = src->ColumnCount();
  for (src->First(); !src->Eof(); src->Next()) {
    std::vector<QVariant> row(n);
    for (int i = 0; i < n; ++i) row[i] = src->Value(i);
    rows_.push_back(std::move(row));
  }
  rowCount_ = int(rows_.size());
}

void Layout::CollectSums(Band* b) {
  if (!b) return;
  for (const auto& up : b->Items()) {
    SumItem* it = ItemAs<SumItem>(up.get());
    if (!it) continue;
    int reset = -1;
    if (!it->ResetGroup().isEmpty()) {
      for (size_t g = 0; g < groups_.size(); ++g)
        if (groups_[g]->Name().compare(it->ResetGroup(), Qt::CaseInsensitive) == 0) reset = int(g);
      if (reset < 0)
        throw std::runtime_error(("Reset group '" + it->ResetGroup() + "' of '" + it->Name() + "' not found").toStdString());
    }
    const int column = Column(it->Column());
    auto term = std::find(termColumns_.begin(), termColumns_.end(), column);
    if (term == termColumns_.end()) {
      termColumns_.push_back(column);
      terms_.emplace_back();
      term = termColumns_.end() - 1;
    }
    sumOf_.insert(it, int(sums_.size()));
    sums_.push_back({it, int(term - termColumns_.begin()), reset, {}});
  }
}

bool Layout::BreaksAt(int g, int row) const {
  if (row <= 0) return true;
  for (int k = 0; k <= g; ++k)
    if (Value(row, breakCols_[k]) != Value(row - 1, breakCols_[k])) return true;
  return false;
}

QString Layout::ItemText(const Item& item) {
  switch (item.Kind()) {
    case ItemKind::Label:
      return static_cast<const LabelItem&>(item).Text();
    case ItemKind::Field: {
      const auto& it = static_cast<const FieldItem&>(item);
      return FormatValue(it.DisplayFormat(), Value(cur_, Column(it.Column())));
    }
    case ItemKind::Memo: {
      const auto& it = static_cast<const MemoItem&>(item);
      return it.Column().isEmpty() ? it.Text() : FormatValue(it.DisplayFormat(), Value(cur_, Column(it.Column())));
    }
    case ItemKind::Sum: {
      const auto& it = static_cast<const SumItem&>(item);
      auto s = sumOf_.find(&it);
      return FormatSum(it.DisplayFormat(), s == sumOf_.end() ? db::DecimalSum() : sums_[*s].total);
    }
    case ItemKind::SystemVariable: {
      const auto& it = static_cast<const SystemVariableItem&>(item);
      switch (it.Variable()) {
        case SystemVariable::PrintDateTime:
          return FormatDateTime(it.DisplayFormat().isEmpty() ? "dd/mm/yyyy hh:nn" : it.DisplayFormat(), doc_->printed);
        case SystemVariable::PrintDate:
          return FormatDateTime(it.DisplayFormat().isEmpty() ? "dd/mm/yyyy" : it.DisplayFormat(), doc_->printed);
        case SystemVariable::PageNumber:
          return QString::number(pageNo_);
        case SystemVariable::PageCount:
        case SystemVariable::PageNofM:
          return {};  // filled in once the page count is known
      }
      return {};
    }
    default:
      return {};
  }
}

std::vector<Layout::Printed> Layout::Evaluate(Band& b) {
  std::vector<Printed> out;
  for (const auto& up : b.Items()) {
    Item& it = *up;
    if (!it.Visible()) continue;
    Printed p{&it, {ItemText(it), true}, {}};
    if (it.OnPrint) it.OnPrint(it, p.out);
    if (!p.out.visible) continue;
    if (const auto* m = ItemAs<MemoItem>(&it)) p.lines = WrapLines(p.out.text, m->GetFont(), it.Position().width);
    out.push_back(std::move(p));
  }
  // Fills and pictures go underneath, whatever order the layout added them in,
  // so a shaded bar never hides the texts on it.
  std::stable_partition(out.begin(), out.end(), [](const Printed& p) {
    return p.item->Kind() == ItemKind::Shape || p.item->Kind() == ItemKind::Image;
  });
  return out;
}

double Layout::HeightOf(Band& b, const std::vector<Printed>& items) const {
  double h = b.Height();
  for (const auto& p : items) {
    const MemoItem* m = ItemAs<MemoItem>(p.item);
    if (!m || !m->Stretches()) continue;
    const Box& box = m->Position();
    double text = p.lines.size() * LineHeightMm(m->GetFont());
    double pad = qMax(0.0, b.Height() - (box.top + box.height));
    h = qMax(h, box.top + qMax(text, box.height) + pad);
  }
  return h;
}

// Height a band would take for a row, without running hooks (keep-together look-ahead).
double Layout::MeasureBand(Band* b, int row) const {
  if (!b || !b->Visible()) return 0;
  double h = b->Height();
  for (const auto& up : b->Items()) {
    const MemoItem* m = ItemAs<MemoItem>(up.get());
    if (!m || !m->Stretches() || !m->Visible()) continue;
    const MemoItem& it = *m;
    QString text = it.Column().isEmpty() ? it.Text() : FormatValue(it.DisplayFormat(), Value(row, Column(it.Column())));
    const Box& box = it.Position();
    double t = WrapLines(text, it.GetFont(), box.width).size() * LineHeightMm(it.GetFont());
    double pad = qMax(0.0, b->Height() - (box.top + box.height));
    h = qMax(h, box.top + qMax(t, box.height) + pad);
  }
  return h;
}

double Layout::GroupHeight(int g, int startRow) const {
  const int n = int(groups_.size());
  double h = MeasureBand(groups_[g]->HeaderBand(), startRow);
  int row = startRow;
  for (; row < rowCount_; ++row) {
    if (row > startRow) {
      if (BreaksAt(g, row)) break;
      int k = n;
      for (int j = g + 1; j < n; ++j)
        if (BreaksAt(j, row)) { k = j; break; }
      for (int j = n - 1; j >= k; --j) h += MeasureBand(groups_[j]->FooterBand(), row - 1);
      for (int j = k; j < n; ++j) h += MeasureBand(groups_[j]->HeaderBand(), row);
    } else {
      for (int j = g + 1; j < n; ++j) h += MeasureBand(groups_[j]->HeaderBand(), row);
    }
    h += MeasureBand(detail_, row);
  }
  for (int j = n - 1; j >= g; --j) h += MeasureBand(groups_[j]->FooterBand(), row - 1);
  return h;
}

void Layout::Emit(const std::vector<Printed>& items, double y, double bandHeight) {
  const double x0 = doc_->setup.marginLeft;
  (void)bandHeight;
  for (const auto& p : items) {
    const Item& it = *p.item;
    const Box& b = it.Position();
    QRectF box(x0 + b.left, y + (p.top >= 0 ? p.top : b.top), b.width, b.height);
    Element e;
    bool shrinkToFit = false;
    switch (it.Kind()) {
      case ItemKind::Label:
      case ItemKind::Field:
      case ItemKind::Sum:
      case ItemKind::SystemVariable:
        e.kind = Element::Text;
        e.text = p.out.text;
        shrinkToFit = static_cast<const OneLineItem&>(it).ShrinkToFit();
        break;
      case ItemKind::Memo:
        e.kind = Element::Text;
        e.wrap = true;
        e.text = p.lines.join('\n');
        box.setHeight(qMax(b.height, p.lines.size() * LineHeightMm(static_cast<const MemoItem&>(it).GetFont())));
        break;
      case ItemKind::Line: {
        const auto& line = static_cast<const LineItem&>(it);
        e.kind = Element::Line;
        e.weight = line.Weight();
        const double half = PtToMm(line.Weight()) / 2;
        switch (line.Style()) {
          case LineStyle::Top: box = QRectF(box.left(), box.top() + half, box.width(), 0); break;
          case LineStyle::Bottom: box = QRectF(box.left(), box.bottom() - half, box.width(), 0); break;
          case LineStyle::Left: box = QRectF(box.left() + half, box.top(), 0, box.height()); break;
          case LineStyle::Right: box = QRectF(box.right() - half, box.top(), 0, box.height()); break;
        }
        break;
      }
      case ItemKind::Shape: {
        const auto& shape = static_cast<const ShapeItem&>(it);
        e.kind = Element::Rect;
        e.fill = shape.Fill();
        e.outline = shape.Outline();
        e.weight = shape.Weight();
        break;
      }
      case ItemKind::Image: {
        const auto& image = static_cast<const ImageItem&>(it);
        if (image.Picture().isNull()) continue;
        e.kind = Element::Picture;
        e.image = image.Picture();
        e.keepAspect = !image.Stretch() || image.KeepAspect();
        e.center = image.Center();
        break;
      }
    }
    e.box = box;
    if (e.kind == Element::Text) {
      const auto& text = static_cast<const TextItem&>(it);
      e.font = text.GetFont();
      e.align = text.Alignment();
    }
    if (const auto* label = ItemAs<LabelItem>(&it)) e.clip = !label->AutoSize() && !shrinkToFit;
    else if (const auto* field = ItemAs<FieldItem>(&it)) e.clip = !field->AutoSize() && !shrinkToFit;
    if (shrinkToFit && e.kind == Element::Text && !e.wrap && !e.text.isEmpty()) {
      const double width = QFontMetricsF(MeasureFont(e.font)).horizontalAdvance(e.text) / kUnitsPerMm;
      // A little room for the devices' own rounding of glyph widths.
      if (width > box.width()) e.font.size = std::floor(e.font.size * box.width() / width * 0.97 * 10) / 10;
    }
    const auto* variable = ItemAs<SystemVariableItem>(&it);
    if (variable && (variable->Variable() == SystemVariable::PageCount || variable->Variable() == SystemVariable::PageNofM) &&
        p.out.text.isEmpty()) {
      e.text = variable->Variable() == SystemVariable::PageNofM ? QString::number(pageNo_) : QString();
      pageCountFixups_.push_back({pageNo_ - 1, doc_->pages.CountOnLastPage(), e.text});
    }
    doc_->pages.Add(e, &it);
  }
}

void Layout::PrintBand(Band* b, bool fixed, double atY) {
  if (!b) return;
  if (b->BeforePrint) b->BeforePrint(*b);
  if (!b->Visible()) return;
  auto items = Evaluate(*b);
  double h = HeightOf(*b, items);
  if (!fixed && h > bodyBottom_ - pageStartY_ + kEps) {
    bool stretches = false;
    for (const auto& p : items) {
      const MemoItem* m = ItemAs<MemoItem>(p.item);
      stretches = stretches || (m && m->Stretches());
    }
    if (stretches) {
      PrintSplit(*b, std::move(items));
      return;
    }
  }
  if (!fixed && y_ + h > bodyBottom_ + kEps && y_ > pageStartY_ + kEps) {
    NewPage();
    // The page number moved on: system variables show the new page.
    for (auto& p : items)
      if (p.item->Kind() == ItemKind::SystemVariable) p.out.text = ItemText(*p.item);
  }
  Emit(items, atY >= 0 ? atY : y_, h);
  if (atY < 0) y_ += h;
}

void Layout::PrintSplit(Band& b, std::vector<Printed> items) {
  auto memo = [](const Printed& p) {
    const MemoItem* m = ItemAs<MemoItem>(p.item);
    return m && m->Stretches() ? m : nullptr;
  };
  // Start where at least one line of every memo fits.
  for (const auto& p : items)
    if (memo(p) && y_ > pageStartY_ + kEps &&
        y_ + p.item->Position().top + LineHeightMm(memo(p)->GetFont()) > bodyBottom_ + kEps) {
      NewPage();
      for (auto& q : items)
        if (q.item->Kind() == ItemKind::SystemVariable) q.out.text = ItemText(*q.item);
      break;
    }
  bool first = true;
  for (;;) {
    const double avail = bodyBottom_ - y_;
    std::vector<Printed> chunk;
    double height = first ? qMin(b.Height(), avail) : 0;
    bool more = false;
    for (auto& p : items) {
      const Box& box = p.item->Position();
      if (!memo(p)) {
        if (first) chunk.push_back(p);
        continue;
      }
      if (p.lines.isEmpty()) continue;
      const double top = first ? box.top : 0;
      const double lh = LineHeightMm(memo(p)->GetFont());
      int fit = int((avail - top) / lh + kEps);
      fit = qBound(1, fit, int(p.lines.size()));  // always some progress
      Printed part = p;
      part.lines = p.lines.mid(0, fit);
      part.top = top;
      p.lines = p.lines.mid(fit);
      more = more || !p.lines.isEmpty();
      height = qMax(height, top + fit * lh);
      chunk.push_back(std::move(part));
    }
    Emit(chunk, y_, height);
    y_ += height;
    if (!more) break;
    NewPage();
    first = false;
  }
}

void Layout::FinishPage() {
  if (!onPage_) return;
  if (pageFooter_) {
    PrintBand(pageFooter_, true, doc_->setup.paperHeight - doc_->setup.marginBottom - pageFooter_->Height());
  }
}

void Layout::NewPage() {
  FinishPage();
  doc_->pages.AddPage();
  onPage_ = true;
  ++pageNo_;
  emit r_.Generating(pageNo_);
  y_ = doc_->setup.marginTop;
  if (pageHeader_) PrintBand(pageHeader_, true);
  pageStartY_ = y_;
}

std::shared_ptr<Document> Layout::Run() {
  Begin();
  Step(-1);
  return doc_;
}

void Layout::Begin() {
  doc_ = std::make_shared<Document>(r_.GetPageStorage());
  doc_->setup = r_.Page();
  doc_->printed = QDateTime::currentDateTime();
  ReadRows();
  for (Group* g : groups_) breakCols_.push_back(Column(g->BreakColumn()));
  CollectSums(pageHeader_);
  for (Group* g : groups_) {
    CollectSums(g->HeaderBand());
    CollectSums(g->FooterBand());
  }
  CollectSums(detail_);
  CollectSums(summary_);
  CollectSums(pageFooter_);
  bodyBottom_ = doc_->setup.paperHeight - doc_->setup.marginBottom - (pageFooter_ ? pageFooter_->Height() : 0);

  const size_t n = groups_.size();
  // The break columns of the row before, read once per row.
  before_.assign(n, QVariant());
  keys_.assign(n, QVariant());
  row_ = 0;
  cur_ = rowCount_ == 0 ? -1 : 0;  // the first page header shows the first row
  NewPage();
}

int Layout::ReadyPages() const { return finished_ ? pageNo_ : qMax(0, pageNo_ - 1); }

bool Layout::Step(qint64 deadlineMs) {
  if (finished_) return true;
  QElapsedTimer clock;
  clock.start();
  const int n = int(groups_.size());
  int checked = pageNo_;
  for (; row_ < rowCount_; ++row_) {
    // A page is finished once the next one has started: stop between rows.
    if (deadlineMs >= 0 && pageNo_ != checked) {
      if (clock.elapsed() >= deadlineMs) return false;
      checked = pageNo_;
    }
    const int i = row_;
    int k = n;
    for (int g = 0; g < n; ++g) {
      keys_[size_t(g)] = Value(i, breakCols_[size_t(g)]);
      if (k == n && (i == 0 || keys_[size_t(g)] != before_[size_t(g)])) k = g;
    }
    before_.swap(keys_);
    if (i > 0 && k < n) {
      cur_ = i - 1;
      for (int g = n - 1; g >= k; --g) {
        PrintBand(groups_[g]->FooterBand());
        for (auto& s : sums_)
          if (s.resetGroup == g) s.total = {};
      }
    }
    cur_ = i;
    for (int g = k; g < n; ++g) {
      if (groups_[g]->KeepTogether() && y_ > pageStartY_ + kEps && y_ + GroupHeight(g, i) > bodyBottom_ + kEps)
        NewPage();
      PrintBand(groups_[g]->HeaderBand());
    }
    for (size_t t = 0; t < termColumns_.size(); ++t) {
      terms_[t] = {};
      const QVariant v = Value(i, termColumns_[t]);
      if (!v.isNull() && v.isValid()) AddValue(terms_[t], v);
    }
    for (auto& s : sums_) s.total.Add(terms_[size_t(s.term)]);
    PrintBand(detail_);
  }
  if (rowCount_ > 0) {
    cur_ = rowCount_ - 1;
    for (int g = n - 1; g >= 0; --g) PrintBand(groups_[g]->FooterBand());
  }
  PrintBand(summary_);
  FinishPage();

  const QString count = QString::number(doc_->PageCount());
  for (const Fixup& f : pageCountFixups_)
    doc_->pages.SetText(size_t(f.page), f.element, f.text.isEmpty() ? count : f.text + " / " + count);
  finished_ = true;
  return true;
}

}  // namespace report
