// Routine and parameter names as the translated statements spell them.

#include "platform/db/src/ServerNames.h"

namespace db::oracle {

QString MangledName(const QString& qualifiedName) {
  QString n = qualifiedName.toLower();
  n.replace('.', QLatin1String("__"));
  return QStringLiteral("zr_") + n;
}

QString ParamMarker(const QString& name) {
  QString n = name.toLower();
  for (QChar& c : n)
    if (!(c.isLetterOrNumber() || c == '_') || c.unicode() > 127) c = '_';
  return QStringLiteral(":p_") + n;
}

}  // namespace db::oracle
