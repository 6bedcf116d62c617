// Peak memory of reading the worst messages the reader accepts: a BuscarCarga
// answer (RetornoOfArrayOfCargaIntegracao) of as many empty items as the
// reading budget lets in (each a 20-byte element for a whole CargaIntegracao),
// of as many full items as 32 MiB holds, and 32 MiB of text in UTF-16 and in
// Latin-1, and an anyType array of as many empty items of an XML Schema type
// held as soap::XSValue as 32 MiB holds.
// Each read runs in a child process, whose resident peak is the figure:
// peak_MiB is the whole process at its peak, read_MiB what the read added
// to it, message_MiB the message. The last line names the worst, against the
// gigabyte a message may take at most.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "tests/support/ContractFill.h"
#include "services/transport/contract/DominioObjetosDeValor.h"
#include "services/transport/contract/WebServiceCarga.h"
#include "services/transport/contract/ZOZWebService.h"
#include "soap/Serializer.h"
#include "soap/SoapError.h"
#include "soap/XSValue.h"

namespace {

namespace zoz = transport::ZOZ::WebService;
namespace wsc = transport::Dominio::ObjetosDeValor::WebService::Carga;
using Retorno = zoz::RetornoOfArrayOfCargaIntegracaoVQbIXuKl2;

long statusKiB(const char* key) {
  FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return 0;
  char line[256];
  long v = 0;
  const std::size_t n = std::strlen(key);
  while (std::fgets(line, sizeof line, f))
    if (std::strncmp(line, key, n) == 0) v = std::atol(line + n);
  std::fclose(f);
  return v;
}

struct Peak {
  bool accepted = false;
  double peakMiB = 0, readMiB = 0;
  char error[160] = {};
};

// Reads `xml` in a child process: whether it was accepted and the child's peak.
Peak readInChild(const QByteArray& xml, std::unique_ptr<soap::TRemotable> (*reader)(QByteArrayView)) {
  int fd[2];
  Peak p;
  if (pipe(fd) != 0) return p;
  const pid_t pid = fork();
  if (pid == 0) {
    close(fd[0]);
    Peak c;
    // Start the high-water mark afresh from what the child holds now.
    if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
      std::fputs("5", f);
      std::fclose(f);
    }
    const long before = statusKiB("VmRSS:");
    try {
      benchmark::DoNotOptimize(reader(xml));
      c.accepted = true;
    } catch (const soap::SoapError& e) {
      std::snprintf(c.error, sizeof c.error, "%s", e.what());
    }
    const long hwm = statusKiB("VmHWM:");
    c.peakMiB = double(hwm) / 1024;
    c.readMiB = double(hwm - before) / 1024;
    if (write(fd[1], &c, sizeof c) != ssize_t(sizeof c)) _exit(1);
    _exit(0);
  }
  close(fd[1]);
  if (read(fd[0], &p, sizeof p) != ssize_t(sizeof p)) p = Peak{};
  close(fd[0]);
  waitpid(pid, nullptr, 0);
  return p;
}

std::unique_ptr<soap::TRemotable> readRetorno(QByteArrayView xml) { return soap::readObject<Retorno>(xml); }

// The answer as the writer writes it with one item, split around that item:
// what comes before it, the item, what comes after it.
struct Parts {
  std::string head, item, tail;
};
Parts answerParts(void (*fill)(wsc::CargaIntegracao2&)) {
  auto r = std::make_unique<Retorno>();
  wsc::ArrayOfCargaIntegracao items;
  items.emplace_back(new wsc::CargaIntegracao2);
  fill(*items.back());
  r->set_Objeto(std::move(items));
  const QByteArray x = soap::writeObject(*r);
  const std::string s(x.constData(), std::size_t(x.size()));
  // The item is all that Objeto holds; Objeto's end tag is the last one of that name.
  const std::size_t first = s.find('<', s.find('>', s.find("Objeto")));
  const std::size_t last = s.rfind('<', s.rfind("Objeto>"));
  return {s.substr(0, first), s.substr(first, last - first), s.substr(last)};
}

QByteArray repeat(const Parts& p, const std::string& item, std::size_t n) {
  QByteArray x;
  x.reserve(qsizetype(p.head.size() + item.size() * n + p.tail.size()));
  x.append(p.head.data(), qsizetype(p.head.size()));
  for (std::size_t i = 0; i < n; ++i) x.append(item.data(), qsizetype(item.size()));
  x.append(p.tail.data(), qsizetype(p.tail.size()));
  return x;
}

double worstPeak = 0;
std::string worstName;

