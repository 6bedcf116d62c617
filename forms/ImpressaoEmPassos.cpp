// The event loop turned while a print or a layout goes, and the stepped print.

#include "forms/ImpressaoEmPassos.h"

#include "forms/EsperaFiltro.h"
#include "forms/FalhaArquivo.h"

#include "report/PrintJob.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

#include <exception>
#include <stdexcept>

const TextoImpressao kTextosImpressao[5] = {
    {"ImprimindoPagina", "Imprimindo página %1 de %2 (Esc interrompe)", "Imprimiendo página %1 de %2 (Esc interrumpe)",
     "Printing page %1 of %2 (Esc stops)"},
    {"ImpressaoInterrompida", "Impressão interrompida.", "Impresión interrumpida.", "Printing stopped."},
    {"ImpressaoInterrompidaArquivo", "Impressão interrompida; o arquivo anterior foi mantido.",
     "Impresión interrumpida; se mantuvo el archivo anterior.", "Printing stopped; the previous file was kept."},
    {"ImpressoraNaoIniciou", "Não foi possível iniciar a impressora.", "No se pudo iniciar la impresora.",
     "The printer could not be started."},
    {"RelatorioNaoImpresso", "O relatório não pode ser impresso: %1", "El informe no se puede imprimir: %1",
     "The report cannot be printed: %1"},
};

QString TextoDaImpressao(const char* chave, int idioma) {
  for (const TextoImpressao& t : kTextosImpressao)
    if (qstrcmp(t.chave, chave) == 0) {
      const char* const textos[] = {t.pt, t.es, t.en};
      return QString::fromUtf8(textos[qBound(1, idioma, 3) - 1]);
    }
  return QString::fromUtf8(chave);
}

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

FimImpressao ImprimeEmPassos(std::shared_ptr<const report::Document> doc, bool dialogo, QWidget* parent,
                             const std::function<QString(const char* chave)>& texto,
                             const std::function<void(const QString&)>& mostra) {
  FimImpressao fim;
  std::unique_ptr<report::PrintJob> job;
  try {
    job = report::PrintJob::Start(std::move(doc), dialogo, parent);
  } catch (const report::PrinterError& e) {
    // Said in the interface language, as the print's other texts are.
    const QString aviso = e.Reason().isEmpty() ? texto("ImpressoraNaoIniciou")
                                                : texto("RelatorioNaoImpresso").arg(e.ReasonIn(MotivosDaInterface()));
    throw std::runtime_error(aviso.toStdString());
  }
  if (!job) {
    fim.como = FimImpressao::Cancelada;
    return fim;
  }
  auto progresso = [&] {
    mostra(texto("ImprimindoPagina").arg(qMin(job->Printed() + 1, job->Pages())).arg(job->Pages()));
  };
  progresso();
  if (!EmPassos([&] {
        const bool pronto = job->Step(kPassoMs);
        progresso();
        return pronto;
      })) {
    const QString arquivo = job->FileName();
    job->Abort();
    fim.como = FimImpressao::Interrompida;
    fim.arquivoMantido = !arquivo.isEmpty() && QFileInfo::exists(arquivo);
  }
  return fim;
}
