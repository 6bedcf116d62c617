#include "tests/shell/HostSide.h"

#include "ui/Application.h"
#include "ui/Translation.h"

HostSide::HostSide() {
  // The role password is a deployment setting; the tests bring their own.
  if (qEnvironmentVariableIsEmpty("ZOVEK_ROLE_PASSWORD")) qputenv("ZOVEK_ROLE_PASSWORD", "zovek-test-role");
  database.SetDatabaseName(QStringLiteral("HostDatabase"));
  database.SetDriverName(QStringLiteral("ORACLE"));
  database.SetLoginPrompt(false);
  database.Params() = server.Params();
  database.Open();
  hook_ = db::Engine::Instance().AddStatementHook([this](const QString& sql) { trace_ << sql; });
}

HostSide::~HostSide() { db::Engine::Instance().RemoveStatementHook(hook_); }

void HostSide::WriteRows(const std::vector<SessionRow>& rows) const {
  for (const SessionRow& r : rows)
    server.Exec(QStringLiteral("insert into zovek.zovek_session (name, c_value, n_value) values (:name, :valor, :ordem)"),
                {{QStringLiteral("name"), r.name}, {QStringLiteral("valor"), r.value}, {QStringLiteral("ordem"), r.order}});
}

int HostSide::RowCount(const QString& nameLike) const {
  return server
      .Scalar(QStringLiteral("select count(*) from zovek.zovek_session where name like :p"), {{QStringLiteral("p"), nameLike}})
      .toInt();
}

void HostSide::ExportSettings() const {
  for (const QString& line : server.Params()) {
    const QString name = line.section(QLatin1Char('='), 0, 0);
    const QString value = line.section(QLatin1Char('='), 1);
    if (name == QLatin1String("SERVER NAME")) qputenv("ZOVEK_SERVER_NAME", value.toUtf8());
    if (name == QLatin1String("USER NAME")) qputenv("ZOVEK_USER_NAME", value.toUtf8());
  }
}

db::Database* LibraryDatabase() { return db::Engine::Instance().DefaultSession().FindDatabase(QStringLiteral("Data_Base")); }

int LibraryLanguage() {
  auto* d = ui::Application::Instance().Owner()->findChild<ui::LangDispatcher*>(QStringLiteral("siLangDispatcher_Main"));
  return d ? d->ActiveLanguage() : 0;
}
