// What one message may make when read: an empty element can stand for a
// whole object, so reading pays for every value against kMaxReadBytes, and
// running out of memory on the way is a SoapError, never std::bad_alloc.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/soap/TestContract.h"
#include "soap/Declare.h"
#include "soap/Serializer.h"
#include "soap/SoapError.h"

namespace {

// Some 8 KB of members that an empty element fills with defaults.
#define P8(M, a) \
  M(a##0, QVariant, 1) M(a##1, QVariant, 1) M(a##2, QVariant, 1) M(a##3, QVariant, 1) \
  M(a##4, QVariant, 1) M(a##5, QVariant, 1) M(a##6, QVariant, 1) M(a##7, QVariant, 1)
#define Pesado_MEMBERS(M)                                                                              \
  P8(M, A) P8(M, B) P8(M, C) P8(M, D) P8(M, E) P8(M, F) P8(M, G) P8(M, H) P8(M, I) P8(M, J) P8(M, K) \
  P8(M, L) P8(M, N) P8(M, O) P8(M, P) P8(M, Q) P8(M, R) P8(M, S) P8(M, T) P8(M, U) P8(M, V) P8(M, W)
class Pesado;
SOAP_ARRAY(ArrayOfPesado, Pesado*)
SOAP_CLASS(Pesado, soap::TRemotable, Pesado_MEMBERS)
#define Lote_MEMBERS(M) M(Itens, ArrayOfPesado, 1)
SOAP_CLASS(Lote, soap::TRemotable, Lote_MEMBERS)
SOAP_ARRAY(ArrayOfVariante, QVariant)
#define Variantes_MEMBERS(M) M(Itens, ArrayOfVariante, 1)
SOAP_CLASS(Variantes, soap::TRemotable, Variantes_MEMBERS)

}  // namespace
SOAP_ARRAY_IMPL(ArrayOfVariante, t::kNs, "ArrayOfVariante", "v")
SOAP_CLASS_IMPL(Variantes, Variantes_MEMBERS, t::kNs, "Variantes")
SOAP_ARRAY_IMPL(ArrayOfPesado, t::kNs, "ArrayOfPesado", "P")
SOAP_CLASS_IMPL(Pesado, Pesado_MEMBERS, t::kNs, "Pesado")
SOAP_CLASS_IMPL(Lote, Lote_MEMBERS, t::kNs, "Lote")

namespace {

// What an empty <P/> costs the reader: the object and its array slot.
std::size_t perItem() { return sizeof(Pesado) + 32; }

QByteArray lote(std::size_t items) {
  QByteArray x = "<Lote xmlns=\"http://schemas.datacontract.org/2004/07/Teste.Modelo\"><Itens>";
  x.reserve(qsizetype(items * 4 + 200));
  for (std::size_t i = 0; i < items; ++i) x += "<P/>";
  return x + "</Itens></Lote>";
}

std::string errorOf(const QByteArray& xml) {
  try {
    soap::readObject<Lote>(xml);
  } catch (const soap::SoapError& e) {
    return e.what();
  }
  return {};
}

TEST(ReadBudget, ValuesAreReadUpToTheBudgetAndRefusedPastIt) {
  const std::size_t most = soap::kMaxReadBytes / perItem();
  struct Case {
    std::size_t items;
    bool read;
  } cases[] = {{most / 4, true}, {most + most / 8, false}};
  for (const Case& c : cases) {
    const QByteArray xml = lote(c.items);
    ASSERT_LT(std::size_t(xml.size()), soap::kMaxMessageBytes);  // the size cap alone would let it in
    if (c.read) {
      EXPECT_EQ(soap::readObject<Lote>(xml)->Itens().size(), c.items);
    } else {
      const std::string e = errorOf(xml);
      EXPECT_NE(e.find("the most one message may take"), std::string::npos) << c.items << " items: " << e;
    }
  }
}

// An empty value of an XML Schema type held as an XSValue takes its slot, the
// variant's own block and the type's name: some 160 bytes for 18 of message.
TEST(ReadBudget, VariantsHeldAsXSValuePayWhatTheyTake) {
  const QByteArray head = "<Variantes xmlns=\"http://schemas.datacontract.org/2004/07/Teste.Modelo\" "
                          "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\" "
                          "xmlns:x=\"http://www.w3.org/2001/XMLSchema\"><Itens>";
  const QByteArray item = "<v i:type=\"x:ID\"/>", tail = "</Itens></Variantes>";
  const std::size_t most = (soap::kMaxMessageBytes - std::size_t(head.size() + tail.size())) / std::size_t(item.size());
  struct Case {
    std::size_t items;
    bool read;
  } cases[] = {{most / 4, true}, {most, false}};
  for (const Case& c : cases) {
    QByteArray xml = head;
    xml.reserve(qsizetype(c.items) * item.size() + 200);
    for (std::size_t i = 0; i < c.items; ++i) xml += item;
    xml += tail;
    std::string e;
    try {
      EXPECT_EQ(soap::readObject<Variantes>(xml)->Itens().size(), c.items);
    } catch (const soap::SoapError& error) {
      e = error.what();
    }
    if (c.read) {
      EXPECT_EQ(e, "") << c.items;
    }
    else EXPECT_NE(e.find("the most one message may take"), std::string::npos) << c.items << " items: " << e;
  }
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define SOAP_NO_ADDRESS_LIMIT 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define SOAP_NO_ADDRESS_LIMIT 1
#endif
#endif

#ifndef SOAP_NO_ADDRESS_LIMIT
// A message within the budget, in a process that has less memory than it needs.
void readWithLittleMemory() {
  const QByteArray xml = lote(soap::kMaxReadBytes / perItem() / 2);
  long pages = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld", &pages) != 1) pages = 0;
    std::fclose(f);
  }
  const rlim_t now = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE));
  const rlimit limit{now + (48u << 20), now + (48u << 20)};
  if (pages == 0 || setrlimit(RLIMIT_AS, &limit) != 0) std::_Exit(2);
  const std::string e = errorOf(xml);
  std::_Exit(e.find("out of memory") != std::string::npos ? 0 : 1);
}
#endif

TEST(ReadBudgetDeathTest, RunningOutOfMemoryIsASoapError) {
#ifdef SOAP_NO_ADDRESS_LIMIT
  GTEST_SKIP() << "sanitizers reserve more address space than a limit leaves";
#else
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(readWithLittleMemory(), ::testing::ExitedWithCode(0), "");
#endif
}

}  // namespace
