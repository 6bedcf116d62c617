// The start-up order (demo folder, session, plug-in, window or headless report)
// and what a failure at each step shows.

#include "host/HostApp.h"

#include "base/Printable.h"
#include "file/PathWalk.h"
#include "host/HostMessages.h"
#include "host/HostSession.h"
#include "host/MainWindow.h"
#include "host/PluginLibrary.h"
#include "host/ReportFile.h"
#include "host/ReportRun.h"

#include "ui/Fonts.h"
#include "ui/Messages.h"
#include "ui/Unattended.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <exception>
#include <optional>

namespace {

void say(const QString& s) {
  std::fprintf(stdout, "%s\n", qPrintable(base::Printable(s)));
  std::fflush(stdout);
}

void sayError(const QString& s) {
  std::fprintf(stderr, "%s\n", qPrintable(base::Printable(s)));
  std::fflush(stderr);
}

// A failure at start: written to stderr and, with a window (where the user
// may never see stderr), shown too in the interface language; the details
// (a statement) stay on stderr.
class StartFailure {
 public:
  StartFailure(int language, bool windowed) : language_(language), windowed_(windowed) {}
  int operator()(const QString& detail, const HostMessage& box) const {
    std::fprintf(stderr, "zovek-host: %s\n", qPrintable(base::Printable(detail)));
    std::fflush(stderr);
    if (windowed_)
      ui::Messages::Show(ui::MsgKind::Error, box.empty() ? detail : box.Text(language_), ui::MsgButtons::Ok,
                         HostErrorCaption(language_));
    return 1;
  }

