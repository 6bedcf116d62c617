// The whole registration of WSCargas, read from the contract listing of the
// plug-in loaded as the host loads it: its calls and its interface's records
// against the listing's committed copy, the seven runs of types with their
// first registrations, the pair rule, and known records of the interface.
#include <gtest/gtest.h>

#include "tests/support/Listing.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using listing::Record;
using listing::split;

// Prefix of the data-contract namespaces; kZoz and the Carga, Enumeradores and other namespaces
// below are built by appending to it.
const std::string kDc = "http://schemas.datacontract.org/2004/07/";
const std::string kZoz = kDc + "ZOZ.WebService";

// All tests share one run of the listing through static members filled once in SetUpTestSuite.
class Census : public ::testing::Test {
 protected:
  // Runs the listing tool once with its error output discarded and sorts its tab-separated
  // records: WSCargas calls, in order, into calls_; class records by (name, namespace); member
  // records by owning class; array and enum records by (namespace, XML name).
  static void SetUpTestSuite() {
    ASSERT_TRUE(listing::run(SOAP_CONTRACTS " 2>/dev/null", text_, status_));
    for (auto& r : split(text_)) {
      // Calls of other units are dropped; the size check guards the reads of r[1] and r[2].
      if (r[0] == "call" && r.size() > 2 && r[1] == "WSCargas") calls_.push_back(r);
      else if (r[0] == "class") classes_[{r[1], r[2]}] = r;
      else if (r[0] == "member") members_[r[1]].push_back(r);
      else if (r[0] == "array" || r[0] == "enum") kinds_[{r[2], r[3]}] = r[0];
      // The maps above got copies, so the record can be moved here; every non-call record ends up
      // in records_ for has().
      if (r[0] != "call") records_.push_back(std::move(r));
    }
    // If no call registers a type, firstType_ equals calls_.size(), which CallsInAll rejects.
    firstType_ = std::size_t(std::find_if(calls_.begin(), calls_.end(), isType) - calls_.begin());
  }
  // Type registrations are the calls whose name contains "XS" (RegisterXSClass, RegisterXSInfo)
  // plus RegisterExternalPropName.
  static bool isType(const Record& c) {
    return c[2].find("XS") != std::string::npos || c[2] == "RegisterExternalPropName";
  }
  // The lines of the listing now and of its committed copy that begin with `prefix`.
  static std::string differenceFromCopy(const std::string& prefix) {
    // Only the lines with `prefix` are compared, from the committed copy and from the fresh
    // listing; the tests pass only when the result is empty.
    return listing::differenceFromCopy(CONTRACT_LISTING_COPY,
                                       listing::linesStartingWith(listing::readFile(CONTRACT_LISTING_COPY), prefix),
                                       listing::linesStartingWith(text_, prefix), "the lines that begin \"" + prefix + "\"");
  }
  // "array" or "enum" for the type a RegisterXSInfo call names.
  static std::string infoKind(const Record& c) {
    // A RegisterXSInfo call carries the namespace at c[4] and the XML name at c[6], or at c[5]
    // when c[6] is empty; "?" means the listing gave that type neither an array nor an enum
    // record.
    const auto it = kinds_.find({c[4], c[6].empty() ? c[5] : c[6]});
    return it == kinds_.end() ? "?" : it->second;
  }
  static const Record* classOf(const Record& c) {
    // A RegisterXSClass call names the class at c[3] and its namespace at c[4]; nullptr when no
    // class record matches.
    const auto it = classes_.find({c[3], c[4]});
    return it == classes_.end() ? nullptr : &it->second;
  }
  // Every field must match, so a record with a changed, missing or extra field is not found.
  static bool has(const Record& r) { return std::find(records_.begin(), records_.end(), r) != records_.end(); }

  // Stays -1 until the listing runs; CallsInAll asserts it is 0.
  static inline int status_ = -1;
  static inline std::string text_;
  static inline std::vector<Record> calls_, records_;
  static inline std::size_t firstType_ = 0;  // the first type's call: the interface's records come before
  static inline std::map<std::pair<std::string, std::string>, Record> classes_;  // (class, ns)
  static inline std::map<std::string, std::vector<Record>> members_;             // by class name
  static inline std::map<std::pair<std::string, std::string>, std::string> kinds_;  // (ns, xml)
};

}  // namespace

