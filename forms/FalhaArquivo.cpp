// The text in the three interface languages; Portuguese without a data module.

#include "forms/FalhaArquivo.h"

#include "datamodule/U_Datamodule_Library.h"

#include "ui/Messages.h"

#include <QString>
#include <QtGlobal>

void MostraFalhaArquivo(const report::FileError& e) {
  static const char* const kTexto[] = {"Não foi possível gravar o arquivo %1:\r\n%2",
                                       "No se pudo grabar el archivo %1:\r\n%2",
                                       "Could not write the file %1:\r\n%2"};
  const int idioma = DataModule_Library ? DataModule_Library->siLangDispatcher_Main->ActiveLanguage() : 1;
  const QString texto = QString::fromUtf8(kTexto[qBound(1, idioma, 3) - 1]).arg(e.Path(), e.Reason());
  ui::Messages::Show(ui::MsgKind::Error, texto, ui::MsgButtons::Ok);
}
