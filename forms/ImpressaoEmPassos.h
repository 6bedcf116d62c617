#pragma once
// The stepped print of a generated document, one for the print form's Imprime
// and the preview's print command: the pages drawn a few at a time between
// turns of the event loop, a progress line in the interface language, and Esc
// or a close to stop (a file being printed to is then left as it was).

#include "report/Document.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

class QWidget;

// Runs step on the event loop until it says it is done or Esc or a close asks
// to stop (then false, the windows that asked to close are closed once the
// click has ended). The window repaints meanwhile; other input waits. A
// failure of a step is raised here, outside the loop.
bool EmPassos(const std::function<bool()>& step);

// Layout and drawing time per turn of the event loop, as the preview's.
inline constexpr qint64 kPassoMs = 40;

// The print's own texts in Portuguese, Spanish and English (the languages'
// order of the translations), under the keys the print form's table gives them.
struct TextoImpressao {
  const char* chave;
  const char* pt;
  const char* es;
  const char* en;
};
extern const TextoImpressao kTextosImpressao[5];
// Of kTextosImpressao in the language (1 Portuguese, 2 Spanish, 3 English).
QString TextoDaImpressao(const char* chave, int idioma);

// How a print ended.
struct FimImpressao {
  enum Como { Impressa, Cancelada, Interrompida } como = Impressa;
  bool arquivoMantido = false;  // stopped over a file that existed, kept as it was
  // The key of the notice of a stopped print.
  const char* Aviso() const { return arquivoMantido ? "ImpressaoInterrompidaArquivo" : "ImpressaoInterrompida"; }
};

// Prints doc through the print dialog (unless dialogo is false): Cancelada
// when the dialog is cancelled; otherwise the pages are drawn in steps and
// mostra is told "Imprimindo página N de M ..." (texto gives the text of a
// key in the interface language) as they go. A file that cannot be written
// raises as report::FileError; a printer that cannot take the report raises
// its reason in the interface language.
FimImpressao ImprimeEmPassos(std::shared_ptr<const report::Document> doc, bool dialogo, QWidget* parent,
                             const std::function<QString(const char* chave)>& texto,
                             const std::function<void(const QString&)>& mostra);
