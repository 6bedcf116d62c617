// The host's connection opens on a fresh test server; session rows are written on it directly.

#include "tests/shell/HostSide.h"

#include "db/Driver.h"
#include "ui/Application.h"
#include "ui/Translation.h"

#include <stdexcept>

HostSide::HostSide() {
  // The role password is a deployment setting; the tests bring their own.
  if (qEnvironmentVariableIsEmpty("ZOVEK_ROLE_PASSWORD")) qputenv("ZOVEK_ROLE_PASSWORD", "zovek-test-role");
  database.SetDatabaseName(QStringLiteral("HostDatabase"));
  database.SetDriverName(QStringLiteral("ORACLE"));
  // With the prompt off, opening takes its credentials from the parameters instead of asking for
  // them.
  database.SetLoginPrompt(false);
  // The connection parameters are the test server's own, so the host's database opens on that
  // server.
  database.Params() = server.Params();
  database.Open();
  // Every statement the engine reports is appended to trace_. The lambda captures this, so the
  // hook id is kept for the destructor to remove it.
  hook_ = db::Engine::Instance().AddStatementHook([this](const QString& sql) { trace_ << sql; });
}

// Removing the hook here stops the engine from calling a lambda that points at a destroyed object.
HostSide::~HostSide() { db::Engine::Instance().RemoveStatementHook(hook_); }

// The session rows are the host connection's own: written and counted on it,
// outside the engine's statement hooks.
void HostSide::WriteRows(const std::vector<SessionRow>& rows) const {
  // Throws instead of running on a null connection.
  if (!db::ConnectionOf(database)) throw std::runtime_error("the host's database is not connected");
  // One insert per row, with value and order bound to :valor and :ordem. An empty vector writes
  // nothing.
  for (const SessionRow& r : rows)
    db::ConnectionOf(database)->Execute(
        QStringLiteral("insert into zovek.zovek_session (name, c_value, n_value) values (:name, :valor, :ordem)"),
        {{QStringLiteral("name"), db::FieldType::Unknown, r.name},
         {QStringLiteral("valor"), db::FieldType::Unknown, r.value},
         {QStringLiteral("ordem"), db::FieldType::Unknown, r.order}});
}

int HostSide::RowCount(const QString& nameLike) const {
  if (!db::ConnectionOf(database)) throw std::runtime_error("the host's database is not connected");
  std::unique_ptr<db::Cursor> c =
      db::ConnectionOf(database)->Execute(QStringLiteral("select count(*) from zovek.zovek_session where name like :p"),
                                     {{QStringLiteral("p"), db::FieldType::Unknown, nameLike}});
  // Gives -1 when there is no cursor or no row, so a failed query can be told apart from a count
  // of zero.
  return c && c->Next() ? c->Value(0).toInt() : -1;
}

void HostSide::ExportSettings() const {
  // Each parameter is a NAME=value line. The value is everything after the first '=', so "USER
  // NAME=a=b" yields "a=b". Only these two names are exported.
  for (const QString& line : server.Params()) {
    const QString name = line.section(QLatin1Char('='), 0, 0);
    const QString value = line.section(QLatin1Char('='), 1);
    if (name == QLatin1String("SERVER NAME")) qputenv("ZOVEK_SERVER_NAME", value.toUtf8());
    if (name == QLatin1String("USER NAME")) qputenv("ZOVEK_USER_NAME", value.toUtf8());
  }
}

// Looked up by name on each call, so the result is null whenever no such database is registered.
db::Database* LibraryDatabase() { return db::Engine::Instance().DefaultSession().FindDatabase(QStringLiteral("Data_Base")); }

int LibraryLanguage() {
  auto* d = ui::Application::Instance().Owner()->findChild<ui::LangDispatcher*>(QStringLiteral("siLangDispatcher_Main"));
  // Gives 0 when the application's owner has no child of that name.
  return d ? d->ActiveLanguage() : 0;
}
