#pragma once
// Arrays of XML Schema types, in the service framework's serialization-arrays
// namespace; each item is written as an element named by its type.
#include "soap/Declare.h"

namespace transport::SerializationArrays {

SOAP_ARRAY(ArrayOfanyType, QVariant)
SOAP_ARRAY(ArrayOfint, std::int32_t)
SOAP_ARRAY(ArrayOfstring, QString)

}  // namespace transport::SerializationArrays
