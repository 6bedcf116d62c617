// Every member gets a distinct value from a counter; records and arrays are filled recursively.

#include "tests/support/ContractFill.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <vector>

#include "soap/Declare.h"

namespace icargas_test {

namespace {

int counter = 0;

// Writes a value of builtin or enumeration kind `k` into `v`.
void setScalar(soap::Kind k, const soap::TypeInfo* t, void* v) {
  using soap::Kind;
  // Each scalar takes the next counter value n, so values differ across calls and across separate
  // fills in one process; for example, n = 3 gives Int 3, Double 3.25, Float 3.5 and Long
  // 10000000003.
  const int n = ++counter;
  switch (k) {
    // The text holds <, & and >, characters that XML markup has to escape.
    case Kind::String: *static_cast<QString*>(v) = QStringLiteral("texto %1 <&>").arg(n); break;
    case Kind::Int: *static_cast<std::int32_t*>(v) = n; break;
    case Kind::Short: *static_cast<std::int16_t*>(v) = static_cast<std::int16_t>(n); break;
    case Kind::UnsignedByte: *static_cast<std::uint8_t*>(v) = static_cast<std::uint8_t>(n); break;
    case Kind::Long: *static_cast<std::int64_t*>(v) = 10000000000LL + n; break;
    // Booleans alternate with the counter: an even n gives true, an odd n gives false.
    case Kind::Boolean: *static_cast<bool*>(v) = n % 2 == 0; break;
    case Kind::Double: *static_cast<double*>(v) = n + 0.25; break;
    case Kind::Float: *static_cast<float*>(v) = n + 0.5f; break;
    case Kind::Base64Binary: *static_cast<QByteArray*>(v) = QByteArray::number(n); break;
    case Kind::AnyType: *static_cast<QVariant*>(v) = QVariant(QStringLiteral("v%1").arg(n)); break;
    // Taking n modulo the value count keeps the index among the enumeration's values; for example,
    // n = 7 with 3 values gives 1.
    case Kind::Enumeration: *static_cast<int*>(v) = n % t->valueCount; break;
    default: break;
  }
}

// Creates the value through the type, then fills it by kind. A complex object is filled down to
// `depth`. A date takes day 1 + counter % 28, so it is a valid December day. A decimal takes the
// next counter value with ".125" after it. Any other kind is returned just as created.
void* newObject(const soap::TypeInfo& t, int depth, int items) {
  void* o = t.createValue();
  if (t.kind == soap::Kind::Complex) {
    fill(*static_cast<soap::TRemotable*>(o), depth, items);
  } else if (t.kind == soap::Kind::DateTime) {
    *static_cast<soap::TXSDateTime*>(o) =
        soap::TXSDateTime(QDate(2026, 12, 1 + counter++ % 28), QTime(10, 30, 15), -180);
  } else if (t.kind == soap::Kind::Decimal) {
    *static_cast<soap::TXSDecimal*>(o) = soap::TXSDecimal(QString::number(++counter) + QStringLiteral(".125"));
  }
  return o;
}

// Sets one member or array item: `slot` is its storage. False when left empty.
bool setSlot(soap::Kind k, const soap::TypeInfo* t, void* slot, int depth, int items) {
  using soap::Kind;
  switch (k) {
    case Kind::Complex:
      // At depth 0 a nested object is left unset. For example, fill with depth 2 fills the child
      // objects with depth 1 and the grandchildren with depth 0, so the grandchildren's object
      // members stay empty.
      if (depth <= 0) return false;
      t->slotSet(slot, newObject(*t, depth - 1, items));
      return true;
    case Kind::DateTime:
    case Kind::Decimal:
      t->slotSet(slot, newObject(*t, 0, 0));
      return true;
    case Kind::XmlDocument:
      return false;
    case Kind::Array: {
      // An array of objects at depth 0 stays empty rather than holding empty items.
      if (t->item->kind == Kind::Complex && depth <= 0) return false;
      for (int i = 0; i < items; ++i) {
        void* item = t->arrayAppend(slot);
        // Boolean items alternate false, true by their index, not by the counter.
        if (t->item->kind == Kind::Boolean) *static_cast<bool*>(item) = i % 2 == 1;  // BoolItem
        else setSlot(t->item->kind, t->item, item, depth, items);
      }
      return true;
    }
    default:
      setScalar(k, t, slot);
      return true;
  }
}

}  // namespace

void fill(soap::TRemotable& obj, int depth, int items) {
  std::vector<const soap::TypeInfo*> chain;
  // Types are gathered from the object's own type upward, each inserted at the front, so members
  // of base types are set first. The walk stops before a type with no base.
  for (const soap::TypeInfo* t = &obj.soapTypeInfo(); t && t->base; t = t->base) chain.insert(chain.begin(), t);
  for (const soap::TypeInfo* t : chain) {
    if (!t->fields || t->memberCount == 0) continue;
    std::vector<soap::FieldRef> refs(t->memberCount);
    // `fields` puts each member's storage address, and its flag when it has one, into refs in
    // member order.
    t->fields(&obj, refs.data());
    for (int i = 0; i < t->memberCount; ++i) {
      const soap::MemberInfo& m = t->members[i];
      // The flag is set only when setSlot gave the member a value.
      if (setSlot(m.kind, m.type, refs[i].value, depth, items) && refs[i].flag) *refs[i].flag = true;
    }
  }
}

// Complex values get arrays of 2 items. Enumerations are stored as int32. A boolean is always
// true. For any other kind, arg stays null and keep stays empty.
Value makeValue(const soap::TypeInfo& t, int depth) {
  using soap::Kind;
  Value v;
  switch (t.kind) {
    case Kind::Complex: {
      auto* r = static_cast<soap::TRemotable*>(newObject(t, depth, 2));
      v.keep = std::shared_ptr<soap::TRemotable>(r);
      v.arg = r;
      break;
    }
    case Kind::Decimal: {
      auto d = std::shared_ptr<soap::TXSDecimal>(static_cast<soap::TXSDecimal*>(newObject(t, 0, 0)));
      v.arg = d.get();
      v.keep = d;
      break;
    }
    case Kind::String: {
      auto s = std::make_shared<QString>();
      setScalar(t.kind, &t, s.get());
      v.arg = s.get();
      v.keep = s;
      break;
    }
    case Kind::Int:
    case Kind::Enumeration: {
      auto i = std::make_shared<std::int32_t>();
      setScalar(t.kind, &t, i.get());
      v.arg = i.get();
      v.keep = i;
      break;
    }
    case Kind::Boolean: {
      auto b = std::make_shared<bool>(true);
      v.arg = b.get();
      v.keep = b;
      break;
    }
    default:
      break;  // arrays and the other kinds: the caller builds them
  }
  return v;
}

}  // namespace icargas_test