void report(benchmark::State& state, const char* name, const QByteArray& xml, const Peak& p) {
  if (!p.accepted) {
    state.SkipWithError(p.error[0] ? p.error : "the read failed");
    return;
  }
  state.counters["message_MiB"] = double(xml.size()) / (1 << 20);
  state.counters["peak_MiB"] = p.peakMiB;
  state.counters["read_MiB"] = p.readMiB;
  if (p.peakMiB > worstPeak) {
    worstPeak = p.peakMiB;
    worstName = name;
  }
}

// The most items of one form the budget lets in: the reader's own charge per
// item, then down a little at a time until the child accepts the answer.
void itemsUpToTheBudget(benchmark::State& state, const char* name, const Parts& parts, const std::string& item,
                        std::size_t perItem,
                        std::unique_ptr<soap::TRemotable> (*reader)(QByteArrayView) = readRetorno) {
  std::size_t n = (soap::kMaxReadBytes - 4096) / perItem;
  n = std::min(n, (soap::kMaxMessageBytes - parts.head.size() - parts.tail.size()) / item.size());
  for (auto _ : state) {
    for (int tries = 0; tries < 8; ++tries, n -= n / 100) {
      const QByteArray xml = repeat(parts, item, n);
      const Peak p = readInChild(xml, reader);
      if (!p.accepted && tries < 7) continue;
      report(state, name, xml, p);
      state.counters["items"] = double(n);
      break;
    }
  }
}

void noFill(wsc::CargaIntegracao2&) {}

std::size_t objectCost() { return wsc::CargaIntegracao2::soapType.size + 16 + 16; }

void BM_PeakEmptyItems(benchmark::State& state) {
  const Parts parts = answerParts(noFill);
  // "<p:CargaIntegracao .../>": the item's start tag, closed at once.
  std::string empty = parts.item.substr(0, parts.item.find('>'));
  if (empty.back() != '/') empty += '/';
  empty += '>';
  itemsUpToTheBudget(state, "empty items", parts, empty, objectCost());
}
BENCHMARK(BM_PeakEmptyItems)->Iterations(1)->Unit(benchmark::kMillisecond);

// Every member set, nested objects two levels down: a real answer at the size cap.
void fullFill(wsc::CargaIntegracao2& c) { icargas_test::fill(c, 2); }

void BM_PeakFullItems(benchmark::State& state) {
  const Parts parts = answerParts(fullFill);
  itemsUpToTheBudget(state, "full items", parts, parts.item, objectCost());
}
BENCHMARK(BM_PeakFullItems)->Iterations(1)->Unit(benchmark::kMillisecond);

// One text member of 32 MiB in an 8-bit or a 16-bit encoding.
QByteArray bigText(bool utf16) {
  auto r = std::make_unique<Retorno>();
  r->set_Mensagem(QStringLiteral("@"));
  QByteArray x = soap::writeObject(*r);
  x = x.mid(x.indexOf("?>") + 2);
  const qsizetype at = x.indexOf('@');
  const qsizetype room = qsizetype(soap::kMaxMessageBytes) - 2 * x.size() - 64;
  if (utf16) {
    QString s = QString::fromUtf8(x.left(at)) + QString(room / 2, QChar(0xE9)) + QString::fromUtf8(x.mid(at + 1));
    s.prepend(QChar(0xFEFF));
    return QByteArray(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
  }
  return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + x.left(at) + QByteArray(room, '\xe9') + x.mid(at + 1);
}

void BM_PeakText(benchmark::State& state) {
  const bool utf16 = state.range(0) != 0;
  const QByteArray xml = bigText(utf16);
  for (auto _ : state) report(state, utf16 ? "UTF-16 text" : "Latin-1 text", xml, readInChild(xml, readRetorno));
}
BENCHMARK(BM_PeakText)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

// A client's city list (anyType) of empty xsd:ID values: each item an array
// slot, the variant's own block and its type name.
std::unique_ptr<soap::TRemotable> readCliente(QByteArrayView xml) {
  return soap::readObject<transport::Dominio::ObjetosDeValor::Cliente2>(xml);
}

void BM_PeakVariantItems(benchmark::State& state) {
  const Parts parts{"<Cliente xmlns=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor\" "
                    "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\" "
                    "xmlns:x=\"http://www.w3.org/2001/XMLSchema\"><Cidades>",
                    "", "</Cidades></Cliente>"};
  // The reader's charge: the slot twice over, the variant's block, the type name's text.
  const std::size_t perItem = 2 * sizeof(QVariant) + sizeof(soap::XSValue) + 2 * 16 + 2 * 2 + 32;
  itemsUpToTheBudget(state, "XSValue items", parts, "<v i:type=\"x:ID\"/>", perItem, readCliente);
}
BENCHMARK(BM_PeakVariantItems)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  if (!worstName.empty())
    std::printf("worst accepted message: %s, peak %.0f MiB of the 1024 MiB allowed\n", worstName.c_str(), worstPeak);
  benchmark::Shutdown();
  return 0;
}
