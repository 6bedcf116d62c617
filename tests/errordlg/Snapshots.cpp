// Renders the error dialog and the inconsistency list to PNG and prints the
// list to PDF, for a look by eye: errordlg_snapshots <folder>.
#include "tests/errordlg/Fixture.h"

#include "shell/U_Erro.h"
#include "shell/U_ProcessarContabilizacaoInconsistencia.h"

#include "ui/Application.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolButton>

#include <cstdio>
#include <stdexcept>

int main(int argc, char** argv) {
  // Without a display, the offscreen platform lets grab() render; a platform already set is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // Output folder from the first argument, else the current folder; mkpath creates it with any
  // missing parents.
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
  QDir().mkpath(out);
  {
    Library lib;
    lib.server.Exec("insert into zovek_fis.empresa (codigo_empresa, razao_social) values (3, 'Frigorífico Boi Gordo')");
    lib.SetEmpresa(3);
    QStringList words;
    for (int i = 0; i < 90; ++i) words << QStringLiteral("conta%1 sem centro de custo").arg(i);
    // Ninety repeated phrases make one very long description, to show wrapping in the PNG and the
    // PDF.
    lib.AddPendente(3, "2026-12-01 00:00:00", 1042, "Acerto", "A-5", words.join(' '));
    lib.AddPendente(3, "2026-12-01 00:00:00", 877, "Nota Fiscal Entrada", "000123", "Conta contábil inexistente");
    lib.AddPendente(3, "2026-12-02 14:35:00", 9913, "Pedido", "P-77", "Histórico padrão não cadastrado");

    ModalScript modal;
    modal.Expect("TF_Erro", [&](QWidget* w) {
      w->grab().save(out + "/erro.png");
      static_cast<TF_Erro*>(w)->SpeedButton1Click(nullptr);
    });
    // A non-accounting error shows the error dialog, which is grabbed and then closed by its
    // button.
    F_Erro->Translate(nullptr, std::make_exception_ptr(std::runtime_error(
                                   "UNIQUE constraint failed: zovek_fis.empresa.codigo_empresa")));
    PdfPrinter printer;
    modal.Expect("TF_ProcessarContabilizacaoInconsistencia", [&](QWidget* w) {
      auto* f = static_cast<TF_ProcessarContabilizacaoInconsistencia*>(w);
      f->grab().save(out + "/lista.png");
      f->B_Imprime->click();
      // Ends the list's modal loop directly, without the Esc path the tests use.
      f->done(0);
    });
    try {
      F_Erro->Translate(nullptr, std::make_exception_ptr(std::runtime_error("ORA-20999: CTB_ONLINE")));
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s\n", e.what());
    }
    for (const QString& f : printer.files) QFile::copy(f, out + "/lista.pdf");
  }
  // The folder is printed to standard output so the caller knows where to look.
  std::printf("%s\n", qPrintable(out));
  return 0;
}
