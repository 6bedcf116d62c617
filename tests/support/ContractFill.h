#pragma once
// Filling any data-contract object through its member table, so that tests can
// build a full value of any of the contract's types without naming members.
#include <memory>

#include "soap/Remotable.h"

namespace icargas_test {

// Sets every member of `obj` (inherited ones first), nested objects down to
// `depth` levels, arrays with `items` items. Values differ member to member.
void fill(soap::TRemotable& obj, int depth, int items = 2);

// A value of parameter type `t` (complex, decimal, text, int, boolean or
// enumeration; null `arg` for other kinds) and the address the serialiser
// takes for it (see soap::Arg); `keep` owns it.
struct Value {
  const void* arg = nullptr;
  std::shared_ptr<void> keep;
};
Value makeValue(const soap::TypeInfo& t, int depth);

}  // namespace icargas_test
