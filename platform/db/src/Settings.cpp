#include "db/Settings.h"

#include <QDir>
#include <QSettings>

namespace db {

QString SettingVariable(const QString& key) {
  QString v = key.trimmed().toUpper();
  v.replace(' ', '_');
  return v.startsWith(QLatin1String("ZOVEK_")) ? v : QStringLiteral("ZOVEK_") + v;
}

QString Setting(const QString& key, bool* found) {
  const QByteArray var = SettingVariable(key).toUtf8();
  if (qEnvironmentVariableIsSet(var.constData())) {
    if (found) *found = true;
    return qEnvironmentVariable(var.constData());
  }
  QString file = qEnvironmentVariable("ZOVEK_CONFIG");
  if (file.isEmpty()) file = QDir::homePath() + QStringLiteral("/.config/zovek/zovek.ini");
  QSettings ini(file, QSettings::IniFormat);
  // The file may spell the key as written, with underscores, or in the variable's form.
  QString plain = key.trimmed();
  if (plain.toUpper().startsWith(QLatin1String("ZOVEK_"))) plain = plain.mid(6);
  QString under = plain;
  under.replace(' ', '_');
  QString spaced = plain;
  spaced.replace('_', ' ');
  for (const QString& k : ini.allKeys()) {
    const QString bare = k.section('/', -1);
    if (bare.compare(spaced, Qt::CaseInsensitive) == 0 || bare.compare(under, Qt::CaseInsensitive) == 0 ||
        bare.compare(QString::fromUtf8(var), Qt::CaseInsensitive) == 0) {
      if (found) *found = true;
      return ini.value(k).toString();
    }
  }
  if (found) *found = false;
  return {};
}

}  // namespace db
