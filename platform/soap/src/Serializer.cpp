#include "soap/Serializer.h"

#include <QStringConverter>
#include <QStringDecoder>
#include <QStringEncoder>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/soap/src/Base64.h"
#include "platform/soap/src/XmlReader.h"
#include "platform/soap/src/XmlWriter.h"
#include "soap/InvRegistry.h"
#include "soap/Namespaces.h"
#include "soap/RemClassRegistry.h"
#include "soap/SoapError.h"
#include "soap/XSValue.h"

namespace soap {

namespace {

constexpr std::string_view kXsi = ns::XmlSchemaInstance;
constexpr std::string_view kXsd = ns::XmlSchema;
constexpr std::string_view kEnv = ns::SoapEnvelope;
constexpr std::string_view kEnc = ns::SoapEncoding;

std::string_view view(const char* s) { return s ? std::string_view(s) : std::string_view(); }

// ---- member tables, built once per type --------------------------------------

struct TypeTable {
  std::string_view ns, xmlName, itemName;
  std::vector<std::string_view> members;  // own members' wire names
  std::vector<const TypeInfo*> levels;    // classes from the most basic to this one that declare members
  int total = 0;                          // members over all levels
};

const TypeTable& tableOf(const TypeInfo& t) {
  static std::mutex mutex;
  static std::unordered_map<const TypeInfo*, std::unique_ptr<TypeTable>> cache;
  std::lock_guard lock(mutex);
  auto& slot = cache[&t];
  if (!slot) {
    auto table = std::make_unique<TypeTable>();
    table->ns = view(t.ns);
    table->xmlName = view(t.xmlName);
    table->itemName = view(t.itemName);
    for (int i = 0; i < t.memberCount; ++i) table->members.push_back(t.members[i].name);
    if (t.typeKind == TypeKind::Class) {
      int depth = 0;
      for (const TypeInfo* c = &t; c && c->base; c = c->base) {
        if (++depth > 32) {
          cache.erase(&t);
          throw SoapError("type hierarchy too deep");
        }
        if (c->memberCount > 0) table->levels.insert(table->levels.begin(), c);
        table->total += c->memberCount;
      }
    }
    slot = std::move(table);
  }
  return *slot;  // entries are never removed, so the reference stays valid
}

bool isOwned(Kind k) { return k == Kind::Complex || k == Kind::DateTime || k == Kind::Decimal; }

std::string_view xsdTypeName(Kind k) {
  switch (k) {
    case Kind::String: return "xsd:string";
    case Kind::Int: return "xsd:int";
    case Kind::Short: return "xsd:short";
    case Kind::UnsignedByte: return "xsd:unsignedByte";
    case Kind::Long: return "xsd:long";
    case Kind::Boolean: return "xsd:boolean";
    case Kind::Double: return "xsd:double";
    case Kind::Float: return "xsd:float";
    case Kind::DateTime: return "xsd:dateTime";
    case Kind::Decimal: return "xsd:decimal";
    case Kind::Base64Binary: return "xsd:base64Binary";
    default: return "xsd:anyType";
  }
}

bool equalsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

template <class T> std::string_view integerText(T v, char* buf) {
  const auto r = std::to_chars(buf, buf + 24, v);
  return {buf, std::size_t(r.ptr - buf)};
}

void put2(char*& p, int v) {
  *p++ = char('0' + v / 10 % 10);
  *p++ = char('0' + v % 10);
}

// The lexical form TXSDateTime::toXSText gives, without building a QString.
bool dateTimeText(const TXSDateTime& dt, char* buf, std::size_t& len) {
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
  if (const int ms = t.msec()) {
    *p++ = '.';
    *p++ = char('0' + ms / 100);
    put2(p, ms % 100);
  }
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
  len = std::size_t(p - buf);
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

// ---- writing ----------------------------------------------------------------

// Where a value is written: a member of a class (owner set) or a parameter or
// array item (owner null), and whether it may go out as xsi:nil.
struct Place {
  const char* owner;
  std::string_view name;
  bool nillable;
  bool item = false;  // an array item: its text is written as it stands, null or not
  std::string label() const {
    return owner ? "member " + std::string(owner) + "." + std::string(name) : "parameter " + std::string(name);
  }
};

struct Out {
  Out(bool enc, bool latin1) : x(latin1), encoded(enc) {}
  xml::Writer x;
  bool encoded;
  std::vector<std::pair<std::string_view, std::string>> prefixes;  // namespace -> our prefix for xsi:type values
  std::vector<const TRemotable*> path;                             // objects being written, outermost first

  std::string prefixFor(std::string_view ns) {
    for (const auto& [n, p] : prefixes)
      if (n == ns) return p;
    prefixes.emplace_back(ns, "NS" + std::to_string(prefixes.size() + 2));
    return prefixes.back().second;
  }
  // xsi:type naming a type by its XML name, declaring the prefix on the current element.
  void typeAttribute(const TypeInfo& t) {
    const TypeTable& n = tableOf(t);
    const std::string p = prefixFor(n.ns);
    x.declare(n.ns, p);
    x.attribute(kXsi, "type", p + ':' + std::string(n.xmlName));
  }

  void nil() { x.attribute(kXsi, "nil", std::string_view("true")); }

  // A place that holds no object: nil where the contract allows it.
  void noObject(const Place& at) {
    if (!at.nillable) throw SoapError(at.label() + " holds no object and is not nillable");
    nil();
  }

  void simpleText(Kind k, const TypeInfo& t, const void* v, std::string_view what) {
    char buf[48];
    switch (k) {
      case Kind::String: x.text(*static_cast<const QString*>(v), what); break;
      case Kind::Int: x.textAscii(integerText(*static_cast<const std::int32_t*>(v), buf)); break;
      case Kind::Short: x.textAscii(integerText(*static_cast<const std::int16_t*>(v), buf)); break;
      case Kind::UnsignedByte: x.textAscii(integerText(unsigned(*static_cast<const std::uint8_t*>(v)), buf)); break;
      case Kind::Long: x.textAscii(integerText(*static_cast<const std::int64_t*>(v), buf)); break;
      case Kind::Boolean: x.textAscii(*static_cast<const bool*>(v) ? "true" : "false"); break;
      case Kind::Double: x.textAscii({buf, xml::formatDouble(*static_cast<const double*>(v), buf)}); break;
      case Kind::Float: x.textAscii({buf, xml::formatDouble(*static_cast<const float*>(v), buf)}); break;
      case Kind::DateTime: {
        const auto& dt = *static_cast<const TXSDateTime*>(v);
        std::size_t len = 0;
        if (!dateTimeText(dt, buf, len))
          throw SoapError(std::string(what) + " holds a date-time that xsd:dateTime cannot carry");
        x.textAscii({buf, len});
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
        if (i < 0 || i >= t.valueCount) throw SoapError(std::string("value out of range for ") + t.cppName);
        x.textUtf8(t.wireNames[i]);
        break;
      }
      default: break;
    }
  }

  void variant(const QVariant& v, std::string_view what) {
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
      case QMetaType::Float: typed("xsd:float", {buf, xml::formatDouble(v.value<float>(), buf)}); break;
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
          x.attribute(kXsi, "type", "xsd:" + xv.type.toStdString());
          x.text(xv.text, what);
        } else {
          x.attribute(kXsi, "type", std::string_view("xsd:string"));
          x.text(v.toString(), what);
        }
        break;
    }
  }

