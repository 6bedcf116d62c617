// WSCargas at load and on the wire:
// - the unit's registration (1,056 calls) against a whole load and unload of
//   the plug-in, which runs it among every other unit's start-up;
// - writing the AdicionarCarga request with a full CargaIntegracao and reading
//   the record back; writing and reading a 50-item page answer of
//   BuscarCargasPendentesIntegracao.
// Objects per second count the data-contract objects of one value; peak_bytes
// is the most heap one operation holds at once (HeapCount.cpp counts it).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <dlfcn.h>
#include <vector>

#include "bench/transport/HeapCount.h"
#include "tests/support/AllContract.h"
#include "tests/support/ContractFill.h"
#include "plugin/Exports.h"
#include "services/transport/ICargas.h"
#include "services/transport/WSCargas.h"
#include "soap/Serializer.h"

namespace {

namespace zoz = transport::ZOZ::WebService;
namespace wsc = transport::Dominio::ObjetosDeValor::WebService::Carga;

template <class F> double peakOf(F&& f) { return double(heapcount::peakOf(f)); }

int objectsIn(const soap::TRemotable& o);
int objectsInSlot(const soap::TypeInfo* t, const void* slot) {
  if (t->kind == soap::Kind::Complex) {
    const void* p = t->slotGet(slot);
    return p ? objectsIn(*static_cast<const soap::TRemotable*>(p)) : 0;
  }
  if (t->kind != soap::Kind::Array || t->item->kind != soap::Kind::Complex) return 0;
  int n = 0;
  for (std::size_t i = 0; i < t->arraySize(slot); ++i) n += objectsInSlot(t->item, t->arrayAt(const_cast<void*>(slot), i));
  return n;
}
int objectsIn(const soap::TRemotable& o) {
  int n = 1;
  for (const soap::TypeInfo* t = &o.soapTypeInfo(); t && t->base; t = t->base) {
    if (!t->fields || !t->memberCount) continue;
    std::vector<soap::FieldRef> refs(t->memberCount);
    t->fields(const_cast<soap::TRemotable*>(&o), refs.data());
    for (int i = 0; i < t->memberCount; ++i) n += objectsInSlot(t->members[i].type, refs[i].value);
  }
  return n;
}

struct Loaded {
  Loaded() { transport::WSCargasInitialization(); }
  ~Loaded() { transport::WSCargasFinalization(); }
};

void BM_WSCargasRegistration(benchmark::State& state) {
  for (auto _ : state) {
    transport::WSCargasInitialization();
    state.PauseTiming();
    transport::WSCargasFinalization();
    state.ResumeTiming();
  }
  state.counters["calls/s"] = benchmark::Counter(1056.0 * state.iterations(), benchmark::Counter::kIsRate);
}

void BM_PluginLoadAndUnload(benchmark::State& state) {
  for (auto _ : state) {
    void* plugin = dlopen(PLUGIN_PATH, RTLD_NOW | RTLD_LOCAL);
    if (!plugin) {
      state.SkipWithError(dlerror());
      break;
    }
    if (auto libExit = reinterpret_cast<LibExitFn>(dlsym(plugin, "LibExit"))) libExit();
    dlclose(plugin);
  }
}

std::unique_ptr<wsc::CargaIntegracao2> fullCarga() {
  auto c = std::make_unique<wsc::CargaIntegracao2>();
  icargas_test::fill(*c, 2);
  return c;
}

void BM_WriteAdicionarCarga(benchmark::State& state) {
  Loaded unit;
  const auto carga = fullCarga();
  const int objects = objectsIn(*carga);
  std::size_t bytes = 0;
  for (auto _ : state) {
    const soap::Request r = soap::writeRequest(transport::ICargas, "AdicionarCarga", {soap::arg(*carga)});
    bytes = r.body.size();
    benchmark::DoNotOptimize(r.body.data());
  }
  state.counters["objects/s"] = benchmark::Counter(double(objects) * state.iterations(), benchmark::Counter::kIsRate);
  state.counters["bytes"] = double(bytes);
  state.counters["peak_bytes"] = peakOf([&] { soap::writeRequest(transport::ICargas, "AdicionarCarga", {soap::arg(*carga)}); });
}

void BM_ReadCargaIntegracao(benchmark::State& state) {
  Loaded unit;
  const auto carga = fullCarga();
  const int objects = objectsIn(*carga);
  const QByteArray xml = soap::writeObject(*carga);
  for (auto _ : state) benchmark::DoNotOptimize(soap::readObject<wsc::CargaIntegracao2>(xml));
  state.counters["objects/s"] = benchmark::Counter(double(objects) * state.iterations(), benchmark::Counter::kIsRate);
  state.counters["peak_bytes"] = peakOf([&] { soap::readObject<wsc::CargaIntegracao2>(xml); });
}

std::unique_ptr<zoz::RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2> pageAnswer() {
  auto env = std::make_unique<zoz::RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2>();
  auto page = std::make_unique<zoz::PaginacaoOfProtocolosVQbIXuKl2>();
  wsc::ArrayOfProtocolos2 itens;
  for (int i = 0; i < 50; ++i) {
    itens.emplace_back(new wsc::Protocolos4);
    itens.back()->set_protocoloIntegracaoCarga(100000 + i);
    itens.back()->set_protocoloIntegracaoPedido(200000 + i);
    itens.back()->set_RastreamentoPedido(QStringLiteral("https://rastreio.example/%1").arg(i));
  }
  page->set_Itens(std::move(itens));
  page->set_NumeroTotalDeRegistro(5000);
  env->set_Objeto(std::move(page));
  env->set_Status(true);
  env->set_Mensagem(QStringLiteral("ok"));
  return env;
}

QByteArray responseOf(const QByteArray& result) {
  const QByteArray r = result.mid(result.indexOf("?>") + 2);
  return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
         "<BuscarCargasPendentesIntegracaoResponse xmlns=\"http://tempuri.org/\">" + r +
         "</BuscarCargasPendentesIntegracaoResponse></s:Body></s:Envelope>";
}

void BM_WritePageAnswer(benchmark::State& state) {
  Loaded unit;
  const auto env = pageAnswer();
  for (auto _ : state) benchmark::DoNotOptimize(soap::writeObject(*env, "BuscarCargasPendentesIntegracaoResult"));
  state.counters["objects/s"] = benchmark::Counter(52.0 * state.iterations(), benchmark::Counter::kIsRate);
  state.counters["peak_bytes"] = peakOf([&] { soap::writeObject(*env, "BuscarCargasPendentesIntegracaoResult"); });
}

void BM_ReadPageAnswer(benchmark::State& state) {
  Loaded unit;
  const QByteArray xml = responseOf(soap::writeObject(*pageAnswer(), "BuscarCargasPendentesIntegracaoResult"));
  const auto read = [&] {
    return soap::readResult<zoz::RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2*>(
        transport::ICargas, "BuscarCargasPendentesIntegracao", xml);
  };
  if (!read() || read()->Objeto()->Itens().size() != 50) state.SkipWithError("page not read back");
  for (auto _ : state) benchmark::DoNotOptimize(read());
  state.counters["objects/s"] = benchmark::Counter(52.0 * state.iterations(), benchmark::Counter::kIsRate);
  state.counters["peak_bytes"] = peakOf(read);
}

BENCHMARK(BM_WSCargasRegistration)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PluginLoadAndUnload)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_WriteAdicionarCarga)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadCargaIntegracao)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WritePageAnswer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadPageAnswer)->Unit(benchmark::kMicrosecond);

// Mean time of `f` over `n` runs, in microseconds.
template <class F> double meanMicros(int n, F&& f) {
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < n; ++i) f();
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count() / n;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  // The share of the plug-in's load that this unit's registration takes.
  const double reg = meanMicros(50, [] {
    transport::WSCargasInitialization();
    transport::WSCargasFinalization();
  });
  const double load = meanMicros(10, [] {
    void* p = dlopen(PLUGIN_PATH, RTLD_NOW | RTLD_LOCAL);
    if (!p) return;
    if (auto libExit = reinterpret_cast<LibExitFn>(dlsym(p, "LibExit"))) libExit();
    dlclose(p);
  });
  std::printf("WSCargas registration and removal: %.0f us; plug-in load and unload: %.0f us; share %.1f%%\n", reg,
              load, 100.0 * reg / load);
  benchmark::Shutdown();
  return 0;
}
