// The text in the three interface languages; Portuguese without a data module.

#include "forms/FalhaArquivo.h"

#include "datamodule/U_Datamodule_Library.h"

#include "ui/Messages.h"

#include <QString>
#include <QtGlobal>

#include <cstring>

namespace {

struct Motivo {
  const char* chave;
  const char* portugues;
  const char* espanhol;
};

// The parts (%1 ...) are the reasons' own: paths, users, modes, the system's words.
const Motivo kMotivos[] = {
    {"is-folder", "é uma pasta", "es una carpeta"},
    {"no-folder", "a pasta dele não existe", "su carpeta no existe"},
    {"read-only", "o arquivo é somente leitura", "el archivo es de solo lectura"},
    {"leads-to-system", "leva a %1, um arquivo em %2", "lleva a %1, un archivo en %2"},
    {"under-system", "é um arquivo em %1", "es un archivo en %1"},
    {"folder-missing", "a pasta %1 não existe", "la carpeta %1 no existe"},
    {"link-of-another-shared", "%1 é um link simbólico para %2 que outro usuário criou na pasta compartilhada %3",
     "%1 es un enlace simbólico a %2 que otro usuario creó en la carpeta compartida %3"},
    {"link-of-another", "%1 é um link simbólico para %2 que outro usuário criou",
     "%1 es un enlace simbólico a %2 que otro usuario creó"},
    {"not-a-folder", "%1 não é uma pasta", "%1 no es una carpeta"},
    {"too-many-links", "links simbólicos demais", "demasiados enlaces simbólicos"},
    {"folder-others-may-write", "está na pasta %1, que outros usuários podem gravar (modo %2)",
     "está en la carpeta %1, que otros usuarios pueden escribir (modo %2)"},
    {"folder-of-another", "está na pasta %1 de outro usuário, %2", "está en la carpeta %1 de otro usuario, %2"},
    {"device", "é um dispositivo", "es un dispositivo"},
    {"fifo", "é um FIFO (pipe nomeado)", "es un FIFO (tubería con nombre)"},
    {"socket", "é um socket", "es un socket"},
    {"not-regular", "não é um arquivo comum", "no es un archivo normal"},
    {"planted", "%1 pertence a outro usuário na pasta compartilhada %2",
     "%1 pertenece a otro usuario en la carpeta compartida %2"},
    {"owned-in-shared", "outro usuário é dono dele na pasta compartilhada %1",
     "otro usuario es su dueño en la carpeta compartida %1"},
    {"hard-links", "tem outros links físicos, na pasta %1 onde outros usuários podem criar nomes",
     "tiene otros enlaces físicos, en la carpeta %1 donde otros usuarios pueden crear nombres"},
    {"no-temporary", "nenhum arquivo temporário ao lado dele: %1", "ningún archivo temporal a su lado: %1"},
    {"folder-changed-at-start", "a pasta %1 mudou enquanto o arquivo temporário era criado: %2",
     "la carpeta %1 cambió mientras se creaba el archivo temporal: %2"},
    {"nothing-written", "nada foi gravado", "no se grabó nada"},
    {"replaced", "foi substituído enquanto o relatório era gravado",
     "fue reemplazado mientras se grababa el informe"},
    {"temporary-replaced", "o arquivo temporário %1 foi substituído enquanto o relatório era gravado",
     "el archivo temporal %1 fue reemplazado mientras se grababa el informe"},
    {"folder-changed", "a pasta dele mudou enquanto o relatório era gravado",
     "su carpeta cambió mientras se grababa el informe"},
    {"appeared", "apareceu enquanto o relatório era gravado", "apareció mientras se grababa el informe"},
    {"turned-folder", "virou uma pasta enquanto o relatório era gravado",
     "se convirtió en una carpeta mientras se grababa el informe"},
    {"pdf-writer", "o gerador de PDF não pôde começar", "el generador de PDF no pudo iniciarse"},
    {"no-font", "nenhuma fonte instalada desenha a família %1, então os textos dela não seriam impressos; instale o pacote %2",
     "ninguna fuente instalada dibuja la familia %1, así que sus textos no se imprimirían; instale el paquete %2"},
};

}  // namespace

QString MotivoNoIdioma(const QString& chave, int idioma) {
  if (idioma != 1 && idioma != 2) return {};
  for (const Motivo& m : kMotivos)
    if (chave == QLatin1String(m.chave)) return QString::fromUtf8(idioma == 1 ? m.portugues : m.espanhol);
  return {};
}

int IdiomaDaInterface() {
  return qBound(1, DataModule_Library ? DataModule_Library->siLangDispatcher_Main->ActiveLanguage() : 1, 3);
}

std::function<QString(const QString& chave)> MotivosDaInterface() {
  const int idioma = IdiomaDaInterface();
  return [idioma](const QString& chave) { return MotivoNoIdioma(chave, idioma); };
}

void MostraFalhaArquivo(const report::FileError& e) {
  static const char* const kTexto[] = {"Não foi possível gravar o arquivo %1:\r\n%2",
                                       "No se pudo grabar el archivo %1:\r\n%2",
                                       "Could not write the file %1:\r\n%2"};
  const int idioma = IdiomaDaInterface();
  const QString motivo = e.ReasonIn(MotivosDaInterface());
  const QString texto = QString::fromUtf8(kTexto[idioma - 1]).arg(e.Path(), motivo);
  ui::Messages::Show(ui::MsgKind::Error, texto, ui::MsgButtons::Ok);
}
