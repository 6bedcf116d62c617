// The print form's Imprime: the report laid out and then printed a few pages
// at a time between turns of the event loop, so that the form repaints, says
// how far it is and stops on Esc or a close.

#include "forms/C_Print_Form5.h"

#include "forms/EsperaFiltro.h"
#include "forms/FalhaArquivo.h"

#include "ui/Application.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

#include <exception>
#include <functional>
#include <memory>

namespace {

// Runs step on the event loop until it says it is done or Esc or a close asks
// to stop (then false, the windows that asked to close are closed once the
// click has ended). The window repaints meanwhile; other input waits. A
// failure of a step is raised here, outside the loop.
bool EmPassos(const std::function<bool()>& step) {
  bool stop = false;
  std::exception_ptr failure;
  QEventLoop loop;
  EsperaFiltro filtro([&] { stop = true; });
  QTimer turn;
  turn.setInterval(0);
  QObject::connect(&turn, &QTimer::timeout, &loop, [&] {
    if (stop) return loop.quit();
    try {
      if (step()) loop.quit();
    } catch (...) {
      failure = std::current_exception();
      loop.quit();
    }
  });
  qApp->installEventFilter(&filtro);
  turn.start();
  loop.exec();
  turn.stop();
  qApp->removeEventFilter(&filtro);
  if (failure) std::rethrow_exception(failure);
  if (stop)
    for (const QPointer<QWidget>& w : filtro.fechar)
      QTimer::singleShot(0, w.data(), [w] {
        if (w) w->close();
      });
  return !stop;
}

// Layout and drawing time per turn of the event loop, as the preview's.
constexpr qint64 kPassoMs = 40;

}  // namespace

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
    std::unique_ptr<report::PrintJob> job = report::PrintJob::Start(doc, report.ShowPrintDialog(), this);
    if (!job) return;
    auto progresso = [&] {
      MostraOcupado(siLang_F_Print_Form5->Const("ImprimindoPagina")
                        .arg(qMin(job->Printed() + 1, job->Pages()))
                        .arg(job->Pages()));
    };
    progresso();
    if (!EmPassos([&] {
          const bool pronto = job->Step(kPassoMs);
          progresso();
          return pronto;
        })) {
      const QString arquivo = job->FileName();
      job->Abort();
      if (L_Ocupado) L_Ocupado->hide();
      MostraInterrompido(!arquivo.isEmpty() && QFileInfo::exists(arquivo));
      ui::Abort();
    }
  } catch (const report::FileError& e) {
    if (L_Ocupado) L_Ocupado->hide();
    MostraFalhaArquivo(e);
  }
}
