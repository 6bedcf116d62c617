#include "soap/XmlDocument.h"

#include <QXmlStreamReader>

#include "soap/SoapError.h"

namespace soap {

XmlDocument::XmlDocument(QString xml) : xml_(std::move(xml)) {
  QXmlStreamReader r(xml_);
  bool root = false;
  while (!r.atEnd()) {
    const auto t = r.readNext();
    if (t == QXmlStreamReader::DTD) throw SoapError("XML document with a DTD");
    if (t == QXmlStreamReader::StartElement) root = true;
  }
  if (r.hasError() || !root) throw SoapError("not a well-formed XML document");
}

}  // namespace soap
