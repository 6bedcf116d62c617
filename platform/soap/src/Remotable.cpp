#include "soap/Remotable.h"

#include <array>
#include <vector>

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
  std::array<FieldRef, 64> small;
  std::vector<FieldRef> large;
  FieldRef* f = small.data();
  if (n > int(small.size())) {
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

}  // namespace soap
