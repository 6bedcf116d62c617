#pragma once
// A report being laid out, a few pages at a time.

#include "report/Document.h"
#include "report/Export.h"

#include <QtGlobal>

#include <memory>

namespace report {

class Layout;
class Report;

// A generation under way, laid out a few pages at a time so that the event
// loop runs in between (the preview's way). The report's last document is
// set, and Generated emitted, only once it is complete.
class REPORT_API Generation {
 public:
  ~Generation();
  Generation(const Generation&) = delete;
  Generation& operator=(const Generation&) = delete;
  // Lays out rows until a page is finished after budgetMs (0: the next
  // finished page; negative: to the end); true once the document is complete.
  // Failures (a missing column, a source error) raise.
  bool Step(qint64 budgetMs);
  bool Finished() const;
  // Pages that are complete and may be drawn; the last page of the document
  // is still being filled until the generation ends.
  int ReadyPages() const;
  std::shared_ptr<const Document> GetDocument() const;

 private:
  friend class Report;
  explicit Generation(Report& r);
  Report& report_;
  std::unique_ptr<Layout> layout_;
};

}  // namespace report
