// The contract listing of the real plug-in, read as its users read it: the
// whole of it against its committed copy, record shapes, the units' order and
// known records.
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

class Listing : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(listing::run(SOAP_CONTRACTS " 2>/dev/null", text_, status_));
    records_ = split(text_);
  }
  static bool has(const Record& r) { return std::find(records_.begin(), records_.end(), r) != records_.end(); }
  static std::vector<Record> calls(const std::string& unit) {
    std::vector<Record> out;
    for (const auto& r : records_)
      if (r[0] == "call" && r.size() > 1 && r[1] == unit) out.push_back(r);
    return out;
  }
  static inline std::string text_;
  static inline int status_ = -1;
  static inline std::vector<Record> records_;
};

const std::string kXs = "{http://www.w3.org/2001/XMLSchema}";
const std::string kPamCard = "http://webservice.pamcard.jee.pamcard.com.br";
const std::string kDominio = "http://schemas.datacontract.org/2004/07/Dominio.Enumeradores";

// Every record of every unit: a change of any contract shows here as the
// lines it changes.
TEST_F(Listing, EqualsTheCommittedCopy) {
  ASSERT_EQ(status_, 0);
  const std::string diff = listing::differenceFromCopy(
      CONTRACT_LISTING_COPY, listing::readFile(CONTRACT_LISTING_COPY), text_, "the whole listing");
  EXPECT_TRUE(diff.empty()) << diff;
}

// What a reader of a failing comparison gets: the changed lines with their
// neighbours and the way to take the change; a missing copy says how to write it.
TEST(ListingCopy, DifferenceShowsTheChangedLinesAndHowToTakeThem) {
  const std::string copy = "call\tWS_CEP\tRegisterInterface\nmember\tCepStruct\tcep\t{x}string\t0\n";
  const std::string now = "call\tWS_CEP\tRegisterInterface\nmember\tCepStruct\tcep\t{x}string\t1\n";
  EXPECT_EQ(listing::differenceFromCopy(CONTRACT_LISTING_COPY, copy, copy, "the whole listing"), "");
  EXPECT_EQ(listing::differenceFromCopy(CONTRACT_LISTING_COPY, copy, now, "the lines that begin \"member\t\""),
            "the listing now and its committed copy (tests/contracts/soap_contracts.txt) differ in the lines that "
            "begin \"member\\t\":\n"
            "--- copy: the lines that begin \"member\\t\"\n"
            "+++ now: the lines that begin \"member\\t\"\n"
            "@@ -1,2 +1,2 @@\n"
            " call\tWS_CEP\tRegisterInterface\n"
            "-member\tCepStruct\tcep\t{x}string\t0\n"
            "+member\tCepStruct\tcep\t{x}string\t1\n"
            "A change of the contract is a change of that copy: if this one is meant, run "
            "tools/update-contract-listing and commit the copy's diff with it.\n");
  EXPECT_EQ(listing::differenceFromCopy("/nonexistent/soap_contracts.txt", "", now, "the whole listing"),
            "no committed copy of the contract listing at /nonexistent/soap_contracts.txt; write it with "
            "tools/update-contract-listing\n");
  EXPECT_EQ(listing::linesStartingWith(now, "member\t"), "member\tCepStruct\tcep\t{x}string\t1\n");
  EXPECT_EQ(listing::linesStartingWith("a\nb\na", "a"), "a\na");  // the last line keeps having no break
}

