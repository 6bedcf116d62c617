#pragma once
// InvoiceCare invoice data (document/literal).
// Credentials travel as plain parameters; their values are the caller's.
#include "soap/Interface.h"

namespace other {

extern const soap::InterfaceInfo InvoiceCareServicesSoap;

void InvoiceCareServices1Initialization();
void InvoiceCareServices1Finalization();

}  // namespace other

namespace other {
// The two result types: texts registered under names of their own.
extern const soap::TypeInfo ObterDadosNFeResult;
extern const soap::TypeInfo ObterListagemNFeResult;
}  // namespace other
