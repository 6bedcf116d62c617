#pragma once
// A whole XML document held as a member's value (a document-typed member),
// checked well-formed when built.

#include <QString>
#include <memory>

#include "soap/Export.h"

namespace soap {

// An XML document carried as a member's content (the element holds the
// document's root element). Shared, reference counted, read-only once built.
class SOAP_API XmlDocument {
 public:
  // Throws SoapError unless `xml` is one well-formed element (no DTD).
  explicit XmlDocument(QString xml);
  const QString& xml() const { return xml_; }

 private:
  QString xml_;
};

using XmlDocumentRef = std::shared_ptr<const XmlDocument>;

}  // namespace soap