TEST_F(Listing, EveryRecordHasItsShapeAndTheSectionsComeInOrder) {
  EXPECT_EQ(status_, 0);
  ASSERT_FALSE(records_.empty());
  EXPECT_EQ(text_.back(), '\n');
  const std::map<std::string, std::pair<int, std::size_t>> shape = {  // section, field count
      {"interface", {2, 7}}, {"operation", {2, 4}}, {"parameter", {2, 6}}, {"class", {3, 5}},
      {"member", {3, 5}},    {"array", {3, 5}},     {"enum", {3, 4}},      {"value", {3, 3}},
  };
  const std::map<std::string, std::size_t> callShape = {
      {"RegisterInterface", 7}, {"RegisterDefaultSOAPAction", 5}, {"RegisterInvokeOptions", 5},
      {"RegisterMethodInfo", 8}, {"RegisterParamInfo", 9},        {"RegisterXSClass", 7},
      {"RegisterXSInfo", 7},     {"RegisterExternalPropName", 6},
  };
  int section = 1;
  std::set<Record> types;
  for (const auto& r : records_) {
    if (r[0] == "call") {
      ASSERT_GE(r.size(), 3u);
      ASSERT_TRUE(callShape.count(r[2])) << r[2];
      EXPECT_EQ(r.size(), callShape.at(r[2])) << ::testing::PrintToString(r);
      EXPECT_EQ(section, 1) << ::testing::PrintToString(r);
      continue;
    }
    ASSERT_TRUE(shape.count(r[0])) << ::testing::PrintToString(r);
    const auto [s, n] = shape.at(r[0]);
    EXPECT_EQ(r.size(), n) << ::testing::PrintToString(r);
    EXPECT_GE(s, section) << ::testing::PrintToString(r);
    section = s;
    if (r[0] == "class" || r[0] == "array" || r[0] == "enum") {
      EXPECT_TRUE(types.insert(r).second) << "listed twice: " << ::testing::PrintToString(r);
      EXPECT_NE(r[2], "http://www.w3.org/2001/XMLSchema") << "built-in type listed";
    }
  }
  EXPECT_EQ(section, 3);
}

TEST_F(Listing, UnitsCallInTheLibrarysLoadOrder) {
  const std::vector<std::string> order = {
      "WS_CEP",       "WSIntegracaoRavex",      "WSIntegracaoSafeTrace", "InvoiceCareServices1", "WSCargas",
      "WSNFe",        "WSCTe",                  "WSMDFe",                "WS_MDE",               "U_RoterizacaoVisilogWS",
      "ApisulLogProd", "WS_PamCard",            "UDeDadosParaJSON",      "U_AverbacaoSeguroATM", "ApisulLog",
  };
  std::vector<std::string> units;
  for (const auto& r : records_)
    if (r[0] == "call" && (units.empty() || units.back() != r[1])) units.push_back(r[1]);
  // Each unit's calls stand together, and the units follow the order.
  EXPECT_EQ(std::set<std::string>(units.begin(), units.end()).size(), units.size()) << ::testing::PrintToString(units);
  auto at = order.begin();
  for (const auto& u : units) {
    at = std::find(at, order.end(), u);
    ASSERT_NE(at, order.end()) << u << " out of order in " << ::testing::PrintToString(units);
    ++at;
  }
}

