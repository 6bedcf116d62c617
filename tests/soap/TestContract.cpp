// The test contract's wire names, and a record of which objects were destroyed.

#include "tests/soap/TestContract.h"

#include "soap/InvRegistry.h"
#include "soap/Namespaces.h"
#include "soap/RegistrationLog.h"
#include "soap/RemClassRegistry.h"

namespace t {

std::vector<std::string>& deaths() {
  static std::vector<std::string> d;
  return d;
}

SOAP_ENUM_IMPL(Cor, Cor_VALUES, kNs, "Cor")
SOAP_ARRAY_IMPL(ArrayOfItem, kNs, "ArrayOfItem", "Item")
SOAP_ARRAY_IMPL(ArrayOfint, soap::ns::SerializationArrays, "ArrayOfint", "int")
SOAP_ARRAY_IMPL(ArrayOfCor, kNs, "ArrayOfCor", "Cor")
SOAP_ARRAY_IMPL(ArrayOfProbe, kNs, "ArrayOfProbe", "Probe")
SOAP_ARRAY_IMPL(ArrayOfboolean, soap::ns::SerializationArrays, "ArrayOfboolean", "boolean")
SOAP_CLASS_IMPL(Marcas, Marcas_MEMBERS, kNs, "Marcas")
SOAP_CLASS_IMPL(No, No_MEMBERS, kNs, "No")
SOAP_CLASS_IMPL(Item, Item_MEMBERS, kNs, "Item")
SOAP_ELEMENT_CLASS_IMPL(Item2, kNs, "Item")
SOAP_CLASS_IMPL(Conjunto, Conjunto_MEMBERS, kNs, "Conjunto")
SOAP_CLASS_IMPL(Tudo, Tudo_MEMBERS, kNs, "Tudo")
SOAP_CLASS_IMPL(Anulavel, Anulavel_MEMBERS, kNs, "Anulavel")
SOAP_CLASS_IMPL(Derivado, Derivado_MEMBERS, kOtherNs, "Derivado")
SOAP_CLASS_IMPL(Lista, Lista_MEMBERS, kNs, "Lista")
SOAP_CLASS_IMPL(Probe, Probe_MEMBERS, kNs, "Probe")
SOAP_CLASS_IMPL(Dono, Dono_MEMBERS, kNs, "Dono")

namespace {
constexpr soap::OpRow kServicoRows[] = {
    soap::op("Enviar", soap::type<Item*>, "EnviarResult", 5),
    soap::in("tudo", soap::type<Tudo*>, soap::info(4, kNs)),
    soap::in("quantidade", soap::type<int32_t>),
    soap::in("numeros", soap::type<ArrayOfint>, soap::info(4, soap::ns::SerializationArrays).items("int")),
    soap::result("EnviarResult", soap::info(4, kNs)),
    soap::op("Listar", soap::type<ArrayOfItem>),
    soap::in("filtro", soap::type<QString>),
};
constexpr soap::OpRow kRpcRows[] = {
    soap::op("Buscar", soap::type<ArrayOfItem>),
    soap::in("chave", soap::type<QString>),
    soap::inOut("Dados", soap::type<QVariant>),
    soap::out("Total", soap::type<int32_t>),
    soap::op("Nada"),
};
}  // namespace

const soap::InterfaceInfo IServico{"IServico", "{11111111-2222-3333-4444-555555555555}", kServicoRows};
const soap::InterfaceInfo IRpc{"IRpc", "{66666666-2222-3333-4444-555555555555}", kRpcRows};

void registerContract() {
  static bool done = false;
  if (done) return;
  done = true;
  soap::UnitScope scope("Teste");
  soap::registerService({&IServico, kServicoNs, "utf-8", "http://tempuri.org/IServico/%operationName%", true});
  soap::registerService({&IRpc, kRpcNs, "ISO-8859-1", "urn:Teste-IRpc#%operationName%", false});
  soap::registerTypes({soap::type<Item*>, soap::type<Item2*>, soap::type<ArrayOfItem>, soap::type<ArrayOfint>,
                       soap::type<Cor>, soap::type<ArrayOfCor>, soap::type<Tudo*>, soap::type<Derivado*>,
                       soap::type<Lista*>, soap::type<Probe*>, soap::type<Conjunto*>, soap::type<ArrayOfProbe>, soap::type<Dono*>});
}

}  // namespace t