 private:
  int language_;
  bool windowed_;
};

// The plug-in and server folder the run uses, checked before anything opens;
// the status to end with when they are refused.
std::optional<int> SettlePaths(HostOptions& o, bool& demoFolder, const StartFailure& startFailure) {
  const QString bin = QCoreApplication::applicationDirPath();
  if (o.pluginPath.isEmpty()) o.pluginPath = bin + QStringLiteral("/libRComissoesCompra.so");
  // Only the demo folder is made when missing (here, not in run-demo: one
  // creation for both roads); a folder the user names must hold a server
  // already (a typo must not become a new database). The demo folder is
  // ZOVEK_DEMO_DIR, else demo beside the host's bin folder (build/demo).
  demoFolder = o.databaseFolder.isEmpty();
  if (demoFolder) {
    const QString named = qEnvironmentVariable("ZOVEK_DEMO_DIR");
    o.databaseFolder = named.isEmpty() ? QDir(bin).absoluteFilePath(QStringLiteral("../demo")) : named;
  }
  // Absolute, never cleaned: ".." is taken where a link led, as the walk and
  // the kernel take it.
  o.databaseFolder = file::PathWalk::Absolute(o.databaseFolder);
  if (!demoFolder) {
    if (const HostMessage why = HostSession::MissingServerMessage(o.databaseFolder); !why.empty())
      return startFailure(why.Text(3), why);
  }
  // A folder another user may write could hold anyone's server: not even
  // the demo is made in one.
  if (const HostMessage why = HostSession::UntrustedServerMessage(o.databaseFolder); !why.empty())
    return startFailure(why.Text(3), why);
  // None of the open server's files is a target, by any name or link.
  o.report.databaseFolder = o.databaseFolder;
  if (o.report.Requested()) {
    if (const QString why = ReportFile(o.report.saida, o.databaseFolder).Refusal(); !why.isEmpty())
      return startFailure(why, {});
  }
  return std::nullopt;
}

// Demo folder, connection, current company, plug-in, session rows and
// DBSync, in that order; the status to end with when a step fails.
std::optional<int> Start(const HostOptions& o, bool demoFolder, HostSession& session, PluginLibrary& plugin,
                         const StartFailure& startFailure) {
  HostMessage step;  // what the box says when a step fails for a reason it cannot translate
  try {
    step = {QStringLiteral("step-demo"), {o.databaseFolder}};
    if (demoFolder && HostSession::EnsureDemo(o.databaseFolder))
      say(QStringLiteral("Created the demo database in %1").arg(o.databaseFolder));
    if (const HostMessage why = HostSession::UntrustedServerMessage(o.databaseFolder); !why.empty())
      throw HostError(why);
    step = {QStringLiteral("step-connect"), {o.databaseFolder}};
    session.Connect(o.databaseFolder);
    say(QStringLiteral("Connected to %1 in session Default").arg(o.databaseFolder));
    // As the enterprise application does at login, before the plug-in comes.
    step = {QStringLiteral("step-company"), {o.databaseFolder}};
    say(QStringLiteral("Current company: %1").arg(session.SetCurrentCompany(), 0, 'g', 15));
    step = {QStringLiteral("step-plugin"), {o.pluginPath}};
    plugin.Load(o.pluginPath);
    say(QStringLiteral("Loaded %1").arg(o.pluginPath));
    step = {QStringLiteral("step-parameters"), {o.databaseFolder}};
    const int rows = session.WriteSessionParameters(o.language);
    say(QStringLiteral("Wrote %1 session parameters (%2)").arg(rows).arg(session.ParameterNames().join(QStringLiteral(", "))));
    step = {QStringLiteral("step-dbsync"), {o.pluginPath}};
    plugin.DBSync(session.Handle());
    say(QStringLiteral("DBSync: the plug-in took over the connection (language %1)").arg(o.language));
  } catch (const std::exception& e) {
    const auto* own = dynamic_cast<const HostError*>(&e);
    return startFailure(QString::fromUtf8(e.what()), own ? own->Message() : step);
  }
  return std::nullopt;
}

// Without a window: the report when one is asked for. Nobody can answer a
// window here, at any moment: one that would be shown modally is said on
// stderr, not shown, and the run ends with status 1 (refused stays up for
// the gate's life, LibExit's windows included).
int RunHeadless(const HostOptions& o, PluginLibrary& plugin, bool& refused) {
  ui::Unattended::SetGate([&refused](const ui::ModalWindow& w) {
    sayError(QStringLiteral("[%1] %2").arg(w.caption, w.text));
    refused = true;
    return false;
  });
  int rc = 0;
  try {
    if (o.report.Requested()) {
      QStringList log;
      const bool ok = ReportRun(plugin, o.report, log, sayError).Go();
      for (const QString& l : log) say(l);
      rc = ok ? 0 : 1;
    } else {
      say(QStringLiteral("No display: the report is offered in the main window when one is available"));
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zovek-host: Ex_F_RComissoesCompra: %s\n", qPrintable(base::Printable(e.what())));
    rc = 1;
  }
  return refused ? 1 : rc;
}

}  // namespace

int RunHost(HostOptions o, bool windowed) {
  // Without fonts every text, a message box's too, would be boxes: said first.
  if (const QString note = ui::MissingFontsNote(); !note.isEmpty()) {
    sayError(QStringLiteral("zovek-host: ") + note);
    say(note);
  }
  const StartFailure startFailure(o.language, windowed);
  bool demoFolder = false;
  if (const std::optional<int> failed = SettlePaths(o, demoFolder, startFailure)) return *failed;

  HostSession session;
  PluginLibrary plugin;
  // Unloaded with no exception alive.
  if (const std::optional<int> failed = Start(o, demoFolder, session, plugin, startFailure)) {
    if (plugin.Loaded()) {
      plugin.LibExit();
      plugin.Unload();
    }
    return *failed;
  }

  int rc = 0;
  bool refused = false;
  if (!windowed) {
    rc = RunHeadless(o, plugin, refused);
  } else {
    MainWindow window(plugin, QStringLiteral("Banco: %1").arg(o.databaseFolder));
    window.show();
    rc = QApplication::exec();
  }
  plugin.LibExit();
  say(QStringLiteral("LibExit"));
  plugin.Unload();
  say(QStringLiteral("Unloaded the plug-in"));
  ui::Unattended::SetGate({});
  return refused ? 1 : rc;
}
