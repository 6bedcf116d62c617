#pragma once
// How an anyType member holds a simple value whose XML Schema type has no C++
// type here, so it travels back as it came.

#include <QMetaType>
#include <QString>

namespace soap {

// A variant's value of an XML Schema simple type that has no C++ type of its
// own here (xsd:integer, xsd:date, xsd:anyURI, ...): the type's local name in
// the XML Schema namespace and the value's text, written back as they came.
// The other simple types travel in a QVariant as their own C++ types: short
// as qint16, byte as qint8, the unsigned kinds as quint8 to qulonglong, float,
// decimal as TXSDecimal and dateTime as TXSDateTime.
struct XSValue {
  QString type;
  QString text;
  bool operator==(const XSValue&) const = default;
};

}  // namespace soap

Q_DECLARE_METATYPE(soap::XSValue)
