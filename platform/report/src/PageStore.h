#pragma once
// The form a PageList keeps its pages in. The list checks page numbers
// before it asks; a store answers for pages that exist.

#include "report/Report.h"

#include <memory>

namespace report {

class PageList::Store {
 public:
  virtual ~Store() = default;
  virtual size_t Pages() const = 0;
  virtual void ForEach(size_t page, const std::function<void(const Element&)>& f) const = 0;
  virtual void AddPage() = 0;
  virtual void Add(const Element& e, const void* item) = 0;
  virtual size_t CountOnLastPage() const = 0;
  virtual void SetText(size_t page, size_t element, const QString& text) = 0;
  virtual QStringList Families() const = 0;
};

// Pages as lists of whole elements: the baseline the compact form is
// checked and measured against.
std::unique_ptr<PageList::Store> ElementListStore();

}  // namespace report
