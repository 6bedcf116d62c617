#pragma once
// A helper for the SOAP tests' tables of accepted and refused values.

#include <functional>
#include <string>

#include "soap/SoapError.h"

// The SoapError text a call raises, or "(no error)", so tables can compare
// expected refusals as text.
inline std::string errorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const soap::SoapError& e) {
    return e.what();
  }
  return "(no error)";
}
