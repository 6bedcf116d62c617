// The host application's stand-in: owns the one QApplication and the database
// session, loads the plug-in on its UI thread and calls its three exports.

#include "host/HostApp.h"
#include "host/HostOptions.h"
#include "host/ReportFile.h"

#include "base/Printable.h"
#include "file/TemporaryFiles.h"

#include <QApplication>
#include <QStringDecoder>

#include <pthread.h>
#include <signal.h>

#include <cstdio>

namespace {

pthread_t mainThread;

// A run ended from outside leaves no temporary file; the old report stays.
// Done on the main thread, the one that makes the files: there a file is
// either registered or not there yet (a signal is held while it is made).
void EndBySignal(int sig) {
  if (!pthread_equal(pthread_self(), mainThread)) {
    pthread_kill(mainThread, sig);
    return;
  }
  file::RemoveTemporaryFiles();
  ::signal(sig, SIG_DFL);
  ::raise(sig);
}

void RemoveTemporaryFilesOnSignals() {
  mainThread = pthread_self();
  struct sigaction sa {};
  sa.sa_handler = EndBySignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_NODEFER;
  for (int s : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(s, &sa, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  base::PrintQtMessagesPrintably();
  QStringList args;
  for (int i = 1; i < argc; ++i) {
    // Names are taken as UTF-8 text: bytes that are none would become
    // another name (U+FFFD) and the report would go elsewhere.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString arg = utf8.decode(QByteArrayView(argv[i]));
    if (utf8.hasError()) {
      std::fprintf(stderr, "argument %d is not UTF-8 text (a name must be written in UTF-8)\n%s", i, qPrintable(HostUsage()));
      return 2;
    }
    args << arg;
  }
  QString message;
  const std::optional<HostOptions> parsed = ParseHostOptions(args, message);
  if (!parsed) {
    const bool help = message.startsWith(QLatin1String("usage:"));
    std::fprintf(help ? stdout : stderr, "%s", qPrintable(base::Printable(message)));
    return help ? 0 : 2;
  }
  const HostOptions& o = *parsed;
  // A report that could not be written is refused before anything runs.
  if (o.report.Requested()) {
    if (const QString why = ReportFile(o.report.saida).Refusal(); !why.isEmpty()) {
      std::fprintf(stderr, "zovek-host: %s\n", qPrintable(base::Printable(why)));
      return 1;
    }
  }
  const bool headless = RunsHeadless(o);
  if (o.report.Requested()) RemoveTemporaryFilesOnSignals();
  if (headless) qputenv("QT_QPA_PLATFORM", "offscreen");

  // Qt would read some host options as its own (-plugin): it gets none of them.
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  return RunHost(o, !headless);
}
