// Connection settings come from the deployment, never from code; after each
// connect the role, the NLS parameters and the default company are set.

#include "datamodule/U_Datamodule_Library.h"

#include "datamodule/PastaExecutavel.h"

#include "db/Settings.h"
#include "ui/Application.h"
#include "ui/QtTranslations.h"

#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <memory>

// Global pointer to the module. It starts null, and nothing in this file assigns it.
TDataModule_Library* DataModule_Library = nullptr;

namespace {

// The deployment's connection settings; never logged or shown.
struct ConnectionSettings {
  // All four are read anew by connectionSettings on each call. The first three go into
  // DesignParams; rolePassword is used only by the SET ROLE statement after connect.
  QString serverName, userName, password, rolePassword;
};
// Both DesignParams and each Database1AfterConnect call this, and nothing keeps the values between
// calls.
ConnectionSettings connectionSettings() {
  ConnectionSettings c;
  c.serverName = db::Setting(QStringLiteral("SERVER NAME"));
  c.userName = db::Setting(QStringLiteral("USER NAME"));
  c.password = db::Setting(QStringLiteral("PASSWORD"));
  c.rolePassword = db::Setting(QStringLiteral("ROLE PASSWORD"));
  return c;
}

// Returns the text that follows IDENTIFIED BY. A plain identifier such as abc_1 goes as it is,
// while one such as 1abc or a-b is wrapped in double quotes, so a-b becomes "a-b".
QString roleClause(const QString& password) {
  // The password is a setting, never user input, but it is still joined into
  // the statement text: plain words go as they are, anything else quoted.
  static const QRegularExpression plain(QStringLiteral("^[A-Za-z][A-Za-z0-9_$#]*$"));
  if (plain.match(password).hasMatch()) return password;
  // The quoted form cannot hold these characters, so db::Error is thrown here. The throw comes
  // while the statement text is still being built, so no after-connect statement has run yet.
  if (password.contains(QLatin1Char('"')) || password.contains(QLatin1Char('\n')) ||
      password.contains(QLatin1Char('\r')) || password.contains(QChar(0)))
    throw db::Error(QStringLiteral("The role password setting holds a character that a statement cannot carry"));
  return QLatin1Char('"') + password + QLatin1Char('"');
}

// Qt's own dialogs speak the interface language: Portuguese, Spanish, English
// (Qt's built-in texts).
void useQtTranslationsOf(int language) {
  // Index 2 gives "es" and 3 gives an empty name (Qt's built-in texts). Every other value, 1
  // included, gives "pt_BR". This matches SetLangNames counted from 1, as SetActiveLanguage(1)
  // uses it.
  ui::UseQtTranslations(language == 2 ? QStringLiteral("es") : language == 3 ? QString() : QStringLiteral("pt_BR"));
}

// Each caller gets its own query on Data_Base, which is freed when the unique_ptr leaves scope.
std::unique_ptr<db::Query> dataBaseQuery() {
  auto q = std::make_unique<db::Query>();
  q->SetDatabaseName(QStringLiteral("Data_Base"));
  return q;
}

}  // namespace

TDataModule_Library::TDataModule_Library(QObject* owner)
    : QObject(owner), siLangDispatcher_Main(new ui::LangDispatcher(this)), cxLocalizer(ui::Localizer::Instance()) {
  setObjectName(QStringLiteral("DataModule_Library"));
  siLangDispatcher_Main->setObjectName(QStringLiteral("siLangDispatcher_Main"));
  siLangDispatcher_Main->SetLangNames({QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("English")});
  // Language 1 is chosen before the LanguageChanged connection exists, so the next statement
  // applies its Qt translations directly.
  siLangDispatcher_Main->SetActiveLanguage(1);
  ui::Application& app = ui::Application::Instance();
  app.Guard(this, [] { useQtTranslationsOf(1); });
  // Each later language change selects Qt's translations again through useQtTranslationsOf.
  connect(siLangDispatcher_Main, &ui::LangDispatcher::LanguageChanged, this,
          app.Guarded(this, [](int language) { useQtTranslationsOf(language); }));

  Database1.SetSessionName(QStringLiteral("Default"));
  Database1.SetDatabaseName(QStringLiteral("Data_Base"));
  Database1.SetDriverName(QStringLiteral("ORACLE"));
  Database1.SetLoginPrompt(false);
  // The parameters are filled from the settings once, at construction. A setting changed later
  // reaches Database1 only if DesignParams is assigned again.
  Database1.Params() = DesignParams();
  // After every connect, the role, NLS and company statements run on the new session.
  Database1.AfterConnect = [this](db::Database& sender) { Database1AfterConnect(sender); };
}

