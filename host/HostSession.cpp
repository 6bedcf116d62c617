#include "HostSession.h"

#include "db/Settings.h"
#include "server/Server.h"

#include <QDir>
#include <QFileInfo>

#include <utility>
#include <vector>

bool HostSession::EnsureDemo(const QString& folder) {
  QDir dir(folder);
  if (dir.exists() && !dir.entryList({QStringLiteral("*.db")}, QDir::Files).isEmpty()) return false;
  server::CreateDemo(folder, server::DemoOptions{});
  return true;
}

void HostSession::Connect(const QString& folder) {
  // The embedded server runs inside this process: its routines must be in
  // place before any connection, the plug-in's own included.
  server::InstallRoutines();
  folder_ = QFileInfo(folder).absoluteFilePath();
  bool found = false;
  QString user = db::Setting(QStringLiteral("USER NAME"), &found);
  if (!found || user.isEmpty()) user = QStringLiteral("ZOVEK");
  database_.SetSessionName(QStringLiteral("Default"));
  database_.SetDatabaseName(QStringLiteral("HostDatabase"));
  database_.SetDriverName(QStringLiteral("ORACLE"));
  database_.SetLoginPrompt(false);
  database_.Params() = QStringList{QStringLiteral("SERVER NAME=") + folder_, QStringLiteral("USER NAME=") + user,
                                   QStringLiteral("PASSWORD=") + db::Setting(QStringLiteral("PASSWORD"))};
  database_.Open();
}

int HostSession::WriteSessionParameters(int language) {
  // The connection password stays out of the table: the plug-in adopts the
  // host's connection and never needs it.
  const QString user = database_.ParamValue(QStringLiteral("USER NAME"));
  const std::vector<std::pair<QString, QString>> rows{{QStringLiteral("SERVER NAME"), folder_},
                                                      {QStringLiteral("USER NAME"), user},
                                                      {QStringLiteral("LANGUAGE"), QString::number(language)},
                                                      {QStringLiteral("DEFAULT COMPANY"), QStringLiteral("1")}};
  db::Query q;
  q.SetDatabaseName(QStringLiteral("HostDatabase"));
  q.SetSQLText(QStringLiteral("insert into zovek.zovek_session (name, c_value, n_value) values (:name, :c_value, :n_value)"));
  int order = 0;
  names_.clear();
  for (const auto& [name, value] : rows) {
    q.ParamByName(QStringLiteral("name")).SetAsString(QStringLiteral("*BDE*") + name);
    q.ParamByName(QStringLiteral("c_value")).SetAsString(value);
    q.ParamByName(QStringLiteral("n_value")).SetAsFloat(++order);
    q.ExecSQL();
    names_ << name;
  }
  return order;
}
