// The member table of each registered type, built once and kept, and the
// names both directions of the serialiser check or write.
#include "platform/soap/src/SerializerCommon.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "soap/SoapError.h"

namespace soap::wire {

namespace {
const TypeTable& tableBuilt(const TypeInfo& t) {
  static std::mutex mutex;
  static std::unordered_map<const TypeInfo*, std::unique_ptr<TypeTable>> cache;
  static std::unordered_map<std::string, std::uint32_t> nsIds;
  std::lock_guard lock(mutex);
  auto& slot = cache[&t];
  if (!slot) {
    auto table = std::make_unique<TypeTable>();
    table->ns = view(t.ns);
    if (!table->ns.empty())
      table->nsId = nsIds.try_emplace(std::string(table->ns), std::uint32_t(nsIds.size() + 1)).first->second;
    table->xmlName = view(t.xmlName);
    table->itemName = view(t.itemName);
    for (int i = 0; i < t.memberCount; ++i) table->members.push_back(t.members[i].name);
    if (t.typeKind == TypeKind::Class) {
      int depth = 0;
      for (const TypeInfo* c = &t; c && c->base; c = c->base) {
        if (++depth > 32) {
          cache.erase(&t);
          throw SoapError("type hierarchy too deep");
        }
        if (c->memberCount > 0) table->levels.insert(table->levels.begin(), c);
        table->total += c->memberCount;
      }
      for (const TypeInfo* c : table->levels)
        for (int i = 0; i < c->memberCount; ++i) {
          const MemberInfo& m = c->members[i];
          std::string_view unbounded;
          if (m.kind == Kind::Array && (m.options & opt::Unbounded) && m.type->itemName) unbounded = m.type->itemName;
          // An element reference is the referenced element, in its own
          // namespace: a data set's schema is XML Schema's.
          const bool ref = m.options & opt::ElementRef;
          const bool schema = ref && m.kind == Kind::XmlDocument;
          table->documentRefs = table->documentRefs || schema;
          const std::string_view ns = (m.options & opt::Unqualified) ? std::string_view() : view(c->ns);
          table->memberSlots.push_back(MemberSlot{&m, view(m.name), schema ? kXsd : ns, schema ? kXsd : std::string_view(),
                                            unbounded, c->cppName, ref && !schema});
        }
    }
    slot = std::move(table);
  }
  return *slot;  // entries are never removed, so the reference stays valid
}
}  // namespace

// Every object read or written asks for its table: a few entries of this
// thread's own spare it the lock and the hash of the shared cache.
const TypeTable& tableOf(const TypeInfo& t) {
  struct Entry {
    const TypeInfo* type;
    const TypeTable* table;
  };
  static thread_local Entry recent[16] = {};
  Entry& e = recent[(reinterpret_cast<std::uintptr_t>(&t) >> 4) % 16];
  if (e.type != &t) e = {&t, &tableBuilt(t)};
  return *e.table;
}

std::string_view xsdTypeName(Kind k) {
  switch (k) {
    case Kind::String: return "xsd:string";
    case Kind::Int: return "xsd:int";
    case Kind::Short: return "xsd:short";
    case Kind::UnsignedByte: return "xsd:unsignedByte";
    case Kind::Long: return "xsd:long";
    case Kind::Boolean: return "xsd:boolean";
    case Kind::Double: return "xsd:double";
    case Kind::Float: return "xsd:float";
    case Kind::DateTime: return "xsd:dateTime";
    case Kind::Decimal: return "xsd:decimal";
    case Kind::Base64Binary: return "xsd:base64Binary";
    default: return "xsd:anyType";
  }
}

bool equalsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

bool isTypeName(std::string_view s) {
  auto letter = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || static_cast<unsigned char>(c) >= 0x80;
  };
  if (s.empty() || !letter(s[0])) return false;
  for (char c : s)
    if (!letter(c) && !(c >= '0' && c <= '9') && c != '.' && c != '-') return false;
  return true;
}

}  // namespace soap::wire
