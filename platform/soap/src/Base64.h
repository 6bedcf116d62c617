#pragma once
// base64Binary as XML Schema reads it: whitespace anywhere, whole groups of
// four, '=' only to pad the last group, whose unused bits are zero.
#include <QByteArray>
#include <string_view>

namespace soap::xml {

// False when `text` is not base64Binary; `out` is then unspecified.
bool decodeBase64(std::string_view text, QByteArray& out);

}  // namespace soap::xml