TDataModule_Library::~TDataModule_Library() {
  // The handler captures this, so it is dropped before Close ends the session.
  Database1.AfterConnect = nullptr;
  Database1.Close();
  // The host's process goes back to Qt's own texts when the library lets go.
  ui::UseQtTranslations({});
}

// Static, so it runs without a module. DEFAULT COMPANY=1 is the value Database1AfterConnect later
// reads back through ParamValue.
QStringList TDataModule_Library::DesignParams() {
  const ConnectionSettings s = connectionSettings();
  return {QStringLiteral("NET PROTOCOL=TNS"),
          QStringLiteral("OPEN MODE=READ/WRITE"),
          QStringLiteral("SCHEMA CACHE SIZE=8"),
          QStringLiteral("LANGDRIVER=BLLT1PT0"),
          QStringLiteral("SQLQRYMODE=SERVER"),
          QStringLiteral("SQLPASSTHRU MODE=SHARED AUTOCOMMIT"),
          QStringLiteral("SCHEMA CACHE TIME=-1"),
          QStringLiteral("MAX ROWS=-1"),
          QStringLiteral("BATCH COUNT=200"),
          QStringLiteral("ENABLE SCHEMA CACHE=FALSE"),
          QStringLiteral("SCHEMA CACHE DIR="),
          QStringLiteral("ENABLE BCD=FALSE"),
          QStringLiteral("ENABLE INTEGERS=FALSE"),
          QStringLiteral("LIST SYNONYMS=NONE"),
          QStringLiteral("ROWSET SIZE=20"),
          QStringLiteral("BLOBS TO CACHE=6144"),
          QStringLiteral("BLOB SIZE=8192"),
          QStringLiteral("DEFAULT COMPANY=1"),
          QStringLiteral("SERVER NAME=") + s.serverName,
          QStringLiteral("USER NAME=") + s.userName,
          QStringLiteral("PASSWORD=") + s.password};
}

// PastaExecutavel already ends in one separator, so none is added here. When it is empty the
// result is the bare file name, which QFileInfo resolves against the working folder.
QString TDataModule_Library::TranslationFilePath() {
  return PastaExecutavel() + QStringLiteral("traducaodevexpress.ini");
}

void TDataModule_Library::DataModuleCreate() {
  const QString path = TranslationFilePath();
  // A missing file leaves the localizer untouched. Only an existing file is loaded, given language
  // index 1 and activated.
  if (!QFileInfo::exists(path)) return;
  cxLocalizer.LoadFromFile(path);
  cxLocalizer.SetLanguageIndex(1);
  cxLocalizer.SetActive(true);
}

// The three statements run in order on one query. If any of them throws, the ones after it do not
// run.
void TDataModule_Library::Database1AfterConnect(db::Database& sender) {
  auto q = dataBaseQuery();
  q->SetSQLText(QStringLiteral("SET ROLE ZOVEK_USER IDENTIFIED BY ") + roleClause(connectionSettings().rolePassword));
  q->ExecSQL();
  q->SetSQLText(QStringLiteral("BEGIN ZOVEK.SET_NLS_PARAMETERS; END;"));
  q->ExecSQL();
  q->SetSQLText(QStringLiteral("BEGIN ZOVEK.PKG_ZOVEK.SET_EMPRESA(:empresa); END;"));
  bool ok = false;
  // The connection's own DEFAULT COMPANY is parsed with the current locale, so "1" gives 1.0. Text
  // such as "abc" leaves ok false, and the company falls back to 1.
  const double empresa = QLocale().toDouble(sender.ParamValue(QStringLiteral("DEFAULT COMPANY")).trimmed(), &ok);
  // The locale's reader takes "nan" and "inf" too; neither names a company.
  q->ParamByName(QStringLiteral("empresa")).SetAsFloat(ok && std::isfinite(empresa) ? empresa : 1.0);
  q->ExecSQL();
}

// Changes the session's company without reconnecting, passing the code as a float parameter just
// as the after-connect statement does.
void TDataModule_Library::SetEmpresa(double codigo_empresa) {
  auto q = dataBaseQuery();
  q->SetSQLText(QStringLiteral("BEGIN ZOVEK.PKG_ZOVEK.SET_EMPRESA(:empresa); END;"));
  q->ParamByName(QStringLiteral("empresa")).SetAsFloat(codigo_empresa);
  q->ExecSQL();
}
