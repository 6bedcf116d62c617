#pragma once
// Which vector road the text loops take: the shuffles (SSSE3, SSE4.1, AVX and
// POPCNT) where the processor has them, else SSE2. SOAP_SIMD=sse2 in the
// environment keeps to SSE2, so that the tests run that road on any machine.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace soap::simd {

#if defined(__SSE2__)
// The code points of four four-byte characters, one in each 32-bit lane.
inline __m128i fourByteCodePoints(__m128i v) {
  __m128i cp = _mm_slli_epi32(_mm_and_si128(v, _mm_set1_epi32(0x07)), 18);
  cp = _mm_or_si128(cp, _mm_slli_epi32(_mm_and_si128(v, _mm_set1_epi32(0x3F00)), 4));
  cp = _mm_or_si128(cp, _mm_srli_epi32(_mm_and_si128(v, _mm_set1_epi32(0x3F0000)), 10));
  return _mm_or_si128(cp, _mm_and_si128(_mm_srli_epi32(v, 24), _mm_set1_epi32(0x3F)));
}

// How many of the five characters that the sixteen bytes at u can begin
// with are, from the first on, characters of three bytes in UTF-8 that XML
// 1.0 allows (no overlong form, surrogate, U+FFFE or U+FFFF).
inline unsigned threeByteCharacters(const unsigned char* u) {
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(u));
  const __m128i mask = _mm_setr_epi8(char(0xF0), char(0xC0), char(0xC0), char(0xF0), char(0xC0), char(0xC0), char(0xF0),
                                     char(0xC0), char(0xC0), char(0xF0), char(0xC0), char(0xC0), char(0xF0), char(0xC0),
                                     char(0xC0), 0);
  const __m128i form = _mm_setr_epi8(char(0xE0), char(0x80), char(0x80), char(0xE0), char(0x80), char(0x80), char(0xE0),
                                     char(0x80), char(0x80), char(0xE0), char(0x80), char(0x80), char(0xE0), char(0x80),
                                     char(0x80), 0);
  const unsigned formed = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(v, mask), form)));
  // At each lead, its trails beside it: trails are 80-BF, below A0 or not
  // as signed bytes compare.
  const __m128i v1 = _mm_srli_si128(v, 1), v2 = _mm_srli_si128(v, 2);
  auto is = [&](int b) { return _mm_cmpeq_epi8(v, _mm_set1_epi8(char(b))); };
  const __m128i lowTrail = _mm_cmplt_epi8(v1, _mm_set1_epi8(char(0xA0)));
  __m128i bad = _mm_and_si128(is(0xE0), lowTrail);                // overlong
  bad = _mm_or_si128(bad, _mm_andnot_si128(lowTrail, is(0xED)));  // a surrogate
  bad = _mm_or_si128(bad, _mm_and_si128(_mm_and_si128(is(0xEF), _mm_cmpeq_epi8(v1, _mm_set1_epi8(char(0xBF)))),
                                        _mm_cmpgt_epi8(v2, _mm_set1_epi8(char(0xBD)))));  // U+FFFE, U+FFFF
  // Byte 3k of `good` for the k-th character: its three bytes formed, no bad lead.
  const unsigned good = formed & (formed >> 1) & (formed >> 2) & ~unsigned(_mm_movemask_epi8(bad)) & 0x1249;
  unsigned n = 0;
  while (n < 5 && (good >> (3 * n) & 1)) ++n;
  return n;
}

// How many of the four characters of four bytes the sixteen bytes at u can
// hold are, from the first on, such characters in UTF-8 (U+10000 to
// U+10FFFF, all of which XML 1.0 allows).
inline unsigned fourByteCharacters(const unsigned char* u) {
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(u));
  const __m128i form = _mm_cmpeq_epi32(_mm_and_si128(v, _mm_set1_epi32(std::int32_t(0xC0C0C0F8u))),
                                       _mm_set1_epi32(std::int32_t(0x808080F0u)));
  const __m128i cp = fourByteCodePoints(v);
  const __m128i out = _mm_or_si128(_mm_cmplt_epi32(cp, _mm_set1_epi32(0x10000)), _mm_cmpgt_epi32(cp, _mm_set1_epi32(0x10FFFF)));
  const unsigned good = unsigned(_mm_movemask_epi8(_mm_andnot_si128(out, form)));
  return unsigned(__builtin_ctz(~good | 0x10000)) / 4;
}
#endif

#if defined(__x86_64__)
inline bool hasShuffle() {
  static const bool yes = [] {
    const char* forced = std::getenv("SOAP_SIMD");
    if (forced && std::strcmp(forced, "sse2") == 0) return false;
    return __builtin_cpu_supports("avx") && __builtin_cpu_supports("sse4.1") && __builtin_cpu_supports("ssse3") &&
           __builtin_cpu_supports("popcnt");
  }();
  return yes;
}
#endif

}  // namespace soap::simd
