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
#include <unordered_set>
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

// An XML Schema type's local name: an NCName (other characters than ASCII
// left to the name a message gave).
bool isTypeName(std::string_view s) {
  auto letter = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || static_cast<unsigned char>(c) >= 0x80;
  };
  if (s.empty() || !letter(s[0])) return false;
  for (char c : s)
    if (!letter(c) && !(c >= '0' && c <= '9') && c != '.' && c != '-') return false;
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
  const bool* nilFlag = nullptr;  // a member read as nil whose storage has no null
  std::string label() const {
    if (item && !owner) return "item " + std::string(name);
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
        if (i < 0 || i >= t.valueCount)
          throw SoapError(std::string(what) + " holds a value out of range for " + t.cppName);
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

  void typed(std::string_view type, std::string_view text) {
    x.attribute(kXsi, "type", type);
    x.textAscii(text);
  }

  // With `ref`, the document stands for the referenced global element: a
  // data set's XML Schema element of the member's name.
  void xmlDocument(const XmlDocument& doc, const Place* ref = nullptr) {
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
        if (at.nilFlag && *at.nilFlag) {
          nil();
          break;
        }
        if (encoded) typeAttribute(t);
        simpleText(k, t, v, at.label());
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
    const Place at{owner.cppName, name, (m.options & opt::Nillable) != 0, false, f.nil};
    if ((m.options & opt::ElementRef) && m.kind == Kind::XmlDocument) {
      // The referenced global element is the document's own root.
      auto& ref = *static_cast<const XmlDocumentRef*>(f.value);
      if (!ref) throw SoapError(at.label() + " holds no document");
      xmlDocument(*ref, &at);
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
  // The prefixes the copy names anywhere (before a colon), found in one pass
  // however many declarations are in scope.
  std::unordered_set<std::string_view> named;
  if (inherited.size() > 1 || (inherited.size() == 1 && !inherited[0].first.empty())) {
    auto nameByte = [](char c) {
      return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
             c == '_' || static_cast<unsigned char>(c) >= 0x80;
    };
    for (std::size_t c = raw.find(':'); c != std::string_view::npos; c = raw.find(':', c + 1)) {
      std::size_t b = c;
      while (b > 0 && nameByte(raw[b - 1])) --b;
      if (b < c) named.insert(raw.substr(b, c - b));
    }
  }
  std::string decls;
  for (const auto& [prefix, ns] : inherited) {
    if (prefix.empty()) {
      if (ns.empty()) continue;
      decls += " xmlns=\"";
    } else {
      if (!named.count(prefix)) continue;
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

// The bindings the current start element inherits and does not declare
// itself; with `indices`, the reader's index of each binding.
std::vector<std::pair<std::string_view, std::string_view>> inheritedBindings(const xml::Reader& r,
                                                                             std::vector<std::size_t>* indices = nullptr) {
  std::vector<std::pair<std::string_view, std::string_view>> out;
  // Prefixes already met (innermost wins) or declared by the element itself;
  // a set, so that many declarations in scope stay cheap.
  std::unordered_set<std::string_view> hidden;
  for (const auto& a : r.attributes())
    if (a.isDeclaration) hidden.insert(a.prefix.empty() ? std::string_view() : a.local);
  r.forEachInheritedBinding([&](std::string_view prefix, std::string_view ns, std::size_t i) {
    if (!hidden.insert(prefix).second) return;
    out.emplace_back(prefix, ns);
    if (indices) indices->push_back(i);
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

// Whether the value being read may be xsi:nil, and where a nil goes that its
// storage cannot hold; `owner` and `name` name it in the refusal.
struct Nil {
  bool allowed = true;
  bool* flag = nullptr;
  const char* owner = nullptr;
  std::string_view name = {};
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

  // XML Schema's double and float: (+|-)? (digits (. digits?)? | . digits)
  // ((e|E) (+|-)? digits)?, INF, -INF or NaN, rounded to the nearest value
  // of the type (zero below its smallest); beyond its largest is refused.
  template <class F> F floating(std::string_view given, const char* type) {
    std::string_view s = trimmed(given);
    if (s == "INF") return std::numeric_limits<F>::infinity();
    if (s == "-INF") return -std::numeric_limits<F>::infinity();
    if (s == "NaN") return std::numeric_limits<F>::quiet_NaN();
    const bool negative = !s.empty() && s[0] == '-';
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) s.remove_prefix(1);
    // Starting with a digit or a point, what from_chars takes whole is the
    // lexical form (its "inf", "nan" and the like start otherwise).
    if (s.empty() || !((s[0] >= '0' && s[0] <= '9') || s[0] == '.'))
      bad(std::string("invalid ") + type + " value", given);
    F v = 0;
    const auto res = std::from_chars(s.data(), s.data() + s.size(), v);
    if (res.ptr != s.data() + s.size()) bad(std::string("invalid ") + type + " value", given);
    if (res.ec == std::errc()) return negative ? -v : v;
    if (res.ec != std::errc::result_out_of_range) bad(std::string("invalid ") + type + " value", given);
    // Out of range below or above: the decimal exponent of the first
    // significant digit says which.
    std::size_t i = 0, intDigits = 0, fracDigits = 0;
    auto digit = [&](std::size_t k) { return k < s.size() && s[k] >= '0' && s[k] <= '9'; };
    while (digit(i)) ++i, ++intDigits;
    if (i < s.size() && s[i] == '.') {
      ++i;
      while (digit(i)) ++i, ++fracDigits;
    }
    const std::size_t mantissaEnd = i;
    bool ok = intDigits + fracDigits > 0;
    long long exponent = 0;
    if (ok && i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
      ++i;
      const bool minus = i < s.size() && s[i] == '-';
      if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
      ok = digit(i);
      while (digit(i)) exponent = std::min<long long>(exponent * 10 + (s[i++] - '0'), 1'000'000'000);
      if (minus) exponent = -exponent;
    }
    if (!ok || i != s.size()) bad(std::string("invalid ") + type + " value", given);
    const std::string_view m = s.substr(0, mantissaEnd);
    const std::size_t dot = std::min(m.find('.'), m.size());
    const std::size_t first = std::min(m.find_first_of("123456789"), m.size());
    const long long magnitude = exponent + (first < dot ? (long long)(dot - first) : -(long long)(first - dot - 1));
    if (magnitude <= 0) return negative ? -F(0) : F(0);
    bad(std::string("invalid ") + type + " value", given);
  }

  double real(std::string_view given) { return floating<double>(given, "double"); }
  float single(std::string_view given) { return floating<float>(given, "float"); }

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

  // A variant's XSValue, besides its text: the variant's own block (it holds
  // no value that large inside) and the type's name.
  void spendXSValue(std::size_t typeName) {
    spend(sizeof(XSValue) + 2 * kBlock);
    spendText(typeName);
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
    if (xsd && !isTypeName(xsType)) bad("invalid xsi:type", type);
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
      spendXSValue(xsType.size());
      return QVariant::fromValue(XSValue{QString::fromStdString(xsType), qstring(trimmed(s))});
    }
    spendXSValue(xsType.size());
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
    std::vector<std::size_t> indices;
    auto inherited = inheritedBindings(r, &indices);
    // The reader's bindings below `outer` are those the document inherits;
    // a name whose prefix resolves to one of them uses it.
    const std::size_t outer = r.inheritedCount();
    std::vector<char> used(outer);
    auto mark = [&](std::string_view prefix) {
      const std::ptrdiff_t i = r.bindingIndex(prefix);
      if (i >= 0 && std::size_t(i) < outer) used[std::size_t(i)] = 1;
    };
    const int base = r.depth();
    for (bool first = true;; first = false) {
      if (!first) {
        const T t = r.next();
        if (t == T::EndElement && r.depth() == base) break;
        if (t != T::StartElement) continue;
        if (r.depth() - base + depth > kMaxDepth) throw SoapError("document nested too deep");
      }
      mark(r.prefix());
      for (const auto& a : r.attributes())
        if (!a.isDeclaration && !a.prefix.empty()) mark(a.prefix);
    }
    std::vector<std::pair<std::string_view, std::string_view>> keep;
    for (std::size_t i = 0; i < inherited.size(); ++i)
      if (used[indices[i]]) keep.push_back(inherited[i]);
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
  bool reference(Kind k, const TypeInfo& t, void* slot, int depth, std::string_view name, const Nil& nil) {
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
    sub.value(k, t, slot, depth + 1, name, nil);
    refs->resolving.pop_back();
    sub.rest();
    return true;
  }

  [[noreturn]] void notNillable(const Nil& nil) const {
    const std::string label = nil.owner ? "member " + std::string(nil.owner) + "." + std::string(nil.name)
                                        : "parameter " + std::string(nil.name);
    throw SoapError(label + " is given as xsi:nil and is not nillable (" + r.where(at) + ")");
  }

  // Reads the current element into `slot` (storage of kind `k`); `name` names
  // the member, parameter or item in errors.
  void value(Kind k, const TypeInfo& t, void* slot, int depth, std::string_view name, const Nil& nil = {}) {
    if (depth > kMaxDepth) throw SoapError("message nested too deep");
    if (refs && reference(k, t, slot, depth, name, nil)) return;
    what = name;
    at = r.tagStart();
    // A variant holds its own nil, whatever the member says.
    if (k == Kind::AnyType) {
      *static_cast<QVariant*>(slot) = variant();
      return;
    }
    if (isNil()) {
      nilEnd();  // a nil element with content says so first
      if (!nil.allowed) notNillable(nil);
      switch (k) {
        case Kind::Complex:
        case Kind::DateTime:
        case Kind::Decimal: t.slotSet(slot, nullptr); break;
        case Kind::XmlDocument: static_cast<XmlDocumentRef*>(slot)->reset(); break;
        case Kind::Array:
          t.arrayClear(slot);
          *t.arrayNil(slot) = true;
          break;
        case Kind::String: *static_cast<QString*>(slot) = QString(); break;
        default:
          if (nil.flag) {
            valueClear(k, slot);
            *nil.flag = true;
          }
          break;
      }
      return;
    }
    if (nil.flag) *nil.flag = false;
    switch (k) {
      case Kind::Complex: {
        const TypeInfo& cls = classFor(t);
        spend(cls.size + kBlock);
        TRemotable* obj = cls.create();
        t.slotSet(slot, obj);  // owned from here on, so a failure below frees it
        content(*obj, depth);
        return;
      }
      case Kind::DateTime:
      case Kind::Decimal: {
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
      case Kind::XmlDocument: *static_cast<XmlDocumentRef*>(slot) = xmlDocument(depth); return;
      case Kind::Array: array(t, slot, depth, name); return;
      case Kind::Enumeration: {
        const std::string_view s = text();
        const int i = enumOrdinal(t, s);
        if (i < 0) bad(std::string("unknown ") + t.cppName + " value", s);
        *static_cast<int*>(slot) = i;
        return;
      }
      default: break;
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
    *arr.arrayNil(a) = false;
    if (!encoded) {
      while (r.nextStartElement()) item(arr, a, depth, name);
      return;
    }
    encodedArray(arr, a, depth, name);
  }

  // "[2]" or "[2,3]": the sizes or indices of a SOAP-encoded array, empty
  // ones (unknown sizes) as npos.
  std::vector<std::size_t> dimensions(std::string_view s, bool sizes) {
    const std::string_view given = s;
    s = trimmed(s);
    if (s.size() < 2 || s.front() != '[' || s.back() != ']') bad("invalid SOAP-ENC array dimensions", given);
    std::vector<std::size_t> out;
    s = s.substr(1, s.size() - 2);
    for (;;) {
      const std::size_t comma = s.find(',');
      const std::string_view d = trimmed(s.substr(0, comma));
      std::uint64_t v = 0;
      if (d.empty() && sizes) {
        v = std::numeric_limits<std::size_t>::max();
      } else {
        const auto res = std::from_chars(d.data(), d.data() + d.size(), v);
        if (d.empty() || res.ec != std::errc() || res.ptr != d.data() + d.size() || v > kMaxMessageBytes * 64)
          bad("invalid SOAP-ENC array dimensions", given);
      }
      out.push_back(std::size_t(v));
      if (comma == std::string_view::npos) return out;
      s.remove_prefix(comma + 1);
    }
  }

  // An index given as offset or position, row-major over the declared sizes.
  std::size_t linearIndex(std::string_view attr, const std::vector<std::size_t>& sizes) {
    const std::vector<std::size_t> at = dimensions(attr, false);
    if (at.size() == 1) return at[0];
    if (at.size() != sizes.size()) bad("SOAP-ENC position or offset of other dimensions than the array", attr);
    std::size_t index = 0;
    for (std::size_t i = 0; i < at.size(); ++i) {
      if (sizes[i] == std::numeric_limits<std::size_t>::max() || at[i] >= sizes[i])
        bad("SOAP-ENC position or offset outside the array", attr);
      index = index * sizes[i] + at[i];
    }
    return index;
  }

  // A SOAP-encoded array (SOAP 1.1 section 5.4.2): items go where offset and
  // position say, and no more of them than arrayType declares.
  void encodedArray(const TypeInfo& arr, void* a, int depth, std::string_view name) {
    constexpr std::size_t unknown = std::numeric_limits<std::size_t>::max();
    const std::string_view label = what;
    std::vector<std::size_t> sizes;
    std::size_t declared = unknown;
    bool found = false;
    const std::string_view type = r.attribute(kEnc, "arrayType", &found);
    if (found) {
      const std::size_t open = type.rfind('[');
      if (open == std::string_view::npos) bad("invalid SOAP-ENC:arrayType", type);
      sizes = dimensions(type.substr(open), true);
      declared = 1;
      for (std::size_t d : sizes) {
        if (d == unknown) {
          declared = unknown;
          break;
        }
        if (d != 0 && declared > (kMaxMessageBytes * 64) / d) bad("invalid SOAP-ENC:arrayType", type);
        declared *= d;
      }
    }
    std::size_t next = 0;
    const std::string_view offset = r.attribute(kEnc, "offset", &found);
    bool placed = found;  // a partly transmitted or sparse array
    if (found) next = linearIndex(offset, sizes);
    const std::size_t base = arr.arraySize(a);
    std::vector<bool> filled;
    const TypeInfo& it = *arr.item;
    auto grow = [&](std::size_t upto) {
      while (arr.arraySize(a) < base + upto) {
        spend(2 * itemSize(it.kind));  // an array's capacity runs up to twice its items
        arr.arrayAppend(a);
      }
    };
    while (r.nextStartElement()) {
      std::size_t index = next;
      const std::string_view position = r.attribute(kEnc, "position", &found);
      if (found) {
        index = linearIndex(position, sizes);
        placed = true;
      }
      if (declared != unknown && index >= declared) {
        at = r.tagStart();
        what = label;
        bad("more items than the SOAP-ENC:arrayType declares in", type);
      }
      grow(index + 1);  // paid for before anything else is made for it
      if (filled.size() <= index) filled.resize(index + 1);
      if (filled[index]) {
        at = r.tagStart();
        what = label;
        bad("two items at one position of", position);
      }
      filled[index] = true;
      value(it.kind, it, arr.arrayAt(a, base + index), depth + 1, name);
      next = index + 1;
    }
    if (placed && declared != unknown) grow(declared);
  }

  struct Slot {
    const MemberInfo* m;
    std::string_view name;
    std::string_view ns;             // the namespace the member's element is in
    std::string_view unboundedItem;  // item name of an unbounded array member
    FieldRef f;
    const char* owner;  // the class declaring it
    bool anyNs;         // an element reference of any namespace
    bool seen;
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
        std::string_view ns = (encoded || (m.options & opt::Unqualified)) ? std::string_view() : n.ns;
        // An element reference is the referenced element, in its own
        // namespace: a data set's schema is XML Schema's.
        const bool ref = m.options & opt::ElementRef;
        if (ref && m.kind == Kind::XmlDocument) ns = kXsd;
        Slot& slot = all[count];
        slot.m = &m;
        slot.name = n.members[std::size_t(i)];
        slot.ns = ns;
        slot.unboundedItem = unbounded;
        slot.f = refsOf[count];
        slot.owner = t.cppName;
        slot.anyNs = ref && m.kind != Kind::XmlDocument;
        slot.seen = false;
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
        if (ns != c.ns && !c.anyNs) continue;
        s = &c;
        hint = idx;
      }
      if (!s) {
        r.skipElement();  // not declared by this type
        continue;
      }
      const MemberInfo& m = *s->m;
      if (!(m.kind == Kind::Array && (m.options & opt::Unbounded))) {
        if (s->seen) {
          at = r.tagStart();
          throw SoapError("member " + std::string(s->owner) + "." + std::string(s->name) + " given twice (" +
                          r.where(at) + ")");
        }
        s->seen = true;
      }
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
      value(m.kind, *m.type, s->f.value, depth + 1, s->name,
            Nil{(m.options & opt::Nillable) != 0, s->f.nil, s->owner, s->name});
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

  // A value kind read as nil holds its default.
  static void valueClear(Kind k, void* slot) {
    switch (k) {
      case Kind::Int: case Kind::Enumeration: *static_cast<std::int32_t*>(slot) = 0; break;
      case Kind::Short: *static_cast<std::int16_t*>(slot) = 0; break;
      case Kind::UnsignedByte: *static_cast<std::uint8_t*>(slot) = 0; break;
      case Kind::Long: *static_cast<std::int64_t*>(slot) = 0; break;
      case Kind::Boolean: *static_cast<bool*>(slot) = false; break;
      case Kind::Double: *static_cast<double*>(slot) = 0; break;
      case Kind::Float: *static_cast<float*>(slot) = 0; break;
      case Kind::Base64Binary: *static_cast<QByteArray*>(slot) = QByteArray(); break;
      default: break;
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

  xml::Reader r(xml);
  // Values passed by reference are looked up by id; only RPC/encoded answers
  // have them. Looked for in the decoded text, so every encoding finds them.
  std::optional<References> refs;
  if (!document && r.contains("href")) refs.emplace(xml);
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
  // Independent multi-reference values may stand before the response, which
  // is the element without an id or the one marked as the serialisation root.
  while (!document && r.localName() != "Fault") {
    bool hasId = false, marked = false;
    r.attribute({}, "id", &hasId);
    const std::string_view root = r.attribute(kEnc, "root", &marked);
    if (!hasId || (marked && trimmed(root) == "1") || (marked && trimmed(root) == "true")) break;
    r.skipElement();
    if (!r.nextStartElement()) throw SoapError("SOAP body without a response");
  }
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
  // registered unqualified; RPC accessors are unqualified, or qualified by the
  // interface's namespace as some SOAP 1.1 toolkits write them.
  // A qualified one may also stand in the namespace its record registers.
  auto inNamespaceOf = [&](std::string_view param, std::string_view ns) {
    if (!document) return ns.empty() || ns == o.rec.ns;
    const auto prec = inv.param(intf, op->name, param);
    if (prec && (prec->options & opt::Unqualified)) return ns.empty();
    return ns == o.rec.ns || (prec && !prec->ns.empty() && ns == prec->ns);
  };
  // A parameter or result may be nil where its record says it is nillable.
  auto nilOf = [&](std::string_view param) {
    const auto prec = inv.param(intf, op->name, param);
    bool nillable = prec && (prec->options & opt::Nillable);
    if (param == resultName) nillable = nillable || (method->options & opt::Nillable);
    return Nil{nillable, nullptr, nullptr, param};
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
      if (p.mode == ParamMode::In || !(document ? equalsNoCase(p.name, name) : p.name == name) ||
          !inNamespaceOf(p.name, ns))
        continue;
      if (index < params.size() && params[index]) rd.value(p.type->kind, *p.type, params[index], 1, p.name, nilOf(p.name));
      else r.skipElement();
      done = true;
    }
    if (done) continue;
    if (!gotResult && op->type && (name == resultName || !document) && inNamespaceOf(resultName, ns)) {
      gotResult = true;
      if (result) rd.value(op->type->kind, *op->type, result, 1, resultName, nilOf(resultName));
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
