// The texts by key in Portuguese, Spanish and English; the arguments fill %1 and %2.

#include "host/HostMessages.h"

namespace {

struct Texts {
  const char* key;
  const char* pt;
  const char* es;
  const char* en;
};

// %1, %2: the message's arguments.
const Texts kTexts[] = {
    {"no-folder", "Não há servidor em %1: a pasta não existe; crie um com: zovek-server create %1",
     "No hay servidor en %1: la carpeta no existe; cree uno con: zovek-server create %1",
     "No server in %1: the folder does not exist; create one with: zovek-server create %1"},
    {"not-folder", "Não há servidor em %1: não é uma pasta", "No hay servidor en %1: no es una carpeta",
     "No server in %1: it is not a folder"},
    {"no-files", "Não há servidor em %1: a pasta não contém nenhum dos seus arquivos; crie um com: zovek-server create %1",
     "No hay servidor en %1: la carpeta no contiene ninguno de sus archivos; cree uno con: zovek-server create %1",
     "No server in %1: the folder holds none of its files; create one with: zovek-server create %1"},
    {"part-files", "Servidor incompleto em %1: faltam %2; crie um com: zovek-server create %1",
     "Servidor incompleto en %1: faltan %2; cree uno con: zovek-server create %1",
     "No whole server in %1: %2 missing; create one with: zovek-server create %1"},
    {"folder-owner", "A pasta do servidor %1 pertence a outro usuário, %2: não foi aberta",
     "La carpeta del servidor %1 pertenece a otro usuario, %2: no se abrió",
     "The server folder %1 belongs to another user, %2: not opened"},
    {"folder-writable",
     "A pasta do servidor %1 pode ser alterada por outros usuários (modo %2): não foi aberta; deixe-a só para o dono: chmod go-w %1",
     "La carpeta del servidor %1 puede ser modificada por otros usuarios (modo %2): no se abrió; déjela solo para su dueño: chmod go-w %1",
     "The server folder %1 may be written by other users (mode %2): not opened; make it its owner's alone: chmod go-w %1"},
    {"schema-owner", "O arquivo de esquema %1 pertence a outro usuário, %2: o servidor não foi aberto",
     "El archivo de esquema %1 pertenece a otro usuario, %2: el servidor no se abrió",
     "The schema file %1 belongs to another user, %2: the server was not opened"},
    {"schema-writable",
     "O arquivo de esquema %1 pode ser alterado por outros usuários (modo %2): o servidor não foi aberto; deixe-o só para o dono: chmod go-w %1",
     "El archivo de esquema %1 puede ser modificado por otros usuarios (modo %2): el servidor no se abrió; déjelo solo para su dueño: chmod go-w %1",
     "The schema file %1 may be written by other users (mode %2): the server was not opened; make it its owner's alone: chmod go-w %1"},
    {"schema-link", "O arquivo de esquema %1 é um link simbólico: o servidor não foi aberto",
     "El archivo de esquema %1 es un enlace simbólico: el servidor no se abrió",
     "The schema file %1 is a symbolic link: the server was not opened"},
    {"company-no-code", "A configuração DEFAULT COMPANY '%1' não é um código de empresa; as empresas do servidor são %2",
     "La configuración DEFAULT COMPANY '%1' no es un código de empresa; las empresas del servidor son %2",
     "The DEFAULT COMPANY setting '%1' is not a company code; the companies of the server are %2"},
    {"company-no-code-none", "A configuração DEFAULT COMPANY '%1' não é um código de empresa; o servidor não tem empresas",
     "La configuración DEFAULT COMPANY '%1' no es un código de empresa; el servidor no tiene empresas",
     "The DEFAULT COMPANY setting '%1' is not a company code; the server has no companies"},
    {"company-unknown", "A configuração DEFAULT COMPANY '%1' não é uma empresa do servidor; as empresas do servidor são %2",
     "La configuración DEFAULT COMPANY '%1' no es una empresa del servidor; las empresas del servidor son %2",
     "The DEFAULT COMPANY setting '%1' is not a company of the server; the companies of the server are %2"},
    {"company-unknown-none", "A configuração DEFAULT COMPANY '%1' não é uma empresa do servidor; o servidor não tem empresas",
     "La configuración DEFAULT COMPANY '%1' no es una empresa del servidor; el servidor no tiene empresas",
     "The DEFAULT COMPANY setting '%1' is not a company of the server; the server has no companies"},
    {"plugin-missing", "Plug-in não encontrado: %1", "Plug-in no encontrado: %1", "Plug-in not found: %1"},
    // A step that failed for a reason of the database or the system: the
    // reason (a statement, the system's words) is on stderr.
    {"step-demo", "Não foi possível criar o banco de demonstração em %1. Os detalhes estão na saída de erros.",
     "No se pudo crear la base de datos de demostración en %1. Los detalles están en la salida de errores.",
     "Cannot create the demo database in %1. The details are on the error output."},
    {"step-connect", "Não foi possível conectar ao banco de dados em %1. Os detalhes estão na saída de erros.",
     "No se pudo conectar a la base de datos en %1. Los detalles están en la salida de errores.",
     "Cannot connect to the database in %1. The details are on the error output."},
    {"step-company", "Não foi possível definir a empresa atual no banco de dados em %1. Os detalhes estão na saída de erros.",
     "No se pudo definir la empresa actual en la base de datos en %1. Los detalles están en la salida de errores.",
     "Cannot set the current company in the database in %1. The details are on the error output."},
    {"step-plugin", "Não foi possível carregar o plug-in %1. Os detalhes estão na saída de erros.",
     "No se pudo cargar el plug-in %1. Los detalles están en la salida de errores.",
     "Cannot load the plug-in %1. The details are on the error output."},
    {"step-parameters", "Não foi possível gravar os parâmetros da sessão no banco de dados em %1. Os detalhes estão na saída de erros.",
     "No se pudo grabar los parámetros de la sesión en la base de datos en %1. Los detalles están en la salida de errores.",
     "Cannot write the session parameters to the database in %1. The details are on the error output."},
    {"step-dbsync", "O plug-in %1 não pôde assumir a conexão. Os detalhes estão na saída de erros.",
     "El plug-in %1 no pudo asumir la conexión. Los detalles están en la salida de errores.",
     "The plug-in %1 could not take over the connection. The details are on the error output."},
};

}  // namespace

QString HostMessage::Text(int language) const {
  for (const Texts& t : kTexts) {
    if (key != QLatin1String(t.key)) continue;
    QString s = QString::fromUtf8(language == 1 ? t.pt : language == 2 ? t.es : t.en);
    // In one pass, so that a folder named with "%2" stays as it is.
    if (args.size() == 1) return s.arg(args[0]);
    if (args.size() >= 2) return s.arg(args[0], args[1]);
    return s;
  }
  return key;
}

QString HostErrorCaption(int language) {
  return language == 1 ? QStringLiteral("Erro") : QStringLiteral("Error");
}
