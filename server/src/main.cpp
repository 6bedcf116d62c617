// zovek-server: creates an embedded enterprise server folder.
//   zovek-server create <folder> [--seed N] [--scale F]
//   zovek-server create <folder> --empty

#include "server/Server.h"

#include "base/Printable.h"
#include "db/Db.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {
int usage() {
  std::fprintf(stderr,
               "usage: zovek-server create <folder> [--seed N] [--scale F]\n"
               "       zovek-server create <folder> --empty\n");
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  base::PrintQtMessagesPrintably();
  QCoreApplication app(argc, argv);
  QStringList args = app.arguments().mid(1);
  if (args.size() < 2 || args[0] != "create") return usage();
  const QString folder = args[1];
  server::DemoOptions options;
  bool empty = false;
  for (int i = 2; i < args.size(); ++i) {
    bool ok = true;
    if (args[i] == "--empty") empty = true;
    else if (args[i] == "--seed" && i + 1 < args.size()) options.seed = args[++i].toUInt(&ok);
    else if (args[i] == "--scale" && i + 1 < args.size()) options.scale = args[++i].toDouble(&ok);
    else ok = false;
    if (!ok || options.scale <= 0) return usage();
  }
  try {
    if (empty) {
      server::CreateServer(folder);
      std::printf("Created empty server in %s\n", qPrintable(base::Printable(folder)));
    } else {
      const server::DemoStats s = server::CreateDemo(folder, options);
      std::printf("Created demo server in %s: %lld priced lines, %lld rows in %.2f s (%.0f rows/s)\n",
                  qPrintable(base::Printable(folder)), s.pricedLines, s.totalRows, s.seconds,
                  s.seconds > 0 ? double(s.totalRows) / s.seconds : 0.0);
    }
  } catch (const db::Error& e) {
    std::fprintf(stderr, "zovek-server: %s\n", qPrintable(base::Printable(e.what())));
    return 1;
  }
  return 0;
}
