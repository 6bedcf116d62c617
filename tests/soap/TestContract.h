#pragma once
// A small contract exercising every member kind and option.
#include <string>
#include <vector>

#include "soap/Declare.h"
#include "soap/Interface.h"

namespace t {

inline constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("Teste.Modelo");
inline constexpr char kOtherNs[] = SOAP_DATA_CONTRACT_NS("Teste.Outro");

#define Cor_VALUES(V, W) V(Azul) W(Acai, "Açaí") V(A_Pagar) V(TODOS)
SOAP_ENUM(Cor, Cor_VALUES)

class Item;
class Probe;
SOAP_ARRAY(ArrayOfItem, Item*)
SOAP_ARRAY(ArrayOfint, int32_t)
SOAP_ARRAY(ArrayOfCor, Cor)
SOAP_ARRAY(ArrayOfProbe, Probe*)
SOAP_ARRAY(ArrayOfboolean, bool)

// Refers to itself: declared ahead inside its own class.
#define No_MEMBERS(M) M(Proximo, No*, 5) M(Valor, int32_t, 1)
class No;
SOAP_CLASS(No, soap::TRemotable, No_MEMBERS)

#define Marcas_MEMBERS(M) M(Valores, ArrayOfboolean, 1)
SOAP_CLASS(Marcas, soap::TRemotable, Marcas_MEMBERS)

#define Item_MEMBERS(M) \
  M(Nome, QString, 5)   \
  M(Codigo, int32_t, 1)
SOAP_CLASS(Item, soap::TRemotable, Item_MEMBERS)
SOAP_ELEMENT_CLASS(Item2, Item)

// A data set: its one member is the referenced global element itself.
#define Conjunto_MEMBERS(M) M(schema, soap::XmlDocument, 128)
SOAP_CLASS(Conjunto, soap::TRemotable, Conjunto_MEMBERS)

// Every kind, optional (5 or 1) unless named Req* (required; nillable but ReqInteiro).
#define Tudo_MEMBERS(M)               \
  M(Texto, QString, 5)                \
  M(Inteiro, int32_t, 1)              \
  M(Curto, int16_t, 1)                \
  M(Byte, uint8_t, 1)                 \
  M(Longo, int64_t, 5)                \
  M(Logico, bool, 1)                  \
  M(Real, double, 1)                  \
  M(Flutuante, float, 1)              \
  M(Data, soap::TXSDateTime*, 5)      \
  M(Valor, soap::TXSDecimal*, 5)      \
  M(Bytes, QByteArray, 1)             \
  M(Variante, QVariant, 5)            \
  M(Documento, soap::XmlDocument, 1)  \
  M(Filho, Item*, 5)                  \
  M(Itens, ArrayOfItem, 5)            \
  M(Numeros, ArrayOfint, 5)           \
  M(Cores, ArrayOfCor, 1)             \
  M(Tom, Cor, 1)                      \
  M(ReqTexto, QString, 4)             \
  M(ReqInteiro, int32_t, 0)           \
  M(ReqFilho, Item*, 4)               \
  M(ReqData, soap::TXSDateTime*, 4)    \
  M(Dados, Conjunto*, 5)
SOAP_CLASS(Tudo, soap::TRemotable, Tudo_MEMBERS)

// Nillable members of every kind whose storage has no null of its own.
#define Anulavel_MEMBERS(M)     \
  M(Inteiro, int32_t, 5)        \
  M(Curto, int16_t, 5)          \
  M(Byte, uint8_t, 5)           \
  M(Longo, int64_t, 5)          \
  M(Logico, bool, 5)            \
  M(Real, double, 5)            \
  M(Flutuante, float, 5)        \
  M(Bytes, QByteArray, 5)       \
  M(Tom, Cor, 5)                \
  M(ReqInteiro, int32_t, 4)
SOAP_CLASS(Anulavel, soap::TRemotable, Anulavel_MEMBERS)

// Derived type: base members first. In another namespace than its base.
#define Derivado_MEMBERS(M) M(Extra, QString, 1)
SOAP_CLASS(Derivado, Item, Derivado_MEMBERS)

// Unqualified, unbounded array items directly in the type.
#define Lista_MEMBERS(M) \
  M(ctx, QString, 9)     \
  M(linhas, ArrayOfItem, 15)
SOAP_CLASS(Lista, soap::TRemotable, Lista_MEMBERS)

// Records the order in which probes die.
std::vector<std::string>& deaths();
#define Probe_MEMBERS(M) M(Id, QString, 1)
SOAP_CLASS(Probe, soap::TRemotable, Probe_MEMBERS)
class LoggingProbe : public Probe {
 public:
  explicit LoggingProbe(std::string n) : name(std::move(n)) {}
  ~LoggingProbe() override { deaths().push_back(name); }
  std::string name;
};

#define Dono_MEMBERS(M)        \
  M(Primeiro, Probe*, 5)       \
  M(Lista1, ArrayOfProbe, 5)   \
  M(Segundo, Probe*, 5)        \
  M(Lista2, ArrayOfProbe, 5)
SOAP_CLASS(Dono, soap::TRemotable, Dono_MEMBERS)

extern const soap::InterfaceInfo IServico;  // document/literal
extern const soap::InterfaceInfo IRpc;      // RPC/encoded
inline constexpr char kServicoNs[] = "http://tempuri.org/";
inline constexpr char kRpcNs[] = "urn:Teste-IRpc";

// Registers the contract (once per process) under the unit "Teste".
void registerContract();

}  // namespace t
