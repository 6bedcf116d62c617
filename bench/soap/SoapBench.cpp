// Writing and reading a 50-member record: our serialiser against a raw
// QXmlStreamWriter and against gSOAP on an equivalent struct, in the same run,
// followed by the ratio lines of our times to gSOAP's. Registry lookups by
// namespace and XML name. Reading a document member of 400,000 elements under
// a root of 250 unused namespace declarations, against the same without them
// (its ratio line, goal at most 3).
#include <benchmark/benchmark.h>

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cstdio>
#include <map>
#include <string>

#include "bench/soap/BenchSamples.h"
#include "bench/soap/GsoapPeer.h"
#include "soap/RegistrationLog.h"
#include "soap/RemClassRegistry.h"
#include "soap/Serializer.h"

namespace {

constexpr char kNs[] = "urn:bench";

#include "bench/soap/Registro.inc"
SOAP_CLASS(Registro, soap::TRemotable, Registro_MEMBERS)
SOAP_CLASS_IMPL(Registro, Registro_MEMBERS, kNs, "Registro")

#define Pacote_MEMBERS(M) M(Documento, soap::XmlDocument, 1)
SOAP_CLASS(Pacote, soap::TRemotable, Pacote_MEMBERS)
SOAP_CLASS_IMPL(Pacote, Pacote_MEMBERS, kNs, "Pacote")

template <class T> soap::Storage<T> sample(int i);
template <> QString sample<QString>(int i) { return QString::fromStdString(bench::sampleText(i)); }
template <> int32_t sample<int32_t>(int i) { return bench::sampleInt(i); }
template <> bool sample<bool>(int i) { return bench::sampleBool(i); }
template <> double sample<double>(int i) { return bench::sampleDouble(i); }
template <> int64_t sample<int64_t>(int i) { return bench::sampleLong(i); }
template <> std::unique_ptr<soap::TXSDateTime> sample<soap::TXSDateTime*>(int i) {
  return std::make_unique<soap::TXSDateTime>(
      soap::TXSDateTime::fromDateTime(QDateTime::fromSecsSinceEpoch(bench::sampleTime(i), Qt::UTC)));
}

std::unique_ptr<Registro> makeRecord() {
  auto r = std::make_unique<Registro>();
  int i = 0;
#define FILL(name, T, o) r->set_##name(sample<T>(i++));
  Registro_MEMBERS(FILL)
#undef FILL
  return r;
}

struct Fixture {
  Fixture() {
    soap::UnitScope scope("Bench");
    soap::registerClass(Registro::soapType);
    record = makeRecord();
    xml = soap::writeObject(*record);
  }
  std::unique_ptr<Registro> record;
  QByteArray xml;
};
Fixture& fixture() {
  static Fixture f;
  return f;
}

void BM_WriteOurs(benchmark::State& state) {
  const Registro& r = *fixture().record;
  for (auto _ : state) benchmark::DoNotOptimize(soap::writeObject(r));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WriteOurs);

QString text(const QString& s) { return s; }
QString text(int32_t v) { return QString::number(v); }
QString text(int64_t v) { return QString::number(v); }
QString text(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }
QString text(double v) { return QString::number(v, 'g', QLocale::FloatingPointShortest); }
QString text(soap::TXSDateTime* v) { return v->toXSText(); }

void BM_WriteRawQt(benchmark::State& state) {
  const Registro& r = *fixture().record;
  const QString ns = QString::fromLatin1(kNs);
  for (auto _ : state) {
    QByteArray out;
    QXmlStreamWriter x(&out);
    x.writeStartDocument();
    x.writeStartElement(ns, QStringLiteral("Registro"));
#define RAW(name, T, o) x.writeTextElement(ns, QStringLiteral(#name), text(r.name()));
    Registro_MEMBERS(RAW)
#undef RAW
    x.writeEndElement();
    x.writeEndDocument();
    benchmark::DoNotOptimize(out);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WriteRawQt);

void BM_WriteGsoap(benchmark::State& state) {
  GsoapPeer peer;
  for (auto _ : state) benchmark::DoNotOptimize(peer.write());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WriteGsoap);

void BM_ReadOurs(benchmark::State& state) {
  const QByteArray& xml = fixture().xml;
  for (auto _ : state) benchmark::DoNotOptimize(soap::readObject<Registro>(xml));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadOurs);

void BM_ReadRawQt(benchmark::State& state) {
  const QByteArray& xml = fixture().xml;
  for (auto _ : state) {
    QXmlStreamReader r(xml);
    int n = 0;
    while (!r.atEnd())
      if (r.readNext() == QXmlStreamReader::StartElement && r.name() != u"Registro") {
        benchmark::DoNotOptimize(r.readElementText());
        ++n;
      }
    benchmark::DoNotOptimize(n);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadRawQt);

void BM_ReadGsoap(benchmark::State& state) {
  GsoapPeer peer;
  const std::string xml = peer.write();
  for (auto _ : state)
    if (!peer.read(xml)) state.SkipWithError("gSOAP read failed");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadGsoap);

void BM_LookupByNamespaceAndName(benchmark::State& state) {
  fixture();
  auto& reg = soap::RemClassRegistry::Instance();
  const std::string ns = kNs, name = "Registro";
  for (auto _ : state) benchmark::DoNotOptimize(reg.findType(ns, name));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LookupByNamespaceAndName);

// 1.6 MB of small elements in a document member, the root declaring
// `declarations` namespaces that nothing uses.
QByteArray documentMessage(int declarations) {
  QByteArray x = QByteArray("<Pacote xmlns=\"") + kNs + "\" xmlns:p=\"urn:p\"";
  for (int i = 0; i < declarations; ++i) x += " xmlns:n" + QByteArray::number(i) + "=\"urn:n" + QByteArray::number(i) + "\"";
  x += "><Documento><p:d>";
  for (int i = 0; i < 400000; ++i) x += "<a/>";
  x += "</p:d></Documento></Pacote>";
  return x;
}

void BM_ReadDocument(benchmark::State& state) {
  const QByteArray xml = documentMessage(int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(soap::readObject<Pacote>(xml));
}
BENCHMARK(BM_ReadDocument)->Arg(0)->Arg(250)->Unit(benchmark::kMillisecond);

// Keeps each run's time per iteration so the ratios to gSOAP can be printed
// after the table.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration && !r.error_occurred) times[r.benchmark_name()] = r.GetAdjustedCPUTime();
    ConsoleReporter::ReportRuns(runs);
  }
  void ratio(const char* what, const std::string& ours, const std::string& theirs, double goal,
             const char* of = " ours/gSOAP") {
    const auto a = times.find(ours), b = times.find(theirs);
    if (a == times.end() || b == times.end() || b->second <= 0) return;
    std::printf("ratio %s%s: %.2f (goal <= %.2f)\n", what, of, a->second / b->second, goal);
  }
  std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.ratio("write", "BM_WriteOurs", "BM_WriteGsoap", 0.5);
  reporter.ratio("read", "BM_ReadOurs", "BM_ReadGsoap", 0.35);
  reporter.ratio("document read with 250 declarations / without", "BM_ReadDocument/250", "BM_ReadDocument/0", 3, "");
  benchmark::Shutdown();
  return 0;
}
