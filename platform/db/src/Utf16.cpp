// UTF-16 to UTF-8, eight or four plain ASCII units at a time: text from
// ODBC arrives as UTF-16.

#include "platform/db/src/Utf16.h"

#include <QtGlobal>

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace db {

size_t Utf16ToUtf8(const char16_t* p, size_t n, char* out) {
  static_assert(std::endian::native == std::endian::little, "units are read four to a word");
  char* o = out;
  size_t i = 0;
  while (i < n) {
    // Plain ASCII units eight or four at a time: most text is.
#if defined(__SSE2__)
    const __m128i high = _mm_set1_epi16(short(0xFF80));
    while (i + 8 <= n) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
      if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(v, high), _mm_setzero_si128())) != 0xFFFF) break;
      _mm_storel_epi64(reinterpret_cast<__m128i*>(o), _mm_packus_epi16(v, v));
      o += 8;
      i += 8;
    }
#endif
    while (i + 4 <= n) {
      quint64 w;
      memcpy(&w, p + i, 8);
      if (w & 0xFF80FF80FF80FF80ull) break;
      o[0] = char(w);
      o[1] = char(w >> 16);
      o[2] = char(w >> 32);
      o[3] = char(w >> 48);
      o += 4;
      i += 4;
    }
    if (i >= n) break;
    char32_t c = p[i++];
    if (c < 0x80) {
      *o++ = char(c);
      continue;
    }
    if (c >= 0xD800 && c < 0xDC00 && i < n && p[i] >= 0xDC00 && p[i] < 0xE000) {
      c = 0x10000 + ((c - 0xD800) << 10) + (p[i++] - 0xDC00);
    } else if (c >= 0xD800 && c < 0xE000) {
      c = 0xFFFD;
    }
    if (c < 0x800) {
      *o++ = char(0xC0 | (c >> 6));
    } else if (c < 0x10000) {
      *o++ = char(0xE0 | (c >> 12));
      *o++ = char(0x80 | ((c >> 6) & 0x3F));
    } else {
      *o++ = char(0xF0 | (c >> 18));
      *o++ = char(0x80 | ((c >> 12) & 0x3F));
      *o++ = char(0x80 | ((c >> 6) & 0x3F));
    }
    *o++ = char(0x80 | (c & 0x3F));
  }
  return size_t(o - out);
}

void Utf16Copy(const char16_t* p, size_t n, char16_t* out) {
  memcpy(out, p, n * 2);
  for (size_t i = 0; i < n; ++i) {
    const char16_t c = p[i];
    if (c < 0xD800 || c >= 0xE000) continue;
    if (c < 0xDC00 && i + 1 < n && p[i + 1] >= 0xDC00 && p[i + 1] < 0xE000) {
      ++i;  // a pair
      continue;
    }
    out[i] = 0xFFFD;
  }
}

}  // namespace db
