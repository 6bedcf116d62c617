// Releasing the members a data-contract object owns, and refusing a value that
// would make an object own itself.

#include "soap/Remotable.h"

#include <array>
#include <string>
#include <unordered_set>
#include <vector>

#include "soap/Declare.h"
#include "soap/SoapError.h"

namespace soap {

const TypeInfo TRemotable::soapType = [] {
  TypeInfo t{};
  t.cppName = "TRemotable";
  t.typeKind = TypeKind::Class;
  t.kind = Kind::Complex;
  t.ns = "";
  t.xmlName = "TRemotable";
  return t;
}();

TRemotable::~TRemotable() = default;

bool derivesFrom(const TypeInfo* t, const TypeInfo* base) {
  for (; t; t = t->base)
    if (t == base) return true;
  return false;
}

void releaseOwnedMembers(TRemotable* self, const TypeInfo& own) {
  const int n = own.memberCount;
  if (n == 0 || !own.fields) return;
  // Most small classes hold only values: nothing to release, no references to ask for.
  bool owns = false;
  for (int i = 0; i < n && !owns; ++i) {
    const MemberInfo& m = own.members[i];
    owns = m.kind == Kind::Complex || m.kind == Kind::DateTime || m.kind == Kind::Decimal ||
           (m.kind == Kind::Array && m.type->item && m.type->item->kind == Kind::Complex);
  }
  if (!owns) return;
  // Left unconstructed: `fields` writes every one used.
  union Small {
    Small() {}
    FieldRef v[64];
  } small;
  std::vector<FieldRef> large;
  FieldRef* f = small.v;
  if (n > 64) {
    large.resize(n);
    f = large.data();
  }
  own.fields(self, f);
  for (int i = 0; i < n; ++i) {
    const MemberInfo& m = own.members[i];
    if (m.kind == Kind::Array && m.type->item && m.type->item->kind == Kind::Complex)
      m.type->arrayClear(f[i].value);
  }
  for (int i = 0; i < n; ++i) {
    const MemberInfo& m = own.members[i];
    if (m.kind == Kind::Complex || m.kind == Kind::DateTime || m.kind == Kind::Decimal)
      m.type->slotSet(f[i].value, nullptr);
  }
}

namespace {

// Calls `visit` with every object that `obj` holds in its complex members and
// arrays of complex items, its base's members included.
template <class F> void forEachOwned(const TRemotable* obj, F&& visit) {
  std::vector<FieldRef> refs;
  for (const TypeInfo* t = &obj->soapTypeInfo(); t; t = t->base) {
    if (t->memberCount == 0 || !t->fields) continue;
    refs.resize(t->memberCount);
    t->fields(const_cast<TRemotable*>(obj), refs.data());
    for (int i = 0; i < t->memberCount; ++i) {
      const MemberInfo& m = t->members[i];
      if (m.kind == Kind::Complex) {
        if (auto* child = static_cast<const TRemotable*>(m.type->slotGet(refs[i].value))) visit(child);
      } else if (m.kind == Kind::Array && m.type->item && m.type->item->kind == Kind::Complex) {
        const TypeInfo& item = *m.type->item;
        const std::size_t n = m.type->arraySize(refs[i].value);
        for (std::size_t k = 0; k < n; ++k)
          if (auto* child = static_cast<const TRemotable*>(item.slotGet(m.type->arrayAt(refs[i].value, k))))
            visit(child);
      }
    }
  }
}

}  // namespace

void refuseOwnershipCycle(const TRemotable* owner, const TRemotable* value, const char* member) {
  if (!value) return;
  // Depth-first over what `value` owns; the visited set keeps the walk finite
  // whatever the graph holds.
  std::vector<const TRemotable*> stack{value};
  std::unordered_set<const TRemotable*> seen{value};
  while (!stack.empty()) {
    const TRemotable* o = stack.back();
    stack.pop_back();
    if (o == owner)
      throw SoapError(std::string(owner->soapTypeInfo().cppName) + "." + member +
                      ": refused, the value is the object itself or one of its owners (an object has one owner "
                      "and cannot own itself)");
    forEachOwned(o, [&](const TRemotable* child) {
      if (seen.insert(child).second) stack.push_back(child);
    });
  }
}

}  // namespace soap
