// What the SOAP encoding (SOAP 1.1 section 5) adds to reading an RPC/encoded
// answer: multi-reference values found by id and read through href, and
// arrays whose items go where offset and position place them.
#include "platform/soap/src/ValueReader.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <unordered_set>

#include "soap/SoapError.h"

namespace soap::wire {

References::References(QByteArrayView message) : scan_(message) {
  using T = xml::Reader::Token;
  xml::Reader& r = scan_;
  r.root("message with a DTD");
  if (r.localName() != "Envelope" || r.namespaceUri() != kEnv) return;  // refused by the reading proper
  declarations_.push_back({{}, {}, 0});
  std::vector<std::size_t> scopes;                         // of each open element, with its own declarations
  std::vector<std::pair<int, Element*>> open;              // elements with an id not yet ended, by depth
  for (T t = T::StartElement; t != T::EndDocument; t = r.next()) {
    if (t == T::EndElement) {
      if (!open.empty() && open.back().first == r.depth()) {
        open.back().second->to = r.offset();
        open.pop_back();
      }
      scopes.pop_back();
      continue;
    }
    if (t != T::StartElement) continue;
    const std::size_t parent = scopes.empty() ? 0 : scopes.back();
    std::size_t own = parent;
    for (const auto& a : r.attributes()) {
      if (!a.isDeclaration) continue;
      declarations_.push_back({std::string(a.prefix.empty() ? std::string_view() : a.local), std::string(a.value), own});
      own = declarations_.size() - 1;
    }
    scopes.push_back(own);
    bool found = false;
    const std::string_view id = r.attribute({}, "id", &found);
    if (!found) continue;
    const auto [it, added] = byId_.try_emplace(std::string(id));
    if (!added) throw SoapError("SOAP encoding: id " + std::string(id) + " given to two elements");
    Element& e = it->second;
    e.from = r.tagStart();
    e.scope = parent;
    e.own = own;
    e.qname = qnameOf(r);
    open.emplace_back(r.depth(), &e);
  }
}

const std::string* References::find(const std::string& id) {
  const auto it = byId_.find(id);
  if (it == byId_.end()) return nullptr;
  Element& e = it->second;
  if (!e.copied) {
    // The bindings it inherits, innermost first, less those it declares itself.
    std::unordered_set<std::string_view> hidden;
    for (std::size_t d = e.own; d != e.scope; d = declarations_[d].parent) hidden.insert(declarations_[d].prefix);
    std::vector<std::pair<std::string_view, std::string_view>> inherited;
    for (std::size_t d = e.scope; d != 0; d = declarations_[d].parent)
      if (hidden.insert(declarations_[d].prefix).second) inherited.emplace_back(declarations_[d].prefix, declarations_[d].ns);
    e.copy = standalone(scan_, e.from, e.to, e.qname, inherited);
    e.copied = true;
  }
  return &e.copy;
}

bool In::reference(Kind k, const TypeInfo& t, void* slot, std::string_view name, int depth, const Nil& nil) {
  bool found = false;
  const std::string_view href = r.attribute({}, "href", &found);
  if (!found) return false;
  at = r.tagStart();
  what = name;
  if (href.size() < 2 || href[0] != '#') bad("unsupported reference", href);
  const std::string id(href.substr(1));
  const std::string* doc = refs->find(id);
  if (!doc) bad("reference to no element with id", id);
  for (const std::string& open : refs->resolving)
    if (open == id) bad("cycle of references through id", id);
  nilEnd();  // the referring element holds nothing of its own
  refs->expanded += doc->size();
  if (refs->expanded > kMaxMessageBytes) throw SoapError("SOAP encoding: references expand the message beyond its limit");
  xml::Reader fr(QByteArrayView(doc->data(), qsizetype(doc->size())));
  fr.root("message with a DTD");
  In sub{fr, encoded, refs};
  sub.spent = spent;
  sub.emptySlots = emptySlots;
  refs->resolving.push_back(id);
  sub.value(k, t, slot, name, depth + 1, nil);
  refs->resolving.pop_back();
  sub.rest();
  return true;
}

bool In::identified(Kind k, const TypeInfo& t, void* slot, std::string_view name, int depth, const Nil& nil) {
  bool found = false;
  const std::string_view id = r.attribute({}, "id", &found);
  if (!found) return false;
  refs->resolving.emplace_back(id);
  valueHere(k, t, slot, name, depth, nil);
  refs->resolving.pop_back();
  return true;
}

std::vector<std::size_t> In::dimensions(std::string_view s, bool sizes) {
  const std::string_view given = s;
  s = trimmed(s);
  if (s.size() < 2 || s.front() != '[' || s.back() != ']') bad("invalid SOAP-ENC array dimensions", given);
  std::vector<std::size_t> out;
  s = s.substr(1, s.size() - 2);
  for (;;) {
    const std::size_t comma = s.find(',');
    const std::string_view d = trimmed(s.substr(0, comma));
    std::uint64_t v = 0;
    if (d.empty() && sizes) {
      v = std::numeric_limits<std::size_t>::max();
    } else {
      const auto res = std::from_chars(d.data(), d.data() + d.size(), v);
      if (d.empty() || res.ec != std::errc() || res.ptr != d.data() + d.size() || v > kMaxMessageBytes * 64)
        bad("invalid SOAP-ENC array dimensions", given);
    }
    out.push_back(std::size_t(v));
    if (comma == std::string_view::npos) return out;
    s.remove_prefix(comma + 1);
  }
}

std::size_t In::linearIndex(std::string_view attr, const std::vector<std::size_t>& sizes) {
  const std::vector<std::size_t> at = dimensions(attr, false);
  if (at.size() == 1) return at[0];
  if (at.size() != sizes.size()) bad("SOAP-ENC position or offset of other dimensions than the array", attr);
  std::size_t index = 0;
  for (std::size_t i = 0; i < at.size(); ++i) {
    if (sizes[i] == std::numeric_limits<std::size_t>::max() || at[i] >= sizes[i])
      bad("SOAP-ENC position or offset outside the array", attr);
    index = index * sizes[i] + at[i];
  }
  return index;
}

void In::encodedArray(const TypeInfo& arr, void* a, int depth, std::string_view name) {
  constexpr std::size_t unknown = std::numeric_limits<std::size_t>::max();
  const std::string_view label = what;
  const std::size_t arrayAt = r.tagStart();
  std::vector<std::size_t> sizes;
  std::size_t declared = unknown;
  bool found = false;
  // Kept: the reader's attributes change with the items.
  const std::string type(r.attribute(kEnc, "arrayType", &found));
  if (found) {
    const std::size_t open = type.rfind('[');
    if (open == std::string_view::npos) bad("invalid SOAP-ENC:arrayType", type);
    sizes = dimensions(std::string_view(type).substr(open), true);
    declared = 1;
    for (std::size_t d : sizes) {
      if (d == unknown) {
        declared = unknown;
        break;
      }
      if (d != 0 && declared > (kMaxMessageBytes * 64) / d) bad("invalid SOAP-ENC:arrayType", type);
      declared *= d;
    }
  }
  std::size_t next = 0;
  const std::string_view offset = r.attribute(kEnc, "offset", &found);
  bool placed = found;  // a partly transmitted or sparse array
  if (found) next = linearIndex(offset, sizes);
  const std::size_t base = arr.arraySize(a);
  std::vector<bool> filled;
  const TypeInfo& it = *arr.item;
  // Slots up to `upto`, the last one for an item when `forItem`; the others
  // stay empty, and the message pays for them with its bytes first.
  auto grow = [&](std::size_t upto, bool forItem) {
    const std::size_t made = arr.arraySize(a) - base;
    if (made >= upto) return;
    const std::size_t empty = upto - made - (forItem ? 1 : 0);
    if (empty > *emptySlots) {
      at = arrayAt;
      what = label;
      bad("SOAP-ENC offset, position or size leaving more empty slots than the message has bytes in", type);
    }
    *emptySlots -= empty;
    while (arr.arraySize(a) < base + upto) {
      spend(2 * itemSize(it.kind));  // an array's capacity runs up to twice its items
      arr.arrayAppend(a);
    }
  };
  while (r.nextStartElement()) {
    std::size_t index = next;
    const std::string_view position = r.attribute(kEnc, "position", &found);
    if (found) {
      index = linearIndex(position, sizes);
      placed = true;
    }
    if (declared != unknown && index >= declared) {
      at = r.tagStart();
      what = label;
      bad("more items than the SOAP-ENC:arrayType declares in", type);
    }
    grow(index + 1, true);  // paid for before anything else is made for it
    if (filled.size() <= index) filled.resize(index + 1);
    if (filled[index]) {
      at = r.tagStart();
      what = label;
      bad("two items at one position of", position);
    }
    filled[index] = true;
    value(it.kind, it, arr.arrayAt(a, base + index), name, depth + 1);
    next = index + 1;
  }
  if (placed && declared != unknown) grow(declared, false);
}

}  // namespace soap::wire