// Every call of the unit, in order, as the committed copy of the listing
// holds them: the interface, its action and options, each operation's method
// and parameter records, then the types.
TEST_F(Census, CallsInAll) {
  ASSERT_EQ(status_, 0);
  // The tab after WSCargas keeps other units whose names merely begin with WSCargas out of the
  // comparison.
  const std::string diff = differenceFromCopy("call\tWSCargas\t");
  EXPECT_TRUE(diff.empty()) << diff;
  // the interface's records all come before the first type
  ASSERT_GE(firstType_, 3u);
  // The three fixed head calls come first, and at least one type call must follow, so firstType_
  // lies in [3, calls_.size()).
  ASSERT_LT(firstType_, calls_.size());
  EXPECT_EQ(calls_[0][2], "RegisterInterface");
  EXPECT_EQ(calls_[1][2], "RegisterDefaultSOAPAction");
  EXPECT_EQ(calls_[2][2], "RegisterInvokeOptions");
  // Calls between the head and firstType_ must be method or parameter registrations, and calls
  // from firstType_ on must be type registrations, so the two groups never interleave.
  for (std::size_t i = 3; i < calls_.size(); ++i)
    EXPECT_TRUE(i < firstType_ ? calls_[i][2] == "RegisterMethodInfo" || calls_[i][2] == "RegisterParamInfo"
                               : isType(calls_[i]))
        << i << " " << calls_[i][2];
}

// Run 2 and 7 hold 96 and 44 classes where the run table says 97 and 43: a
// member class and its element class register together, so one pair
// (Stage2/Stage) closes run 7 instead of run 2.
TEST_F(Census, SevenRunsOfTypes) {
  // One run's expected counts: RegisterXSClass calls, RegisterXSInfo calls for arrays and for
  // enums, RegisterExternalPropName calls as items, plus the call kind and type name that open the
  // run.
  struct Run {
    int classes, arrays, enums, items;
    const char* call;
    const char* first;
  };
  const Run runs[] = {
      {10, 42, 48, 0, "RegisterXSInfo", "ArrayOfDocumentacao"},
      {96, 3, 0, 16, "RegisterXSClass", "TipoComunicacaoRastreador2"},
      {100, 0, 0, 22, "RegisterXSClass", "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2"},
      {56, 2, 42, 9, "RegisterXSClass", "BookingPortageFreight2"},
      {74, 25, 1, 30, "RegisterXSInfo", "StatusEXP"},
      {88, 12, 0, 33, "RegisterXSClass", "NotaFiscal6"},
      {44, 5, 0, 7, "RegisterXSClass", "ISS2"},
  };
  // A run starts at the first call of its kind that names its first type. The starts must be
  // sorted and the first must equal firstType_, so the seven runs cover every type call.
  std::vector<std::size_t> starts;
  for (const Run& r : runs) {
    const auto it = std::find_if(calls_.begin(), calls_.end(),
                                 [&](const Record& c) { return c[2] == r.call && c[3] == r.first; });
    ASSERT_NE(it, calls_.end()) << r.first;
    starts.push_back(std::size_t(it - calls_.begin()));
  }
  ASSERT_EQ(starts.front(), firstType_);  // the interface's records first
  EXPECT_TRUE(std::is_sorted(starts.begin(), starts.end()));
  // With this end marker, starts has eight entries and run k covers [starts[k], starts[k+1]), the
  // last run reaching the final call.
  starts.push_back(calls_.size());
  for (int k = 0; k < 7; ++k) {
    SCOPED_TRACE("run " + std::to_string(k + 1));
    int classes = 0, arrays = 0, enums = 0, items = 0;
    for (std::size_t i = starts[k]; i < starts[k + 1]; ++i) {
      const Record& c = calls_[i];
      if (c[2] == "RegisterXSClass") {
        ++classes;
      } else if (c[2] == "RegisterExternalPropName") {
        ++items;
      } else if (c[2] == "RegisterXSInfo") {
        // An info call with neither record is reported, then counted as an enum, because only
        // "array" selects the arrays counter.
        EXPECT_NE(infoKind(c), "?") << c[3];
        (infoKind(c) == "array" ? arrays : enums) += 1;
      } else {
        // Any other kind of call inside a run fails the test, so a method or parameter
        // registration after firstType_ is also caught here.
        ADD_FAILURE() << c[2];
      }
    }
    EXPECT_EQ(classes, runs[k].classes);
    EXPECT_EQ(arrays, runs[k].arrays);
    EXPECT_EQ(enums, runs[k].enums);
    EXPECT_EQ(items, runs[k].items);
  }
}

