#pragma once
// The host after its command line: the database session, the plug-in and its
// three exports, then the main window or the headless report. Needs the one
// QApplication. A failure at start is written to stderr and, with a window,
// shown in a message box (the platform's message service).

#include "host/HostOptions.h"

int RunHost(HostOptions options, bool windowed);
