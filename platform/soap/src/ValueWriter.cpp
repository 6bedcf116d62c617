// How the serialiser writes: each kind of value, objects member by member
// (a cycle refused), arrays literal or SOAP-encoded, documents copied in.
#include "platform/soap/src/ValueWriter.h"

#include <QStringEncoder>
#include <array>
#include <charconv>
#include <cstdint>

#include "platform/soap/src/XmlReader.h"
#include "soap/SoapError.h"
#include "soap/XSValue.h"

namespace soap::wire {

namespace {

template <class T> std::string_view integerText(T v, char* buf) {
  const auto r = std::to_chars(buf, buf + 24, v);
  return {buf, std::size_t(r.ptr - buf)};
}

void put2(char*& p, int v) {
  *p++ = char('0' + v / 10 % 10);
  *p++ = char('0' + v % 10);
}

// The lexical form TXSDateTime::toXSText gives, without building a QString.
bool dateTimeText(const TXSDateTime& dt, std::string& out) {
  char buf[32];
  const QDate d = dt.date();
  const QTime t = dt.time();
  if (!d.isValid() || !t.isValid() || d.year() < 1 || d.year() > 9999) return false;
  const auto o = dt.offsetMinutes();
  if (o && (*o > 14 * 60 || *o < -14 * 60)) return false;
  char* p = buf;
  const int y = d.year();
  put2(p, y / 100);
  put2(p, y % 100);
  *p++ = '-';
  put2(p, d.month());
  *p++ = '-';
  put2(p, d.day());
  *p++ = 'T';
  put2(p, t.hour());
  *p++ = ':';
  put2(p, t.minute());
  *p++ = ':';
  put2(p, t.second());
  const QString& fraction = dt.fraction();
  if (const int ms = t.msec(); ms && fraction.isEmpty()) {
    *p++ = '.';
    *p++ = char('0' + ms / 100);
    put2(p, ms % 100);
  }
  out.assign(buf, p);
  if (!fraction.isEmpty()) {  // digits as read, ASCII
    out.push_back('.');
    for (QChar c : fraction) out.push_back(char(c.unicode()));
  }
  p = buf;
  if (o) {
    if (*o == 0) {
      *p++ = 'Z';
    } else {
      const int a = *o < 0 ? -*o : *o;
      *p++ = *o < 0 ? '-' : '+';
      put2(p, a / 60);
      *p++ = ':';
      put2(p, a % 60);
    }
  }
  out.append(buf, p);
  return true;
}

// Writes the token the reader stands on. An element keeps the declarations it
// makes, default namespace included (declared ahead, they land on its tag), so
// that prefixed names in its text and attribute values keep their meaning.
void copyToken(xml::Reader& r, xml::Writer& w) {
  using T = xml::Reader::Token;
  switch (r.token()) {
    case T::StartElement:
      w.closeStart();
      for (const auto& a : r.attributes())
        if (a.isDeclaration && !a.prefix.empty()) w.declare(a.value, a.local);
      for (const auto& a : r.attributes())
        if (a.isDeclaration && a.prefix.empty()) w.declare(a.value, {});
      w.startElement(r.namespaceUri(), r.localName());
      for (const auto& a : r.attributes())
        if (!a.isDeclaration) w.attribute(a.ns, a.local, a.value);
      break;
    case T::EndElement: w.endElement(); break;
    case T::Characters:
      if (r.isCData()) w.cdata(r.text());
      else w.textUtf8(r.text());
      break;
    case T::Comment: w.comment(r.text()); break;
    case T::ProcessingInstruction: w.processingInstruction(r.piTarget(), r.text()); break;
    default: break;
  }
}

}  // namespace

std::string Out::prefixFor(std::string_view ns) {
  for (const auto& [n, p] : prefixes)
    if (n == ns) return p;
  prefixes.emplace_back(ns, "NS" + std::to_string(prefixes.size() + 2));
  return prefixes.back().second;
}

// xsi:type naming a type by its XML name, declaring the prefix on the current element.

void Out::typeAttribute(const TypeInfo& t) {
  // The items of a list find the type's prefix and xsi's bound as for the
  // one before (declared on the list): its attribute copied as it was written.
  if (typeAttributeBindings == x.bindingsState() && &t == typeNamed) {
    x.attributeText(typeAttributeText);
    return;
  }
  // The items of a list are mostly of one type: its name kept at hand.
  if (&t != typeNamed) {
    const TypeTable& n = tableOf(t);
    typeNs = n.ns;
    typeXmlName = n.xmlName;
    typeNamed = &t;
  }
  // A prefix in scope for the type's namespace names it; else ours is declared here.
  const std::string_view bound = x.boundPrefix(typeNs);
  typePrefix = bound.empty() ? prefixFor(typeNs) : std::string(bound);
  if (bound.empty()) x.declare(typeNs, typePrefix);
  typeName.assign(typePrefix).append(1, ':').append(typeXmlName);
  const std::size_t from = x.buffer().size();
  x.attribute(kXsi, "type", typeName);
  typeAttributeText.assign(x.buffer().begin() + from, x.buffer().size() - from);
  typeAttributeBindings = x.bindingsState();
}

void Out::declareItemTypes(const TypeInfo& arr, void* a) {
  const TypeInfo& it = *arr.item;
  const TypeInfo* last = &it;
  for (std::size_t i = 0, n = arr.arraySize(a); i < n; ++i) {
    auto* obj = static_cast<const TRemotable*>(it.slotGet(arr.arrayAt(a, i)));
    if (!obj) continue;
    const TypeInfo& actual = obj->soapTypeInfo();
    // Items of the declared type carry no xsi:type, unless encoded.
    if (&actual == last || (!encoded && &actual == &it)) continue;
    last = &actual;
    const TypeTable& t = tableOf(actual);
    // Where the namespace is bound in scope already, the items' xsi:type uses that prefix.
    if (x.boundPrefix(t.ns).empty()) x.declare(t.ns, prefixFor(t.ns));
    if (!encoded)
      for (const TypeInfo* level : t.levels) x.declareAuto(tableOf(*level).ns);
  }
}

void Out::nil() { x.attribute(kXsi, "nil", std::string_view("true")); }

// A place that holds no object: nil where the contract allows it.

void Out::noObject(const Place& at) {
  if (!at.nillable) throw SoapError(at.label() + " holds no object and is not nillable");
  nil();
}

void Out::simpleText(Kind k, const TypeInfo& t, const void* v, std::string_view what) {
  char buf[48];
  switch (k) {
    case Kind::String: x.text(*static_cast<const QString*>(v), what); break;
    case Kind::Int: x.textAscii(integerText(*static_cast<const std::int32_t*>(v), buf)); break;
    case Kind::Short: x.textAscii(integerText(*static_cast<const std::int16_t*>(v), buf)); break;
    case Kind::UnsignedByte: x.textAscii(integerText(unsigned(*static_cast<const std::uint8_t*>(v)), buf)); break;
    case Kind::Long: x.textAscii(integerText(*static_cast<const std::int64_t*>(v), buf)); break;
    case Kind::Boolean: x.textAscii(*static_cast<const bool*>(v) ? "true" : "false"); break;
    case Kind::Double: x.textAscii({buf, xml::formatDouble(*static_cast<const double*>(v), buf)}); break;
    case Kind::Float: x.textAscii({buf, xml::formatFloat(*static_cast<const float*>(v), buf)}); break;
    case Kind::DateTime: {
      const auto& dt = *static_cast<const TXSDateTime*>(v);
      if (!dateTimeText(dt, scratch))
        throw SoapError(std::string(what) + " holds a date-time that xsd:dateTime cannot carry");
      x.textAscii(scratch);
      break;
    }
    case Kind::Decimal: x.text(static_cast<const TXSDecimal*>(v)->text(), what); break;
    case Kind::Base64Binary: {
      const QByteArray b = static_cast<const QByteArray*>(v)->toBase64();
      x.textAscii({b.constData(), std::size_t(b.size())});
      break;
    }
    case Kind::Enumeration: {
      const int i = *static_cast<const int*>(v);
      if (i < 0 || i >= t.valueCount)
        throw SoapError(std::string(what) + " holds a value out of range for " + t.cppName);
      x.textUtf8(t.wireNames[i]);
      break;
    }
    default: break;
  }
}

void Out::variant(const QVariant& v, std::string_view what) {
  if (v.isNull()) {
    nil();
    return;
  }
  char buf[48];
  switch (v.typeId()) {
    case QMetaType::Bool:
      x.attribute(kXsi, "type", std::string_view("xsd:boolean"));
      x.textAscii(v.toBool() ? "true" : "false");
      break;
    case QMetaType::Int:
      x.attribute(kXsi, "type", std::string_view("xsd:int"));
      x.textAscii(integerText(v.toInt(), buf));
      break;
    case QMetaType::LongLong:
      x.attribute(kXsi, "type", std::string_view("xsd:long"));
      x.textAscii(integerText(v.toLongLong(), buf));
      break;
    case QMetaType::Short: typed("xsd:short", integerText(v.value<qint16>(), buf)); break;
    case QMetaType::SChar: typed("xsd:byte", integerText(int(v.value<qint8>()), buf)); break;
    case QMetaType::UChar: typed("xsd:unsignedByte", integerText(unsigned(v.value<quint8>()), buf)); break;
    case QMetaType::UShort: typed("xsd:unsignedShort", integerText(v.value<quint16>(), buf)); break;
    case QMetaType::UInt: typed("xsd:unsignedInt", integerText(v.value<quint32>(), buf)); break;
    case QMetaType::ULongLong: typed("xsd:unsignedLong", integerText(v.value<qulonglong>(), buf)); break;
    case QMetaType::Float: typed("xsd:float", {buf, xml::formatFloat(v.value<float>(), buf)}); break;
    case QMetaType::Double:
      x.attribute(kXsi, "type", std::string_view("xsd:double"));
      x.textAscii({buf, xml::formatDouble(v.toDouble(), buf)});
      break;
    case QMetaType::QByteArray: {
      x.attribute(kXsi, "type", std::string_view("xsd:base64Binary"));
      const QByteArray b = v.toByteArray().toBase64();
      x.textAscii({b.constData(), std::size_t(b.size())});
      break;
    }
    default:
      if (v.metaType() == QMetaType::fromType<TXSDecimal>()) {
        x.attribute(kXsi, "type", std::string_view("xsd:decimal"));
        x.text(v.value<TXSDecimal>().text(), what);
      } else if (v.metaType() == QMetaType::fromType<TXSDateTime>()) {
        x.attribute(kXsi, "type", std::string_view("xsd:dateTime"));
        const TXSDateTime dt = v.value<TXSDateTime>();
        simpleText(Kind::DateTime, xs::dateTime, &dt, what);
      } else if (v.metaType() == QMetaType::fromType<XSValue>()) {
        const XSValue xv = v.value<XSValue>();
        const std::string type = xv.type.toStdString();
        if (!isTypeName(type))
          throw SoapError(std::string(what) + " holds an XSValue whose type '" + type +
                          "' is not the name of an XML Schema type");
        x.attribute(kXsi, "type", "xsd:" + type);
        x.text(xv.text, what);
      } else {
        x.attribute(kXsi, "type", std::string_view("xsd:string"));
        x.text(v.toString(), what);
      }
      break;
  }
}

void Out::typed(std::string_view type, std::string_view text) {
  x.attribute(kXsi, "type", type);
  x.textAscii(text);
}

// With `ref`, the document stands for the referenced global element: a

// data set's XML Schema element of the member's name.

void Out::xmlDocument(const XmlDocument& doc, const Place* ref) {
  const QByteArray utf8 = doc.xml().toUtf8();
  xml::Reader r(utf8);
  for (auto t = r.next(); t != xml::Reader::Token::EndDocument; t = r.next()) {
    if (ref && t == xml::Reader::Token::StartElement && r.depth() == 1 &&
        (r.namespaceUri() != kXsd || r.localName() != ref->name))
      throw SoapError(ref->label() + " holds a document whose root is {" + std::string(r.namespaceUri()) + "}" +
                      std::string(r.localName()) + ", not {" + std::string(kXsd) + "}" + std::string(ref->name));
    copyToken(r, x);
  }
}

// One element holding a value of `t` (kind `k`); `v` is the value, or the object for owned kinds.

void Out::element(std::string_view ns, std::string_view name, Kind k, const TypeInfo& t, const void* v, int depth,
             const Place& at, std::uint32_t nsId) {
  if (depth > kMaxDepth) throw SoapError("value nested too deep");
  x.startElement(ns, name, nsId);
  switch (k) {
    case Kind::Complex: {
      auto* obj = static_cast<const TRemotable*>(v);
      if (!obj) {
        noObject(at);
        break;
      }
      for (const TRemotable* p : path)
        if (p == obj)
          throw SoapError(std::string("cannot write ") + obj->soapTypeInfo().cppName + " in " + std::string(name) +
                          ": the object is already being written further out (a cycle)");
      const TypeInfo& actual = obj->soapTypeInfo();
      if (encoded || &actual != &t) typeAttribute(actual);
      path.push_back(obj);
      content(*obj, depth);
      path.pop_back();
      break;
    }
    case Kind::DateTime:
    case Kind::Decimal:
      if (!v) {
        noObject(at);
        break;
      }
      if (encoded) x.attribute(kXsi, "type", xsdTypeName(k));
      simpleText(k, t, v, name);
      break;
    case Kind::XmlDocument: {
      auto& ref = *static_cast<const XmlDocumentRef*>(v);
      if (!ref) {
        noObject(at);
        break;
      }
      xmlDocument(*ref);
      break;
    }
    case Kind::AnyType: variant(*static_cast<const QVariant*>(v), name); break;
    case Kind::Array:
      if (at.nillable && nilArray(t, v)) nil();
      else items(t, const_cast<void*>(v), false, depth);
      break;
    case Kind::String:
      // A nillable text read as nil (a null QString) goes back as nil.
      if (at.nillable && !at.item && static_cast<const QString*>(v)->isNull()) {
        nil();
        break;
      }
      if (encoded) x.attribute(kXsi, "type", xsdTypeName(k));
      simpleText(k, t, v, name);
      break;
    case Kind::Enumeration:
      if (at.nilFlag && *at.nilFlag) {
        nil();
        break;
      }
      if (encoded) typeAttribute(t);
      // Named in full only when refused: most records hold one enumeration or more.
      if (const int i = *static_cast<const int*>(v); i < 0 || i >= t.valueCount)
        throw SoapError(at.label() + " holds a value out of range for " + t.cppName);
      simpleText(k, t, v, name);
      break;
    default:
      if (at.nilFlag && *at.nilFlag) {
        nil();
        break;
      }
      if (encoded) x.attribute(kXsi, "type", xsdTypeName(k));
      simpleText(k, t, v, name);
      break;
  }
  x.endElement();
}

bool Out::nilArray(const TypeInfo& arr, const void* a) {
  void* m = const_cast<void*>(a);
  return *arr.arrayNil(m) && arr.arraySize(a) == 0;
}

// The items of an array inside the current element (or, unbounded, in its place).

void Out::items(const TypeInfo& arr, void* a, bool unqualifiedItems, int depth) {
  std::string_view itemNs;
  std::uint32_t itemNsId = 0;
  const TypeInfo& it = *arr.item;
  const std::size_t n = arr.arraySize(a);
  std::string_view itemName;
  if (encoded) {
    itemName = "item";
    x.attribute(kXsi, "type", std::string_view("SOAP-ENC:Array"));
    std::string itemType(it.typeKind == TypeKind::Builtin ? xsdTypeName(it.kind) : std::string_view());
    if (itemType.empty()) {
      const TypeTable& in = tableOf(it);
      const std::string p = prefixFor(in.ns);
      x.declare(in.ns, p);
      itemType = p + ':' + std::string(in.xmlName);
    }
    x.attribute(kEnc, "arrayType", itemType + '[' + std::to_string(n) + ']');
  } else {
    const TypeTable& an = tableOf(arr);
    itemName = an.itemName.empty() ? tableOf(it).xmlName : an.itemName;
    if (!unqualifiedItems) {
      itemNs = an.ns;
      itemNsId = an.nsId;
      x.declareAuto(itemNs, itemNsId);
    }
  }
  if (it.kind == Kind::Complex) declareItemTypes(arr, a);
  const Place at{nullptr, itemName, true, true};  // items are nillable
  for (std::size_t i = 0; i < n; ++i) {
    void* slot = arr.arrayAt(a, i);
    const void* v = isOwned(it.kind) ? it.slotGet(slot) : slot;
    element(itemNs, itemName, it.kind, it, v, depth + 1, at, itemNsId);
  }
}

void Out::member(const TypeInfo& owner, const MemberInfo& m, std::string_view name, const FieldRef& f,
            std::string_view typeNs, int depth, std::uint32_t typeNsId) {
  if (f.flag && !*f.flag) return;
  const Place at{owner.cppName, name, (m.options & opt::Nillable) != 0, false, f.nil};
  if ((m.options & opt::ElementRef) && m.kind == Kind::XmlDocument) {
    // The referenced global element is the document's own root.
    auto& ref = *static_cast<const XmlDocumentRef*>(f.value);
    if (!ref) throw SoapError(at.label() + " holds no document");
    xmlDocument(*ref, &at);
    return;
  }
  const bool qualified = !encoded && !(m.options & opt::Unqualified);
  const std::string_view ns = qualified ? typeNs : std::string_view();
  const std::uint32_t nsId = qualified ? typeNsId : 0;
  if (m.kind == Kind::Array && (m.options & opt::Unbounded) && !encoded) {
    const TypeInfo& arr = *m.type;
    const TypeInfo& it = *arr.item;
    const std::string_view itemName = arr.itemName ? std::string_view(arr.itemName) : name;
    const std::size_t n = arr.arraySize(f.value);
    const Place item{owner.cppName, name, true, true};
    for (std::size_t i = 0; i < n; ++i) {
      void* slot = arr.arrayAt(f.value, i);
      element(ns, itemName, it.kind, it, isOwned(it.kind) ? it.slotGet(slot) : slot, depth + 1, item, nsId);
    }
    return;
  }
  if (m.kind == Kind::Array) {
    x.startElement(ns, name, nsId);
    if (at.nillable && nilArray(*m.type, f.value)) nil();
    else items(*m.type, f.value, m.options & opt::Unqualified, depth + 1);
    x.endElement();
    return;
  }
  const void* v = isOwned(m.kind) ? m.type->slotGet(f.value) : f.value;
  element(ns, name, m.kind, *m.type, v, depth + 1, at, nsId);
}

void Out::content(const TRemotable& obj, int depth) {
  const TypeInfo& type = obj.soapTypeInfo();
  if (&type != lastType) {
    lastTable = &tableOf(type);
    lastType = &type;
  }
  const TypeTable& table = *lastTable;
  // Left unconstructed: fields() writes every reference used, and making
  // all 128 for every object written cost more than the writing.
  constexpr std::size_t kSmall = 128;
  union RefBuffer {
    RefBuffer() {}
    FieldRef v[kSmall];
  } small;
  std::vector<FieldRef> large;
  for (const TypeInfo* level : table.levels) {
    const TypeInfo& t = *level;
    FieldRef* f = small.v;
    if (t.memberCount > int(kSmall)) {
      large.resize(std::size_t(t.memberCount));
      f = large.data();
    }
    t.fields(const_cast<TRemotable*>(&obj), f);
    const TypeTable& n = level == &type ? table : tableOf(t);
    if (!encoded) x.declareAuto(n.ns, n.nsId);
    for (int i = 0; i < t.memberCount; ++i)
      member(t, t.members[i], n.members[std::size_t(i)], f[i], n.ns, depth, n.nsId);
  }
}

QByteArray encodeAs(QByteArray&& utf8, QStringConverter::Encoding enc) {
  if (enc == QStringConverter::Utf8) return std::move(utf8);
  if (enc == QStringConverter::Latin1) {
    const std::string l = xml::utf8ToLatin1(std::string_view(utf8.constData(), std::size_t(utf8.size())));
    return QByteArray(l.data(), qsizetype(l.size()));
  }
  QStringEncoder e(enc);
  QByteArray out = e.encode(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
  if (e.hasError()) throw SoapError("the message holds a character its encoding cannot carry");
  return out;
}

}  // namespace soap::wire
