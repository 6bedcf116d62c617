#include "soap/Serializer.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <array>
#include <cmath>
#include <limits>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "soap/InvRegistry.h"
#include "soap/Namespaces.h"
#include "soap/RemClassRegistry.h"
#include "soap/SoapError.h"

namespace soap {

namespace {

// ---- names as QStrings, built once per type --------------------------------

struct TypeNames {
  QString ns, xmlName, itemName;
  std::vector<QString> members;
};

const TypeNames& namesOf(const TypeInfo& t) {
  static std::mutex mutex;
  static std::unordered_map<const TypeInfo*, std::unique_ptr<TypeNames>> cache;
  std::lock_guard lock(mutex);
  auto& slot = cache[&t];
  if (!slot) {
    slot = std::make_unique<TypeNames>();
    slot->ns = QString::fromUtf8(t.ns ? t.ns : "");
    slot->xmlName = QString::fromUtf8(t.xmlName ? t.xmlName : "");
    if (t.itemName) slot->itemName = QString::fromUtf8(t.itemName);
    for (int i = 0; i < t.memberCount; ++i) slot->members.push_back(QString::fromUtf8(t.members[i].name));
  }
  return *slot;  // entries are never removed, so the reference stays valid
}

const QString kXsi = QString::fromLatin1(ns::XmlSchemaInstance);
const QString kXsd = QString::fromLatin1(ns::XmlSchema);
const QString kEnv = QString::fromLatin1(ns::SoapEnvelope);
const QString kEnc = QString::fromLatin1(ns::SoapEncoding);

bool isOwned(Kind k) { return k == Kind::Complex || k == Kind::DateTime || k == Kind::Decimal; }

// Classes from the most basic to `t`, skipping those without members.
int hierarchy(const TypeInfo* t, const TypeInfo** out, int cap) {
  int n = 0;
  for (; t && t->base; t = t->base) {
    if (n == cap) throw SoapError("type hierarchy too deep");
    out[n++] = t;
  }
  for (int i = 0; i < n / 2; ++i) std::swap(out[i], out[n - 1 - i]);
  return n;
}

QString xsdTypeName(Kind k) {
  switch (k) {
    case Kind::String: return QStringLiteral("xsd:string");
    case Kind::Int: return QStringLiteral("xsd:int");
    case Kind::Short: return QStringLiteral("xsd:short");
    case Kind::UnsignedByte: return QStringLiteral("xsd:unsignedByte");
    case Kind::Long: return QStringLiteral("xsd:long");
    case Kind::Boolean: return QStringLiteral("xsd:boolean");
    case Kind::Double: return QStringLiteral("xsd:double");
    case Kind::Float: return QStringLiteral("xsd:float");
    case Kind::DateTime: return QStringLiteral("xsd:dateTime");
    case Kind::Decimal: return QStringLiteral("xsd:decimal");
    case Kind::Base64Binary: return QStringLiteral("xsd:base64Binary");
    default: return QStringLiteral("xsd:anyType");
  }
}

QString doubleText(double v) {
  if (std::isnan(v)) return QStringLiteral("NaN");
  if (std::isinf(v)) return v < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
  return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

// ---- writing ----------------------------------------------------------------

struct Writer {
  Writer(QXmlStreamWriter& w, bool enc = false) : x(w), encoded(enc) {}
  QXmlStreamWriter& x;
  bool encoded;
  std::vector<std::pair<QString, QString>> prefixes;  // namespace -> our prefix for xsi:type values

  QString prefixFor(const QString& ns) {
    for (const auto& [n, p] : prefixes)
      if (n == ns) return p;
    prefixes.emplace_back(ns, QStringLiteral("NS%1").arg(prefixes.size() + 2));
    return prefixes.back().second;
  }
  // xsi:type naming a type by its XML name, declaring the prefix on the current element.
  void typeAttribute(const TypeInfo& t) {
    const TypeNames& n = namesOf(t);
    const QString p = prefixFor(n.ns);
    x.writeNamespace(n.ns, p);
    x.writeAttribute(kXsi, QStringLiteral("type"), p + u':' + n.xmlName);
  }

  void nil() { x.writeAttribute(kXsi, QStringLiteral("nil"), QStringLiteral("true")); }

  void start(const QString& ns, const QString& name) {
    if (ns.isEmpty()) x.writeStartElement(name);
    else x.writeStartElement(ns, name);
  }

  void simpleText(Kind k, const TypeInfo& t, const void* v) {
    switch (k) {
      case Kind::String: x.writeCharacters(*static_cast<const QString*>(v)); break;
      case Kind::Int: x.writeCharacters(QString::number(*static_cast<const std::int32_t*>(v))); break;
      case Kind::Short: x.writeCharacters(QString::number(*static_cast<const std::int16_t*>(v))); break;
      case Kind::UnsignedByte: x.writeCharacters(QString::number(*static_cast<const std::uint8_t*>(v))); break;
      case Kind::Long: x.writeCharacters(QString::number(*static_cast<const std::int64_t*>(v))); break;
      case Kind::Boolean:
        x.writeCharacters(*static_cast<const bool*>(v) ? QStringLiteral("true") : QStringLiteral("false"));
        break;
      case Kind::Double: x.writeCharacters(doubleText(*static_cast<const double*>(v))); break;
      case Kind::Float: x.writeCharacters(doubleText(*static_cast<const float*>(v))); break;
      case Kind::DateTime: x.writeCharacters(static_cast<const TXSDateTime*>(v)->toXSText()); break;
      case Kind::Decimal: x.writeCharacters(static_cast<const TXSDecimal*>(v)->text()); break;
      case Kind::Base64Binary:
        x.writeCharacters(QString::fromLatin1(static_cast<const QByteArray*>(v)->toBase64()));
        break;
      case Kind::Enumeration: {
        const int i = *static_cast<const int*>(v);
        if (i < 0 || i >= t.valueCount) throw SoapError(std::string("value out of range for ") + t.cppName);
        x.writeCharacters(QString::fromUtf8(t.wireNames[i]));
        break;
      }
      default: break;
    }
  }

  void variant(const QVariant& v) {
    if (v.isNull()) {
      nil();
      return;
    }
    QString type;
    QString text;
    switch (v.typeId()) {
      case QMetaType::Bool: type = QStringLiteral("xsd:boolean"); text = v.toBool() ? "true" : "false"; break;
      case QMetaType::Int: type = QStringLiteral("xsd:int"); text = v.toString(); break;
      case QMetaType::LongLong: type = QStringLiteral("xsd:long"); text = v.toString(); break;
      case QMetaType::Double: type = QStringLiteral("xsd:double"); text = doubleText(v.toDouble()); break;
      case QMetaType::QByteArray:
        type = QStringLiteral("xsd:base64Binary");
        text = QString::fromLatin1(v.toByteArray().toBase64());
        break;
      default: type = QStringLiteral("xsd:string"); text = v.toString(); break;
    }
    x.writeAttribute(kXsi, QStringLiteral("type"), type);
    x.writeCharacters(text);
  }

  void xmlDocument(const XmlDocument& doc) {
    QXmlStreamReader r(doc.xml());
    while (!r.atEnd()) {
      const auto t = r.readNext();
      if (t == QXmlStreamReader::StartDocument || t == QXmlStreamReader::EndDocument ||
          t == QXmlStreamReader::DTD || t == QXmlStreamReader::Invalid)
        continue;
      x.writeCurrentToken(r);
    }
  }

  // One element holding a value of `t` (kind `k`); `v` is the value, or the object for owned kinds.
  void element(const QString& ns, const QString& name, Kind k, const TypeInfo& t, const void* v,
               [[maybe_unused]] bool nillable, int depth) {
    if (depth > kMaxDepth) throw SoapError("value nested too deep");
    start(ns, name);
    switch (k) {
      case Kind::Complex: {
        auto* obj = static_cast<const TRemotable*>(v);
        if (!obj) {
          nil();
          break;
        }
        const TypeInfo& actual = obj->soapTypeInfo();
        if (encoded || &actual != &t) typeAttribute(actual);
        content(*obj, depth);
        break;
      }
      case Kind::DateTime:
      case Kind::Decimal:
        if (!v) {
          nil();
          break;
        }
        if (encoded) x.writeAttribute(kXsi, QStringLiteral("type"), xsdTypeName(k));
        simpleText(k, t, v);
        break;
      case Kind::XmlDocument: {
        auto& ref = *static_cast<const XmlDocumentRef*>(v);
        if (!ref) {
          nil();
          break;
        }
        xmlDocument(*ref);
        break;
      }
      case Kind::AnyType: variant(*static_cast<const QVariant*>(v)); break;
      case Kind::Array: items(t, const_cast<void*>(v), false, depth); break;
      case Kind::Enumeration:
        if (encoded) typeAttribute(t);
        simpleText(k, t, v);
        break;
      default:
        if (encoded) x.writeAttribute(kXsi, QStringLiteral("type"), xsdTypeName(k));
        simpleText(k, t, v);
        break;
    }
    x.writeEndElement();
  }

  // The items of an array inside the current element (or, unbounded, in its place).
  void items(const TypeInfo& arr, void* a, bool unqualifiedItems, int depth) {
    QString itemNs;
    const TypeInfo& it = *arr.item;
    const std::size_t n = arr.arraySize(a);
    QString itemName;
    if (encoded) {
      itemName = QStringLiteral("item");
      x.writeAttribute(kXsi, QStringLiteral("type"), QStringLiteral("SOAP-ENC:Array"));
      QString itemType = it.typeKind == TypeKind::Builtin ? xsdTypeName(it.kind) : QString();
      if (itemType.isEmpty()) {
        const TypeNames& in = namesOf(it);
        const QString p = prefixFor(in.ns);
        x.writeNamespace(in.ns, p);
        itemType = p + u':' + in.xmlName;
      }
      x.writeAttribute(kEnc, QStringLiteral("arrayType"), itemType + QStringLiteral("[%1]").arg(n));
    } else {
      const TypeNames& an = namesOf(arr);
      itemName = an.itemName.isEmpty() ? namesOf(it).xmlName : an.itemName;
      if (!unqualifiedItems) {
        itemNs = an.ns;
        x.writeNamespace(itemNs);
      }
    }
    for (std::size_t i = 0; i < n; ++i) {
      void* slot = arr.arrayAt(a, i);
      const void* v = isOwned(it.kind) ? it.slotGet(slot) : slot;
      element(itemNs, itemName, it.kind, it, v, true, depth + 1);
    }
  }

  void member(const MemberInfo& m, const QString& name, const FieldRef& f, const QString& typeNs, int depth) {
    if (f.flag && !*f.flag) return;
    const QString& ns = (encoded || (m.options & opt::Unqualified)) ? QString() : typeNs;
    const bool nillable = m.options & opt::Nillable;
    if (m.kind == Kind::Array && (m.options & opt::Unbounded) && !encoded) {
      const TypeInfo& arr = *m.type;
      const TypeInfo& it = *arr.item;
      const QString itemName = arr.itemName ? namesOf(arr).itemName : name;
      const std::size_t n = arr.arraySize(f.value);
      for (std::size_t i = 0; i < n; ++i) {
        void* slot = arr.arrayAt(f.value, i);
        element(ns, itemName, it.kind, it, isOwned(it.kind) ? it.slotGet(slot) : slot, nillable, depth + 1);
      }
      return;
    }
    if (m.kind == Kind::Array) {
      start(ns, name);
      items(*m.type, f.value, m.options & opt::Unqualified, depth + 1);
      x.writeEndElement();
      return;
    }
    const void* v = isOwned(m.kind) ? m.type->slotGet(f.value) : f.value;
    element(ns, name, m.kind, *m.type, v, nillable, depth + 1);
  }

  void content(const TRemotable& obj, int depth) {
    const TypeInfo* chain[32];
    const int levels = hierarchy(&obj.soapTypeInfo(), chain, 32);
    std::array<FieldRef, 128> small;
    std::vector<FieldRef> large;
    for (int l = 0; l < levels; ++l) {
      const TypeInfo& t = *chain[l];
      if (t.memberCount == 0) continue;
      FieldRef* f = small.data();
      if (t.memberCount > int(small.size())) {
        large.resize(t.memberCount);
        f = large.data();
      }
      t.fields(const_cast<TRemotable*>(&obj), f);
      const TypeNames& n = namesOf(t);
      if (!encoded) x.writeNamespace(n.ns);
      for (int i = 0; i < t.memberCount; ++i) member(t.members[i], n.members[i], f[i], n.ns, depth);
    }
  }
};

QByteArray encodeAs(const QString& xml, const QString& encoding) {
  const auto enc = QStringConverter::encodingForName(encoding.toLatin1().constData());
  if (!enc) throw SoapError("unsupported message encoding " + encoding.toStdString());
  if (*enc == QStringConverter::Utf8) return xml.toUtf8();
  if (*enc == QStringConverter::Latin1) {
    // Characters the encoding lacks travel as character references.
    QString out;
    out.reserve(xml.size());
    for (QChar c : xml) {
      if (c.unicode() > 0xFF) out += QStringLiteral("&#%1;").arg(c.unicode());
      else out += c;
    }
    return out.toLatin1();
  }
  QStringEncoder e(*enc);
  return e.encode(xml);
}

// ---- reading ----------------------------------------------------------------

struct Reader {
  QXmlStreamReader& r;
  bool encoded = false;

  [[noreturn]] void fail(const std::string& what) {
    if (r.hasError()) throw SoapError(what + ": " + r.errorString().toStdString());
    throw SoapError(what);
  }

  void check() {
    if (r.hasError()) fail("malformed XML");
  }

  // Moves to the document's root element, refusing a DTD.
  void root() {
    while (!r.atEnd()) {
      const auto t = r.readNext();
      if (t == QXmlStreamReader::DTD) throw SoapError("message with a DTD");
      if (t == QXmlStreamReader::StartElement) return;
    }
    fail("no root element");
  }

  bool isNil() {
    const QStringView v = r.attributes().value(kXsi, QStringLiteral("nil"));
    return v == u"true" || v == u"1";
  }

  QString text() {
    QString s = r.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
    check();
    return s;
  }

  template <class T> T integer(QStringView s, const char* what) {
    bool ok = false;
    const qlonglong v = s.trimmed().toLongLong(&ok);
    if (!ok || v < qlonglong(std::numeric_limits<T>::min()) || v > qlonglong(std::numeric_limits<T>::max()))
      throw SoapError(std::string("invalid ") + what + " value");
    return T(v);
  }

  double real(QStringView s) {
    s = s.trimmed();
    if (s == u"INF") return std::numeric_limits<double>::infinity();
    if (s == u"-INF") return -std::numeric_limits<double>::infinity();
    if (s == u"NaN") return std::numeric_limits<double>::quiet_NaN();
    bool ok = false;
    const double v = s.toDouble(&ok);
    if (!ok) throw SoapError("invalid double value");
    return v;
  }

  QByteArray base64(QStringView s) {
    QByteArray b;
    b.reserve(s.size());
    for (QChar c : s)
      if (!c.isSpace()) b.append(char(c.unicode() < 0x80 ? c.unicode() : '!'));
    auto res = QByteArray::fromBase64Encoding(b, QByteArray::AbortOnBase64DecodingErrors);
    if (!res) throw SoapError("invalid base64Binary value");
    return *res;
  }

  QVariant variant() {
    if (isNil()) {
      r.skipCurrentElement();
      return QVariant();
    }
    const QStringView type = r.attributes().value(kXsi, QStringLiteral("type"));
    const qsizetype colon = type.indexOf(u':');
    const QStringView local = colon < 0 ? type : type.mid(colon + 1);
    const QString s = text();
    if (local == u"int" || local == u"short" || local == u"unsignedByte") return integer<std::int32_t>(s, "int");
    if (local == u"long") return QVariant::fromValue<qlonglong>(integer<std::int64_t>(s, "long"));
    if (local == u"double" || local == u"float") return real(s);
    if (local == u"boolean") return boolean(s);
    return s;
  }

  bool boolean(QStringView s) {
    s = s.trimmed();
    if (s == u"true" || s == u"1") return true;
    if (s == u"false" || s == u"0") return false;
    throw SoapError("invalid boolean value");
  }

  XmlDocumentRef xmlDocument(int depth) {
    QString out;
    QXmlStreamWriter w(&out);
    int level = 0;
    while (!r.atEnd()) {
      const auto t = r.readNext();
      if (t == QXmlStreamReader::EndElement && level == 0) break;
      if (t == QXmlStreamReader::StartElement && ++level + depth > kMaxDepth) fail("document nested too deep");
      if (t == QXmlStreamReader::EndElement) --level;
      if (t == QXmlStreamReader::Invalid) break;
      if (level > 0 || t == QXmlStreamReader::EndElement) w.writeCurrentToken(r);
    }
    check();
    if (out.isEmpty()) return nullptr;
    return std::make_shared<XmlDocument>(out);
  }

  // The class a complex element stands for: the declared one, or the derived
  // class its xsi:type names in the declared type's namespace.
  const TypeInfo& classFor(const TypeInfo& declared) {
    const QStringView type = r.attributes().value(kXsi, QStringLiteral("type"));
    if (type.isEmpty()) return declared;
    const qsizetype colon = type.indexOf(u':');
    const QString local = (colon < 0 ? type : type.mid(colon + 1)).toString();
    if (local == namesOf(declared).xmlName) return declared;
    const TypeInfo* t = RemClassRegistry::instance().findType(declared.ns ? declared.ns : "", local.toStdString());
    if (!t || t->typeKind != TypeKind::Class) return declared;
    if (!derivesFrom(t, &declared)) throw SoapError("xsi:type " + local.toStdString() + " is not a " + declared.cppName);
    return *t;
  }

  // Reads the current element into `slot` (storage of kind `k`). Returns false
  // when the value is not one the type lists (an unknown enumeration name).
  bool value(Kind k, const TypeInfo& t, void* slot, int depth) {
    if (depth > kMaxDepth) fail("message nested too deep");
    switch (k) {
      case Kind::Complex: {
        if (isNil()) {
          t.slotSet(slot, nullptr);
          r.skipCurrentElement();
          return true;
        }
        const TypeInfo& cls = classFor(t);
        TRemotable* obj = cls.create();
        t.slotSet(slot, obj);  // owned from here on, so a failure below frees it
        content(*obj, depth);
        return true;
      }
      case Kind::DateTime:
      case Kind::Decimal: {
        if (isNil()) {
          t.slotSet(slot, nullptr);
          r.skipCurrentElement();
          return true;
        }
        const QString s = text();
        if (k == Kind::DateTime) t.slotSet(slot, new TXSDateTime(TXSDateTime::fromXSText(s)));
        else t.slotSet(slot, new TXSDecimal(s));
        return true;
      }
      case Kind::XmlDocument: *static_cast<XmlDocumentRef*>(slot) = xmlDocument(depth); return true;
      case Kind::AnyType: *static_cast<QVariant*>(slot) = variant(); return true;
      case Kind::Array: array(t, slot, depth); return true;
      case Kind::Enumeration: {
        const int i = enumOrdinal(t, text());
        if (i < 0) return false;
        *static_cast<int*>(slot) = i;
        return true;
      }
      default: break;
    }
    if (isNil()) {
      r.skipCurrentElement();
      return true;
    }
    const QString s = text();
    switch (k) {
      case Kind::String: *static_cast<QString*>(slot) = s; break;
      case Kind::Int: *static_cast<std::int32_t*>(slot) = integer<std::int32_t>(s, "int"); break;
      case Kind::Short: *static_cast<std::int16_t*>(slot) = integer<std::int16_t>(s, "short"); break;
      case Kind::UnsignedByte: *static_cast<std::uint8_t*>(slot) = integer<std::uint8_t>(s, "unsignedByte"); break;
      case Kind::Long: *static_cast<std::int64_t*>(slot) = integer<std::int64_t>(s, "long"); break;
      case Kind::Boolean: *static_cast<bool*>(slot) = boolean(s); break;
      case Kind::Double: *static_cast<double*>(slot) = real(s); break;
      case Kind::Float: *static_cast<float*>(slot) = float(real(s)); break;
      case Kind::Base64Binary: *static_cast<QByteArray*>(slot) = base64(s); break;
      default: break;
    }
    return true;
  }

  // Appends one item read from the current element; an item the type does not list is dropped.
  void item(const TypeInfo& arr, void* a, int depth) {
    const TypeInfo& it = *arr.item;
    void* slot = arr.arrayAppend(a);
    if (!value(it.kind, it, slot, depth + 1)) arr.arrayPop(a);
  }

  void array(const TypeInfo& arr, void* a, int depth) {
    if (isNil()) {
      r.skipCurrentElement();
      return;
    }
    while (r.readNextStartElement()) item(arr, a, depth);
    check();
  }

  struct Slot {
    const MemberInfo* m;
    const QString* name;
    FieldRef f;
  };

  void content(TRemotable& obj, int depth) {
    const TypeInfo* chain[32];
    const int levels = hierarchy(&obj.soapTypeInfo(), chain, 32);
    int total = 0;
    for (int l = 0; l < levels; ++l) total += chain[l]->memberCount;
    // Most types fit the stack buffers; only wide hierarchies allocate.
    std::array<Slot, 96> smallSlots;
    std::array<FieldRef, 96> smallRefs;
    std::vector<Slot> largeSlots;
    std::vector<FieldRef> largeRefs;
    Slot* all = smallSlots.data();
    FieldRef* refs = smallRefs.data();
    if (total > int(smallSlots.size())) {
      largeSlots.resize(total);
      largeRefs.resize(total);
      all = largeSlots.data();
      refs = largeRefs.data();
    }
    int count = 0;
    for (int l = 0; l < levels; ++l) {
      const TypeInfo& t = *chain[l];
      if (t.memberCount == 0) continue;
      t.fields(&obj, refs + count);
      const TypeNames& n = namesOf(t);
      for (int i = 0; i < t.memberCount; ++i, ++count) all[count] = Slot{&t.members[i], &n.members[i], refs[count]};
    }
    const std::span<Slot> members(all, std::size_t(count));
    std::size_t hint = 0;  // members usually arrive in wire order
    while (r.readNextStartElement()) {
      const QStringView name = r.name();
      Slot* s = nullptr;
      for (std::size_t k = 0; k < members.size() && !s; ++k) {
        Slot& c = members[(hint + k) % members.size()];
        const bool unboundedItem = c.m->kind == Kind::Array && (c.m->options & opt::Unbounded) &&
                                   c.m->type->itemName && name == namesOf(*c.m->type).itemName;
        if (name == *c.name || unboundedItem) {
          s = &c;
          hint = (hint + k) % members.size();
        }
      }
      if (!s) {
        r.skipCurrentElement();  // not declared by this type
        continue;
      }
      const MemberInfo& m = *s->m;
      if (m.kind == Kind::Array && (m.options & opt::Unbounded)) {
        item(*m.type, s->f.value, depth);
        if (s->f.flag) *s->f.flag = true;
        continue;
      }
      if (value(m.kind, *m.type, s->f.value, depth + 1) && s->f.flag) *s->f.flag = true;
    }
    check();
  }
};

const OpRow* findOp(const InterfaceInfo& intf, std::string_view name, std::size_t& index) {
  for (std::size_t i = 0; i < intf.rows.size(); ++i) {
    const OpRow& r = intf.rows[i];
    if (r.row != RowKind::Operation) continue;
    std::string_view a = r.name;
    if (a.size() == name.size() &&
        std::equal(a.begin(), a.end(), name.begin(), [](char x, char y) { return std::tolower(x) == std::tolower(y); })) {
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
  auto& inv = InvRegistry::instance();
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
  QByteArray out;
  {
    QXmlStreamWriter x(&out);
    x.writeStartDocument();
    Writer w(x);
    x.writeNamespace(kXsi, QStringLiteral("xsi"));
    x.writeNamespace(kXsd, QStringLiteral("xsd"));
    const TypeNames& n = namesOf(t);
    const QString name = elementName.empty() ? n.xmlName : QString::fromUtf8(elementName.data(), elementName.size());
    w.element(n.ns, name, Kind::Complex, t, &obj, false, 0);
    x.writeEndDocument();
  }
  return out;
}

std::unique_ptr<TRemotable> readObject(QByteArrayView xml, const TypeInfo& declared) {
  QXmlStreamReader r(QByteArray::fromRawData(xml.data(), xml.size()));
  Reader rd{r};
  rd.root();
  std::unique_ptr<TRemotable> obj;
  const TypeInfo& cls = rd.classFor(declared);
  obj.reset(cls.create());
  rd.content(*obj, 0);
  return obj;
}

Request writeRequest(const InterfaceInfo& intf, std::string_view operation, std::span<const Arg> args) {
  auto& inv = InvRegistry::instance();
  const Operation o = lookUpOperation(intf, operation);
  const InterfaceRecord* rec = &o.rec;
  const OpRow* op = o.op;
  const std::size_t at = o.at;
  const MethodRecord* method = &o.method;
  const bool document = o.document;

  QString xml;
  {
    QXmlStreamWriter x(&xml);
    Writer w(x, !document);
    const QString intfNs = QString::fromStdString(rec->ns);
    // Declared ahead so that they land on the envelope element.
    x.writeNamespace(kEnv, document ? QStringLiteral("soap") : QStringLiteral("SOAP-ENV"));
    x.writeNamespace(kXsd, QStringLiteral("xsd"));
    x.writeNamespace(kXsi, QStringLiteral("xsi"));
    if (!document) x.writeNamespace(kEnc, QStringLiteral("SOAP-ENC"));
    x.writeNamespace(intfNs, QStringLiteral("NS1"));
    x.writeStartElement(kEnv, QStringLiteral("Envelope"));
    x.writeStartElement(kEnv, QStringLiteral("Body"));
    if (!document) x.writeAttribute(kEnv, QStringLiteral("encodingStyle"), kEnc);
    x.writeStartElement(intfNs, QString::fromStdString(method->externalName));
    std::size_t argi = 0;
    for (std::size_t i = at + 1; i < intf.rows.size() && intf.rows[i].row != RowKind::Operation; ++i) {
      const OpRow& p = intf.rows[i];
      if (p.row != RowKind::Param || p.mode == ParamMode::Out) continue;
      if (argi >= args.size()) throw SoapError("too few arguments for " + std::string(operation));
      const auto prec = inv.param(intf, op->name, p.name);
      const QString name = QString::fromStdString(prec->externalName);
      const bool unqualified = !document || (prec->options & opt::Unqualified);
      const bool nillable = prec->options & opt::Nillable;
      const Arg& a = args[argi++];
      if (p.type->kind == Kind::Array && !a.value) throw SoapError("null array argument");
      if (!a.value && !isOwned(p.type->kind)) throw SoapError("null argument " + prec->param);
      if (p.type->kind == Kind::Array && !w.encoded) {
        w.start(unqualified ? QString() : intfNs, name);
        w.items(*p.type, const_cast<void*>(a.value), prec->options & opt::Unqualified, 1);
        x.writeEndElement();
        continue;
      }
      w.element(unqualified ? QString() : intfNs, name, p.type->kind, *p.type, a.value, nillable, 1);
    }
    if (argi != args.size()) throw SoapError("too many arguments for " + std::string(operation));
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndElement();
  }
  const QString enc = rec->encoding.empty() ? QStringLiteral("utf-8") : QString::fromStdString(rec->encoding);
  Request req;
  req.body = "<?xml version=\"1.0\" encoding=\"" + enc.toLatin1() + "\"?>" + encodeAs(xml, enc);
  req.soapAction = QString::fromStdString(*inv.soapAction(intf, operation));
  req.contentType = "text/xml; charset=" + enc.toLatin1();
  return req;
}

void readResponse(const InterfaceInfo& intf, std::string_view operation, QByteArrayView xml, void* result,
                  std::span<void* const> params) {
  const Operation o = lookUpOperation(intf, operation);
  const OpRow* op = o.op;
  const std::size_t at = o.at;
  const MethodRecord* method = &o.method;
  const bool document = o.document;
  QString resultName = QString::fromStdString(method->returnName);
  if (resultName.isEmpty())
    resultName = document ? QString::fromUtf8(op->name) + QStringLiteral("Result") : QStringLiteral("return");

  QXmlStreamReader r(QByteArray::fromRawData(xml.data(), xml.size()));
  Reader rd{r, !document};
  rd.root();
  if (r.name() != u"Envelope" || r.namespaceUri() != kEnv) throw SoapError("not a SOAP envelope");
  bool body = false;
  while (r.readNextStartElement()) {
    if (r.name() == u"Body" && r.namespaceUri() == kEnv) {
      body = true;
      break;
    }
    r.skipCurrentElement();
  }
  rd.check();
  if (!body) throw SoapError("SOAP envelope without a body");
  if (!r.readNextStartElement()) {
    rd.check();
    throw SoapError("empty SOAP body");
  }
  if (r.name() == u"Fault" && r.namespaceUri() == kEnv) {
    QString fault;
    while (r.readNextStartElement()) {
      if (r.name() == u"faultstring") fault = r.readElementText(QXmlStreamReader::SkipChildElements);
      else r.skipCurrentElement();
    }
    throw SoapError("SOAP fault: " + fault.toStdString());
  }
  // The response wrapper: its children are the result and the out parameters.
  bool gotResult = false;
  while (r.readNextStartElement()) {
    const QStringView name = r.name();
    bool done = false;
    std::size_t pi = 0;
    for (std::size_t i = at + 1; i < intf.rows.size() && intf.rows[i].row != RowKind::Operation && !done; ++i) {
      const OpRow& p = intf.rows[i];
      if (p.row != RowKind::Param) continue;
      const std::size_t index = pi++;
      if (p.mode == ParamMode::In || QString::fromUtf8(p.name).compare(name, Qt::CaseInsensitive) != 0) continue;
      if (index < params.size() && params[index]) {
        rd.value(p.type->kind, *p.type, params[index], 1);
      } else {
        r.skipCurrentElement();
      }
      done = true;
    }
    if (done) continue;
    if (!gotResult && op->type && (name == resultName || !document)) {
      gotResult = true;
      if (result) rd.value(op->type->kind, *op->type, result, 1);
      else r.skipCurrentElement();
      continue;
    }
    r.skipCurrentElement();
  }
  rd.check();
}

}  // namespace soap
