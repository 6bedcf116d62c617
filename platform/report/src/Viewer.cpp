// Lays out pages a slice of time per event-loop turn, so the screen answers
// keys while a long report is still being generated.

#include "report/Viewer.h"

#include "ui/Application.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

namespace report {

namespace {
// Layout time per event-loop turn: short enough for keys and repaints to
// feel immediate, long enough that the turns cost little.
constexpr qint64 kStepMs = 40;
}  // namespace

Viewer::Viewer(QWidget* parent) : QAbstractScrollArea(parent) {
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
  // Always there, so that fitting the page width cannot make it appear and disappear.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  verticalScrollBar()->setSingleStep(16);
  horizontalScrollBar()->setSingleStep(16);
  connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
  steps_.setInterval(0);
  connect(&steps_, &QTimer::timeout, this, [this] { StepGeneration(); });
  UpdateStatus();
}

void Viewer::SetReport(Report* r) {
  disconnect(progress_);
  report_ = r;
  if (r) progress_ = connect(r, &Report::Generating, this, &Viewer::Progress);
  SetDocument(nullptr);
}

// Every page as it is started; the window repaints between the steps.
void Viewer::Progress(int page) {
  progressPage_ = page;
  status_ = QString(progressFormat_).arg(page);
  emit StatusChanged(status_);
}

void Viewer::Generate(std::unique_ptr<Generation> g) {
  StopGeneration();
  if (!g) {
    SetDocument(nullptr);
    return;
  }
  gen_ = std::move(g);
  doc_ = gen_->GetDocument();
  ready_ = 0;
  Relayout();
  SetPage(0, true);
  try {
    gen_->Step(0);
  } catch (...) {
    StopGeneration();
    throw;
  }
  Advanced();
}

void Viewer::StepGeneration() {
  if (!gen_) return;
  try {
    gen_->Step(kStepMs);
  } catch (...) {
    Failed(std::current_exception());
    return;
  }
  Advanced();
}

void Viewer::Advanced() {
  if (!gen_) return;
  const bool done = gen_->Finished();
  const int ready = gen_->ReadyPages();
  if (done) {
    steps_.stop();
    gen_.reset();
  } else if (!steps_.isActive() && !held_) {
    steps_.start();
  }
  if (ready != ready_ || done) {
    ready_ = ready;
    Relayout();
    emit PageCountChanged(ready_);
  }
  if (page_ == 0 && PageCount() > 0) SetPage(1, true);
  UpdateStatus();
  if (done) emit GenerationEnded(true);
}

void Viewer::Failed(std::exception_ptr e) {
  // Stopped before the failure is shown: a message box runs the event loop.
  StopGeneration();
  ui::Application::Instance().HandleException(this, e);
}

void Viewer::FinishGeneration() { ContinueGeneration(-1); }

bool Viewer::ContinueGeneration(qint64 budgetMs) {
  if (!gen_) return true;
  try {
    gen_->Step(budgetMs);
  } catch (...) {
    StopGeneration();
    throw;
  }
  Advanced();
  return !gen_;
}

void Viewer::HoldSteps(bool hold) {
  held_ = hold;
  if (hold) steps_.stop();
  else if (gen_ && !steps_.isActive()) steps_.start();
}

void Viewer::StopGeneration() {
  if (!gen_) return;
  steps_.stop();
  gen_.reset();
  // The pages laid out so far are not the report: none is left standing.
  doc_.reset();
  ready_ = 0;
  page_ = 0;
  Relayout();
  emit PageChanged(page_);
  emit PageCountChanged(0);
  UpdateStatus();
  emit GenerationEnded(false);
}

void Viewer::hideEvent(QHideEvent* e) {
  StopGeneration();
  QAbstractScrollArea::hideEvent(e);
}

void Viewer::SetDocument(std::shared_ptr<const Document> doc) {
  StopGeneration();
  doc_ = std::move(doc);
  page_ = 0;
  ready_ = 0;
  Relayout();
  SetPage(PageCount() > 0 ? 1 : 0, true);
  UpdateStatus();
}

int Viewer::PageCount() const {
  if (gen_) return ready_;
  return doc_ ? doc_->PageCount() : 0;
}

void Viewer::FirstPage() { SetPage(1); }
void Viewer::PriorPage() { SetPage(page_ - 1); }
void Viewer::NextPage() { SetPage(page_ + 1); }
void Viewer::LastPage() { SetPage(PageCount()); }
void Viewer::GotoPage(int page) { SetPage(page); }

void Viewer::SetPage(int page, bool force) {
  const int n = PageCount();
  page = n == 0 ? 0 : qBound(1, page, n);
  if (page == page_ && !force) return;
  page_ = page;
  viewport()->update();
  emit PageChanged(page_);
  UpdateStatus();
}

void Viewer::SetStatusFormat(const QString& fmt) {
  statusFormat_ = fmt;
  UpdateStatus();
}

void Viewer::UpdateStatus() {
  QString s = gen_ ? QString(progressFormat_).arg(progressPage_)
              : PageCount() == 0 ? QString()
                                 : QString(statusFormat_).arg(page_).arg(PageCount());
  if (s == status_) return;
  status_ = s;
  emit StatusChanged(status_);
}

void Viewer::SetZoomSetting(ZoomSetting z) {
  zoom_ = z;
  Relayout();
}

void Viewer::SetZoomPercentage(int percent) {
  percent_ = qBound(1, percent, 1000);
  zoom_ = ZoomSetting::Percentage;
  Relayout();
}

void Viewer::SetDeadSpace(int px) {
  dead_ = qMax(0, px);
  Relayout();
}

double Viewer::PixelsPerMm() const {
  const PageSetup setup = doc_ ? doc_->setup : (report_ ? report_->Page() : PageSetup{});
  const QSize vp = viewport()->size();
  const double fitW = (vp.width() - 2.0 * dead_) / setup.paperWidth;
  const double fitH = (vp.height() - 2.0 * dead_) / setup.paperHeight;
  switch (zoom_) {
    case ZoomSetting::PageWidth: return qMax(0.05, fitW);
    case ZoomSetting::WholePage: return qMax(0.05, qMin(fitW, fitH));
    case ZoomSetting::Percentage: break;
  }
  return percent_ / 100.0 * logicalDpiX() / 25.4;
}

QSize Viewer::ContentSize() const {
  const PageSetup setup = doc_ ? doc_->setup : (report_ ? report_->Page() : PageSetup{});
  const double s = PixelsPerMm();
  return QSize(qRound(setup.paperWidth * s) + 2 * dead_, qRound(setup.paperHeight * s) + 2 * dead_);
}

void Viewer::Relayout() {
  const QSize c = ContentSize();
  const QSize vp = viewport()->size();
  horizontalScrollBar()->setPageStep(vp.width());
  horizontalScrollBar()->setRange(0, qMax(0, c.width() - vp.width()));
  verticalScrollBar()->setPageStep(vp.height());
  verticalScrollBar()->setRange(0, qMax(0, c.height() - vp.height()));
  viewport()->update();
}

void Viewer::resizeEvent(QResizeEvent* e) {
  QAbstractScrollArea::resizeEvent(e);
  Relayout();
}

void Viewer::paintEvent(QPaintEvent*) {
  QPainter p(viewport());
  p.fillRect(viewport()->rect(), palette().color(QPalette::Dark));
  if (!doc_ || page_ < 1) return;
  const double s = PixelsPerMm();
  const QSize c = ContentSize();
  const int x = c.width() < viewport()->width() ? (viewport()->width() - c.width()) / 2 + dead_ : dead_ - horizontalScrollBar()->value();
  const int y = dead_ - verticalScrollBar()->value();
  const QRect paper(x, y, c.width() - 2 * dead_, c.height() - 2 * dead_);
  p.fillRect(paper.translated(3, 3), QColor(0, 0, 0, 90));
  p.fillRect(paper, palette().color(QPalette::Base).lightness() > 128 ? palette().color(QPalette::Base) : Qt::white);
  p.setClipRect(paper);
  p.translate(paper.topLeft());
  doc_->RenderPage(page_ - 1, p, s);
}

int Viewer::VerticalPosition() const { return verticalScrollBar()->value(); }
void Viewer::SetVerticalPosition(int v) { verticalScrollBar()->setValue(v); }
int Viewer::VerticalRange() const { return verticalScrollBar()->maximum() + verticalScrollBar()->pageStep(); }
int Viewer::VerticalIncrement() const { return verticalScrollBar()->singleStep(); }
int Viewer::VisibleHeight() const { return verticalScrollBar()->pageStep(); }
int Viewer::HorizontalPosition() const { return horizontalScrollBar()->value(); }
void Viewer::SetHorizontalPosition(int v) { horizontalScrollBar()->setValue(v); }
int Viewer::HorizontalRange() const { return horizontalScrollBar()->maximum() + horizontalScrollBar()->pageStep(); }
int Viewer::HorizontalIncrement() const { return horizontalScrollBar()->singleStep(); }
int Viewer::VisibleWidth() const { return horizontalScrollBar()->pageStep(); }

}  // namespace report
