// The plain page store: every page keeps its elements as they came, each one whole.

#include "platform/report/src/PageStore.h"

#include <vector>

namespace report {

namespace {

class ElementLists final : public PageList::Store {
 public:
  size_t Pages() const override { return pages_.size(); }
  void ForEach(size_t page, const std::function<void(const Element&)>& f) const override {
    for (const Element& e : pages_[page].elements) f(e);
  }
  void AddPage() override { pages_.emplace_back(); }
  void Add(const Element& e, const void*) override { pages_.back().elements.push_back(e); }
  size_t CountOnLastPage() const override { return pages_.empty() ? 0 : pages_.back().elements.size(); }
  void SetText(size_t page, size_t element, const QString& text) override {
    pages_.at(page).elements.at(element).text = text;
  }
  QStringList Families() const override {
    QStringList out;
    for (const Page& p : pages_)
      for (const Element& e : p.elements)
        if (e.kind == Element::Text && !out.contains(e.font.name)) out << e.font.name;
    return out;
  }

 private:
  std::vector<Page> pages_;
};

}  // namespace

std::unique_ptr<PageList::Store> ElementListStore() { return std::make_unique<ElementLists>(); }

}  // namespace report
