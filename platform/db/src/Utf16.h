#pragma once
// UTF-16 text (ODBC's wide characters) to the UTF-8 the row store keeps.

#include <cstddef>

namespace db {

// UTF-16 to UTF-8 into out, which holds 3 bytes a unit; a lone surrogate
// becomes U+FFFD. Returns the bytes written.
size_t Utf16ToUtf8(const char16_t* p, size_t n, char* out);

}  // namespace db
