// Fills gSOAP's record from the same sample values as ours, so both sides write equal documents.

#include "bench/soap/GsoapPeer.h"

#include <sstream>
#include <type_traits>

#include "bench/soap/BenchSamples.h"
#include "benchH.h"
#include "ns.nsmap"
#include "bench/soap/Registro.inc"

namespace {
template <class F> void assign(F& f, char kind, int i) {
  if constexpr (std::is_same_v<F, std::string>) f = bench::sampleText(i);
  else if constexpr (std::is_same_v<F, bool>) f = bench::sampleBool(i);
  else if constexpr (std::is_same_v<F, double>) f = bench::sampleDouble(i);
  else f = kind == 'I' ? F(bench::sampleInt(i)) : kind == 'L' ? F(bench::sampleLong(i)) : F(bench::sampleTime(i));
}
}  // namespace

struct GsoapPeer::Impl {
  struct soap* s = soap_new1(SOAP_XML_DEFAULTNS);
  ns__Registro record;
};

GsoapPeer::GsoapPeer() : d(new Impl) {
  soap_set_namespaces(d->s, namespaces);
  int i = 0;
#define FILL(name, T, o) assign(d->record.name, #name[0], i++);
  Registro_MEMBERS(FILL)
#undef FILL
}

GsoapPeer::~GsoapPeer() {
  soap_destroy(d->s);
  soap_end(d->s);
  soap_free(d->s);
  delete d;
}

std::string GsoapPeer::write() {
  std::ostringstream os;
  d->s->os = &os;
  soap_write_ns__Registro(d->s, &d->record);
  d->s->os = nullptr;
  return os.str();
}

bool GsoapPeer::read(const std::string& xml) {
  std::istringstream is(xml);
  d->s->is = &is;
  ns__Registro back;
  const bool ok = soap_read_ns__Registro(d->s, &back) == SOAP_OK && back.I1 == bench::sampleInt(1);
  d->s->is = nullptr;
  soap_destroy(d->s);
  soap_end(d->s);
  return ok;
}
