// The counting operator new and delete, type lists, member lookup, value filling
// and the XML comparison of the record tests.

#include "tests/transport_records/RecordSupport.h"

#include <QXmlStreamReader>
#include <cstdint>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

#include "services/transport/contract/CargaAgrupamento.h"
#include "services/transport/contract/CargaMontagemCarga.h"
#include "services/transport/contract/CargaResumo.h"
#include "services/transport/contract/CarregamentoEncaixeRetira.h"
#include "services/transport/contract/DominioObjetosDeValor.h"
#include "services/transport/contract/EmbarcadorCTe.h"
#include "services/transport/contract/EmbarcadorCarga.h"
#include "services/transport/contract/EmbarcadorConfiguracaoContabil.h"
#include "services/transport/contract/EmbarcadorDocumentos.h"
#include "services/transport/contract/EmbarcadorFilial.h"
#include "services/transport/contract/EmbarcadorFinanceiro.h"
#include "services/transport/contract/EmbarcadorFrete.h"
#include "services/transport/contract/EmbarcadorFrota.h"
#include "services/transport/contract/EmbarcadorICMS.h"
#include "services/transport/contract/EmbarcadorISS.h"
#include "services/transport/contract/EmbarcadorLocalidade.h"
#include "services/transport/contract/EmbarcadorLogistica.h"
#include "services/transport/contract/EmbarcadorNFe.h"
#include "services/transport/contract/EmbarcadorPedido.h"
#include "services/transport/contract/EmbarcadorPessoas.h"
#include "services/transport/contract/EmbarcadorProdutos.h"
#include "services/transport/contract/EmbarcadorUsuarios.h"
#include "services/transport/contract/ObjetosDeValorCTe.h"
#include "services/transport/contract/ObjetosDeValorWebService.h"
#include "services/transport/contract/RestUnilever.h"
#include "services/transport/contract/WebServiceCTe.h"
#include "services/transport/contract/WebServiceCarga.h"
#include "services/transport/contract/WebServiceCargaCancelamento.h"
#include "services/transport/contract/WebServiceGestaoPatio.h"
#include "services/transport/contract/WebServicePedido.h"
#include "services/transport/contract/WebServiceRest.h"
#include "soap/Declare.h"
#include "soap/Namespaces.h"

namespace {
// Blocks handed out by the operator new below and not yet deleted; atomic so that allocations from
// any thread keep it exact.
std::atomic<std::size_t> live{0};
}

// A zero-byte request still takes one byte, so every call returns a distinct non-null pointer. A
// failed malloc throws before the counter moves.
void* operator new(std::size_t n) {
  void* p = std::malloc(n ? n : 1);
  if (!p) throw std::bad_alloc();
  ++live;
  return p;
}
// A null pointer returns before the decrement, so deleting nullptr cannot unbalance the count.
void operator delete(void* p) noexcept {
  if (!p) return;
  --live;
  std::free(p);
}
// Sized deletes lower the same counter; the size is ignored.
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

