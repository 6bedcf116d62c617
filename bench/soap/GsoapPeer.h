#pragma once
// gSOAP serialising the same messages; kept apart because gSOAP's `struct
// soap` and our `namespace soap` cannot meet in one translation unit. Output
// is buffered (SOAP_IO_BUFFER), gSOAP's own fastest way to a stream; strings
// are UTF-8 (SOAP_C_UTFSTRING), as ours.
#include <string>

namespace bench {
struct LargeShape;
}

class GsoapPeer {
 public:
  GsoapPeer();
  ~GsoapPeer();
  // The 50-member record.
  std::string write();
  bool read(const std::string& xml);
  // A large message of `shape`, its objects built here, outside any clock.
  void buildLarge(const bench::LargeShape& shape);
  std::string writeLarge();
  bool readLarge(const std::string& xml);

 private:
  struct Impl;
  Impl* d;
};
