#pragma once
// The one exception of the SOAP layer, so callers can tell a bad message or
// value from any other failure.

#include <stdexcept>
#include <string>

#include "soap/Export.h"

namespace soap {

// Raised by the serialiser for a message it cannot read or a value it cannot write.
class SOAP_API SoapError : public std::runtime_error {
 public:
  explicit SoapError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace soap
