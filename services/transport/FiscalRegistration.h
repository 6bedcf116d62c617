#pragma once
// Type registrations of the invoice and manifest units, whose arrays and
// enumerations go by their XML names rather than by their class names.
#include <initializer_list>

#include "soap/Remotable.h"

namespace transport {

// One registration of a run: a class (followed by the item names of its array
// members), or an array or enumeration under `name`, else under its XML name.
struct TypeReg {
  const soap::TypeInfo* type;
  const char* name = nullptr;
  TypeReg(const soap::TypeInfo* t) : type(t) {}
  TypeReg(const soap::TypeInfo* t, const char* n) : type(t), name(n) {}
};

void registerByXmlName(std::initializer_list<TypeReg> run);

}  // namespace transport
