#pragma once
// The plug-in interface as the host calls it (C names, platform C convention).
// A failure inside an export reaches the caller as a C++ exception.

extern "C" {
using DBSyncFn = void (*)(void* ignored1, void* handle, void* ignored3);
using Ex_F_RComissoesCompraFn = void (*)(void* ignored1, unsigned char modal);
using LibExitFn = void (*)();
}
