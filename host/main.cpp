// The host application's stand-in: owns the one QApplication and the database
// session, loads the plug-in on its UI thread and calls its three exports.

#include "host/HostApp.h"
#include "host/HostOptions.h"
#include "host/ReportDriver.h"

#include <QApplication>

#include <cstdio>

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
  const HostOptions& o = *parsed;
  // A report that could not be written is refused before anything runs.
  if (o.report.Requested()) {
    if (const QString why = ReportDriver::UnwritableReason(o.report.saida); !why.isEmpty()) {
      std::fprintf(stderr, "zovek-host: %s\n", qPrintable(why));
      return 1;
    }
  }
  const bool headless = RunsHeadless(o);
  if (headless) qputenv("QT_QPA_PLATFORM", "offscreen");

  // Qt would read some host options as its own (-plugin): it gets none of them.
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  return RunHost(o, !headless);
}
