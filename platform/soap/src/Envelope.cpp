// The SOAP envelope around an answer: headers that must be understood and faults.
#include "platform/soap/src/Envelope.h"

#include <string>

#include "platform/soap/src/SerializerCommon.h"
#include "platform/soap/src/Utf8.h"
#include "platform/soap/src/ValueReader.h"
#include "soap/SoapError.h"

namespace soap::wire {

namespace {

constexpr std::string_view kEnv12 = ns::SoapEnvelope12;
constexpr std::size_t kMaxPart = 400;  // bytes of a fault's part kept in the message

// The text inside the current element, its children's included, the text
// of each element trimmed and apart from the next by a space; at most
// kMaxPart bytes of it.
std::string textWithin(xml::Reader& r) {
  using T = xml::Reader::Token;
  std::string out, run;
  auto flush = [&] {
    const std::string_view s = trimmed(run);
    if (!s.empty() && out.size() <= kMaxPart) {
      if (!out.empty()) out += ' ';
      out += s.substr(0, kMaxPart + 1);
    }
    run.clear();
  };
  const int level = r.depth();
  for (;;) {
    const T t = r.next();
    if (t == T::Characters) {
      if (run.size() <= kMaxPart) run += r.text().substr(0, kMaxPart + 1);
      continue;
    }
    if (t == T::StartElement || t == T::EndElement) flush();
    if (t == T::EndElement && r.depth() == level) break;
  }
  return xml::shortened(out, kMaxPart);
}

// A SOAP 1.2 fault code's value, then each subcode's, outermost first.
void codeValues(xml::Reader& r, std::string_view envNs, std::string& code) {
  while (r.nextStartElement()) {
    if (r.namespaceUri() == envNs && r.localName() == "Value") {
      const std::string v = textWithin(r);
      code += code.empty() ? v : " / " + v;
    } else if (r.namespaceUri() == envNs && r.localName() == "Subcode") {
      codeValues(r, envNs, code);
    } else {
      r.skipElement();
    }
  }
}

bool yes(std::string_view v) {
  v = trimmed(v);
  return v == "1" || v == "true";
}

}  // namespace

bool isFault(const xml::Reader& r, std::string_view envNs) {
  return r.localName() == "Fault" && r.namespaceUri() == envNs;
}

void refuseFault(xml::Reader& r, std::string_view envNs) {
  std::string code, reason, detail;
  const bool soap12 = envNs == kEnv12;
  while (r.nextStartElement()) {
    const std::string_view name = r.localName();
    if (!soap12 && name == "faultcode") code = textWithin(r);
    else if (!soap12 && name == "faultstring") reason = textWithin(r);
    else if (!soap12 && name == "detail") detail = textWithin(r);
    else if (soap12 && r.namespaceUri() == envNs && name == "Code") {
      codeValues(r, envNs, code);
    } else if (soap12 && r.namespaceUri() == envNs && name == "Reason") {
      while (r.nextStartElement()) {
        if (reason.empty() && r.localName() == "Text" && r.namespaceUri() == envNs) reason = textWithin(r);
        else r.skipElement();
      }
    } else if (soap12 && r.namespaceUri() == envNs && name == "Detail") {
      detail = textWithin(r);
    } else {
      r.skipElement();
    }
  }
  std::string message = "SOAP fault: " + (reason.empty() ? std::string("no reason given") : reason);
  std::string parts;
  if (!code.empty()) parts = "code " + code;
  if (!detail.empty()) parts += (parts.empty() ? "detail: " : "; detail: ") + detail;
  if (!parts.empty()) message += " (" + parts + ")";
  throw SoapError(message);
}

void checkHeader(xml::Reader& r, std::string_view envNs) {
  const bool soap12 = envNs == kEnv12;
  while (r.nextStartElement()) {
    // An entry for another node is not this one's to understand.
    bool targeted = false;
    const std::string_view to = trimmed(r.attribute(envNs, soap12 ? "role" : "actor", &targeted));
    const bool forUs = !targeted ||
                       (soap12 ? to == "http://www.w3.org/2003/05/soap-envelope/role/next" ||
                                     to == "http://www.w3.org/2003/05/soap-envelope/role/ultimateReceiver"
                               : to == "http://schemas.xmlsoap.org/soap/actor/next");
    if (forUs && yes(r.attribute(envNs, "mustUnderstand")))
      throw SoapError("SOAP header {" + std::string(r.namespaceUri()) + "}" + std::string(r.localName()) +
                      " must be understood, and is not");
    r.skipElement();
  }
}

}  // namespace soap::wire
