// Decoding through a constant 256-entry table; anything outside the alphabet,
// blanks and padding refuses the text.

#include "platform/soap/src/Base64.h"

#include <cstdint>

namespace soap::xml {

namespace {

constexpr std::uint8_t kSpace = 0xFE, kBad = 0xFF;

struct Alphabet {
  std::uint8_t v[256];
  constexpr Alphabet() : v() {
    for (auto& x : v) x = kBad;
    const char* a = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int i = 0; i < 64; ++i) v[static_cast<unsigned char>(a[i])] = std::uint8_t(i);
    v[int(' ')] = v[int('\t')] = v[int('\n')] = v[int('\r')] = kSpace;
  }
};
constexpr Alphabet kAlphabet;

}  // namespace

bool decodeBase64(std::string_view text, QByteArray& out) {
  out.clear();
  out.reserve(qsizetype(text.size() / 4 * 3));
  std::uint32_t group = 0;
  int inGroup = 0, pad = 0;
  for (char ch : text) {
    const std::uint8_t v = kAlphabet.v[static_cast<unsigned char>(ch)];
    if (v == kSpace) continue;
    if (ch == '=') {
      // Padding fills the last group: "xx==" or "xxx=".
      if (inGroup + pad < 2) return false;
      if (++pad + inGroup > 4) return false;
      continue;
    }
    if (v == kBad || pad) return false;
    group = group << 6 | v;
    if (++inGroup == 4) {
      out.append(char(group >> 16));
      out.append(char(group >> 8));
      out.append(char(group));
      group = 0;
      inGroup = 0;
    }
  }
  if (pad == 0) return inGroup == 0;
  if (inGroup + pad != 4) return false;
  if (inGroup == 2) {
    if (group & 0xF) return false;  // bits the one byte does not use
    out.append(char(group >> 4));
  } else {
    if (group & 0x3) return false;
    out.append(char(group >> 10));
    out.append(char(group >> 2));
  }
  return true;
}

}  // namespace soap::xml
