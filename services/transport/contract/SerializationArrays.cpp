// Wire names of the anyType, int and string arrays in the serialization-arrays
// namespace, each item element named by its type.

#include "services/transport/contract/SerializationArrays.h"

#include "soap/Namespaces.h"

namespace transport::SerializationArrays {

SOAP_ARRAY_IMPL(ArrayOfanyType, soap::ns::SerializationArrays, "ArrayOfanyType", "anyType")
SOAP_ARRAY_IMPL(ArrayOfint, soap::ns::SerializationArrays, "ArrayOfint", "int")
SOAP_ARRAY_IMPL(ArrayOfstring, soap::ns::SerializationArrays, "ArrayOfstring", "string")

}  // namespace transport::SerializationArrays
