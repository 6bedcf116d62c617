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
  std::vector<nx__LinhaZ> linhasZ;  // the same, in another namespace
  ns__Curtos curtos{};
  cte__ModalAereo modal{};
  cte__ArrayOfModalAereoManuseio manuseios{};
  std::vector<std::string> manuseioTexts;
  int kind = 0;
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
  using K = bench::LargeShape;
  d->kind = shape.kind;
  d->lote.Linha.clear();
  d->linhasX.clear();
  d->linhasZ.clear();
  d->derivados.Linhas.Linha.clear();
  d->curtos.Curto.clear();
  d->manuseios.ModalAereoManuseio.clear();
  d->texto1 = bench::shapeText(shape, 1);
  d->texto2 = bench::shapeText(shape, 2);
  auto fill = [&](ns__Linha& l, int i) {
    l.Nome = bench::itemName(shape, i);
    l.Codigo = bench::lineCode(i);
    l.Valor = bench::lineValue(i);
  };
  if (shape.kind == K::DerivedItems) {
    d->linhasX.reserve(std::size_t(shape.items));
    for (int i = 0; i < shape.items; ++i) {
      ns__LinhaX& l = d->linhasX.emplace_back();
      fill(l, i);
      l.Extra = bench::lineExtra(i);
    }
    for (ns__LinhaX& l : d->linhasX) d->derivados.Linhas.Linha.push_back(&l);
  } else if (shape.kind == K::ForeignDerivedItems) {
    d->linhasZ.reserve(std::size_t(shape.items));
    for (int i = 0; i < shape.items; ++i) {
      nx__LinhaZ& l = d->linhasZ.emplace_back();
      fill(l, i);
      l.nx__Extra = bench::lineExtra(i);
    }
    for (nx__LinhaZ& l : d->linhasZ) d->derivados.Linhas.Linha.push_back(&l);
  } else if (shape.kind == K::ShortItems) {
    d->curtos.Curto.reserve(std::size_t(shape.items));
    for (int i = 0; i < shape.items; ++i) {
      ns__Curto& c = d->curtos.Curto.emplace_back();
      c.Nome = bench::shortName(i);
      c.Codigo = bench::lineCode(i);
    }
  } else if (shape.kind == K::AirModal) {
    d->manuseioTexts.clear();
    for (int i = 0; i < 16; ++i) d->manuseioTexts.push_back(bench::manuseio(i));
    d->manuseios.ModalAereoManuseio.reserve(std::size_t(shape.items));
    for (int i = 0; i < shape.items; ++i)
      d->manuseios.ModalAereoManuseio.emplace_back().InformacaoManuseio = &d->manuseioTexts[std::size_t(i % 16)];
    d->modal.Manuseios = &d->manuseios;
    d->modal.ClasseTarifa = shape.texts ? &d->texto1 : nullptr;
    d->modal.Dimensao = shape.texts ? &d->texto2 : nullptr;
  } else {
    d->lote.Linha.reserve(std::size_t(shape.items));
    for (int i = 0; i < shape.items; ++i) fill(d->lote.Linha.emplace_back(), i);
  }
  d->items = std::size_t(shape.items);
  d->lote.Texto1 = shape.texts ? &d->texto1 : nullptr;
  d->lote.Texto2 = shape.texts ? &d->texto2 : nullptr;
}

std::string GsoapPeer::writeLarge() {
  using K = bench::LargeShape;
  std::ostringstream os;
  d->s->os = &os;
  switch (d->kind) {
    case K::DerivedItems:
    case K::ForeignDerivedItems: soap_write_ns__Derivados(d->s, &d->derivados); break;
    case K::ShortItems: soap_write_ns__Curtos(d->s, &d->curtos); break;
    case K::AirModal: soap_write_cte__ModalAereo(d->s, &d->modal); break;
    default: soap_write_ns__Lote(d->s, &d->lote); break;
  }
  d->s->os = nullptr;
  return os.str();
}

bool GsoapPeer::readLarge(const std::string& xml) {
  using K = bench::LargeShape;
  std::istringstream is(xml);
  d->s->is = &is;
  bool ok;
  switch (d->kind) {
    case K::DerivedItems:
    case K::ForeignDerivedItems: {
      ns__Derivados back{};
      ok = soap_read_ns__Derivados(d->s, &back) == SOAP_OK && back.Linhas.Linha.size() == d->items;
      break;
    }
    case K::ShortItems: {
      ns__Curtos back{};
      ok = soap_read_ns__Curtos(d->s, &back) == SOAP_OK && back.Curto.size() == d->items;
      break;
    }
    case K::AirModal: {
      cte__ModalAereo back{};
      ok = soap_read_cte__ModalAereo(d->s, &back) == SOAP_OK && back.Manuseios &&
           back.Manuseios->ModalAereoManuseio.size() == d->items;
      break;
    }
    default: {
      ns__Lote back{};
      ok = soap_read_ns__Lote(d->s, &back) == SOAP_OK && back.Linha.size() == d->items &&
           (back.Texto1 != nullptr) == (d->lote.Texto1 != nullptr);
    }
  }
  d->s->is = nullptr;
  soap_destroy(d->s);
  soap_end(d->s);
  return ok;
}
