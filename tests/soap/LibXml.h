#pragma once
// libxml2 as an outside judge of what the serialiser writes.
#include <QByteArray>
#include <string>

namespace libxml {

// Empty when `xml` is well-formed XML with well-formed namespaces, else libxml2's messages.
std::string parseErrors(const QByteArray& xml);
// The root element as libxml2 reads and writes it back (line ends, attribute
// values and references as the parser gives them); empty when not well-formed.
std::string rootDump(const QByteArray& xml);
// Empty when `xml` validates against the XML Schema `xsd`, else the messages.
std::string validationErrors(const QByteArray& xml, const QByteArray& xsd);
// Empty when `xsd` compiles as an XML Schema, else the messages.
std::string schemaErrors(const QByteArray& xsd);

}  // namespace libxml
