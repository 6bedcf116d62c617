// Writing and reading a fully set CargaIntegracao (269 members, nested records
// one level deep with every member set, two items per array) beside the
// serialiser benchmark's 50-member record: objects per second, document size
// and the peak heap of C++ objects during one operation.
#include <benchmark/benchmark.h>

#include <QDate>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "bench/transport/HeapCount.h"
#include "services/transport/contract/WebServiceCarga.h"
#include "soap/Serializer.h"

namespace {

constexpr char kNs[] = "urn:bench";
#include "bench/soap/Registro.inc"
SOAP_CLASS(Registro, soap::TRemotable, Registro_MEMBERS)
SOAP_CLASS_IMPL(Registro, Registro_MEMBERS, kNs, "Registro")

// Sets every member through the type information; returns the objects made.
std::size_t fill(soap::TRemotable& o, int depth);

std::size_t fillSlot(const soap::TypeInfo& t, void* v, int depth, int n) {
  switch (t.kind) {
    case soap::Kind::Complex: {
      soap::TRemotable* child = t.create();
      t.slotSet(v, child);
      return 1 + fill(*child, depth - 1);
    }
    case soap::Kind::Decimal: {
      auto* d = static_cast<soap::TXSDecimal*>(t.createValue());
      *d = soap::TXSDecimal(QStringLiteral("%1.75").arg(n));
      t.slotSet(v, d);
      return 1;
    }
    case soap::Kind::DateTime: {
      auto* d = static_cast<soap::TXSDateTime*>(t.createValue());
      *d = soap::TXSDateTime(QDate(2026, 12, 1 + n % 28), QTime(8, n % 60), 0);
      t.slotSet(v, d);
      return 1;
    }
    case soap::Kind::String: *static_cast<QString*>(v) = QStringLiteral("texto número %1 <com> escape").arg(n); break;
    case soap::Kind::Int: *static_cast<std::int32_t*>(v) = 1000 * n + 7; break;
    case soap::Kind::Long: *static_cast<std::int64_t*>(v) = 9000000000LL * n; break;
    case soap::Kind::Boolean: *static_cast<bool*>(v) = n % 2; break;
    case soap::Kind::Double: *static_cast<double*>(v) = n * 3.25 + 0.1; break;
    case soap::Kind::AnyType: *static_cast<QVariant*>(v) = QVariant(n); break;
    case soap::Kind::Enumeration: *static_cast<int*>(v) = n % t.valueCount; break;
    default: break;
  }
  return 0;
}

std::size_t fill(soap::TRemotable& o, int depth) {
  std::size_t made = 0;
  const soap::TypeInfo& t = o.soapTypeInfo();
  std::vector<soap::FieldRef> refs(t.memberCount);
  t.fields(&o, refs.data());
  for (int i = 0; i < t.memberCount; ++i) {
    const soap::MemberInfo& m = t.members[i];
    const bool nested = m.kind == soap::Kind::Complex ||
                        (m.kind == soap::Kind::Array && m.type->item->kind == soap::Kind::Complex);
    if (nested && depth <= 0) continue;
    if (m.kind == soap::Kind::Array) {
      for (int k = 0; k < 2; ++k) made += fillSlot(*m.type->item, m.type->arrayAppend(refs[i].value), depth, i + k);
    } else {
      made += fillSlot(*m.type, refs[i].value, depth, i);
    }
    if (refs[i].flag) *refs[i].flag = true;
  }
  return made;
}

struct Sample {
  std::unique_ptr<soap::TRemotable> record;
  std::size_t objects;  // the record and what it owns
  QByteArray xml;
};

template <class T> Sample& sample() {
  static Sample s = [] {
    Sample r;
    r.record = std::make_unique<T>();
    r.objects = 1 + fill(*r.record, 1);
    r.xml = soap::writeObject(*r.record);
    return r;
  }();
  return s;
}

void report(benchmark::State& state, const Sample& s, std::size_t peak) {
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(std::int64_t(state.iterations()) * s.xml.size());
  state.counters["objects/s"] = benchmark::Counter(double(s.objects * state.iterations()), benchmark::Counter::kIsRate);
  state.counters["objects"] = double(s.objects);
  state.counters["xml_kB"] = s.xml.size() / 1024.0;
  state.counters["peak_new_kB"] = peak / 1024.0;
}

template <class T> void BM_Write(benchmark::State& state) {
  const Sample& s = sample<T>();
  std::size_t peak = 0;
  for (auto _ : state)
    peak = std::max(peak, heapcount::peakOf([&] { benchmark::DoNotOptimize(soap::writeObject(*s.record)); }));
  report(state, s, peak);
}

template <class T> void BM_Read(benchmark::State& state) {
  const Sample& s = sample<T>();
  std::size_t peak = 0;
  for (auto _ : state) {
    std::unique_ptr<T> back;
    peak = std::max(peak, heapcount::peakOf([&] { back = soap::readObject<T>(s.xml); }));
    benchmark::DoNotOptimize(back);
  }
  report(state, s, peak);
}

using CargaIntegracao = transport::Dominio::ObjetosDeValor::WebService::Carga::CargaIntegracao2;
BENCHMARK(BM_Write<Registro>)->Name("Write/Registro50");
BENCHMARK(BM_Write<CargaIntegracao>)->Name("Write/CargaIntegracao");
BENCHMARK(BM_Read<Registro>)->Name("Read/Registro50");
BENCHMARK(BM_Read<CargaIntegracao>)->Name("Read/CargaIntegracao");

}  // namespace

BENCHMARK_MAIN();
