#pragma once
// XML serialiser over the registries and the declared member tables.
//
// Choices the contract leaves open:
// - document/literal: the operation's wrapper and its parameter elements are
//   in the interface's namespace, unless registered unqualified (option 8);
//   a complex parameter's members are in the namespace of the type declaring them.
// - RPC/encoded: the wrapper is in the interface's namespace, parameters and
//   members unqualified with xsi:type, arrays as SOAP-ENC arrays of "item".
// - a member or parameter that is written but holds no object (complex,
//   date-time, decimal, XML document) is written with xsi:nil="true" where it
//   is nillable (options 4 and 5) and refused with a SoapError naming it where
//   it is not; a nillable text that is a null QString, a nillable array read
//   as nil and still empty, and a nillable member of a value kind marked nil
//   (see `set_name_Nil()` in Declare.h) go out as nil too, so nil survives a
//   round trip. Read, xsi:nil where the member or parameter is not nillable
//   is refused, naming it (a variant holds its own nil).
// - an XML-document member registered as an element reference (option 128)
//   is the document's own root element, written in the member's place; read,
//   the element standing there is the document, with the inherited namespace
//   declarations it uses added to its root. For a document that element is
//   XML Schema's own of the member's name (a data set's xs:schema), on both sides.
// - dateTime keeps the zone and the fractional digits it was given (see
//   TXSDateTime); a value that xsd:dateTime cannot carry (invalid, years
//   outside 1 to 9999, offsets beyond ±14:00) is refused.
// - reading matches a member by namespace and name (qualified members in the
//   namespace of the type declaring them, unqualified ones in none), checks
//   the root element and a response's wrapper, skips elements a type does not
//   declare, refuses an enumeration name the type does not list, a nil
//   element with content, DTDs, xsi:type naming a type that is not the
//   declared one or derived from it, and nesting deeper than kMaxDepth; the
//   reader also refuses messages larger than kMaxMessageBytes, elements with
//   more than kMaxAttributes attributes and messages whose values would take
//   more than kMaxReadBytes, so that reading stays linear in the message's
//   size and bounded in memory; running out of memory while reading is a
//   SoapError too. Value errors name the member and where its element starts
//   (line and column).
// - RPC/encoded answers may pass values by reference (href="#id" to an
//   element with that id, anywhere in the message, before or after, the
//   response included: it is the body's element without an id or marked
//   SOAP-ENC:root="1"); a reference to no id, a cycle of references, or
//   references that would read more than kMaxMessageBytes again are refused.
//   Their accessors match by exact name, unqualified or in the interface's
//   namespace. Encoded arrays place items by SOAP-ENC:offset and
//   SOAP-ENC:position and hold no more than their SOAP-ENC:arrayType declares;
//   the empty slots that offset, position and declared size leave are no more
//   than the message has bytes.
// - an XML-document member reads with its line ends as XML 1.0 gives them
//   (CR LF and a lone CR as LF).
// - a single-valued member given twice is refused.
// - a variant (anyType) keeps the XML Schema simple type its xsi:type names,
//   each with its own range and lexical form (see XSValue.h).
// - text that XML 1.0 cannot carry (control characters, lone surrogates,
//   U+FFFE, U+FFFF) is refused with an error naming the member, and the
//   writer refuses an object met twice on the path it is writing (a cycle).
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "soap/Declare.h"
#include "soap/Interface.h"
#include "soap/Export.h"

namespace soap {

inline constexpr int kMaxDepth = 64;
inline constexpr std::size_t kMaxMessageBytes = 32u << 20;
inline constexpr int kMaxAttributes = 256;
// What the values read from one message may take (objects, array slots,
// text): past it the read is refused, so the worst message accepted stays
// well under a gigabyte.
// The fuzzing build sets a small one, so that short inputs reach the refusal.
#ifndef SOAP_MAX_READ_BYTES
#define SOAP_MAX_READ_BYTES (256u << 20)
#endif
inline constexpr std::size_t kMaxReadBytes = SOAP_MAX_READ_BYTES;

// A complex value as a document: the element is named `elementName` (the
// type's XML name when empty) in the type's namespace.
SOAP_API QByteArray writeObject(const TRemotable& obj, std::string_view elementName = {});
// Reads a complex value of the declared class (or a class derived from it
// that the element names by xsi:type) from an element named `elementName`
// (the type's XML name when empty) in the type's namespace. Throws SoapError.
SOAP_API std::unique_ptr<TRemotable> readObject(QByteArrayView xml, const TypeInfo& declared,
                                       std::string_view elementName = {});
template <class T> std::unique_ptr<T> readObject(QByteArrayView xml, std::string_view elementName = {}) {
  return std::unique_ptr<T>(static_cast<T*>(readObject(xml, T::soapType, elementName).release()));
}

// Address of a parameter's value: the value itself for value kinds and arrays,
// the object for complex, date-time and decimal parameters.
struct Arg {
  const void* value;
};
template <class T> Arg arg(const T& v) {
  if constexpr (std::is_pointer_v<T>) {
    using O = std::remove_cv_t<std::remove_pointer_t<T>>;
    if constexpr (std::is_base_of_v<TRemotable, O>) return Arg{static_cast<const TRemotable*>(v)};
    else return Arg{v};
  } else if constexpr (std::is_base_of_v<TRemotable, T>) {
    return Arg{static_cast<const TRemotable*>(&v)};
  } else {
    return Arg{&v};
  }
}
template <class T> Arg arg(const std::unique_ptr<T>& v) { return arg(v.get()); }

struct Request {
  QByteArray body;
  QString soapAction;
  QByteArray contentType;  // text/xml; charset=...
};

// The request envelope of an operation of a registered interface, with one
// Arg per in and in-out parameter in declaration order. Throws SoapError when
// the interface or operation is not known or the arguments do not match.
SOAP_API Request writeRequest(const InterfaceInfo& intf, std::string_view operation, std::span<const Arg> args);
inline Request writeRequest(const InterfaceInfo& intf, std::string_view operation,
                            std::initializer_list<Arg> args) {
  return writeRequest(intf, operation, std::span<const Arg>(args.begin(), args.size()));
}

// Reads a response: the result into `result` (storage form: std::unique_ptr<T>
// for owned kinds, the value otherwise; may be null when the operation has no
// result) and, where given, the out and in-out parameters into `params` (one
// slot per parameter in declaration order, null to skip). A SOAP fault throws
// SoapError with the fault string.
SOAP_API void readResponse(const InterfaceInfo& intf, std::string_view operation, QByteArrayView xml,
                  void* result, std::span<void* const> params = {});
template <class T> Storage<T> readResult(const InterfaceInfo& intf, std::string_view operation,
                                         QByteArrayView xml) {
  Storage<T> r{};
  readResponse(intf, operation, xml, &r);
  return r;
}

}  // namespace soap
