#pragma once
// UTF-16 text (ODBC's wide characters) to UTF-8, and to Latin-1 when it is.

#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace db {

// UTF-16 to UTF-8 into out, which holds 3 bytes a unit; a lone surrogate
// becomes U+FFFD. Returns the bytes written.
size_t Utf16ToUtf8(const char16_t* p, size_t n, char* out);

// UTF-16 to Latin-1 into out, which holds a byte a unit: false (out
// holding nothing of use) when a unit is 256 or above. Inline, as the next:
// they run for every text of every row.
inline bool Utf16ToLatin1(const char16_t* p, size_t n, char* out) {
#if defined(__SSE2__)
  // Packed with saturation, eight units at a time, the last eight
  // overlapping those before; checked once at the end: most text is Latin-1.
  if (n >= 8) {
    __m128i all = _mm_setzero_si128();
    for (size_t i = 0; i + 8 < n; i += 8) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
      all = _mm_or_si128(all, v);
      _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(v, v));
    }
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + n - 8));
    all = _mm_or_si128(all, v);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + n - 8), _mm_packus_epi16(v, v));
    const __m128i high = _mm_and_si128(all, _mm_set1_epi16(short(0xFF00)));
    return _mm_movemask_epi8(_mm_cmpeq_epi8(high, _mm_setzero_si128())) == 0xFFFF;
  }
#endif
  unsigned any = 0;  // every unit or'ed together
  for (size_t i = 0; i < n; ++i) {
    any |= p[i];
    out[i] = char(p[i]);
  }
  return any < 0x100;
}

// Latin-1 to UTF-16 into out, which holds n units.
inline void Latin1ToUtf16(const char* p, size_t n, char16_t* out) {
#if defined(__SSE2__)
  if (n >= 8) {
    const __m128i zero = _mm_setzero_si128();
    for (size_t i = 0; i + 8 < n; i += 8) {
      const __m128i v = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + i));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi8(v, zero));
    }
    const __m128i v = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + n - 8));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + n - 8), _mm_unpacklo_epi8(v, zero));
    return;
  }
#endif
  for (size_t i = 0; i < n; ++i) out[i] = char16_t(static_cast<unsigned char>(p[i]));
}

// UTF-16 copied into out (n units), a lone surrogate made U+FFFD as in UTF-8.
void Utf16Copy(const char16_t* p, size_t n, char16_t* out);

}  // namespace db
