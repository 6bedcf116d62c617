#pragma once
// Live heap blocks of this process, counted by the test binary's own
// operator new and delete: a value destroyed whole returns the count to what
// it was before the value was made.
#include <cstddef>

namespace icargas_test {
std::ptrdiff_t liveAllocations();
}
