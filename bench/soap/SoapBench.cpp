// Writing and reading a 50-member record and three large messages: our
// serialiser against gSOAP on equivalent structs (and the record against a raw
// QXmlStreamWriter / QXmlStreamReader), in the same run. Registry lookups by
// namespace and XML name. Reading a document member of 400,000 elements under
// a root of 250 unused namespace declarations, against the same without them.
// After the table, each ratio line compares the two sides in interleaved
// rounds of thread processor time (A B A B ..., both warmed alike): the
// median of the rounds' ratios, their spread and the goal.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <functional>
#include <vector>

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "bench/soap/BenchSamples.h"
#include "bench/soap/GsoapPeer.h"
#include "services/transport/contract/EmbarcadorCTe.h"
#include "services/transport/contract/EmbarcadorEnumeradores.h"
#include "soap/RegistrationLog.h"
#include "soap/RemClassRegistry.h"
#include "soap/Serializer.h"

namespace {

constexpr char kNs[] = "urn:bench";

#include "bench/soap/Registro.inc"
SOAP_CLASS(Registro, soap::TRemotable, Registro_MEMBERS)
SOAP_CLASS_IMPL(Registro, Registro_MEMBERS, kNs, "Registro")

#define Linha_MEMBERS(M) M(Nome, QString, 0) M(Codigo, int32_t, 0) M(Valor, double, 0)
SOAP_CLASS(Linha, soap::TRemotable, Linha_MEMBERS)
SOAP_CLASS_IMPL(Linha, Linha_MEMBERS, kNs, "Linha")
SOAP_ARRAY(ArrayOfLinha, Linha*)
SOAP_ARRAY_IMPL(ArrayOfLinha, kNs, "ArrayOfLinha", "Linha")

// The large messages: two optional texts and the items in the record itself.
#define Lote_MEMBERS(M) M(Texto1, QString, 1) M(Texto2, QString, 1) M(Linha, ArrayOfLinha, 2)
SOAP_CLASS(Lote, soap::TRemotable, Lote_MEMBERS)
SOAP_CLASS_IMPL(Lote, Lote_MEMBERS, kNs, "Lote")

// Items of a derived class in a wrapped list, each with its xsi:type.
#define LinhaX_MEMBERS(M) M(Extra, QString, 0)
SOAP_CLASS(LinhaX, Linha, LinhaX_MEMBERS)
SOAP_CLASS_IMPL(LinhaX, LinhaX_MEMBERS, kNs, "LinhaX")
#define Derivados_MEMBERS(M) M(Linhas, ArrayOfLinha, 0)
SOAP_CLASS(Derivados, soap::TRemotable, Derivados_MEMBERS)
SOAP_CLASS_IMPL(Derivados, Derivados_MEMBERS, kNs, "Derivados")

// Derived items whose class stands in another namespace than their base's.
constexpr char kOtherNs[] = "urn:bench:outro";
#define LinhaZ_MEMBERS(M) M(Extra, QString, 0)
SOAP_CLASS(LinhaZ, Linha, LinhaZ_MEMBERS)
SOAP_CLASS_IMPL(LinhaZ, LinhaZ_MEMBERS, kOtherNs, "LinhaZ")

// Items of a short name and a code, in the record itself.
#define Curto_MEMBERS(M) M(Nome, QString, 0) M(Codigo, int32_t, 0)
SOAP_CLASS(Curto, soap::TRemotable, Curto_MEMBERS)
SOAP_CLASS_IMPL(Curto, Curto_MEMBERS, kNs, "Curto")
SOAP_ARRAY(ArrayOfCurto, Curto*)
SOAP_ARRAY_IMPL(ArrayOfCurto, kNs, "ArrayOfCurto", "Curto")
#define Curtos_MEMBERS(M) M(Curto, ArrayOfCurto, 2)
SOAP_CLASS(Curtos, soap::TRemotable, Curtos_MEMBERS)
SOAP_CLASS_IMPL(Curtos, Curtos_MEMBERS, kNs, "Curtos")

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

ArrayOfLinha makeLinhas(const bench::LargeShape& shape) {
  ArrayOfLinha a;
  a.reserve(std::size_t(shape.items));
  for (int i = 0; i < shape.items; ++i) {
    std::unique_ptr<Linha> x;
    if (shape.kind == bench::LargeShape::DerivedItems) {
      auto d = std::make_unique<LinhaX>();
      d->set_Extra(QString::fromStdString(bench::lineExtra(i)));
      x = std::move(d);
    } else if (shape.kind == bench::LargeShape::ForeignDerivedItems) {
      auto d = std::make_unique<LinhaZ>();
      d->set_Extra(QString::fromStdString(bench::lineExtra(i)));
      x = std::move(d);
    } else {
      x = std::make_unique<Linha>();
    }
    x->set_Nome(QString::fromStdString(bench::itemName(shape, i)));
    x->set_Codigo(bench::lineCode(i));
    x->set_Valor(bench::lineValue(i));
    a.push_back(std::move(x));
  }
  return a;
}

namespace cte = transport::Dominio::ObjetosDeValor::Embarcador::CTe;

// A Lote; for derived items a Derivados, for short ones a Curtos, and the
// transport contract's ModalAereo.
std::unique_ptr<soap::TRemotable> makeLarge(const bench::LargeShape& shape) {
  using K = bench::LargeShape;
  if (shape.kind == K::DerivedItems || shape.kind == K::ForeignDerivedItems) {
    auto d = std::make_unique<Derivados>();
    d->set_Linhas(makeLinhas(shape));
    return d;
  }
  if (shape.kind == K::ShortItems) {
    auto c = std::make_unique<Curtos>();
    ArrayOfCurto a;
    a.reserve(std::size_t(shape.items));
    for (int i = 0; i < shape.items; ++i) {
      auto x = std::make_unique<Curto>();
      x->set_Nome(QString::fromStdString(bench::shortName(i)));
      x->set_Codigo(bench::lineCode(i));
      a.push_back(std::move(x));
    }
    c->set_Curto(std::move(a));
    return c;
  }
  if (shape.kind == K::AirModal) {
    using Im = transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::InformacaoManuseio;
    auto m = std::make_unique<cte::ModalAereo2>();
    cte::ArrayOfModalAereoManuseio a;
    a.reserve(std::size_t(shape.items));
    for (int i = 0; i < shape.items; ++i) {
      auto x = std::make_unique<cte::ModalAereoManuseio2>();
      x->set_InformacaoManuseio(Im(i % 16));
      a.push_back(std::move(x));
    }
    m->set_Manuseios(std::move(a));
    if (shape.texts) {
      m->set_ClasseTarifa(QString::fromStdString(bench::shapeText(shape, 1)));
      m->set_Dimensao(QString::fromStdString(bench::shapeText(shape, 2)));
    }
    return m;
  }
  auto l = std::make_unique<Lote>();
  if (shape.texts) {
    l->set_Texto1(QString::fromStdString(bench::shapeText(shape, 1)));
    l->set_Texto2(QString::fromStdString(bench::shapeText(shape, 2)));
  }
  l->set_Linha(makeLinhas(shape));
  return l;
}

struct Large {
  std::unique_ptr<soap::TRemotable> obj;
  QByteArray xml;        // ours
  GsoapPeer peer;        // its objects built once
  std::string gsoapXml;  // gSOAP's
  std::unique_ptr<soap::TRemotable> read(QByteArrayView x) const {
    return soap::readObject(x, obj->soapTypeInfo());
  }
};

// Two messages of one shape read alike: our writer writes the same bytes for both.
bool sameContent(const soap::TRemotable& a, const soap::TRemotable& b) {
  return &a.soapTypeInfo() == &b.soapTypeInfo() && soap::writeObject(a) == soap::writeObject(b);
}

struct Fixture {
  Fixture() {
    soap::UnitScope scope("Bench");
    soap::registerTypes({soap::type<Registro*>, soap::type<Linha*>, soap::type<ArrayOfLinha>, soap::type<Lote*>,
                         soap::type<LinhaX*>, soap::type<Derivados*>, soap::type<LinhaZ*>, soap::type<Curto*>,
                         soap::type<ArrayOfCurto>, soap::type<Curtos*>});
    record = makeRecord();
    xml = soap::writeObject(*record);
    for (const bench::LargeShape& shape : bench::kLargeShapes) {
      auto& l = large.emplace_back(std::make_unique<Large>());
      l->obj = makeLarge(shape);
      l->xml = soap::writeObject(*l->obj);
      l->peer.buildLarge(shape);
      l->gsoapXml = l->peer.writeLarge();
    }
  }
  // Both sides write the same texts: gSOAP's message, read by ours, holds
  // what our objects hold.
  bool check() const {
    bool ok = true;
    GsoapPeer peer;
    const std::string g = peer.write();
    const auto r = soap::readObject<Registro>(QByteArrayView(g.data(), qsizetype(g.size())));
#define SAME(name, T, o) ok = ok && r->name##_Specified() && same(r->name(), record->name());
    Registro_MEMBERS(SAME)
#undef SAME
    if (!ok) std::fprintf(stderr, "gSOAP's record reads otherwise than ours\n");
    for (std::size_t i = 0; i < large.size(); ++i) {
      const Large& l = *large[i];
      const auto back = l.read(QByteArrayView(l.gsoapXml.data(), qsizetype(l.gsoapXml.size())));
      if (!sameContent(*back, *l.obj) || !sameContent(*l.read(l.xml), *l.obj)) {
        std::fprintf(stderr, "gSOAP's message \"%s\" reads otherwise than ours\n", bench::kLargeShapes[i].name);
        ok = false;
      }
    }
    return ok;
  }
  template <class T> static bool same(const T& a, const T& b) { return a == b; }
  static bool same(soap::TXSDateTime* a, soap::TXSDateTime* b) { return a && b && *a == *b; }
  std::unique_ptr<Registro> record;
  QByteArray xml;
  std::vector<std::unique_ptr<Large>> large;
};
Fixture& fixture() {
  static Fixture f;
  return f;
}

constexpr int kShapes = int(std::size(bench::kLargeShapes));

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

void BM_WriteLargeOurs(benchmark::State& state) {
  const soap::TRemotable& l = *fixture().large[std::size_t(state.range(0))]->obj;
  for (auto _ : state) benchmark::DoNotOptimize(soap::writeObject(l));
}
BENCHMARK(BM_WriteLargeOurs)->DenseRange(0, kShapes - 1)->Unit(benchmark::kMillisecond);

void BM_WriteLargeGsoap(benchmark::State& state) {
  GsoapPeer& peer = fixture().large[std::size_t(state.range(0))]->peer;
  for (auto _ : state) benchmark::DoNotOptimize(peer.writeLarge());
}
BENCHMARK(BM_WriteLargeGsoap)->DenseRange(0, kShapes - 1)->Unit(benchmark::kMillisecond);

void BM_ReadLargeOurs(benchmark::State& state) {
  const Large& l = *fixture().large[std::size_t(state.range(0))];
  for (auto _ : state) benchmark::DoNotOptimize(l.read(l.xml));
}
BENCHMARK(BM_ReadLargeOurs)->DenseRange(0, kShapes - 1)->Unit(benchmark::kMillisecond);

void BM_ReadLargeGsoap(benchmark::State& state) {
  Large& l = *fixture().large[std::size_t(state.range(0))];
  for (auto _ : state)
    if (!l.peer.readLarge(l.gsoapXml)) state.SkipWithError("gSOAP read failed");
}
BENCHMARK(BM_ReadLargeGsoap)->DenseRange(0, kShapes - 1)->Unit(benchmark::kMillisecond);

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

double threadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Both sides warmed alike, then `rounds` rounds of A then B, each side
// repeating its operation for about 40 ms of this thread's processor time.
// Prints the median of the rounds' A/B ratios and their spread.
std::string onlyRatios;  // --ratios=TEXT: only the ratio lines whose name holds TEXT

void compare(const char* what, const std::function<void()>& a, const std::function<void()>& b, double goal,
             int rounds) {
  if (std::string(what).find(onlyRatios) == std::string::npos) return;
  auto timed = [](const std::function<void()>& f, int n) {
    const double t0 = threadCpuSeconds();
    for (int i = 0; i < n; ++i) f();
    return threadCpuSeconds() - t0;
  };
  auto repeats = [&](const std::function<void()>& f) {
    int n = 1;
    double t = timed(f, n);
    while (t < 0.04) {
      n = t <= 0 ? n * 10 : std::max(n + 1, int(n * 0.05 / t));
      t = timed(f, n);
    }
    return n;
  };
  const int na = repeats(a), nb = repeats(b);
  timed(a, na);
  timed(b, nb);
  std::vector<double> ratios;
  for (int r = 0; r < rounds; ++r) {
    const double ta = timed(a, na) / na;
    const double tb = timed(b, nb) / nb;
    ratios.push_back(ta / tb);
  }
  std::sort(ratios.begin(), ratios.end());
  const double median = ratios[ratios.size() / 2];
  std::printf("ratio %s: %.2f (median of %d rounds, spread %.2f-%.2f; goal <= %.2f)%s\n", what, median, rounds,
              ratios.front(), ratios.back(), goal, median <= goal ? "" : "  MISSED");
}

// Takes "--NAME=value" out of the arguments: its value, or "" when absent.
std::string optionFrom(int& argc, char** argv, const std::string& name) {
  std::string value;
  const std::string key = "--" + name + "=";
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]).rfind(key, 0) == 0) {
      value = argv[i] + key.size();
      for (int k = i; k + 1 < argc; ++k) argv[k] = argv[k + 1];
      --argc;
      --i;
    }
  return value;
}

}  // namespace