  void typed(std::string_view type, std::string_view text) {
    x.attribute(kXsi, "type", type);
    x.textAscii(text);
  }

  void xmlDocument(const XmlDocument& doc) {
    const QByteArray utf8 = doc.xml().toUtf8();
    xml::Reader r(utf8);
    for (auto t = r.next(); t != xml::Reader::Token::EndDocument; t = r.next()) copyToken(r, x);
  }

  // One element holding a value of `t` (kind `k`); `v` is the value, or the object for owned kinds.
  void element(std::string_view ns, std::string_view name, Kind k, const TypeInfo& t, const void* v, int depth,
               const Place& at) {
    if (depth > kMaxDepth) throw SoapError("value nested too deep");
    x.startElement(ns, name);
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
        if (encoded) typeAttribute(t);
        simpleText(k, t, v, name);
        break;
      default:
        if (encoded) x.attribute(kXsi, "type", xsdTypeName(k));
        simpleText(k, t, v, name);
        break;
    }
    x.endElement();
  }

  static bool nilArray(const TypeInfo& arr, const void* a) {
    void* m = const_cast<void*>(a);
    return *arr.arrayNil(m) && arr.arraySize(a) == 0;
  }

  // The items of an array inside the current element (or, unbounded, in its place).
  void items(const TypeInfo& arr, void* a, bool unqualifiedItems, int depth) {
    std::string_view itemNs;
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
        x.declareAuto(itemNs);
      }
    }
    const Place at{nullptr, itemName, true, true};  // items are nillable
    for (std::size_t i = 0; i < n; ++i) {
      void* slot = arr.arrayAt(a, i);
      const void* v = isOwned(it.kind) ? it.slotGet(slot) : slot;
      element(itemNs, itemName, it.kind, it, v, depth + 1, at);
    }
  }

  void member(const TypeInfo& owner, const MemberInfo& m, std::string_view name, const FieldRef& f,
              std::string_view typeNs, int depth) {
    if (f.flag && !*f.flag) return;
    const Place at{owner.cppName, name, (m.options & opt::Nillable) != 0};
    if ((m.options & opt::ElementRef) && m.kind == Kind::XmlDocument) {
      // The referenced global element is the document's own root.
      auto& ref = *static_cast<const XmlDocumentRef*>(f.value);
      if (!ref) throw SoapError(at.label() + " holds no document");
      xmlDocument(*ref);
      return;
    }
    const std::string_view ns = (encoded || (m.options & opt::Unqualified)) ? std::string_view() : typeNs;
    if (m.kind == Kind::Array && (m.options & opt::Unbounded) && !encoded) {
      const TypeInfo& arr = *m.type;
      const TypeInfo& it = *arr.item;
      const std::string_view itemName = arr.itemName ? std::string_view(arr.itemName) : name;
      const std::size_t n = arr.arraySize(f.value);
      const Place item{owner.cppName, name, true, true};
      for (std::size_t i = 0; i < n; ++i) {
        void* slot = arr.arrayAt(f.value, i);
        element(ns, itemName, it.kind, it, isOwned(it.kind) ? it.slotGet(slot) : slot, depth + 1, item);
      }
      return;
    }
    if (m.kind == Kind::Array) {
      x.startElement(ns, name);
      if (at.nillable && nilArray(*m.type, f.value)) nil();
      else items(*m.type, f.value, m.options & opt::Unqualified, depth + 1);
      x.endElement();
      return;
    }
    const void* v = isOwned(m.kind) ? m.type->slotGet(f.value) : f.value;
    element(ns, name, m.kind, *m.type, v, depth + 1, at);
  }

  void content(const TRemotable& obj, int depth) {
    const TypeTable& table = tableOf(obj.soapTypeInfo());
    std::array<FieldRef, 128> small;
    std::vector<FieldRef> large;
    for (const TypeInfo* level : table.levels) {
      const TypeInfo& t = *level;
      FieldRef* f = small.data();
      if (t.memberCount > int(small.size())) {
        large.resize(std::size_t(t.memberCount));
        f = large.data();
      }
      t.fields(const_cast<TRemotable*>(&obj), f);
      const TypeTable& n = tableOf(t);
      if (!encoded) x.declareAuto(n.ns);
      for (int i = 0; i < t.memberCount; ++i) member(t, t.members[i], n.members[std::size_t(i)], f[i], n.ns, depth);
    }
  }
};

