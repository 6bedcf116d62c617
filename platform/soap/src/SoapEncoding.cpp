// What the SOAP encoding (SOAP 1.1 section 5) adds to reading an RPC/encoded
// answer: multi-reference values found by id and read through href, and
// arrays whose items go where offset and position place them.
#include "platform/soap/src/ValueReader.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "soap/SoapError.h"

namespace soap::wire {

References::References(QByteArrayView message) {
  using T = xml::Reader::Token;
  xml::Reader r(message);
  r.root("message with a DTD");
  if (r.localName() != "Envelope" || r.namespaceUri() != kEnv) return;  // refused by the reading proper
  while (r.nextStartElement() && !(r.localName() == "Body" && r.namespaceUri() == kEnv)) r.skipElement();
  if (r.token() != T::StartElement) return;
  std::size_t copied = 0;
  while (r.nextStartElement()) {
    bool found = false;
    const std::string_view id = r.attribute({}, "id", &found);
    if (!found) {
      r.skipElement();
      continue;
    }
    std::string key(id);
    const std::size_t from = r.tagStart();
    const std::string qname = qnameOf(r);
    const auto inherited = inheritedBindings(r);
    r.skipElement();
    std::string copy = standalone(r, from, r.offset(), qname, inherited);
    copied += copy.size();
    if (copied > 2 * kMaxMessageBytes) throw SoapError("SOAP encoding: too many referenced values");
    if (byId.count(key)) throw SoapError("SOAP encoding: id " + key + " given to two elements");
    byId.emplace(std::move(key), std::move(copy));
  }
}

bool In::reference(Kind k, const TypeInfo& t, void* slot, int depth, std::string_view name, const Nil& nil) {
  bool found = false;
  const std::string_view href = r.attribute({}, "href", &found);
  if (!found) return false;
  at = r.tagStart();
  what = name;
  if (href.size() < 2 || href[0] != '#') bad("unsupported reference", href);
  const std::string id(href.substr(1));
  const auto it = refs->byId.find(id);
  if (it == refs->byId.end()) bad("reference to no element with id", id);
  for (const std::string& open : refs->resolving)
    if (open == id) bad("cycle of references through id", id);
  nilEnd();  // the referring element holds nothing of its own
  refs->expanded += it->second.size();
  if (refs->expanded > kMaxMessageBytes) throw SoapError("SOAP encoding: references expand the message beyond its limit");
  xml::Reader fr(QByteArrayView(it->second.data(), qsizetype(it->second.size())));
  fr.root("message with a DTD");
  In sub{fr, encoded, refs};
  sub.spent = spent;
  refs->resolving.push_back(id);
  sub.value(k, t, slot, depth + 1, name, nil);
  refs->resolving.pop_back();
  sub.rest();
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
  std::vector<std::size_t> sizes;
  std::size_t declared = unknown;
  bool found = false;
  const std::string_view type = r.attribute(kEnc, "arrayType", &found);
  if (found) {
    const std::size_t open = type.rfind('[');
    if (open == std::string_view::npos) bad("invalid SOAP-ENC:arrayType", type);
    sizes = dimensions(type.substr(open), true);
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
  auto grow = [&](std::size_t upto) {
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
    grow(index + 1);  // paid for before anything else is made for it
    if (filled.size() <= index) filled.resize(index + 1);
    if (filled[index]) {
      at = r.tagStart();
      what = label;
      bad("two items at one position of", position);
    }
    filled[index] = true;
    value(it.kind, it, arr.arrayAt(a, base + index), depth + 1, name);
    next = index + 1;
  }
  if (placed && declared != unknown) grow(declared);
}

}  // namespace soap::wire
