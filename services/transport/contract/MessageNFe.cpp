// StreamBody's descriptor, built by hand: no declaration macro describes a
// byte array that the wire carries whole as one base64Binary value.

#include "services/transport/contract/MessageNFe.h"

namespace transport::Message {

namespace {
// A sequence of bytes registered as a type of its own; on the wire the whole
// sequence is one base64Binary value, so it has no item element.
constexpr soap::TypeInfo streamBodyType() {
  soap::TypeInfo t{};
  t.cppName = "StreamBody";
  t.typeKind = soap::TypeKind::Array;
  t.kind = soap::Kind::Base64Binary;
  t.ns = soap::ns::Message;
  t.xmlName = "StreamBody";
  t.item = &soap::xs::unsignedByte;
  return t;
}
}  // namespace

const soap::TypeInfo StreamBody = streamBodyType();

}  // namespace transport::Message
