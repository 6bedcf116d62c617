#pragma once
// The message box of a report file that could not be written, in the
// interface language. Its own unit, so that the print form and the preview
// both say it without either needing the other.

#include "report/AtomicFile.h"

void MostraFalhaArquivo(const report::FileError& e);
