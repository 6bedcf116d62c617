// The serialiser's public entry points: an object as a document and back, a
// call as a request and its response read into the caller's storage.
#include "soap/Serializer.h"

#include <QStringConverter>
#include <optional>

#include "platform/soap/src/Envelope.h"
#include "platform/soap/src/ValueReader.h"
#include "platform/soap/src/ValueWriter.h"
#include "soap/InvRegistry.h"
#include "soap/SoapError.h"

namespace soap {

using namespace wire;

namespace {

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
  // Room for a message as large as this thread's last, so that a large one
  // grows its buffer once rather than copying it at every doubling.
  static thread_local std::size_t lastSize = 0;
  w.x.buffer().reserve(lastSize + 16384);  // and the room a text's last run asks for ahead
  w.x.raw("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
  w.x.declare(kXsi, "xsi");
  w.x.declare(kXsd, "xsd");
  const TypeTable& n = tableOf(t);
  w.element(n.ns, elementName.empty() ? n.xmlName : elementName, Kind::Complex, t, &obj, 0,
            Place{nullptr, n.xmlName, false}, n.nsId);
  w.x.raw("\n");  // a document ends with a line break
  lastSize = w.x.buffer().size();
  return w.x.take();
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
  rd.ownEmptySlots = std::size_t(xml.size());
  r.root("message with a DTD");
  // A SOAP 1.2 envelope is read for its fault only.
  const bool soap12 = r.namespaceUri() == ns::SoapEnvelope12;
  const std::string_view env = soap12 ? std::string_view(ns::SoapEnvelope12) : kEnv;
  if (r.localName() != "Envelope" || (r.namespaceUri() != kEnv && !soap12)) throw SoapError("not a SOAP envelope");
  bool body = false;
  while (r.nextStartElement()) {
    if (r.localName() == "Body" && r.namespaceUri() == env) {
      body = true;
      break;
    }
    if (r.localName() == "Header" && r.namespaceUri() == env) checkHeader(r, env);
    else r.skipElement();
  }
  if (!body) throw SoapError("SOAP envelope without a body");
  if (!r.nextStartElement()) throw SoapError("empty SOAP body");
  // Independent multi-reference values (elements with an id) may stand
  // before and after the response, which is the element without an id or
  // the one marked as the serialisation root.
  auto independent = [&] {
    bool hasId = false, marked = false;
    r.attribute({}, "id", &hasId);
    const std::string_view root = r.attribute(kEnc, "root", &marked);
    return hasId && !(marked && (trimmed(root) == "1" || trimmed(root) == "true"));
  };
  while (!document && !isFault(r, env) && independent()) {
    r.skipElement();
    if (!r.nextStartElement()) throw SoapError("SOAP body without a response");
  }
  if (isFault(r, env)) refuseFault(r, env);
  if (soap12) throw SoapError("a SOAP 1.2 answer to a SOAP 1.1 request");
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
  // A parameter or result may be nil where its record says it is nillable;
  // in SOAP encoding any of them may be (a null reads as no object, an empty
  // array or the value's default).
  auto nilOf = [&](std::string_view param) {
    const auto prec = inv.param(intf, op->name, param);
    bool nillable = !document || (prec && (prec->options & opt::Nillable));
    if (param == resultName) nillable = nillable || (method->options & opt::Nillable);
    return Nil{nillable, nullptr, nullptr, param};
  };
  // An array's items are unqualified where its record says so, as written.
  auto read = [&](const TypeInfo& t, void* slot, std::string_view param) {
    const auto prec = inv.param(intf, op->name, param);
    rd.unqualifiedItems = prec && (prec->options & opt::Unqualified);
    rd.value(t.kind, t, slot, param, 1, nilOf(param));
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
      if (index < params.size() && params[index]) read(*p.type, params[index], p.name);
      else r.skipElement();
      done = true;
    }
    if (done) continue;
    if (!gotResult && op->type && (name == resultName || !document) && inNamespaceOf(resultName, ns)) {
      gotResult = true;
      if (result) read(*op->type, result, resultName);
      else r.skipElement();
      continue;
    }
    r.skipElement();
  }
  // A fault anywhere in the body refuses the answer, and so does any other
  // entry but the independent values of SOAP encoding.
  while (r.nextStartElement()) {
    if (isFault(r, env)) refuseFault(r, env);
    if (document || !independent())
      throw SoapError("SOAP body with {" + std::string(r.namespaceUri()) + "}" + std::string(r.localName()) +
                      " after the answer");
    r.skipElement();
  }
  rd.rest();
} catch (const std::bad_alloc&) {
  outOfMemory();
}

}  // namespace soap
