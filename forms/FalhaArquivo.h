#pragma once
// The message box of a file that could not be written (a report, an
// export), in the interface language, its reason too. Its own unit, so that the print form
// and the preview both say it without either needing the other.

#include "report/AtomicFile.h"

#include <QString>

#include <functional>

void MostraFalhaArquivo(const report::FileError& e);
// The text of one of the output files' reasons (by its key) in a language
// (1 Portuguese, 2 Spanish); empty in English, which is the reasons' own.
QString MotivoNoIdioma(const QString& chave, int idioma);
// The interface language (1 Portuguese, 2 Spanish, 3 English); Portuguese
// without a data module.
int IdiomaDaInterface();
// The texts of the output files' reasons (by key) in the interface language,
// as ReasonIn takes them.
std::function<QString(const QString& chave)> MotivosDaInterface();
