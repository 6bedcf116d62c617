#pragma once
// The fixture of the fiscal contract tests and the namespaces and member lookup
// they share.

#include <gtest/gtest.h>

#include <string>

#include "soap/Namespaces.h"
#include "soap/Remotable.h"

// Every service unit initialised in the library's load order for a test
// suite, and finalised in reverse after it, as at load and unload.
class FiscalUnits : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
};

// The data-contract namespaces that both the contract and the operation tests name.
inline constexpr char kCarga[] = SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.WebService.Carga");
inline constexpr char kNFe[] = SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.Embarcador.NFe");
inline constexpr char kMDFe[] = SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.MDFe");

// A record type's member by name, or null.
inline const soap::MemberInfo* member(const soap::TypeInfo& t, const char* name) {
  for (int i = 0; i < t.memberCount; ++i)
    if (std::string(t.members[i].name) == name) return &t.members[i];
  return nullptr;
}
