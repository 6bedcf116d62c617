#pragma once
// Masks every floating-point exception of the loading thread at load, so the
// library's arithmetic yields infinities and NaNs instead of trapping. The
// loading thread is the host's UI thread; nothing restores it at unload.

#include <cstdint>

namespace mascara_ponto_flutuante {
void Initialization();
// The control words the library keeps as its default (x87 and SSE on x86).
std::uint16_t Default8087CW();
std::uint32_t DefaultMXCSR();
}  // namespace mascara_ponto_flutuante
