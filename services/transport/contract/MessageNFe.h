#pragma once
// The byte stream of the stream uploads of the transport-management
// interfaces: one value, written as base64Binary in the service framework's
// message namespace. A StreamBody parameter holds a QByteArray.
#include "soap/Declare.h"

namespace transport::Message {

extern const soap::TypeInfo StreamBody;

}  // namespace transport::Message