QByteArray encodeAs(std::string&& utf8, QStringConverter::Encoding enc) {
  if (enc == QStringConverter::Utf8) return QByteArray(utf8.data(), qsizetype(utf8.size()));
  if (enc == QStringConverter::Latin1) {
    const std::string l = xml::utf8ToLatin1(utf8);
    return QByteArray(l.data(), qsizetype(l.size()));
  }
  QStringEncoder e(enc);
  QByteArray out = e.encode(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
  if (e.hasError()) throw SoapError("the message holds a character its encoding cannot carry");
  return out;
}

// ---- reading ----------------------------------------------------------------

std::string_view trimmed(std::string_view s) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

QString qstring(std::string_view s) {
  // fromUtf8 drops a leading U+FEFF as a byte-order mark; in a value it is text.
  if (s.size() >= 3 && s.substr(0, 3) == "\xEF\xBB\xBF") {
    QStringDecoder d(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return d.decode(QByteArrayView(s.data(), qsizetype(s.size())));
  }
  return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Bytes a value takes besides its size: the allocator's own.
constexpr std::size_t kBlock = 16;

// Storage of one array item of kind `k`.
std::size_t itemSize(Kind k) {
  switch (k) {
    case Kind::String: return sizeof(QString);
    case Kind::Int: case Kind::Enumeration: return sizeof(std::int32_t);
    case Kind::Short: return sizeof(std::int16_t);
    case Kind::UnsignedByte: return sizeof(std::uint8_t);
    case Kind::Long: return sizeof(std::int64_t);
    case Kind::Boolean: return sizeof(BoolItem);
    case Kind::Double: return sizeof(double);
    case Kind::Float: return sizeof(float);
    case Kind::Base64Binary: return sizeof(QByteArray);
    case Kind::AnyType: return sizeof(QVariant);
    case Kind::XmlDocument: return sizeof(XmlDocumentRef);
    default: return sizeof(void*);  // owned objects and nested arrays
  }
}

// An element of the message copied as it stands, made a document of its own:
// the declarations it inherits and uses are added to its start tag, so that
// its prefixes, in names and in QName content alike, keep their meaning.
std::string standalone(xml::Reader& r, std::size_t from, std::size_t to, std::string_view rootQName,
                       const std::vector<std::pair<std::string_view, std::string_view>>& inherited) {
  const std::string_view raw = r.slice(from, to);
  std::string decls;
  for (const auto& [prefix, ns] : inherited) {
    if (prefix.empty()) {
      if (ns.empty()) continue;
      decls += " xmlns=\"";
    } else {
      if (raw.find(std::string(prefix) + ':') == std::string_view::npos) continue;
      decls += " xmlns:";
      decls += prefix;
      decls += "=\"";
    }
    for (char c : ns) {
      if (c == '"') decls += "&quot;";
      else if (c == '&') decls += "&amp;";
      else if (c == '<') decls += "&lt;";
      else decls.push_back(c);
    }
    decls.push_back('"');
  }
  std::string out;
  out.reserve(raw.size() + decls.size());
  const std::size_t nameEnd = 1 + rootQName.size();
  out.append(raw.substr(0, nameEnd));
  out += decls;
  out.append(raw.substr(nameEnd));
  return out;
}

// The bindings the current start element inherits and does not declare itself.
std::vector<std::pair<std::string_view, std::string_view>> inheritedBindings(const xml::Reader& r) {
  std::vector<std::pair<std::string_view, std::string_view>> out;
  r.forEachInheritedBinding([&](std::string_view prefix, std::string_view ns) {
    for (const auto& a : r.attributes())
      if (a.isDeclaration && (a.prefix.empty() ? std::string_view() : a.local) == prefix) return;
    for (const auto& o : out)
      if (o.first == prefix) return;
    out.emplace_back(prefix, ns);
  });
  return out;
}

std::string qnameOf(const xml::Reader& r) {
  return r.prefix().empty() ? std::string(r.localName()) : std::string(r.prefix()) + ':' + std::string(r.localName());
}

// Multi-reference values of an RPC/encoded message (SOAP 1.1 section 5.4.1):
// the independent elements with an id, children of the body, each copied as
// a document of its own.
struct References {
  std::unordered_map<std::string, std::string> byId;
  std::vector<std::string> resolving;  // ids being read, outermost first
  std::size_t expanded = 0;            // bytes read again through references

  explicit References(QByteArrayView message) {
    using T = xml::Reader::Token;
    xml::Reader r(message);
    r.root("message with a DTD");
    if (r.localName() != "Envelope" || r.namespaceUri() != kEnv) return;  // refused by the reading proper
    while (r.nextStartElement() && !(r.localName() == "Body" && r.namespaceUri() == kEnv)) r.skipElement();
    if (r.token() != T::StartElement) return;
    std::size_t copied = 0;
    while (r.nextStartElement()) {
      bool found = false;
      const std::string_view id = r.attribute({}, "id", &found);
      if (!found) {
        r.skipElement();
        continue;
      }
      std::string key(id);
      const std::size_t from = r.tagStart();
      const std::string qname = qnameOf(r);
      const auto inherited = inheritedBindings(r);
      r.skipElement();
      std::string copy = standalone(r, from, r.offset(), qname, inherited);
      copied += copy.size();
      if (copied > 2 * kMaxMessageBytes) throw SoapError("SOAP encoding: too many referenced values");
      if (byId.count(key)) throw SoapError("SOAP encoding: id " + key + " given to two elements");
      byId.emplace(std::move(key), std::move(copy));
    }
  }
};

struct In {
  xml::Reader& r;
  bool encoded = false;
  References* refs = nullptr;
  // The value being read, for errors: its member or parameter and where its element starts.
  std::string_view what = {};
  std::size_t at = 0;
  // Bytes of values made so far, against kMaxReadBytes; a value read through
  // a reference is paid for by the message that refers to it.
  std::size_t ownSpent = 0;
  std::size_t* spent = &ownSpent;

  // Small messages can make large values (an empty element, a whole object):
  // every value read is paid for here before it is made.
  void spend(std::size_t bytes) {
    *spent += bytes;
    if (*spent > kMaxReadBytes) overBudget();
  }
  [[noreturn, gnu::noinline, gnu::cold]] static void overBudget() {
    throw SoapError("message refused: its values would take more than " +
                    (kMaxReadBytes >= 1u << 20 ? std::to_string(kMaxReadBytes >> 20) + " MiB"
                                               : std::to_string(kMaxReadBytes) + " bytes") +
                    ", the most one message may take to read");
  }
  // Text held as UTF-16, at most two bytes per byte of UTF-8.
  void spendText(std::size_t utf8) {
    if (utf8) spend(2 * utf8 + kBlock + 16);
  }

  [[noreturn]] void bad(std::string_view why, std::string_view text) const {
    std::string shown(text.substr(0, 40));
    if (text.size() > 40) shown += "...";
    throw SoapError(std::string(why) + " '" + shown + "' for " + std::string(what) + " (" + r.where(at) + ")");
  }

  bool isNil() {
    const std::string_view v = r.attribute(kXsi, "nil");
    return v == "true" || v == "1";
  }

  // Past the end of a nil element, which must hold nothing.
  void nilEnd() {
    using T = xml::Reader::Token;
    for (;;) {
      switch (r.next()) {
        case T::EndElement: return;
        case T::StartElement: bad("xsi:nil element with content", r.localName());
        case T::Characters:
          if (!trimmed(r.text()).empty()) bad("xsi:nil element with content", r.text());
          break;
        default: break;
      }
    }
  }

  std::string_view text() { return r.elementText(); }

  template <class T> T integer(std::string_view s, const char* type) {
    const std::string_view given = s;
    s = trimmed(s);
    if (s.size() > 1 && s[0] == '+' && s[1] != '-') s.remove_prefix(1);
    if constexpr (std::is_unsigned_v<T>) {
      if (s.size() == 2 && s == "-0") return T(0);
      std::uint64_t v = 0;
      const auto res = std::from_chars(s.data(), s.data() + s.size(), v);
      if (s.empty() || res.ec != std::errc() || res.ptr != s.data() + s.size() ||
          v > std::uint64_t(std::numeric_limits<T>::max()))
        bad(std::string("invalid ") + type + " value", given);
      return T(v);
    } else {
      std::int64_t v = 0;
      const auto res = std::from_chars(s.data(), s.data() + s.size(), v);
      if (s.empty() || res.ec != std::errc() || res.ptr != s.data() + s.size() ||
          v < std::int64_t(std::numeric_limits<T>::min()) || v > std::int64_t(std::numeric_limits<T>::max()))
        bad(std::string("invalid ") + type + " value", given);
      return T(v);
    }
  }

  double real(std::string_view given, const char* type = "double") {
    std::string_view s = trimmed(given);
    if (s == "INF") return std::numeric_limits<double>::infinity();
    if (s == "-INF") return -std::numeric_limits<double>::infinity();
    if (s == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (s.size() > 1 && s[0] == '+' && s[1] != '-') s.remove_prefix(1);
    double v = 0;
    const auto res = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || res.ec != std::errc() || res.ptr != s.data() + s.size() || std::isnan(v) || std::isinf(v))
      bad(std::string("invalid ") + type + " value", given);
    return v;
  }

  float single(std::string_view s) {
    const double v = real(s, "float");
    if (std::isfinite(v) && std::fabs(v) > double(std::numeric_limits<float>::max())) bad("invalid float value", s);
    return float(v);
  }

  QByteArray base64(std::string_view s) {
    QByteArray b;
    if (!xml::decodeBase64(s, b)) bad("invalid base64Binary value", s);
    return b;
  }

  bool boolean(std::string_view given) {
    const std::string_view s = trimmed(given);
    if (s == "true" || s == "1") return true;
    if (s == "false" || s == "0") return false;
    bad("invalid boolean value", given);
  }

  TXSDateTime dateTime(std::string_view s) {
    try {
      return TXSDateTime::fromXSText(qstring(s));
    } catch (const SoapError&) {
      bad("invalid dateTime value", s);
    }
  }

  // xsd:integer and its sign-restricted kinds: digits of any length.
  void checkInteger(std::string_view given, std::string_view type) {
    std::string_view s = trimmed(given);
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
      negative = s[0] == '-';
      s.remove_prefix(1);
    }
    bool zero = true;
    for (char c : s) {
      if (c < '0' || c > '9') bad("invalid " + std::string(type) + " value", given);
      zero = zero && c == '0';
    }
    if (s.empty()) bad("invalid " + std::string(type) + " value", given);
    const bool positive = !negative && !zero;
    negative = negative && !zero;
    if ((type == "nonNegativeInteger" && negative) || (type == "positiveInteger" && !positive) ||
        (type == "nonPositiveInteger" && positive) || (type == "negativeInteger" && !negative))
      bad("invalid " + std::string(type) + " value", given);
  }

  // A value of xsd:anyType reads as the XML Schema type its xsi:type names,
  // each simple type with its own range and lexical form.
  QVariant variant() {
    if (isNil()) {
      nilEnd();
      return QVariant();
    }
    const std::string_view type = r.attribute(kXsi, "type");
    std::string_view local = type, ns;
    if (const std::size_t colon = type.find(':'); colon != std::string_view::npos) {
      local = type.substr(colon + 1);
      if (!r.resolve(type.substr(0, colon), ns)) bad("xsi:type with an undeclared prefix", type);
    } else if (!type.empty()) {
      r.resolve({}, ns);
    }
    const std::string xsType(local);  // the attribute is read before the text replaces it
    const bool xsd = !type.empty() && ns == kXsd;
    const std::string_view s = text();
    spendText(s.size());
    if (!xsd || xsType == "string") return qstring(s);
    if (xsType == "int") return integer<std::int32_t>(s, "int");
    if (xsType == "long") return QVariant::fromValue<qlonglong>(integer<std::int64_t>(s, "long"));
    if (xsType == "short") return QVariant::fromValue<qint16>(integer<std::int16_t>(s, "short"));
    if (xsType == "byte") return QVariant::fromValue<qint8>(integer<std::int8_t>(s, "byte"));
    if (xsType == "unsignedByte") return QVariant::fromValue<quint8>(integer<std::uint8_t>(s, "unsignedByte"));
    if (xsType == "unsignedShort") return QVariant::fromValue<quint16>(integer<std::uint16_t>(s, "unsignedShort"));
    if (xsType == "unsignedInt") return QVariant::fromValue<quint32>(integer<std::uint32_t>(s, "unsignedInt"));
    if (xsType == "unsignedLong") return QVariant::fromValue<qulonglong>(integer<std::uint64_t>(s, "unsignedLong"));
    if (xsType == "double") return real(s);
    if (xsType == "float") return QVariant::fromValue<float>(single(s));
    if (xsType == "boolean") return boolean(s);
    if (xsType == "base64Binary") return base64(s);
    if (xsType == "decimal") {
      const QString d = qstring(trimmed(s));
      if (!TXSDecimal::isValid(d)) bad("invalid decimal value", s);
      return QVariant::fromValue(TXSDecimal(d));
    }
    if (xsType == "dateTime") return QVariant::fromValue(dateTime(s));
    if (xsType == "integer" || xsType == "nonNegativeInteger" || xsType == "positiveInteger" ||
        xsType == "nonPositiveInteger" || xsType == "negativeInteger") {
      checkInteger(s, xsType);
      return QVariant::fromValue(XSValue{QString::fromStdString(xsType), qstring(trimmed(s))});
    }
    return QVariant::fromValue(XSValue{QString::fromStdString(xsType), qstring(s)});
  }

  // The element the reader stands on, as a document: it takes along the
  // inherited declarations that its element and attribute names use. (Not
  // those only QName content would use: that content means what the outer
  // element says, and the outer element changes once written again.)
  XmlDocumentRef documentHere(int depth) {
    using T = xml::Reader::Token;
    const std::size_t from = r.tagStart();
    const std::string qname = qnameOf(r);
    auto inherited = inheritedBindings(r);
    std::vector<bool> used(inherited.size());
    const int base = r.depth();
    for (bool first = true;; first = false) {
      if (!first) {
        const T t = r.next();
        if (t == T::EndElement && r.depth() == base) break;
        if (t != T::StartElement) continue;
        if (r.depth() - base + depth > kMaxDepth) throw SoapError("document nested too deep");
      }
      for (std::size_t i = 0; i < inherited.size(); ++i) {
        const auto& [prefix, ns] = inherited[i];
        std::string_view now;
        // Still the inherited binding here, not one the document makes itself.
        if (used[i] || !r.resolve(prefix, now) || now.data() != ns.data()) continue;
        bool uses = r.prefix() == prefix;
        for (const auto& a : r.attributes()) {
          if (uses) break;
          if (a.isDeclaration) continue;
          uses = !prefix.empty() && a.prefix == prefix;
        }
        used[i] = uses;
      }
    }
    std::vector<std::pair<std::string_view, std::string_view>> keep;
    for (std::size_t i = 0; i < inherited.size(); ++i)
      if (used[i]) keep.push_back(inherited[i]);
    const std::string doc = standalone(r, from, r.offset(), qname, keep);
    spend(doc.size());  // the copy, besides the document's text
    spendText(doc.size());
    return std::make_shared<XmlDocument>(qstring(doc));
  }

  // An XML-document member: the one element it holds is the document.
  XmlDocumentRef xmlDocument(int depth) {
    using T = xml::Reader::Token;
    XmlDocumentRef doc;
    for (;;) {
      switch (r.next()) {
        case T::StartElement:
          if (doc) bad("a second root element in the document of", r.localName());
          doc = documentHere(depth + 1);
          break;
        case T::Characters:
          if (!trimmed(r.text()).empty()) bad("text beside the document of", r.text());
          break;
        case T::EndElement: return doc;
        default: break;
      }
    }
  }

  // The class a complex element stands for: the declared one, or the class
  // that its xsi:type names (looked up by namespace and XML name), which must
  // derive from the declared one.
  const TypeInfo& classFor(const TypeInfo& declared) {
    const std::string_view type = r.attribute(kXsi, "type");
    if (type.empty()) return declared;
    const std::size_t colon = type.find(':');
    const std::string_view prefix = colon == std::string_view::npos ? std::string_view() : type.substr(0, colon);
    const std::string_view local = colon == std::string_view::npos ? type : type.substr(colon + 1);
    std::string_view ns;
    if (!r.resolve(prefix, ns)) throw SoapError("xsi:type " + std::string(type) + " uses an undeclared prefix");
    const TypeTable& d = tableOf(declared);
    if (local == d.xmlName && ns == d.ns) return declared;
    const TypeInfo* t = RemClassRegistry::Instance().findType(ns, local);
    if (!t || t->typeKind != TypeKind::Class) return declared;
    if (!derivesFrom(t, &declared)) throw SoapError("xsi:type " + std::string(local) + " is not a " + declared.cppName);
    return *t;
  }

  static int enumOrdinal(const TypeInfo& e, std::string_view wire) {
    for (int i = 0; i < e.valueCount; ++i)
      if (wire == e.wireNames[i]) return i;
    return -1;
  }

  // A value passed by reference: `href="#id"` names the element that holds it.
  bool reference(Kind k, const TypeInfo& t, void* slot, int depth, std::string_view name) {
    bool found = false;
    const std::string_view href = r.attribute({}, "href", &found);
    if (!found) return false;
    at = r.tagStart();
    what = name;
    if (href.size() < 2 || href[0] != '#') bad("unsupported reference", href);
    const std::string id(href.substr(1));
    const auto it = refs->byId.find(id);
    if (it == refs->byId.end()) bad("reference to no element with id", id);
    for (const std::string& open : refs->resolving)
      if (open == id) bad("cycle of references through id", id);
    nilEnd();  // the referring element holds nothing of its own
    refs->expanded += it->second.size();
    if (refs->expanded > kMaxMessageBytes) throw SoapError("SOAP encoding: references expand the message beyond its limit");
    xml::Reader fr(QByteArrayView(it->second.data(), qsizetype(it->second.size())));
    fr.root("message with a DTD");
    In sub{fr, encoded, refs};
    sub.spent = spent;
    refs->resolving.push_back(id);
    sub.value(k, t, slot, depth + 1, name);
    refs->resolving.pop_back();
    sub.rest();
    return true;
  }

  // Reads the current element into `slot` (storage of kind `k`); `name` names
  // the member, parameter or item in errors.
  void value(Kind k, const TypeInfo& t, void* slot, int depth, std::string_view name) {
    if (depth > kMaxDepth) throw SoapError("message nested too deep");
    if (refs && reference(k, t, slot, depth, name)) return;
    what = name;
    at = r.tagStart();
    switch (k) {
      case Kind::Complex: {
        if (isNil()) {
          t.slotSet(slot, nullptr);
          nilEnd();
          return;
        }
        const TypeInfo& cls = classFor(t);
        spend(cls.size + kBlock);
        TRemotable* obj = cls.create();
        t.slotSet(slot, obj);  // owned from here on, so a failure below frees it
        content(*obj, depth);
        return;
      }
      case Kind::DateTime:
      case Kind::Decimal: {
        if (isNil()) {
          t.slotSet(slot, nullptr);
          nilEnd();
          return;
        }
        const std::string_view s = text();
        spend((k == Kind::DateTime ? sizeof(TXSDateTime) : sizeof(TXSDecimal)) + kBlock);
        if (k == Kind::Decimal) spendText(s.size());
        if (k == Kind::DateTime) {
          t.slotSet(slot, new TXSDateTime(dateTime(s)));
        } else {
          const QString d = qstring(s);
          if (!TXSDecimal::isValid(d.trimmed())) bad("invalid decimal value", s);
          t.slotSet(slot, new TXSDecimal(d.trimmed()));
        }
        return;
      }
      case Kind::XmlDocument:
        if (isNil()) {
          static_cast<XmlDocumentRef*>(slot)->reset();
          nilEnd();
          return;
        }
        *static_cast<XmlDocumentRef*>(slot) = xmlDocument(depth);
        return;
      case Kind::AnyType: *static_cast<QVariant*>(slot) = variant(); return;
      case Kind::Array: array(t, slot, depth, name); return;
      case Kind::Enumeration: {
        if (isNil()) {
          nilEnd();
          return;
        }
        const std::string_view s = text();
        const int i = enumOrdinal(t, s);
        if (i < 0) bad(std::string("unknown ") + t.cppName + " value", s);
        *static_cast<int*>(slot) = i;
        return;
      }
      default: break;
    }
    if (isNil()) {
      if (k == Kind::String) *static_cast<QString*>(slot) = QString();
      nilEnd();
      return;
    }
    const std::string_view s = text();
    switch (k) {
      case Kind::String:
        spendText(s.size());
        // Empty is not nil: keep the text non-null.
        *static_cast<QString*>(slot) = s.empty() ? QStringLiteral("") : qstring(s);
        break;
      case Kind::Int: *static_cast<std::int32_t*>(slot) = integer<std::int32_t>(s, "int"); break;
      case Kind::Short: *static_cast<std::int16_t*>(slot) = integer<std::int16_t>(s, "short"); break;
      case Kind::UnsignedByte: *static_cast<std::uint8_t*>(slot) = integer<std::uint8_t>(s, "unsignedByte"); break;
      case Kind::Long: *static_cast<std::int64_t*>(slot) = integer<std::int64_t>(s, "long"); break;
      case Kind::Boolean: *static_cast<bool*>(slot) = boolean(s); break;
      case Kind::Double: *static_cast<double*>(slot) = real(s); break;
      case Kind::Float: *static_cast<float*>(slot) = single(s); break;
      case Kind::Base64Binary:
        spend(s.size() + kBlock + 16);
        *static_cast<QByteArray*>(slot) = base64(s);
        break;
      default: break;
    }
  }

  // Appends one item read from the current element.
  void item(const TypeInfo& arr, void* a, int depth, std::string_view name) {
    const TypeInfo& it = *arr.item;
    spend(2 * itemSize(it.kind));  // an array's capacity runs up to twice its items
    void* slot = arr.arrayAppend(a);
    value(it.kind, it, slot, depth + 1, name);
  }

  void array(const TypeInfo& arr, void* a, int depth, std::string_view name) {
    if (isNil()) {
      arr.arrayClear(a);
      *arr.arrayNil(a) = true;
      nilEnd();
      return;
    }
    *arr.arrayNil(a) = false;
    while (r.nextStartElement()) item(arr, a, depth, name);
  }

  struct Slot {
    const MemberInfo* m;
    std::string_view name;
    std::string_view ns;             // the namespace the member's element is in
    std::string_view unboundedItem;  // item name of an unbounded array member
    FieldRef f;
  };

  void content(TRemotable& obj, int depth) {
    const TypeTable& table = tableOf(obj.soapTypeInfo());
    const int total = table.total;
    // Most types fit the stack buffers; only wide hierarchies allocate.
    std::array<Slot, 96> smallSlots;
    std::array<FieldRef, 96> smallRefs;
    std::vector<Slot> largeSlots;
    std::vector<FieldRef> largeRefs;
    Slot* all = smallSlots.data();
    FieldRef* refsOf = smallRefs.data();
    if (total > int(smallSlots.size())) {
      largeSlots.resize(std::size_t(total));
      largeRefs.resize(std::size_t(total));
      all = largeSlots.data();
      refsOf = largeRefs.data();
    }
    std::size_t count = 0;
    for (const TypeInfo* level : table.levels) {
      const TypeInfo& t = *level;
      t.fields(&obj, refsOf + count);
      const TypeTable& n = tableOf(t);
      for (int i = 0; i < t.memberCount; ++i, ++count) {
        const MemberInfo& m = t.members[i];
        std::string_view unbounded;
        if (m.kind == Kind::Array && (m.options & opt::Unbounded) && m.type->itemName) unbounded = m.type->itemName;
        const std::string_view ns = (encoded || (m.options & opt::Unqualified)) ? std::string_view() : n.ns;
        all[count] = Slot{&m, n.members[std::size_t(i)], ns, unbounded, refsOf[count]};
      }
    }
    std::size_t hint = 0;  // members usually arrive in wire order
    while (r.nextStartElement()) {
      const std::string_view name = r.localName();
      const std::string_view ns = r.namespaceUri();
      Slot* s = nullptr;
      for (std::size_t k = 0; k < count && !s; ++k) {
        const std::size_t idx = hint + k < count ? hint + k : hint + k - count;
        Slot& c = all[idx];
        if (!(name == c.name || (!c.unboundedItem.empty() && name == c.unboundedItem))) continue;
        // An element reference is the referenced element, in its own namespace.
        if (ns != c.ns && !(c.m->options & opt::ElementRef)) continue;
        s = &c;
        hint = idx;
      }
      if (!s) {
        r.skipElement();  // not declared by this type
        continue;
      }
      const MemberInfo& m = *s->m;
      if ((m.options & opt::ElementRef) && m.kind == Kind::XmlDocument) {
        *static_cast<XmlDocumentRef*>(s->f.value) = documentHere(depth + 1);
        if (s->f.flag) *s->f.flag = true;
        continue;
      }
      if (m.kind == Kind::Array && (m.options & opt::Unbounded)) {
        item(*m.type, s->f.value, depth, s->name);
        if (s->f.flag) *s->f.flag = true;
        continue;
      }
      value(m.kind, *m.type, s->f.value, depth + 1, s->name);
      // An empty element is no document, which only a nillable member may hold.
      if (m.kind == Kind::XmlDocument && !(m.options & opt::Nillable) && !*static_cast<XmlDocumentRef*>(s->f.value))
        bad("no document in a member that is not nillable", s->name);
      if (s->f.flag) *s->f.flag = true;
    }
    // A referenced global element that is required must have stood there.
    for (std::size_t k = 0; k < count; ++k) {
      const Slot& c = all[k];
      if ((c.m->options & opt::ElementRef) && c.m->kind == Kind::XmlDocument && !c.f.flag &&
          !*static_cast<XmlDocumentRef*>(c.f.value)) {
        at = r.tagStart();
        what = c.name;
        bad("missing the referenced element", c.name);
      }
    }
  }

  // Reads to the end of the message, which must be well-formed there too.
  void rest() {
    while (r.next() != xml::Reader::Token::EndDocument) {
    }
  }

  // The text of the current element without that of its child elements.
  std::string ownText() {
    using T = xml::Reader::Token;
    std::string out;
    for (;;) {
      switch (r.next()) {
        case T::Characters: out += r.text(); break;
        case T::StartElement: r.skipElement(); break;
        case T::EndElement: return out;
        default: break;
      }
    }
  }
};

const OpRow* findOp(const InterfaceInfo& intf, std::string_view name, std::size_t& index) {
  for (std::size_t i = 0; i < intf.rows.size(); ++i) {
    const OpRow& r = intf.rows[i];
    if (r.row != RowKind::Operation) continue;
    if (equalsNoCase(r.name, name)) {
      index = i;
      return &r;
    }
  }
  return nullptr;
}

// What a request and its response both start from: the registered interface,
// the operation's row in the declaration and its registered method.
struct Operation {
  InterfaceRecord rec;
  const OpRow* op;
  std::size_t at;  // index of the operation's row
  MethodRecord method;
  bool document;
};

Operation lookUpOperation(const InterfaceInfo& intf, std::string_view operation) {
  auto& inv = InvRegistry::Instance();
  const auto rec = inv.interfaceRecord(intf);
  if (!rec) throw SoapError(std::string("interface not registered: ") + intf.name);
  std::size_t at = 0;
  const OpRow* op = findOp(intf, operation, at);
  if (!op) throw SoapError("no operation " + std::string(operation) + " in " + intf.name);
  const auto method = inv.method(intf, operation);
  if (!method) throw SoapError("operation not registered: " + std::string(operation) + " in " + intf.name);
  return {*rec, op, at, *method, rec->options == InvokeOptions::Document};
}

}  // namespace

// ---- public -----------------------------------------------------------------

QByteArray writeObject(const TRemotable& obj, std::string_view elementName) {
  const TypeInfo& t = obj.soapTypeInfo();
  Out w(false, false);
  w.x.raw("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
  w.x.declare(kXsi, "xsi");
  w.x.declare(kXsd, "xsd");
  const TypeTable& n = tableOf(t);
  w.element(n.ns, elementName.empty() ? n.xmlName : elementName, Kind::Complex, t, &obj, 0,
            Place{nullptr, n.xmlName, false});
  w.x.raw("\n");  // a document ends with a line break
  const std::string& out = w.x.buffer();
  return QByteArray(out.data(), qsizetype(out.size()));
}

namespace {
[[noreturn]] void outOfMemory() {
  throw SoapError("out of memory reading the message");
}
}  // namespace

std::unique_ptr<TRemotable> readObject(QByteArrayView xml, const TypeInfo& declared, std::string_view elementName) try {
  xml::Reader r(xml);
  In in{r};
  r.root("message with a DTD");
  const TypeTable& n = tableOf(declared);
  const std::string_view name = elementName.empty() ? n.xmlName : elementName;
  // Checked once the whole message has proved well-formed, so that a malformed one says so.
  const bool rightRoot = r.localName() == name && r.namespaceUri() == n.ns;
  const std::string root = "{" + std::string(r.namespaceUri()) + "}" + std::string(r.localName());
  std::unique_ptr<TRemotable> obj;
  const TypeInfo& cls = in.classFor(declared);
  obj.reset(cls.create());
  in.content(*obj, 0);
  in.rest();
  if (!rightRoot)
    throw SoapError("expected the element {" + std::string(n.ns) + "}" + std::string(name) + ", not " + root);
  return obj;
} catch (const std::bad_alloc&) {
  outOfMemory();
}

Request writeRequest(const InterfaceInfo& intf, std::string_view operation, std::span<const Arg> args) {
  auto& inv = InvRegistry::Instance();
  const Operation o = lookUpOperation(intf, operation);
  const InterfaceRecord* rec = &o.rec;
  const OpRow* op = o.op;
  const std::size_t at = o.at;
  const MethodRecord* method = &o.method;
  const bool document = o.document;

  const std::string enc = rec->encoding.empty() ? std::string("utf-8") : rec->encoding;
  const auto encoding = QStringConverter::encodingForName(enc.c_str());
  if (!encoding) throw SoapError("unsupported message encoding " + enc);

  Out w(!document, *encoding == QStringConverter::Latin1);
  xml::Writer& x = w.x;
  const std::string_view intfNs = rec->ns;
  // Declared ahead so that they land on the envelope element.
  x.declare(kEnv, document ? "soap" : "SOAP-ENV");
  x.declare(kXsd, "xsd");
  x.declare(kXsi, "xsi");
  if (!document) x.declare(kEnc, "SOAP-ENC");
  x.declare(intfNs, "NS1");
  x.startElement(kEnv, "Envelope");
  x.startElement(kEnv, "Body");
  if (!document) x.attribute(kEnv, "encodingStyle", kEnc);
  x.startElement(intfNs, method->externalName);
  std::size_t argi = 0;
  for (std::size_t i = at + 1; i < intf.rows.size() && intf.rows[i].row != RowKind::Operation; ++i) {
    const OpRow& p = intf.rows[i];
    if (p.row != RowKind::Param || p.mode == ParamMode::Out) continue;
    if (argi >= args.size()) throw SoapError("too few arguments for " + std::string(operation));
    const auto prec = inv.param(intf, op->name, p.name);
    const std::string_view name = prec->externalName;
    const bool unqualified = !document || (prec->options & opt::Unqualified);
    const Arg& a = args[argi++];
    if (p.type->kind == Kind::Array && !a.value) throw SoapError("null array argument");
    if (!a.value && !isOwned(p.type->kind)) throw SoapError("null argument " + prec->param);
    const Place place{nullptr, name, (prec->options & opt::Nillable) != 0};
    if (p.type->kind == Kind::Array && !w.encoded) {
      x.startElement(unqualified ? std::string_view() : intfNs, name);
      if (place.nillable && Out::nilArray(*p.type, a.value)) w.nil();
      else w.items(*p.type, const_cast<void*>(a.value), prec->options & opt::Unqualified, 1);
      x.endElement();
      continue;
    }
    w.element(unqualified ? std::string_view() : intfNs, name, p.type->kind, *p.type, a.value, 1, place);
  }
  if (argi != args.size()) throw SoapError("too many arguments for " + std::string(operation));
  x.endElement();
  x.endElement();
  x.endElement();
  Request req;
  req.body = "<?xml version=\"1.0\" encoding=\"" + QByteArray::fromStdString(enc) + "\"?>" +
             encodeAs(x.take(), *encoding);
  req.soapAction = QString::fromStdString(*inv.soapAction(intf, operation));
  req.contentType = "text/xml; charset=" + QByteArray::fromStdString(enc);
  return req;
}

void readResponse(const InterfaceInfo& intf, std::string_view operation, QByteArrayView xml, void* result,
                  std::span<void* const> params) try {
  const Operation o = lookUpOperation(intf, operation);
  const OpRow* op = o.op;
  const std::size_t at = o.at;
  const MethodRecord* method = &o.method;
  const bool document = o.document;
  std::string resultName = method->returnName;
  if (resultName.empty()) resultName = document ? std::string(op->name) + "Result" : std::string("return");

  // Values passed by reference are looked up by id; only RPC/encoded answers have them.
  std::optional<References> refs;
  if (!document && QByteArrayView(xml).contains(QByteArrayView("href"))) refs.emplace(xml);
  xml::Reader r(xml);
  In rd{r, !document, refs ? &*refs : nullptr};
  r.root("message with a DTD");
  if (r.localName() != "Envelope" || r.namespaceUri() != kEnv) throw SoapError("not a SOAP envelope");
  bool body = false;
  while (r.nextStartElement()) {
    if (r.localName() == "Body" && r.namespaceUri() == kEnv) {
      body = true;
      break;
    }
    r.skipElement();
  }
  if (!body) throw SoapError("SOAP envelope without a body");
  if (!r.nextStartElement()) throw SoapError("empty SOAP body");
  if (r.localName() == "Fault" && r.namespaceUri() == kEnv) {
    std::string fault;
    while (r.nextStartElement()) {
      if (r.localName() == "faultstring") fault = rd.ownText();
      else r.skipElement();
    }
    throw SoapError("SOAP fault: " + fault);
  }
  // The response wrapper: its children are the result and the out parameters.
  const std::string wrapper = method->externalName + "Response";
  if (r.localName() != wrapper || r.namespaceUri() != o.rec.ns)
    throw SoapError("expected the answer {" + o.rec.ns + "}" + wrapper + ", not {" + std::string(r.namespaceUri()) +
                    "}" + std::string(r.localName()));
  auto& inv = InvRegistry::Instance();
  // Parameter and result elements: in the interface's namespace unless
  // registered unqualified; RPC accessors are unqualified.
  // A qualified one may also stand in the namespace its record registers.
  auto inNamespaceOf = [&](std::string_view param, std::string_view ns) {
    if (!document) return ns.empty();
    const auto prec = inv.param(intf, op->name, param);
    if (prec && (prec->options & opt::Unqualified)) return ns.empty();
    return ns == o.rec.ns || (prec && !prec->ns.empty() && ns == prec->ns);
  };
  bool gotResult = false;
  while (r.nextStartElement()) {
    const std::string_view name = r.localName();
    const std::string_view ns = r.namespaceUri();
    bool done = false;
    std::size_t pi = 0;
    for (std::size_t i = at + 1; i < intf.rows.size() && intf.rows[i].row != RowKind::Operation && !done; ++i) {
      const OpRow& p = intf.rows[i];
      if (p.row != RowKind::Param) continue;
      const std::size_t index = pi++;
      if (p.mode == ParamMode::In || !equalsNoCase(p.name, name) || !inNamespaceOf(p.name, ns)) continue;
      if (index < params.size() && params[index]) rd.value(p.type->kind, *p.type, params[index], 1, p.name);
      else r.skipElement();
      done = true;
    }
    if (done) continue;
    if (!gotResult && op->type && (name == resultName || !document) && inNamespaceOf(resultName, ns)) {
      gotResult = true;
      if (result) rd.value(op->type->kind, *op->type, result, 1, resultName);
      else r.skipElement();
      continue;
    }
    r.skipElement();
  }
  rd.rest();
} catch (const std::bad_alloc&) {
  outOfMemory();
}

}  // namespace soap
