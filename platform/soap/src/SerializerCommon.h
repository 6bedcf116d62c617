#pragma once
// What the serialiser's writer and reader share: the wire namespaces, the
// member table of each type (built once) and the names of XML Schema types.
#include <cstdint>
#include <string_view>
#include <vector>

#include "soap/Declare.h"
#include "soap/Namespaces.h"

namespace soap {
namespace wire __attribute__((visibility("hidden"))) {

constexpr std::string_view kXsi = ns::XmlSchemaInstance;
constexpr std::string_view kXsd = ns::XmlSchema;
constexpr std::string_view kEnv = ns::SoapEnvelope;
constexpr std::string_view kEnc = ns::SoapEncoding;

inline std::string_view view(const char* s) { return s ? std::string_view(s) : std::string_view(); }

// How the reader finds one member of a class among the elements it meets,
// over all levels: the same for every object of the class.
struct MemberSlot {
  const MemberInfo* m;
  std::string_view name;
  std::string_view ns;             // the namespace of the member's element, document/literal
  std::string_view nsEncoded;      // the same, SOAP-encoded
  std::string_view unboundedItem;  // item name of an unbounded array member
  const char* owner;               // the class declaring it
  bool anyNs;                      // an element reference of any namespace
};

struct TypeTable {
  std::string_view ns, xmlName, itemName;
  // The same for every table whose namespace has the same text, never for
  // another text (0: no namespace): the writer compares it where it would
  // compare the texts.
  std::uint32_t nsId = 0;
  std::vector<std::string_view> members;  // own members' wire names
  std::vector<const TypeInfo*> levels;    // classes from the most basic to this one that declare members
  int total = 0;                          // members over all levels
  std::vector<MemberSlot> memberSlots;    // members over all levels, in order
  bool documentRefs = false;              // whether a member is a referenced document element
};

const TypeTable& tableOf(const TypeInfo& t);

inline bool isOwned(Kind k) { return k == Kind::Complex || k == Kind::DateTime || k == Kind::Decimal; }

std::string_view xsdTypeName(Kind k);
bool equalsNoCase(std::string_view a, std::string_view b);
// An XML Schema type's local name: an NCName (other characters than ASCII
// left to the name a message gave).
bool isTypeName(std::string_view s);

}  // namespace wire
}  // namespace soap
