// The print form's Imprime: the report laid out and then printed a few pages
// at a time between turns of the event loop, so that the form repaints, says
// how far it is and stops on Esc or a close.

#include "forms/C_Print_Form5.h"

#include "forms/FalhaArquivo.h"
#include "forms/ImpressaoEmPassos.h"

#include "ui/Application.h"

#include <QCoreApplication>

#include <memory>

void TF_Print_Form5::Imprime(report::Report& report) {
  report.SetDeviceType("Printer");
  if (!QCoreApplication::instance()) {
    report.Print();
    return;
  }
  struct Esconde {
    QLabel*& label;
    ~Esconde() {
      if (label) label->hide();
    }
  } esconde{L_Ocupado};
  try {
    // The pages are laid out, and then drawn, a few at a time between turns
    // of the event loop: the window repaints and says how far it is, and Esc
    // or a close stops (a file being printed to is then left as it was).
    std::unique_ptr<report::Generation> g = report.StartGeneration();
    int pagina = 0;
    MostraOcupado(siLang_F_Print_Form5->Const("GerandoPagina").arg(1));
    if (!EmPassos([&] {
          const bool pronto = g->Step(kPassoMs);
          if (g->ReadyPages() != pagina) {
            pagina = g->ReadyPages();
            MostraOcupado(siLang_F_Print_Form5->Const("GerandoPagina").arg(pagina + 1));
          }
          return pronto;
        })) {
      if (L_Ocupado) L_Ocupado->hide();
      MostraInterrompido(false);
      ui::Abort();
    }
    std::shared_ptr<const report::Document> doc = g->GetDocument();
    g.reset();
    if (L_Ocupado) L_Ocupado->hide();
    const FimImpressao fim = ImprimeEmPassos(
        doc, report.ShowPrintDialog(), this, [this](const char* chave) { return siLang_F_Print_Form5->Const(chave); },
        [this](const QString& linha) { MostraOcupado(linha); });
    if (fim.como == FimImpressao::Interrompida) {
      if (L_Ocupado) L_Ocupado->hide();
      MostraInterrompido(fim.arquivoMantido);
      ui::Abort();
    }
  } catch (const report::FileError& e) {
    if (L_Ocupado) L_Ocupado->hide();
    MostraFalhaArquivo(e);
  }
}