TEST_F(Listing, TransactionServiceRecordsAsRegistered) {
  const std::vector<Record> expected = {
      {"call", "WS_PamCard", "RegisterInterface", "WSTransacional", "{A6A849BF-5D18-B19D-674A-39B261FB9539}", kPamCard, ""},
      {"call", "WS_PamCard", "RegisterDefaultSOAPAction", "WSTransacional", ""},
      {"call", "WS_PamCard", "RegisterInvokeOptions", "WSTransacional", "ioDocument"},
      {"call", "WS_PamCard", "RegisterMethodInfo", "WSTransacional", "execute", "", "[ReturnName=\"return\"]", "9"},
      {"call", "WS_PamCard", "RegisterParamInfo", "WSTransacional", "execute", "arg0", "", "", "8"},
      {"call", "WS_PamCard", "RegisterParamInfo", "WSTransacional", "execute", "return", "", "[ArrayItemName=\"fields\"]", "8"},
      {"call", "WS_PamCard", "RegisterXSInfo", "responseTO", kPamCard, "responseTO", ""},
      {"call", "WS_PamCard", "RegisterXSClass", "requestTO", kPamCard, "requestTO", ""},
      {"call", "WS_PamCard", "RegisterExternalPropName", "requestTO", "fields", "[ArrayItemName=\"fields\"]"},
      {"call", "WS_PamCard", "RegisterXSClass", "fieldTO", kPamCard, "fieldTO", ""},
  };
  EXPECT_EQ(calls("WS_PamCard"), expected);
  // Interface, operation and parameter follow one another; the types' members directly follow their class.
  const std::vector<std::vector<Record>> runs = {
      {{"interface", "WSTransacional", "{A6A849BF-5D18-B19D-674A-39B261FB9539}", kPamCard, "", "", "document"},
       {"operation", "WSTransacional", "execute", "{" + kPamCard + "}responseTO"},
       {"parameter", "WSTransacional", "execute", "arg0", "in", "{" + kPamCard + "}requestTO"}},
      {{"array", "responseTO", kPamCard, "responseTO", "{" + kPamCard + "}fieldTO"},
       {"class", "requestTO", kPamCard, "requestTO", ""},
       {"member", "requestTO", "context", kXs + "string", "9"},
       {"member", "requestTO", "fields", "{" + kPamCard + "}responseTO", "15"},
       {"class", "fieldTO", kPamCard, "fieldTO", ""},
       {"member", "fieldTO", "key", kXs + "string", "9"},
       {"member", "fieldTO", "value", kXs + "string", "9"}},
  };
  for (const auto& run : runs) {
    auto it = std::search(records_.begin(), records_.end(), run.begin(), run.end());
    EXPECT_NE(it, records_.end()) << ::testing::PrintToString(run.front());
  }
}

TEST_F(Listing, KnownRecordsOfTheSmallServicesAndTheEnumerations) {
  const std::vector<Record> known = {
      {"call", "WS_CEP", "RegisterInterface", "IVQDCep", "{FBC15975-7967-BAC4-3087-4AD43087F34B}", "urn:U_VQD-IVQDCep", "utf-8"},
      {"call", "WS_CEP", "RegisterDefaultSOAPAction", "IVQDCep", "urn:U_VQD-IVQDCep#%operationName%"},
      {"interface", "IVQDCep", "{FBC15975-7967-BAC4-3087-4AD43087F34B}", "urn:U_VQD-IVQDCep", "utf-8",
       "urn:U_VQD-IVQDCep#%operationName%", "rpc"},
      {"parameter", "IVQDCep", "ConsultaEndereco", "limit", "in", kXs + "int"},
      {"operation", "IVQDCep", "ConsultaCep", "{urn:ActionWebService}CepStructArray"},
      {"array", "CepStructArray", "urn:ActionWebService", "CepStructArray", "{urn:ActionWebService}CepStruct"},
      {"member", "CepStruct", "cod_munic", kXs + "string", "0"},
      {"operation", "InvoiceCareServicesSoap", "ObterDadosNFe", "{http://tempuri.org/}ObterDadosNFeResult"},
      {"call", "WSCargas", "RegisterXSInfo", "UnidadeMedida2", kDominio, "UnidadeMedida2", "UnidadeMedida"},
      {"enum", "UnidadeMedida2", kDominio, "UnidadeMedida"},
      {"value", "UnidadeMedida2", "M3_ST"},
      {"value", "TipoContaBanco", "Poupança"},
  };
  for (const auto& r : known) EXPECT_TRUE(has(r)) << ::testing::PrintToString(r);
  // An enumeration's values follow it in ordinal order.
  const std::vector<Record> unidade = {{"enum", "UnidadeMedida2", kDominio, "UnidadeMedida"},
                                       {"value", "UnidadeMedida2", "M3"}, {"value", "UnidadeMedida2", "KG"},
                                       {"value", "UnidadeMedida2", "TON"}, {"value", "UnidadeMedida2", "UN"},
                                       {"value", "UnidadeMedida2", "LT"}, {"value", "UnidadeMedida2", "MMBTU"},
                                       {"value", "UnidadeMedida2", "M3_ST"}};
  EXPECT_NE(std::search(records_.begin(), records_.end(), unidade.begin(), unidade.end()), records_.end());
}

}  // namespace
