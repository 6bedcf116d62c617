#pragma once
// libplatform_soap is built with hidden symbols: only what these headers mark
// is its interface (the declaration support and built-in types the contract
// units instantiate, the registries, the serialiser's entries and the
// contract listing). The XML reader and writer stay inside.
#define SOAP_API __attribute__((visibility("default")))
