// The fiscal units as the contract listing of the real plug-in shows them.
#include <gtest/gtest.h>

#include "tests/support/Listing.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using listing::Record;
using listing::split;

// Prefix of every data-contract namespace: kZOZ and the namespaces built in
// InterfacesAndKnownRecords append a contract name to it, so record fields compare as full
// namespace URIs.
const std::string kDc = "http://schemas.datacontract.org/2004/07/";
const std::string kZOZ = kDc + "ZOZ.WebService";
const std::string kMessage = "http://schemas.microsoft.com/Message";
const std::string kDefault = "http://tempuri.org/";

// Runs the contracts listing program once per suite and keeps its text, exit status and split
// records in static members that every test reads.
class FiscalListing : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Standard error is discarded so only the listing reaches text_; status_ starts at -1, so a
    // run that never sets it fails the status check in CensusOfEachUnit.
    ASSERT_TRUE(listing::run(SOAP_CONTRACTS " 2>/dev/null", text_, status_));
    records_ = split(text_);
  }
  // Returns one unit's "call" records in listing order; the size check keeps the unit and call
  // fields in range, and the order matters because CensusOfEachUnit checks the first three calls
  // by position.
  static std::vector<Record> calls(const std::string& unit) {
    std::vector<Record> out;
    for (const auto& r : records_)
      if (r.size() > 2 && r[0] == "call" && r[1] == unit) out.push_back(r);
    return out;
  }
  // A record is found only if some listed record equals it in every field and in its field count.
  static bool has(const Record& r) { return std::find(records_.begin(), records_.end(), r) != records_.end(); }
  static inline int status_ = -1;
  static inline std::string text_;
  static inline std::vector<Record> records_;
};

}  // namespace

// Each unit's calls as the committed copy of the listing holds them, and
// every type they register listed in the types section.
TEST_F(FiscalListing, CensusOfEachUnit) {
  ASSERT_EQ(status_, 0);
  // namespace and XML name -> kind, from the types section
  std::map<std::pair<std::string, std::string>, std::string> kinds;
  // Field 2 of a type record is its namespace and field 3 its XML name; a later record with the
  // same pair overwrites the kind of an earlier one.
  for (const auto& r : records_)
    if (r[0] == "class" || r[0] == "array" || r[0] == "enum") kinds[{r[2], r[3]}] = r[0];

  // The committed copy is read once, and for each unit only its call lines are compared with the
  // same lines of the fresh listing.
  const std::string copy = listing::readFile(CONTRACT_LISTING_COPY);
  for (const char* unit : {"WSNFe", "WSCTe", "WSMDFe"}) {
    SCOPED_TRACE(unit);
    // The tabs bound the unit field, so only lines whose second field is exactly this unit are
    // taken.
    const std::string prefix = "call\t" + std::string(unit) + "\t";
    // The difference text is empty when the two sets of lines agree, and otherwise becomes the
    // failure message.
    const std::string diff = listing::differenceFromCopy(CONTRACT_LISTING_COPY, listing::linesStartingWith(copy, prefix),
                                                         listing::linesStartingWith(text_, prefix),
                                                         "the " + std::string(unit) + " calls");
    EXPECT_TRUE(diff.empty()) << diff;
    const auto unitCalls = calls(unit);
    // The assertion guarantees three records before the positional checks index them.
    ASSERT_GE(unitCalls.size(), 3u);
    EXPECT_EQ(unitCalls[0][2], "RegisterInterface");
    EXPECT_EQ(unitCalls[1][2], "RegisterDefaultSOAPAction");
    EXPECT_EQ(unitCalls[2][2], "RegisterInvokeOptions");
    for (const auto& r : unitCalls) {
      if (r[2] != "RegisterXSClass" && r[2] != "RegisterXSInfo") continue;
      // The key is the namespace in field 4 and field 6 when it is set, otherwise field 5; for
      // example ArrayOfNotaFiscal2's registration looks up (carga namespace, "ArrayOfNotaFiscal"),
      // while StreamBody, with field 6 empty, looks up (message namespace, "StreamBody").
      const std::pair<std::string, std::string> key{r[4], r[6].empty() ? r[5] : r[6]};
      const auto kind = kinds.find(key);
      // RegisterXSClass must be used exactly for types listed as "class"; an array or enum must
      // come through RegisterXSInfo.
      if (kind == kinds.end()) ADD_FAILURE() << "not in the types section: " << key.first << " " << key.second;
      else EXPECT_EQ(kind->second == "class", r[2] == "RegisterXSClass") << r[3] << " registered as " << r[2];
    }
  }
}

