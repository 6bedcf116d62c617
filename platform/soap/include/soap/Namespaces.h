#pragma once
// Namespaces by role. The values are the ones a WCF peer of the transport
// services and the Delphi/ActionWebService peers of the RPC services use.
// The service framework's default namespace, also as a literal so that SOAP
// action patterns can be built from it at compile time.
#define SOAP_DEFAULT_NAMESPACE "http://tempuri.org/"

namespace soap::ns {

// WCF service framework
inline constexpr char Default[] = SOAP_DEFAULT_NAMESPACE;
inline constexpr char DataContractBase[] = "http://schemas.datacontract.org/2004/07/";
inline constexpr char SerializationArrays[] = "http://schemas.microsoft.com/2003/10/Serialization/Arrays";
inline constexpr char Message[] = "http://schemas.microsoft.com/Message";

// XML Schema and SOAP 1.1
inline constexpr char XmlSchema[] = "http://www.w3.org/2001/XMLSchema";
inline constexpr char XmlSchemaInstance[] = "http://www.w3.org/2001/XMLSchema-instance";
inline constexpr char SoapEnvelope[] = "http://schemas.xmlsoap.org/soap/envelope/";
inline constexpr char SoapEncoding[] = "http://schemas.xmlsoap.org/soap/encoding/";
// SOAP 1.2's envelope: only its faults are read, from a peer that answers so.
inline constexpr char SoapEnvelope12[] = "http://www.w3.org/2003/05/soap-envelope";

// RPC services
inline constexpr char ActionWebService[] = "urn:ActionWebService";
inline constexpr char UVqd[] = "urn:U_VQD";
inline constexpr char UVqdIVQDCep[] = "urn:U_VQD-IVQDCep";
inline constexpr char UVqdIVQD[] = "urn:U_VQD-IVQD";
inline constexpr char ATMWebSvr[] = "urn:ATMWebSvr";

// Data-contract namespaces: the base followed by a path. Kept as whole
// literals so tables can take their address at compile time.
#define SOAP_DATA_CONTRACT_NS(path) "http://schemas.datacontract.org/2004/07/" path

}  // namespace soap::ns
