#pragma once
// Screen device: shows the pages of a generated report one at a time, with
// page navigation, zoom and a scroll box.

#include "report/Report.h"
#include "report/Export.h"

#include <QAbstractScrollArea>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace report {

enum class ZoomSetting { PageWidth, WholePage, Percentage };

class REPORT_API Viewer : public QAbstractScrollArea {
  Q_OBJECT
 public:
  explicit Viewer(QWidget* parent = nullptr);

  Report* GetReport() const { return report_; }
  void SetReport(Report* r);  // clears the pages; PrintToDevices fills them
  // Shows a finished document (stops a generation under way).
  void SetDocument(std::shared_ptr<const Document> doc);
  std::shared_ptr<const Document> GetDocument() const { return doc_; }

  // Shows a generation as it goes: steps it until page 1 is complete, then
  // lays out the rest from the event loop, a few pages per turn, so the
  // window repaints, scrolls and takes keys meanwhile. A failure in a later
  // step goes to the application object's exception handling.
  void Generate(std::unique_ptr<Generation> g);
  bool Generating() const { return gen_ != nullptr; }
  // Lays out the rest at once (printing and saving need every page);
  // failures raise.
  void FinishGeneration();
  // The same for a caller that waits for the pages a step at a time: lays
  // out pages for budgetMs now; true once every page is there. While held,
  // the viewer takes no steps of its own, so that a failure raises in the
  // caller's step rather than in a message box of the viewer's.
  bool ContinueGeneration(qint64 budgetMs);
  void HoldSteps(bool hold);
  // Drops a generation under way and its pages; hiding the viewer does too.
  void StopGeneration();

  // Pages that can be shown: while the report is generated, those complete.
  int PageCount() const;
  int AbsolutePageNo() const { return page_; }  // 1-based; 0 without pages
  void FirstPage();
  void PriorPage();
  void NextPage();
  void LastPage();
  void GotoPage(int page);  // limited to the pages there are

  ZoomSetting Zoom() const { return zoom_; }
  void SetZoomSetting(ZoomSetting z);
  int ZoomPercentage() const { return percent_; }
  void SetZoomPercentage(int percent);  // also sets the setting to Percentage
  double PixelsPerMm() const;           // of the current zoom

  // Grey space around the page, in pixels.
  int DeadSpace() const { return dead_; }
  void SetDeadSpace(int px);

  // "Page %1 of %2" by default; the preview window sets its own words.
  // While the report lays out its pages the status follows it page by page:
  // "Generating page %1" by default.
  QString Status() const { return status_; }
  void SetStatusFormat(const QString& fmt);
  void SetProgressFormat(const QString& fmt) { progressFormat_ = fmt; }

  // The scroll box: position, range (whole content), increment and visible extent.
  int VerticalPosition() const;
  void SetVerticalPosition(int v);
  int VerticalRange() const;
  int VerticalIncrement() const;
  int VisibleHeight() const;
  int HorizontalPosition() const;
  void SetHorizontalPosition(int v);
  int HorizontalRange() const;
  int HorizontalIncrement() const;
  int VisibleWidth() const;

 signals:
  void PageChanged(int page);
  void StatusChanged(const QString& status);
  // The number of pages that can be shown has changed (while generating).
  void PageCountChanged(int pages);
  // A generation has ended: complete, or stopped or failed (ok false).
  void GenerationEnded(bool ok);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  void Relayout();
  void SetPage(int page, bool force = false);
  void UpdateStatus();
  void Progress(int page);
  void StepGeneration();
  void Advanced();  // after a step: pages, status, the end
  void Failed(std::exception_ptr e);
  QSize ContentSize() const;

  QPointer<Report> report_;
  std::shared_ptr<const Document> doc_;
  int page_ = 0;
  ZoomSetting zoom_ = ZoomSetting::PageWidth;
  int percent_ = 100;
  int dead_ = 30;
  QString statusFormat_ = "Page %1 of %2";
  QString progressFormat_ = "Generating page %1";
  QString status_;
  QMetaObject::Connection progress_;
  std::unique_ptr<Generation> gen_;
  QTimer steps_;
  bool held_ = false;     // steps taken by a caller only
  int ready_ = 0;         // pages shown so far while generating
  int progressPage_ = 0;  // the page being laid out
};

}  // namespace report
