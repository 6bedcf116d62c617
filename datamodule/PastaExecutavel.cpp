// Taken from /proc/self/exe at the library's initialisation: the host's
// program, not the plug-in's file.

#include "datamodule/PastaExecutavel.h"

#include <QFile>

namespace {
QString g_pasta;
}

QString PastaExecutavel() { return g_pasta; }

namespace pasta_executavel {

QString FolderOf(const QString& programPath) {
  const qsizetype slash = programPath.lastIndexOf(QLatin1Char('/'));
  QString folder = slash < 0 ? QString() : programPath.left(slash);
  if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  // The root folder: left() dropped its only separator.
  if (folder.isEmpty() && slash == 0) folder = QStringLiteral("/");
  return folder;
}

void Initialization() {
  // The process's own program, not the plug-in's file: that is the host's folder.
  g_pasta = FolderOf(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")));
}

void Finalization() { g_pasta.clear(); }

}  // namespace pasta_executavel
