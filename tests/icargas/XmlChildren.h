#pragma once
// The child elements of an XML element, for checks of wire order.
#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>
#include <utility>
#include <vector>

namespace icargas_test {

struct Child {
  QString name;   // local name
  QString ns;     // namespace URI
  QString text;   // text of a simple element, empty for a complex one
  bool nil = false;
  int children = 0;
};

// Children of the first element named `parent` (local name) in `xml`.
inline std::vector<Child> childrenOf(const QByteArray& xml, const QString& parent) {
  QXmlStreamReader r(xml);
  std::vector<Child> out;
  int depth = 0, parentDepth = -1;
  while (!r.atEnd()) {
    r.readNext();
    if (r.isStartElement()) {
      ++depth;
      if (parentDepth < 0 && r.name() == parent) {
        parentDepth = depth;
      } else if (parentDepth >= 0 && depth == parentDepth + 1) {
        Child c{r.name().toString(), r.namespaceUri().toString(), {},
                r.attributes().value(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"),
                                     QStringLiteral("nil")) == QStringLiteral("true")};
        out.push_back(std::move(c));
      } else if (parentDepth >= 0 && depth == parentDepth + 2) {
        ++out.back().children;
      }
    } else if (r.isCharacters() && parentDepth >= 0 && depth == parentDepth + 1) {
      out.back().text += r.text();
    } else if (r.isEndElement()) {
      if (depth == parentDepth) break;
      --depth;
    }
  }
  return out;
}

// True when `xml` holds an element of that local name and namespace.
inline bool hasElement(const QByteArray& xml, const QString& name, const QString& ns) {
  QXmlStreamReader r(xml);
  while (!r.atEnd())
    if (r.readNext() == QXmlStreamReader::StartElement && r.name() == name && r.namespaceUri() == ns) return true;
  return false;
}

inline std::vector<QString> namesOf(const std::vector<Child>& cs) {
  std::vector<QString> n;
  for (const auto& c : cs) n.push_back(c.name);
  return n;
}

}  // namespace icargas_test
