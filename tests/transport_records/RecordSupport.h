#pragma once
// Helpers of the record tests: the types of each namespace, member lookup,
// XML compared by content, and a count of live heap blocks.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "soap/Remotable.h"

namespace records {

using TypeList = std::span<const soap::TypeInfo* const>;

// Every namespace's types, in the order the namespaces are listed here.
std::vector<TypeList> allNamespaces();

// Member classes (the classes holding members) of a list.
std::vector<const soap::TypeInfo*> memberClasses(TypeList types);
std::vector<const soap::TypeInfo*> arrayTypes(TypeList types);

const soap::MemberInfo* findMember(const soap::TypeInfo& t, const char* name);
// The namespace path after the data-contract base ("Dominio.ObjetosDeValor").
std::string pathOf(const soap::TypeInfo& t);

// One line per element, attribute and text, with namespaces resolved, so that
// prefixes and declarations do not matter.
QString canonicalXml(const QByteArray& xml);

// Sets every member of `o` (flags raised): values of every kind, and down to
// `depth` levels of nested records, two items per array. Returns the number
// of owned objects created (records, decimals, dates).
std::size_t fill(soap::TRemotable& o, int depth);

// Heap blocks allocated through operator new and not yet freed.
std::size_t liveBlocks();

}  // namespace records
