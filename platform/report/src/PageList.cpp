// The compact page store: elements that share a shape keep it once, texts sit
// in one pool, so a report of many pages stays small in memory.

#include "platform/report/src/PageStore.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <stdexcept>
#include <unordered_map>

namespace report {

namespace {

// Everything of an element but its top edge and its text: what one item
// prints the same way every time.
bool SameShape(const Element& a, const Element& b) {
  return a.kind == b.kind && a.box.left() == b.box.left() && a.box.width() == b.box.width() &&
         a.box.height() == b.box.height() && a.align == b.align && a.wrap == b.wrap && a.clip == b.clip && a.weight == b.weight &&
         a.fill == b.fill && a.outline == b.outline && a.keepAspect == b.keepAspect && a.center == b.center &&
         a.font.size == b.font.size && a.font.bold == b.font.bold && a.font.italic == b.font.italic &&
         a.font.color == b.font.color && a.font.name == b.font.name && a.image.cacheKey() == b.image.cacheKey();
}

}  // namespace

// Records of 16 bytes, texts as UTF-16 with their length first in large
// chunks; nothing is reallocated while a report grows.
struct PageList::Compact final : PageList::Store {
  struct Record {
    double top;
    quint32 shape;
    quint32 text;  // offset in the text pool
  };
  struct Shape {
    Element proto;  // top 0, no text
    quint32 lastText = 0;
    QString lastString;
  };
  static constexpr quint32 kChunk = 1u << 18;  // UTF-16 units per chunk

  std::deque<Record> records;
  std::vector<size_t> pageStart;
  std::vector<Shape> shapes;
  std::unordered_map<const void*, quint32> shapeOf;  // the item's last shape
  std::vector<std::unique_ptr<char16_t[]>> chunks;
  quint32 used = kChunk;  // in the last chunk

  Compact() { Keep(QString()); }  // offset 0: the empty text

  quint32 Keep(const QString& s) {
    const quint32 n = quint32(s.size()) + 2;
    if (n > kChunk) throw std::length_error("report text too long");
    if (used + n > kChunk) {
      chunks.push_back(std::make_unique<char16_t[]>(kChunk));
      used = 0;
    }
    char16_t* p = chunks.back().get() + used;
    const quint32 len = quint32(s.size());
    p[0] = char16_t(len & 0xffff);
    p[1] = char16_t(len >> 16);
    std::copy_n(reinterpret_cast<const char16_t*>(s.constData()), s.size(), p + 2);
    const quint32 at = quint32(chunks.size() - 1) * kChunk + used;
    used += n;
    return at;
  }
  QString Text(quint32 at) const {
    const char16_t* p = chunks[at / kChunk].get() + at % kChunk;
    const qsizetype len = qsizetype(p[0]) | qsizetype(p[1]) << 16;
    return len == 0 ? QString() : QString(reinterpret_cast<const QChar*>(p + 2), len);
  }
  quint32 ShapeFor(const Element& e, const void* item) {
    auto it = shapeOf.find(item);
    if (it != shapeOf.end() && SameShape(shapes[it->second].proto, e)) return it->second;
    Shape s;
    s.proto = e;
    s.proto.box.moveTop(0);
    s.proto.text.clear();
    shapes.push_back(std::move(s));
    const quint32 id = quint32(shapes.size() - 1);
    shapeOf[item] = id;
    return id;
  }
  // A text printed again by the same item (a caption, a name on the next
  // band) keeps its one copy.
  quint32 TextFor(Shape& s, const QString& text) {
    if (text.isEmpty()) return 0;
    if (s.lastText != 0 && s.lastString == text) return s.lastText;
    s.lastText = Keep(text);
    s.lastString = text;
    return s.lastText;
  }
  Element Make(const Record& r) const {
    Element e = shapes[r.shape].proto;
    e.box.moveTop(r.top);
    if (r.text) e.text = Text(r.text);
    return e;
  }
  size_t End(size_t page) const { return page + 1 < pageStart.size() ? pageStart[page + 1] : records.size(); }

  size_t Pages() const override { return pageStart.size(); }
  void ForEach(size_t page, const std::function<void(const Element&)>& f) const override {
    for (size_t k = pageStart[page], end = End(page); k < end; ++k) f(Make(records[k]));
  }
  void AddPage() override { pageStart.push_back(records.size()); }
  void Add(const Element& e, const void* item) override {
    const quint32 shape = ShapeFor(e, item);
    records.push_back({e.box.top(), shape, TextFor(shapes[shape], e.text)});
  }
  size_t CountOnLastPage() const override { return pageStart.empty() ? 0 : records.size() - pageStart.back(); }
  void SetText(size_t page, size_t element, const QString& text) override {
    records.at(pageStart.at(page) + element).text = text.isEmpty() ? 0 : Keep(text);
  }
  // Every element has a shape: the shapes hold each font printed.
  QStringList Families() const override {
    QStringList out;
    for (const Shape& s : shapes)
      if (s.proto.kind == Element::Text && !out.contains(s.proto.font.name)) out << s.proto.font.name;
    return out;
  }
};

PageList::PageList(PageStorage storage)
    : storage_(storage),
      store_(storage == PageStorage::Compact ? std::unique_ptr<Store>(std::make_unique<Compact>()) : ElementListStore()) {}

PageList::~PageList() = default;

size_t PageList::size() const { return store_->Pages(); }

Page PageList::operator[](size_t i) const {
  Page p;
  ForEach(i, [&](const Element& e) { p.elements.push_back(e); });
  return p;
}

Page PageList::at(size_t i) const {
  if (i >= size()) throw std::out_of_range("page number out of range");
  return (*this)[i];
}

void PageList::ForEach(size_t i, const std::function<void(const Element&)>& f) const {
  if (i < size()) store_->ForEach(i, f);
}

QStringList PageList::Families() const { return store_->Families(); }

void PageList::AddPage() { store_->AddPage(); }

void PageList::Add(const Element& e, const void* item) { store_->Add(e, item); }

size_t PageList::CountOnLastPage() const { return store_->CountOnLastPage(); }

void PageList::SetText(size_t page, size_t element, const QString& text) { store_->SetText(page, element, text); }

}  // namespace report