namespace records {

namespace D = transport::Dominio::ObjetosDeValor;

// One non-owning span per namespace, in the order written here. Any walk over this list skips a
// namespace that is missing from it.
std::vector<TypeList> allNamespaces() {
  return {D::soapTypes(),
          D::CTe::soapTypes(),
          D::Embarcador::Carga::soapTypes(),
          D::Embarcador::Carga::MontagemCarga::soapTypes(),
          D::Embarcador::CTe::soapTypes(),
          D::Embarcador::ConfiguracaoContabil::soapTypes(),
          D::Embarcador::Documentos::soapTypes(),
          D::Embarcador::Filial::soapTypes(),
          D::Embarcador::Financeiro::soapTypes(),
          D::Embarcador::Frete::soapTypes(),
          D::Embarcador::Frota::soapTypes(),
          D::Embarcador::ICMS::soapTypes(),
          D::Embarcador::ISS::soapTypes(),
          D::Embarcador::Localidade::soapTypes(),
          D::Embarcador::Logistica::soapTypes(),
          D::Embarcador::NFe::soapTypes(),
          D::Embarcador::Pedido::soapTypes(),
          D::Embarcador::Pessoas::soapTypes(),
          D::Embarcador::Produtos::soapTypes(),
          D::Embarcador::Usuarios::soapTypes(),
          D::WebService::soapTypes(),
          D::WebService::Carga::soapTypes(),
          D::WebService::Carga::Agrupamento::soapTypes(),
          D::WebService::Carga::Resumo::soapTypes(),
          D::WebService::CargaCancelamento::soapTypes(),
          D::WebService::Carregamento::EncaixeRetira::soapTypes(),
          D::WebService::CTe::soapTypes(),
          D::WebService::GestaoPatio::soapTypes(),
          D::WebService::Pedido::soapTypes(),
          D::WebService::Rest::soapTypes(),
          D::WebService::Rest::Unilever::soapTypes()};
}

// Only the immediate base is compared, so a class deriving from another contract class is left
// out.
std::vector<const soap::TypeInfo*> memberClasses(TypeList types) {
  std::vector<const soap::TypeInfo*> out;
  for (const soap::TypeInfo* t : types)
    if (t->typeKind == soap::TypeKind::Class && t->base == &soap::TRemotable::soapType) out.push_back(t);
  return out;
}

std::vector<const soap::TypeInfo*> arrayTypes(TypeList types) {
  std::vector<const soap::TypeInfo*> out;
  for (const soap::TypeInfo* t : types)
    if (t->typeKind == soap::TypeKind::Array) out.push_back(t);
  return out;
}

// Exact, case-sensitive scan of t's own members, not those of its bases. Returns nullptr when the
// name is absent or when memberCount is 0.
const soap::MemberInfo* findMember(const soap::TypeInfo& t, const char* name) {
  for (int i = 0; i < t.memberCount; ++i)
    if (std::strcmp(t.members[i].name, name) == 0) return &t.members[i];
  return nullptr;
}

// rfind at position 0 is a starts-with test. The base prefix is cut off, a namespace equal to the
// base gives an empty string, and any other namespace comes back whole. t.ns must not be null.
std::string pathOf(const soap::TypeInfo& t) {
  const std::string ns = t.ns;
  const std::string base = soap::ns::DataContractBase;
  return ns.rfind(base, 0) == 0 ? ns.substr(base.size()) : ns;
}

// Prefixes are resolved, and QXmlStreamReader keeps xmlns declarations out of attributes(), so
// only element names, attributes and text count. <p:A xmlns:p='u'><p:B>x</p:B></p:A> gives {u}A,
// then {u}B indented two spaces, then "x" indented four.
QString canonicalXml(const QByteArray& xml) {
  QXmlStreamReader r(xml);
  QString out;
  int depth = 0;
  while (!r.atEnd()) {
    r.readNext();
    if (r.isStartElement()) {
      out += QString(depth * 2, ' ') + '{' + r.namespaceUri().toString() + '}' + r.name().toString();
      for (const auto& a : r.attributes())
        out += " @{" + a.namespaceUri().toString() + '}' + a.name().toString() + '=' + a.value().toString();
      out += '\n';
      ++depth;
    } else if (r.isEndElement()) {
      // End tags print nothing, so <a></a> and <a/> compare equal.
      --depth;
    } else if (r.isCharacters() && !r.isWhitespace()) {
      // Whitespace-only text is dropped, so fixture layout does not matter; other text arrives
      // already unescaped.
      out += QString(depth * 2, ' ') + '"' + r.text().toString() + "\"\n";
    }
  }
  // The reader stops at its first error; callers look for this ERROR marker.
  if (r.hasError()) out += "ERROR " + r.errorString();
  return out;
}

namespace {

std::size_t fillValue(const soap::TypeInfo& t, void* slot, int depth, int n);

// A value of a non-owned kind into `v`.
void simpleValue(const soap::TypeInfo& t, void* v, int n) {
  // n is the member's ordinal. For n = 3: Int 1003, Short 3, Boolean true, Double 3.25, Float 3.5.
  // Short and UnsignedByte truncate, so n = 300 stores 44 as a byte. Enumeration needs valueCount
  // above 0, and unlisted kinds are left untouched.
  switch (t.kind) {
    case soap::Kind::String: *static_cast<QString*>(v) = QStringLiteral("texto %1 ção").arg(n); break;
    case soap::Kind::Int: *static_cast<std::int32_t*>(v) = 1000 + n; break;
    case soap::Kind::Short: *static_cast<std::int16_t*>(v) = std::int16_t(n); break;
    case soap::Kind::UnsignedByte: *static_cast<std::uint8_t*>(v) = std::uint8_t(n); break;
    case soap::Kind::Long: *static_cast<std::int64_t*>(v) = 9000000000LL + n; break;
    case soap::Kind::Boolean: *static_cast<bool*>(v) = n % 2; break;
    case soap::Kind::Double: *static_cast<double*>(v) = n + 0.25; break;
    case soap::Kind::Float: *static_cast<float*>(v) = float(n) + 0.5f; break;
    case soap::Kind::AnyType: *static_cast<QVariant*>(v) = QVariant(QStringLiteral("v%1").arg(n)); break;
    case soap::Kind::Enumeration: *static_cast<int*>(v) = n % t.valueCount; break;
    default: break;
  }
}

// Fills an owned or value slot of type t; returns owned objects created.
std::size_t fillValue(const soap::TypeInfo& t, void* slot, int depth, int n) {
  // Complex, Decimal and DateTime slots get a new object through slotSet and count 1. A record
  // also adds what its own fill creates one level shallower. Other kinds are set in place and
  // count 0.
  switch (t.kind) {
    case soap::Kind::Complex: {
      soap::TRemotable* o = t.create();
      t.slotSet(slot, o);
      return 1 + fill(*o, depth - 1);
    }
    case soap::Kind::Decimal: {
      auto* d = static_cast<soap::TXSDecimal*>(t.createValue());
      *d = soap::TXSDecimal(QStringLiteral("%1.25").arg(n));
      t.slotSet(slot, d);
      return 1;
    }
    // The day is 1 + n % 28, which is valid in any month; n = 30 gives day 3 at 10:30.
    case soap::Kind::DateTime: {
      auto* d = static_cast<soap::TXSDateTime*>(t.createValue());
      *d = soap::TXSDateTime(QDate(2026, 12, 1 + n % 28), QTime(10, n % 60));
      t.slotSet(slot, d);
      return 1;
    }
    default: simpleValue(t, slot, n); return 0;
  }
}

}  // namespace

// Walks from the object's own type up through each base, so inherited members are set too. n runs
// on across levels, giving every member its own ordinal. With depth 1, nested records are created
// but their own record members are skipped.
std::size_t fill(soap::TRemotable& o, int depth) {
  std::size_t created = 0;
  int n = 0;
  for (const soap::TypeInfo* t = &o.soapTypeInfo(); t; t = t->base) {
    if (!t->memberCount) continue;
    std::vector<soap::FieldRef> refs(t->memberCount);
    t->fields(&o, refs.data());
    for (int i = 0; i < t->memberCount; ++i, ++n) {
      const soap::MemberInfo& m = t->members[i];
      // Skipping bypasses the flag, so the member stays unset; n still advances.
      if (m.kind == soap::Kind::Complex && depth <= 0) continue;
      if (m.kind == soap::Kind::Array) {
        const soap::TypeInfo& item = *m.type->item;
        // At depth 0 an array of records stays empty and unflagged.
        if (item.kind == soap::Kind::Complex && depth <= 0) continue;
        // Two items per array, with ordinals n and n + 1.
        for (int k = 0; k < 2; ++k) created += fillValue(item, m.type->arrayAppend(refs[i].value), depth, n + k);
      } else {
        created += fillValue(*m.type, refs[i].value, depth, n);
      }
      // Raised for every stored value, false and 0 included.
      if (refs[i].flag) *refs[i].flag = true;
    }
  }
  return created;
}

// Two readings taken around some code give the net number of blocks it left allocated through
// operator new.
std::size_t liveBlocks() { return live.load(); }

}  // namespace records
