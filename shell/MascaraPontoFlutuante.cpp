// Sets the mask bits of both the x87 and the SSE unit, since fenv names only five of the six.

#include "shell/MascaraPontoFlutuante.h"

#include <cfenv>

namespace mascara_ponto_flutuante {
namespace {
std::uint16_t g_default8087 = 0;
std::uint32_t g_defaultMxcsr = 0;
}  // namespace

void Initialization() {
#if defined(__x86_64__) || defined(__i386__)
  // Invalid, denormal, zero divide, overflow, underflow, precision: the six
  // mask bits of both units (fenv has no name for the denormal one).
  std::uint16_t cw = 0;
  __asm__ volatile("fnstcw %0" : "=m"(cw));
  cw |= 0x3F;
  __asm__ volatile("fldcw %0" : : "m"(cw));
  std::uint32_t mxcsr = 0;
  __asm__ volatile("stmxcsr %0" : "=m"(mxcsr));
  mxcsr |= 0x3F << 7;
  __asm__ volatile("ldmxcsr %0" : : "m"(mxcsr));
  g_default8087 = cw;
  g_defaultMxcsr = mxcsr;
#else
  fedisableexcept(FE_ALL_EXCEPT);
#endif
}

std::uint16_t Default8087CW() { return g_default8087; }
std::uint32_t DefaultMXCSR() { return g_defaultMxcsr; }

}  // namespace mascara_ponto_flutuante