// Every member class is followed by the item names of its array members, in
// member order, and then by its element class.
TEST_F(Census, MemberClassItemNamesElementClass) {
  // Walks the type calls in pairs. Each RegisterXSClass met here must be a member class, whose
  // class record has an empty fifth field; its item-name calls for array members follow, then its
  // element class.
  int pairs = 0;
  std::set<std::string> names;
  for (std::size_t i = firstType_; i < calls_.size(); ++i) {
    const Record& c = calls_[i];
    if (c[2] != "RegisterXSClass") continue;
    const Record* cls = classOf(c);
    ASSERT_NE(cls, nullptr) << c[3];
    // `names` collects both halves of every pair, so a class registered twice, as member or as
    // element, fails.
    EXPECT_TRUE(names.insert(c[3]).second) << c[3] << " registered twice";
    ASSERT_TRUE((*cls)[4].empty()) << c[3] << " comes without its member class";
    // the member class is registered under its class name and XML name
    EXPECT_EQ(c[5], c[3]);
    // c[5] must be the class name and c[6] the record's XML name; for RetornoOfint2 that XML name
    // is RetornoOfint.
    EXPECT_EQ(c[6], (*cls)[3]);
    std::vector<std::string> arrayMembers;
    for (const Record& m : members_[c[3]])
      if (kinds_.count({m[3].substr(1, m[3].find('}') - 1), m[3].substr(m[3].find('}') + 1)}) &&
          kinds_[{m[3].substr(1, m[3].find('}') - 1), m[3].substr(m[3].find('}') + 1)}] == "array")
        arrayMembers.push_back(m[2]);
    // j walks over the item-name calls; each must name this class and the next array member in
    // member order.
    std::size_t j = i + 1;
    for (const std::string& m : arrayMembers) {
      ASSERT_LT(j, calls_.size());
      EXPECT_EQ(calls_[j][2], "RegisterExternalPropName") << c[3] << "." << m;
      EXPECT_EQ(calls_[j][3], c[3]);
      EXPECT_EQ(calls_[j][4], m);
      // rfind from position 0 checks that the option begins with [ArrayItemName=".
      EXPECT_EQ(calls_[j][5].rfind("[ArrayItemName=\"", 0), 0u) << calls_[j][5];
      ++j;
    }
    ASSERT_LT(j, calls_.size());
    const Record& e = calls_[j];
    ASSERT_EQ(e[2], "RegisterXSClass") << "after " << c[3];
    const Record* ecls = classOf(e);
    ASSERT_NE(ecls, nullptr) << e[3];
    // The element class record must name the member class in its fifth field, so RetornoOfint
    // points back at RetornoOfint2. It must also share the namespace and register under the same
    // XML name.
    EXPECT_EQ((*ecls)[4], c[3]) << e[3] << " is not the element class of " << c[3];
    EXPECT_EQ(e[4], c[4]);
    EXPECT_EQ(e[6].empty() ? e[5] : e[6], c[6]);  // same XML name
    EXPECT_TRUE(names.insert(e[3]).second) << e[3];
    ++pairs;
    // Jumping to the element class means the loop's ++i resumes after the pair, so an element
    // class is never taken as the start of a new pair.
    i = j;
  }
  // Keeps the test from passing when no class call was found at all.
  EXPECT_GT(pairs, 0);
}

