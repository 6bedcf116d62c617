// Reads "NAME=value" lines one way for every caller: first match wins, value kept as written.

#include "platform/db/src/ParamLines.h"

#include "db/Db.h"

namespace db::params {

bool Split(const QString& line, QStringView* name, QStringView* value) {
  const qsizetype eq = line.indexOf(QLatin1Char('='));
  if (eq < 0) return false;
  if (name) *name = QStringView(line).left(eq).trimmed();
  if (value) *value = QStringView(line).mid(eq + 1);
  return true;
}

QString Value(const QStringList& lines, QStringView name, bool* found) {
  const QStringView wanted = name.trimmed();
  for (const QString& line : lines) {
    QStringView n, v;
    if (Split(line, &n, &v) && n.compare(wanted, Qt::CaseInsensitive) == 0) {
      if (found) *found = true;
      return v.toString();
    }
  }
  if (found) *found = false;
  return {};
}

void RequireNamed(const QStringList& lines) {
  for (const QString& line : lines)
    if (!Split(line)) throw Error(QStringLiteral("Connection parameter line without '='"));
}

}  // namespace db::params
