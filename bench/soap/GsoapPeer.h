#pragma once
// gSOAP serialising the same record; kept apart because gSOAP's `struct soap`
// and our `namespace soap` cannot meet in one translation unit.
#include <string>

class GsoapPeer {
 public:
  GsoapPeer();
  ~GsoapPeer();
  std::string write();
  bool read(const std::string& xml);

 private:
  struct Impl;
  Impl* d;
};
