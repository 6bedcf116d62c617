// Parses with libxml2 without network access and collects its errors as text.

#include "tests/soap/LibXml.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlschemas.h>

#include <memory>
#include <string>

namespace libxml {

namespace {

// Collects libxml2 errors: each message is appended as "line N: message", with no separator added.
// Entries at level XML_ERR_NONE are skipped.
void collect(void* out, const xmlError* e) {
  auto& s = *static_cast<std::string*>(out);
  if (e->level == XML_ERR_NONE) return;
  s += "line " + std::to_string(e->line) + ": " + (e->message ? e->message : "?");
}

// While a Capture exists, libxml2's structured errors go into errors instead of the default
// handler. The destructor sets the handler back to none.
struct Capture {
  std::string errors;
  Capture() { xmlSetStructuredErrorFunc(&errors, reinterpret_cast<xmlStructuredErrorFunc>(&collect)); }
  ~Capture() { xmlSetStructuredErrorFunc(nullptr, nullptr); }
};

// XML_PARSE_NONET keeps libxml2 from fetching external entities or DTDs over the network during a
// parse.
constexpr int kOptions = XML_PARSE_NONET;

using Doc = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;
Doc parse(const QByteArray& xml) {
  // The buffer is parsed by size, not up to a terminating NUL. The name "message.xml" is only the
  // document URL libxml2 reports in messages.
  return Doc(xmlReadMemory(xml.constData(), int(xml.size()), "message.xml", nullptr, kOptions), &xmlFreeDoc);
}

using Schema = std::unique_ptr<xmlSchema, decltype(&xmlSchemaFree)>;
Schema compile(const QByteArray& xsd) {
  std::unique_ptr<xmlSchemaParserCtxt, decltype(&xmlSchemaFreeParserCtxt)> pc(
      xmlSchemaNewMemParserCtxt(xsd.constData(), int(xsd.size())), &xmlSchemaFreeParserCtxt);
  // If the parser context cannot be made, xmlSchemaParse is not called and the result is a null
  // Schema.
  return Schema(pc ? xmlSchemaParse(pc.get()) : nullptr, &xmlSchemaFree);
}

}  // namespace

std::string parseErrors(const QByteArray& xml) {
  Capture c;
  const Doc d = parse(xml);
  // A failed parse that produced no message still returns text, so an empty result always means
  // the XML parsed.
  if (!d && c.errors.empty()) c.errors = "not parsed";
  return c.errors;
}

std::string rootDump(const QByteArray& xml) {
  Capture c;
  const Doc d = parse(xml);
  if (!d) return {};
  std::unique_ptr<xmlBuffer, decltype(&xmlBufferFree)> b(xmlBufferCreate(), &xmlBufferFree);
  // Level 0 and format 0 write the root as the parser built it, with no indentation added.
  xmlNodeDump(b.get(), d.get(), xmlDocGetRootElement(d.get()), 0, 0);
  // The length is taken from the buffer, so the copy does not depend on NUL termination.
  return std::string(reinterpret_cast<const char*>(xmlBufferContent(b.get())), std::size_t(xmlBufferLength(b.get())));
}

std::string schemaErrors(const QByteArray& xsd) {
  Capture c;
  const Schema s = compile(xsd);
  if (!s && c.errors.empty()) c.errors = "schema not compiled";
  return c.errors;
}

std::string validationErrors(const QByteArray& xml, const QByteArray& xsd) {
  Capture c;
  const Schema s = compile(xsd);
  // The schema is compiled before the document is parsed. Each failure is prefixed with its stage
  // so the two kinds of error can be told apart.
  if (!s) return "schema not compiled: " + c.errors;
  const Doc d = parse(xml);
  if (!d) return "not parsed: " + c.errors;
  std::unique_ptr<xmlSchemaValidCtxt, decltype(&xmlSchemaFreeValidCtxt)> vc(xmlSchemaNewValidCtxt(s.get()),
                                                                            &xmlSchemaFreeValidCtxt);
  // Any nonzero result from validation counts as a failure. When libxml2 gave no message for it,
  // "not valid" keeps the result non-empty.
  if (xmlSchemaValidateDoc(vc.get(), d.get()) != 0 && c.errors.empty()) c.errors = "not valid";
  return c.errors;
}

}  // namespace libxml