// Spot-checks records that must appear verbatim: interface headers, the first registration calls,
// operation results, parameter attributes, XS registrations and array, member and value rows.
TEST_F(FiscalListing, InterfacesAndKnownRecords) {
  const std::string enums = kDc + "Dominio.ObjetosDeValor.Embarcador.Enumeradores";
  const std::string carga = kDc + "Dominio.ObjetosDeValor.WebService.Carga";
  const std::string nfe = kDc + "Dominio.ObjetosDeValor.Embarcador.NFe";
  // Each record is matched field for field, so empty fields and trailing numbers such as "4" or
  // "5" take part in the match.
  const std::vector<Record> expected = {
      {"interface", "INFe", "{962A44B6-80C1-3A54-84D7-09A893F36BCC}", kDefault, "utf-8",
       kDefault + "INFe/%operationName%", "document"},
      {"interface", "ICTe", "{34419398-8DEB-8BCA-3692-08ABF2F5E622}", kDefault, "utf-8",
       kDefault + "ICTe/%operationName%", "document"},
      {"interface", "IMDFe", "{5C66A51F-2581-396D-29FE-2EF0CA825275}", kDefault, "utf-8",
       kDefault + "IMDFe/%operationName%", "document"},
      {"call", "WSNFe", "RegisterInterface", "INFe", "{962A44B6-80C1-3A54-84D7-09A893F36BCC}", kDefault, "utf-8"},
      {"call", "WSCTe", "RegisterInvokeOptions", "ICTe", "ioDocument"},
      {"call", "WSMDFe", "RegisterDefaultSOAPAction", "IMDFe", kDefault + "IMDFe/%operationName%"},
      {"operation", "ICTe", "BuscarCTePorChave", "{" + kZOZ + "}RetornoOfCTe_S2VakUsz"},
      {"operation", "INFe", "BuscarNotasPorNumeroCarga", "{" + kZOZ + "}RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU"},
      {"parameter", "INFe", "EnviarArquivoXMLNFe", "arquivo", "in", "{" + kMessage + "}StreamBody"},
      {"parameter", "ICTe", "QuitarTituloCTe", "valorAcrescimo", "in", "{http://www.w3.org/2001/XMLSchema}decimal"},
      {"call", "WSNFe", "RegisterMethodInfo", "INFe", "BuscarCanhoto", "", "[ReturnName=\"BuscarCanhotoResult\"]", "5"},
      {"call", "WSNFe", "RegisterParamInfo", "INFe", "BuscarCanhoto", "BuscarCanhotoResult", "",
       "[Namespace=\"" + kZOZ + "\"]", "4"},
      {"call", "WSNFe", "RegisterParamInfo", "INFe", "EnviarStreamImagemCanhoto", "imagem", "",
       "[Namespace=\"" + kMessage + "\"]", "0"},
      {"call", "WSMDFe", "RegisterParamInfo", "IMDFe", "BuscarMDFes", "tipoDocumentoRetorno", "",
       "[Namespace=\"" + enums + "\"]", "0"},
      {"call", "WSCTe", "RegisterParamInfo", "ICTe", "IntegrarCTesAnteriores", "TokensXMLCtes", "",
       "[Namespace=\"" + kDc + "Dominio.ObjetosDeValor.Embarcador.CTe\", ArrayItemName=\"TokenCte\"]", "4"},
      {"call", "WSNFe", "RegisterXSInfo", "ArrayOfNotaFiscal2", carga, "ArrayOfNotaFiscal2", "ArrayOfNotaFiscal"},
      {"call", "WSNFe", "RegisterXSInfo", "ArrayOfNotaFiscal", nfe, "ArrayOfNotaFiscal", ""},
      {"call", "WSNFe", "RegisterXSInfo", "StreamBody", kMessage, "StreamBody", ""},
      {"call", "WSCTe", "RegisterXSClass", "CTeComplementar3", kDc + "Dominio.ObjetosDeValor.WebService.CTe",
       "CTeComplementar3", "CTeComplementar"},
      {"call", "WSCTe", "RegisterXSClass", "Pedido2", kDc + "Dominio.ObjetosDeValor.WebService.Ocorrencia", "Pedido2",
       "Pedido"},
      {"array", "StreamBody", kMessage, "StreamBody", "{http://www.w3.org/2001/XMLSchema}unsignedByte"},
      {"member", "DadosAverbacao2", "SeguradoraAverbacao", "{" + kDc + "Dominio.Enumeradores}IntegradoraAverbacao", "1"},
      {"member", "ApoliceSeguro2", "SeguradoraAverbacao", "{" + enums + "}SeguradoraAverbacao", "1"},
      {"member", "DadosAverbacao2", "NummeroBooking", "{http://www.w3.org/2001/XMLSchema}string", "5"},
      {"member", "Faturas2", "SituacaoFatura", "{" + enums + "}SituacaoFatura", "5"},
      {"member", "ValePedagio2", "TipoCompra", "{" + kDc + "Dominio.Enumeradores}TipoCompraValePedagio", "5"},
      {"value", "SituacaoFatura", "EmAntamento"},
      {"value", "StatusTitulo", "Atrazada"},
  };
  // has() only reports presence, so the whole missing record is printed to show which one failed.
  for (const Record& r : expected) EXPECT_TRUE(has(r)) << ::testing::PrintToString(r);
}
