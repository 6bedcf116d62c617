// A document is checked by running the message reader over it, lone surrogates refused first.

#include "soap/XmlDocument.h"

#include "platform/soap/src/XmlReader.h"
#include "soap/SoapError.h"

namespace soap {

XmlDocument::XmlDocument(QString xml) : xml_(std::move(xml)) {
  // A lone surrogate would turn into U+FFFD on the way to UTF-8 and pass unseen.
  const QChar* c = xml_.constData();
  for (qsizetype i = 0, n = xml_.size(); i < n; ++i) {
    if (!c[i].isSurrogate()) continue;
    if (c[i].isHighSurrogate() && i + 1 < n && c[i + 1].isLowSurrogate()) ++i;
    else throw SoapError("not a well-formed XML document: a lone surrogate");
  }
  const QByteArray utf8 = xml_.toUtf8();
  xml::Reader r(utf8, "not a well-formed XML document");
  r.root("XML document with a DTD");
  while (r.next() != xml::Reader::Token::EndDocument) {
  }
}

}  // namespace soap
