// The host application's stand-in: owns the one QApplication and the database
// session, loads the plug-in on its UI thread and calls its three exports.

#include "HostOptions.h"
#include "HostSession.h"
#include "MainWindow.h"
#include "PluginLibrary.h"
#include "ReportDriver.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <exception>

namespace {

void say(const QString& s) { std::fprintf(stdout, "%s\n", qPrintable(s)); std::fflush(stdout); }
void complain(const QString& s) { std::fprintf(stderr, "zovek-host: %s\n", qPrintable(s)); }

}  // namespace

int main(int argc, char** argv) {
  QStringList args;
  for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  QString message;
  const std::optional<HostOptions> parsed = ParseHostOptions(args, message);
  if (!parsed) {
    const bool help = message.startsWith(QLatin1String("usage:"));
    std::fprintf(help ? stdout : stderr, "%s", qPrintable(message));
    return help ? 0 : 2;
  }
  HostOptions o = *parsed;
  // A report that could not be written is refused before anything runs.
  if (o.report.Requested()) {
    if (const QString why = ReportDriver::UnwritableReason(o.report.saida); !why.isEmpty()) {
      complain(why);
      return 1;
    }
  }
  const bool headless = o.headless || NoDisplay();
  if (headless) qputenv("QT_QPA_PLATFORM", "offscreen");

  // Qt would read some host options as its own (-plugin): it gets none of them.
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  const QString bin = QCoreApplication::applicationDirPath();
  if (o.pluginPath.isEmpty()) o.pluginPath = bin + QStringLiteral("/libRComissoesCompra.so");
  // Only the demo folder is made when missing; a folder the user names must
  // hold a server already (a typo must not become a new database).
  const bool demoFolder = o.databaseFolder.isEmpty();
  if (demoFolder) o.databaseFolder = QDir(bin).absoluteFilePath(QStringLiteral("../demo"));
  o.databaseFolder = QDir::cleanPath(QDir(o.databaseFolder).absolutePath());
  if (!demoFolder) {
    if (const QString why = HostSession::MissingServer(o.databaseFolder); !why.isEmpty()) {
      complain(why);
      return 1;
    }
  }

  HostSession session;
  PluginLibrary plugin;
  try {
    if (demoFolder && HostSession::EnsureDemo(o.databaseFolder))
      say(QStringLiteral("Created the demo database in %1").arg(o.databaseFolder));
    session.Connect(o.databaseFolder);
    say(QStringLiteral("Connected to %1 in session Default").arg(o.databaseFolder));
    // As the enterprise application does at login, before the plug-in comes.
    say(QStringLiteral("Current company: %1").arg(session.SetCurrentCompany(), 0, 'g', 15));
    plugin.Load(o.pluginPath);
    say(QStringLiteral("Loaded %1").arg(o.pluginPath));
    const int rows = session.WriteSessionParameters(o.language);
    say(QStringLiteral("Wrote %1 session parameters (%2)").arg(rows).arg(session.ParameterNames().join(QStringLiteral(", "))));
    plugin.DBSync(session.Handle());
    say(QStringLiteral("DBSync: the plug-in took over the connection (language %1)").arg(o.language));
  } catch (const std::exception& e) {
    complain(QString::fromUtf8(e.what()));
    if (plugin.Loaded()) {
      plugin.LibExit();
      plugin.Unload();
    }
    return 1;
  }

  int rc = 0;
  if (headless) {
    try {
      if (o.report.Requested()) {
        QStringList log;
        ReportDriver driver(plugin);
        const bool ok = driver.Run(o.report, log);
        for (const QString& l : log) say(l);
        rc = ok ? 0 : 1;
      } else {
        say(QStringLiteral("No display: the report is offered in the main window when one is available"));
      }
    } catch (const std::exception& e) {
      complain(QStringLiteral("Ex_F_RComissoesCompra: %1").arg(QString::fromUtf8(e.what())));
      rc = 1;
    }
  } else {
    MainWindow window(plugin, QStringLiteral("Banco: %1").arg(o.databaseFolder));
    window.show();
    rc = app.exec();
  }
  plugin.LibExit();
  say(QStringLiteral("LibExit"));
  plugin.Unload();
  say(QStringLiteral("Unloaded the plug-in"));
  return rc;
}
