// Routine and parameter names as the translated statements spell them.

#include "platform/db/src/ServerNames.h"

#include <QRegularExpression>

namespace db::oracle {

QString MangledName(const QString& qualifiedName) {
  QString n = qualifiedName.toLower();
  n.replace('.', QLatin1String("__"));
  return QStringLiteral("zr_") + n;
}

bool IsTyped(ValueType t) { return t == ValueType::Number || t == ValueType::Text || t == ValueType::Date; }

QString OracleTypeName(ValueType t) {
  return t == ValueType::Number ? QStringLiteral("NUMBER") : t == ValueType::Date ? QStringLiteral("DATE")
                                                                                 : QStringLiteral("CHAR");
}

ValueType DeclaredType(const QString& type) {
  const QString d = type.toUpper();
  if (d.contains("DATE") || d.contains("TIME")) return ValueType::Date;
  if (d.contains("CHAR") || d.contains("CLOB") || d.contains("TEXT")) return ValueType::Text;
  if (d.contains("INT") || d.contains("NUM") || d.contains("DEC") || d.contains("FLOAT") || d.contains("REAL") ||
      d.contains("DOUBLE"))
    return ValueType::Number;
  return ValueType::Value;
}

int CharLength(const QString& type) {
  static const QRegularExpression fixed(
      QStringLiteral("^\\s*(NATIONAL\\s+)?(N?CHAR|CHARACTER)\\s*(\\(\\s*(\\d+)\\s*(BYTE|CHAR)?\\s*\\))?\\s*$"),
      QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = fixed.match(type);
  if (!m.hasMatch()) return 0;
  return m.captured(4).isEmpty() ? 1 : m.captured(4).toInt();
}

QString PrivateTableName(const QString& qualifiedName) {
  QString n = qualifiedName.toLower();
  n.replace('.', QLatin1String("__"));
  return QStringLiteral("temp.zp_") + n;
}

QString ParamMarker(const QString& name) {
  QString n = name.toLower();
  for (QChar& c : n)
    if (!(c.isLetterOrNumber() || c == '_') || c.unicode() > 127) c = '_';
  return QStringLiteral(":p_") + n;
}

}  // namespace db::oracle