TEST_F(Census, InterfaceRecords) {
  const std::string dc = kDc;
  const std::string ser = "http://schemas.microsoft.com/2003/10/Serialization/Arrays";
  EXPECT_TRUE(has({"interface", "ICargas", "{84AE44A1-D31A-3469-0250-07F89224BC94}", "http://tempuri.org/", "utf-8",
                   "http://tempuri.org/ICargas/%operationName%", "document"}));
  const std::vector<Record> head = {
      {"call", "WSCargas", "RegisterInterface", "ICargas", "{84AE44A1-D31A-3469-0250-07F89224BC94}",
       "http://tempuri.org/", "utf-8"},
      {"call", "WSCargas", "RegisterDefaultSOAPAction", "ICargas", "http://tempuri.org/ICargas/%operationName%"},
      {"call", "WSCargas", "RegisterInvokeOptions", "ICargas", "ioDocument"},
      {"call", "WSCargas", "RegisterMethodInfo", "ICargas", "GerarEncaixeRetira", "",
       "[ReturnName=\"GerarEncaixeRetiraResult\"]", "5"},
      {"call", "WSCargas", "RegisterParamInfo", "ICargas", "GerarEncaixeRetira", "carregamentoIntegracao", "",
       "[Namespace=\"" + dc + "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira\"]", "4"},
      {"call", "WSCargas", "RegisterParamInfo", "ICargas", "GerarEncaixeRetira", "GerarEncaixeRetiraResult", "",
       "[Namespace=\"" + kZoz + "\"]", "4"},
  };
  // The first six calls must match exactly: the three head calls, then GerarEncaixeRetira's method
  // info and its two parameter records, one of them named after its return value.
  ASSERT_GE(calls_.size(), head.size());
  EXPECT_EQ(std::vector<Record>(calls_.begin(), calls_.begin() + head.size()), head);

  // a dozen operations covering every departure, as the listing shows them
  const std::vector<Record> expected = {
      {"operation", "ICargas", "AdicionarCarga", "{" + kZoz + "}RetornoOfProtocolosVQbIXuKl"},
      {"parameter", "ICargas", "AdicionarCarga", "cargaIntegracao", "in",
       "{" + dc + "Dominio.ObjetosDeValor.WebService.Carga}CargaIntegracao"},
      {"operation", "ICargas", "BuscarCargasPorTransportador", "{" + kZoz + "}RetornoOfArrayOfCargaVQbIXuKl"},
      {"operation", "ICargas", "AverbarCarga", "{" + kZoz + "}RetornoOfboolean"},
      {"parameter", "ICargas", "AverbarCarga", "forma", "in", "{" + dc + "Dominio.Enumeradores}FormaAverbacaoCTE"},
      {"parameter", "ICargas", "AverbarCarga", "novoValorMercadoria", "in", "{http://www.w3.org/2001/XMLSchema}decimal"},
      {"call", "WSCargas", "RegisterParamInfo", "ICargas", "AverbarCarga", "forma", "",
       "[Namespace=\"" + dc + "Dominio.Enumeradores\"]", "0"},
      {"call", "WSCargas", "RegisterParamInfo", "ICargas", "AverbarCarga", "numeroOrgemServico", "", "", "4"},
      {"parameter", "ICargas", "BuscarDocumentacao", "protocolo", "in",
       "{" + dc + "Dominio.ObjetosDeValor.Embarcador.Documentos}Protocolos"},
      {"call", "WSCargas", "RegisterParamInfo", "ICargas", "BuscarDocumentacao", "protocolo", "",
       "[Namespace=\"" + dc + "Dominio.ObjetosDeValor.Embarcador.Documentos\"]", "4"},
      {"parameter", "ICargas", "ConfirmarFrete", "protocolo", "in",
       "{" + dc + "Dominio.ObjetosDeValor.WebService.Carga}Protocolos"},
      {"call", "WSCargas", "RegisterParamInfo", "ICargas", "AgruparCargas", "ProtocoloCargas", "",
       "[Namespace=\"" + ser + "\", ArrayItemName=\"int\"]", "4"},
      {"parameter", "ICargas", "AgruparCargas", "ProtocoloCargas", "in", "{" + ser + "}ArrayOfint"},
      {"call", "WSCargas", "RegisterParamInfo", "ICargas", "ConfirmarConsultaAlteracoesPedidosFinalizadas",
       "protocolosIntegracaoPedido", "", "[Namespace=\"" + ser + "\", ArrayItemName=\"int\"]", "4"},
      {"call", "WSCargas", "RegisterParamInfo", "ICargas", "AtualizarStatusPreCarga", "etapas", "",
       "[Namespace=\"" + dc + "Dominio.ObjetosDeValor.WebService.GestaoPatio\", ArrayItemName=\"AtualizacaoStatusEtapa\"]",
       "4"},
      {"call", "WSCargas", "RegisterParamInfo", "ICargas", "AtualizarFaixaTemperatura", "faixaInicial", "", "", "4"},
      {"parameter", "ICargas", "CriarFaixaTemperatura", "faixaInicial", "in", "{http://www.w3.org/2001/XMLSchema}decimal"},
      {"call", "WSCargas", "RegisterParamInfo", "ICargas", "BuscarCargasPorTransportadorV2",
       "naoRetornarCargasComplementares", "", "", "4"},
      {"operation", "ICargas", "SolicitarCancelamentoDoPedido",
       "{" + kZoz + "}RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX"},
      {"operation", "ICargas", "BuscarCargasCanceladasPorTransportador",
       "{" + kZoz + "}RetornoOfArrayOfCargaCancelamentog6I2ue_Sm"},
      {"call", "WSCargas", "RegisterMethodInfo", "ICargas", "AtualizarPrevisaoEntrega", "",
       "[ReturnName=\"AtualizarPrevisaoEntregaResult\"]", "5"},
  };
  for (const Record& r : expected) {
    // Call records are searched in calls_, because records_ holds only the non-call records.
    const bool found = r[0] == "call" ? std::find(calls_.begin(), calls_.end(), r) != calls_.end() : has(r);
    EXPECT_TRUE(found) << ::testing::PrintToString(r);
  }
  // parameters without a record: none of these has a call line
  for (const auto& [op, param] : std::vector<std::pair<std::string, std::string>>{
           {"CriarFaixaTemperatura", "faixaInicial"}, {"AverbarCarga", "novoValorMercadoria"},
           {"InformarSeparacaoMercadoria", "separacaoMercadoriaConfirmada"}, {"BuscaTiposDeOperacao", "inicio"}})
    for (const Record& c : calls_) EXPECT_FALSE(c[2] == "RegisterParamInfo" && c[4] == op && c[5] == param) << op;
  // every operation and parameter, as the committed copy holds them
  for (const char* prefix : {"operation\tICargas\t", "parameter\tICargas\t"}) {
    // Operations and parameters are checked line for line against the committed copy, as the calls
    // are in CallsInAll.
    const std::string diff = differenceFromCopy(prefix);
    EXPECT_TRUE(diff.empty()) << diff;
  }
}

