#pragma once
// The pages of a generated document.

#include "report/Element.h"
#include "report/Export.h"

#include <QStringList>

#include <cstddef>
#include <functional>
#include <memory>

namespace report {

// How a generated document keeps its pages.
//   Compact: each drawn element as a small record (position, text) pointing to
//     the shape it shares with every other printing of the same item; the rows
//     are read where the data source holds them. About a tenth of the memory.
//   Elements: each page as a list of whole elements and the rows copied once
//     before the pages are laid out; the baseline the compact form is checked
//     and measured against.
enum class PageStorage { Compact, Elements };

// The pages of a document. pages[i] gives page i as a list of elements (made
// from the records in the compact form); devices walk a page with ForEach.
class REPORT_API PageList {
 public:
  explicit PageList(PageStorage storage = PageStorage::Compact);
  PageList(const PageList&) = delete;
  PageList& operator=(const PageList&) = delete;
  ~PageList();

  PageStorage Storage() const { return storage_; }
  size_t size() const;
  bool empty() const { return size() == 0; }
  Page operator[](size_t i) const;
  Page at(size_t i) const;
  // Calls f for each element of page i in drawing order.
  void ForEach(size_t i, const std::function<void(const Element&)>& f) const;
  // The font families of the texts, each once.
  QStringList Families() const;

  // Building (the engine's).
  void AddPage();
  void Add(const Element& e, const void* item);  // on the last page; item: what printed it
  size_t CountOnLastPage() const;
  void SetText(size_t page, size_t element, const QString& text);

  class Store;  // the form the pages are kept in (the engine's)

 private:
  struct Compact;
  PageStorage storage_;
  std::unique_ptr<Store> store_;
};

}  // namespace report
