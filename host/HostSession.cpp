// The demo is made only in an empty folder; a named folder must hold every
// schema file or the message says which are missing.

#include "host/HostSession.h"

#include "db/Settings.h"
#include "file/PathWalk.h"
#include "server/Server.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

bool HostSession::EnsureDemo(const QString& folder) {
  QDir dir(folder);
  if (dir.exists() && !dir.entryList({QStringLiteral("*.db")}, QDir::Files).isEmpty()) return false;
  server::CreateDemo(folder, server::DemoOptions{});
  return true;
}

HostMessage HostSession::MissingServerMessage(const QString& folder) {
  const QFileInfo info(folder);
  if (!info.exists()) return {QStringLiteral("no-folder"), {folder}};
  if (!info.isDir()) return {QStringLiteral("not-folder"), {folder}};
  QStringList missing;
  for (const QString& schema : server::Schemas()) {
    const QString file = schema.toLower() + QStringLiteral(".db");
    if (!QFileInfo(QDir(folder).filePath(file)).isFile()) missing << file;
  }
  if (missing.isEmpty()) return {};
  if (missing.size() == server::Schemas().size()) return {QStringLiteral("no-files"), {folder}};
  return {QStringLiteral("part-files"), {folder, missing.join(QStringLiteral(", "))}};
}

namespace {

// "nobody (uid 65534)", or the number alone for a user with no name.
QString UserName(uid_t uid) {
  struct passwd pw {}, *found = nullptr;
  char buffer[4096];
  if (::getpwuid_r(uid, &pw, buffer, sizeof buffer, &found) == 0 && found)
    return QStringLiteral("%1 (uid %2)").arg(QString::fromLocal8Bit(found->pw_name)).arg(uid);
  return QStringLiteral("uid %1").arg(uid);
}

QString Mode(mode_t mode) { return QStringLiteral("%1").arg(mode & 07777, 4, 8, QLatin1Char('0')); }

}  // namespace

HostMessage HostSession::UntrustedServerMessage(const QString& folder) {
  struct stat st {};
  if (::stat(QFile::encodeName(folder).constData(), &st) != 0 || !S_ISDIR(st.st_mode)) return {};
  const uid_t me = ::geteuid();
  if (st.st_uid != me) return {QStringLiteral("folder-owner"), {folder, UserName(st.st_uid)}};
  if (st.st_mode & (S_IWGRP | S_IWOTH)) return {QStringLiteral("folder-writable"), {folder, Mode(st.st_mode)}};
  for (const QString& schema : server::Schemas()) {
    const QString file = QDir(folder).filePath(schema.toLower() + QStringLiteral(".db"));
    struct stat f {};
    if (::lstat(QFile::encodeName(file).constData(), &f) != 0) continue;
    if (S_ISLNK(f.st_mode)) return {QStringLiteral("schema-link"), {file}};
    if (f.st_uid != me) return {QStringLiteral("schema-owner"), {file, UserName(f.st_uid)}};
    if (f.st_mode & (S_IWGRP | S_IWOTH)) return {QStringLiteral("schema-writable"), {file, Mode(f.st_mode)}};
  }
  return {};
}

double HostSession::SetCurrentCompany() {
  bool found = false;
  const QString setting = db::Setting(QStringLiteral("DEFAULT COMPANY"), &found).trimmed();
  double company = 1;
  if (found && !setting.isEmpty()) {
    // The server's companies, to check the setting against and to name them.
    std::vector<std::pair<double, QString>> companies;
    db::Query q;
    q.SetDatabaseName(QStringLiteral("HostDatabase"));
    q.SetSQLText(QStringLiteral("select codigo_empresa, razao_social from zovek_fis.empresa order by codigo_empresa"));
    q.Open();
    for (; !q.Eof(); q.Next())
      companies.emplace_back(q.FieldByName(QStringLiteral("codigo_empresa")).AsFloat(),
                             q.FieldByName(QStringLiteral("razao_social")).AsString());
    auto refuse = [&](const char* key) {
      QStringList list;
      for (const auto& [code, name] : companies) list << QStringLiteral("%1 (%2)").arg(QString::number(code, 'g', 15), name);
      if (list.isEmpty()) return HostError({QLatin1String(key) + QStringLiteral("-none"), {setting}});
      return HostError({QLatin1String(key), {setting, list.join(QStringLiteral(", "))}});
    };
    bool ok = false;
    company = setting.toDouble(&ok);
    if (!ok || !std::isfinite(company)) throw refuse("company-no-code");
    bool known = false;
    for (const auto& c : companies) known = known || c.first == company;
    if (!known) throw refuse("company-unknown");
  }
  db::Query set;
  set.SetDatabaseName(QStringLiteral("HostDatabase"));
  set.SetSQLText(QStringLiteral("BEGIN ZOVEK.PKG_ZOVEK.SET_EMPRESA(:empresa); END;"));
  set.ParamByName(QStringLiteral("empresa")).SetAsFloat(company);
  set.ExecSQL();
  company_ = company;
  return company;
}

void HostSession::Connect(const QString& folder) {
  // The embedded server runs inside this process: its routines must be in
  // place before any connection, the plug-in's own included.
  server::InstallRoutines();
  folder_ = file::PathWalk::Absolute(folder);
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
  // A user the server does not know sees no company and no line: said as
  // what it is, not as an empty list further on.
  db::Query known;
  known.SetDatabaseName(QStringLiteral("HostDatabase"));
  known.SetSQLText(QStringLiteral("select count(*) from zovek.usuario where upper(usuario) = upper(:usuario)"));
  known.ParamByName(QStringLiteral("usuario")).SetAsString(user);
  known.Open();
  if (known.Fields(0).AsFloat() == 0) {
    database_.Close();
    throw std::runtime_error(QStringLiteral("The user %1 (the USER NAME setting) is unknown to the server in %2")
                                 .arg(user, folder_)
                                 .toStdString());
  }
}

int HostSession::WriteSessionParameters(int language) {
  // The connection password stays out of the table: the plug-in adopts the
  // host's connection and never needs it.
  const QString user = database_.ParamValue(QStringLiteral("USER NAME"));
  const std::vector<std::pair<QString, QString>> rows{{QStringLiteral("SERVER NAME"), folder_},
                                                      {QStringLiteral("USER NAME"), user},
                                                      {QStringLiteral("LANGUAGE"), QString::number(language)},
                                                      {QStringLiteral("DEFAULT COMPANY"), QString::number(company_, 'g', 15)}};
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