// Goals of our time over buffered gSOAP's, one per figure.
constexpr double kReadGoal = 0.35;
constexpr double kWriteGoal = 0.30;
constexpr double kDeclarationsGoal = 3;

int main(int argc, char** argv) {
  const std::string r = optionFrom(argc, argv, "rounds");
  const int rounds = r.empty() ? 15 : std::atoi(r.c_str());
  onlyRatios = optionFrom(argc, argv, "ratios");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (rounds <= 0) return 0;

  Fixture& f = fixture();
  if (!f.check()) return 1;
  for (std::size_t i = 0; i < f.large.size(); ++i)
    std::printf("message %s: ours %.2f MB, gSOAP's %.2f MB\n", bench::kLargeShapes[i].name, f.large[i]->xml.size() / 1e6,
                f.large[i]->gsoapXml.size() / 1e6);
  GsoapPeer peer;
  const std::string gsoapRecord = peer.write();
  compare("record write ours/gSOAP", [&] { benchmark::DoNotOptimize(soap::writeObject(*f.record)); },
          [&] { benchmark::DoNotOptimize(peer.write()); }, kWriteGoal, rounds);
  compare("record read ours/gSOAP", [&] { benchmark::DoNotOptimize(soap::readObject<Registro>(f.xml)); },
          [&] { benchmark::DoNotOptimize(peer.read(gsoapRecord)); }, kReadGoal, rounds);
  for (std::size_t i = 0; i < f.large.size(); ++i) {
    Large& l = *f.large[i];
    const std::string name = bench::kLargeShapes[i].name;
    compare(("write " + name + " ours/gSOAP").c_str(), [&] { benchmark::DoNotOptimize(soap::writeObject(*l.obj)); },
            [&] { benchmark::DoNotOptimize(l.peer.writeLarge()); }, kWriteGoal, rounds);
    compare(("read " + name + " ours/gSOAP").c_str(), [&] { benchmark::DoNotOptimize(l.read(l.xml)); },
            [&] { benchmark::DoNotOptimize(l.peer.readLarge(l.gsoapXml)); }, kReadGoal, rounds);
  }
  const QByteArray with = documentMessage(250), without = documentMessage(0);
  compare("document read with 250 declarations / without", [&] { benchmark::DoNotOptimize(soap::readObject<Pacote>(with)); },
          [&] { benchmark::DoNotOptimize(soap::readObject<Pacote>(without)); }, kDeclarationsGoal, rounds);
  return 0;
}