// Types of the load contract are listed with the members and options of their Parts.
TEST_F(Census, EnvelopePageAndBookingTypes) {
  // Namespace of the load types, written into member types in the {namespace}name form.
  const std::string carga = kDc + "Dominio.ObjetosDeValor.WebService.Carga";
  // The class records pair RetornoOfint2, a member class with an empty last field, with
  // RetornoOfint, whose last field names it. Member records give the owner, the member name, the
  // {namespace}type and a numeric field.
  const std::vector<Record> expected = {
      {"class", "RetornoOfint2", kZoz, "RetornoOfint", ""},
      {"member", "RetornoOfint2", "Objeto", "{http://www.w3.org/2001/XMLSchema}int", "1"},
      {"class", "RetornoOfint", kZoz, "RetornoOfint", "RetornoOfint2"},
      {"member", "RetornoOfArrayOfCargaVQbIXuKl2", "Objeto", "{" + carga + "}ArrayOfCarga", "5"},
      {"member", "PaginacaoOfint2", "Itens", "{http://schemas.microsoft.com/2003/10/Serialization/Arrays}ArrayOfint", "5"},
      {"member", "PaginacaoOfint2", "NumeroTotalDeRegistro", "{http://www.w3.org/2001/XMLSchema}int", "1"},
      {"member", "RetornoOfstring2", "DataRetorno", "{http://www.w3.org/2001/XMLSchema}string", "5"},
      {"member", "Booking2", "ModeOfTransport", "{http://www.w3.org/2001/XMLSchema}int", "0"},
      {"member", "Booking2", "Status", "{" + carga + "}BookingStatus", "4"},
      {"member", "BookingStatusAir2", "StatusDateTime", "{http://www.w3.org/2001/XMLSchema}dateTime", "0"},
      {"member", "RetornoBooking2", "Mensagem", "{http://www.w3.org/2001/XMLSchema}string", "5"},
      {"member", "RetornoBooking2", "CodigoMensagem", "{http://www.w3.org/2001/XMLSchema}int", "1"},
  };
  // Exact matches against records_: a change to any field, the numeric one included, fails the
  // check.
  for (const Record& r : expected) EXPECT_TRUE(has(r)) << ::testing::PrintToString(r);
}
