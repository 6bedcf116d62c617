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
  // Strings are UTF-8, as ours: without SOAP_C_UTFSTRING gSOAP takes them
  // for Latin-1 and encodes every byte above 0x7F again.
  struct soap* s = soap_new1(SOAP_IO_BUFFER | SOAP_XML_DEFAULTNS | SOAP_C_UTFSTRING);
  Impl() { s->maxoccurs = 10000000; }  // past gSOAP's default of 100,000 items
  ns__Registro record;
  ns__Lote lote{};
  ns__Derivados derivados{};
  std::vector<ns__LinhaX> linhasX;  // what derivados points at
  bool derived = false;
  std::string texto1, texto2;
  std::size_t items = 0;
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

void GsoapPeer::buildLarge(const bench::LargeShape& shape) {
  d->derived = shape.kind == bench::LargeShape::DerivedItems;
  d->lote.Linha.clear();
  d->linhasX.clear();
  d->derivados.Linhas.Linha.clear();
  if (d->derived) {
    d->linhasX.reserve(std::size_t(shape.items));
    for (int i = 0; i < shape.items; ++i) {
      ns__LinhaX& l = d->linhasX.emplace_back();
      l.Nome = bench::itemName(shape, i);
      l.Codigo = bench::lineCode(i);
      l.Valor = bench::lineValue(i);
      l.Extra = bench::lineExtra(i);
    }
    for (ns__LinhaX& l : d->linhasX) d->derivados.Linhas.Linha.push_back(&l);
  } else {
    d->lote.Linha.reserve(std::size_t(shape.items));
    for (int i = 0; i < shape.items; ++i) {
      ns__Linha& l = d->lote.Linha.emplace_back();
      l.Nome = bench::itemName(shape, i);
      l.Codigo = bench::lineCode(i);
      l.Valor = bench::lineValue(i);
    }
  }
  d->items = std::size_t(shape.items);
  d->texto1 = bench::shapeText(shape, 1);
  d->texto2 = bench::shapeText(shape, 2);
  d->lote.Texto1 = shape.texts ? &d->texto1 : nullptr;
  d->lote.Texto2 = shape.texts ? &d->texto2 : nullptr;
}

std::string GsoapPeer::writeLarge() {
  std::ostringstream os;
  d->s->os = &os;
  if (d->derived) soap_write_ns__Derivados(d->s, &d->derivados);
  else soap_write_ns__Lote(d->s, &d->lote);
  d->s->os = nullptr;
  return os.str();
}

bool GsoapPeer::readLarge(const std::string& xml) {
  std::istringstream is(xml);
  d->s->is = &is;
  bool ok;
  if (d->derived) {
    ns__Derivados back{};
    ok = soap_read_ns__Derivados(d->s, &back) == SOAP_OK && back.Linhas.Linha.size() == d->items;
  } else {
    ns__Lote back{};
    ok = soap_read_ns__Lote(d->s, &back) == SOAP_OK && back.Linha.size() == d->items &&
         (back.Texto1 != nullptr) == (d->lote.Texto1 != nullptr);
  }
  d->s->is = nullptr;
  soap_destroy(d->s);
  soap_end(d->s);
  return ok;
}
