// Dates are read as DD/MM/YYYY or ISO, and codes only as whole numbers, so
// nothing is rounded into another code.

#include "host/HostOptions.h"

#include <QLocale>

namespace {

// The form's way (DD/MM/YYYY) or ISO's (YYYY-MM-DD): neither can be read as the other.
std::optional<QDate> parseDate(const QString& s) {
  for (const char* f : {"dd/MM/yyyy", "yyyy-MM-dd"}) {
    const QDate d = QDate::fromString(s, QLatin1String(f));
    if (d.isValid()) return d;
  }
  return std::nullopt;
}

// Company, advisor and line are codes: whole numbers only (a fraction would
// be rounded by the form into another code).
std::optional<double> parseCode(const QString& s) {
  bool ok = false;
  const qlonglong v = s.trimmed().toLongLong(&ok);
  if (!ok) return std::nullopt;
  return double(v);
}

const QStringList kValued{QStringLiteral("--database"),     QStringLiteral("--plugin"),     QStringLiteral("--language"),
                          QStringLiteral("--empresa"),      QStringLiteral("--assessor"),   QStringLiteral("--data-inicial"),
                          QStringLiteral("--data-final"),   QStringLiteral("--linha"),      QStringLiteral("--layout"),
                          QStringLiteral("--saida")};

}  // namespace

QString HostUsage() {
  return QStringLiteral(
      "usage: zovek-host [options]\n"
      "  --database FOLDER     embedded server folder; it must hold a server (zovek-server create FOLDER)\n"
      "                        (default: the demo folder, $ZOVEK_DEMO_DIR or else demo beside the host's folder,\n"
      "                        <bin>/../demo, created when missing)\n"
      "  --plugin FILE         plug-in to load (default: libRComissoesCompra.so beside the host)\n"
      "  --language N          interface language: 1 Portuguese, 2 Spanish, 3 English (default 1)\n"
      "  --headless            no windows; say what was done and exit (also without a display or for a report)\n"
      "headless report, with or without a display (drives the report form and saves its preview as PDF):\n"
      "  --empresa N  --assessor N  --data-inicial DD/MM/YYYY  --data-final DD/MM/YYYY\n"
      "  --linha N  --layout analitico|sintetico  --saida FILE.pdf\n"
      "  dates also as YYYY-MM-DD; each option at most once\n");
}

std::optional<HostOptions> ParseHostOptions(const QStringList& args, QString& message) {
  HostOptions o;
  auto fail = [&](const QString& m) {
    message = m + QLatin1Char('\n') + HostUsage();
    return std::nullopt;
  };
  QStringList given;
  for (int i = 0; i < args.size(); ++i) {
    QString a = args.at(i);
    QString value;
    bool hasInline = false;
    if (a.startsWith(QLatin1String("--")) && a.contains(QLatin1Char('='))) {
      value = a.section(QLatin1Char('='), 1);
      a = a.section(QLatin1Char('='), 0, 0);
      hasInline = true;
    }
    auto next = [&]() -> std::optional<QString> {
      if (hasInline) return value;
      if (i + 1 >= args.size()) return std::nullopt;
      return args.at(++i);
    };
    if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
      message = HostUsage();
      return std::nullopt;
    }
    // A second value would silently replace the first.
    if (given.contains(a)) return fail(QStringLiteral("%1 is given more than once").arg(a));
    if (a.startsWith(QLatin1String("--"))) given << a;
    if (a == QLatin1String("--headless")) {
      if (hasInline) return fail(QStringLiteral("--headless takes no value"));
      o.headless = true;
      continue;
    }
    if (!kValued.contains(a)) {
      QStringList known = kValued;
      known << QStringLiteral("--headless") << QStringLiteral("--help");
      return fail(QStringLiteral("unknown option %1; the options are %2").arg(a, known.join(QStringLiteral(", "))));
    }
    const std::optional<QString> v = next();
    if (!v) return fail(QStringLiteral("%1 needs a value").arg(a));
    // An empty name is a mistake, not a wish for the default.
    if ((a == QLatin1String("--database") || a == QLatin1String("--plugin")) && v->isEmpty())
      return fail(QStringLiteral("%1 needs a %2, not an empty name")
                      .arg(a, a == QLatin1String("--database") ? QStringLiteral("folder") : QStringLiteral("file")));
    if (a == QLatin1String("--database")) {
      o.databaseFolder = *v;
    } else if (a == QLatin1String("--plugin")) {
      o.pluginPath = *v;
    } else if (a == QLatin1String("--language")) {
      bool ok = false;
      o.language = v->toInt(&ok);
      if (!ok || o.language < 1 || o.language > 3) return fail(QStringLiteral("--language takes 1, 2 or 3"));
    } else if (a == QLatin1String("--empresa") || a == QLatin1String("--assessor") || a == QLatin1String("--linha")) {
      const auto n = parseCode(*v);
      if (!n) return fail(QStringLiteral("%1 takes a whole number, not '%2'").arg(a, *v));
      (a == QLatin1String("--empresa") ? o.report.empresa : a == QLatin1String("--assessor") ? o.report.assessor : o.report.linha) = n;
    } else if (a == QLatin1String("--data-inicial") || a == QLatin1String("--data-final")) {
      const auto d = parseDate(*v);
      if (!d) return fail(QStringLiteral("%1 takes a date DD/MM/YYYY (or YYYY-MM-DD), not '%2'").arg(a, *v));
      (a == QLatin1String("--data-inicial") ? o.report.dataInicial : o.report.dataFinal) = d;
    } else if (a == QLatin1String("--layout")) {
      // Written as the usage says, accents allowed: no other spelling.
      const QString l = *v;
      if (l == QLatin1String("analitico") || l == QStringLiteral("analítico"))
        o.report.layout = 0;
      else if (l == QLatin1String("sintetico") || l == QStringLiteral("sintético"))
        o.report.layout = 1;
      else
        return fail(QStringLiteral("--layout takes analitico or sintetico"));
    } else if (a == QLatin1String("--saida")) {
      if (v->isEmpty()) return fail(QStringLiteral("--saida needs a file name"));
      o.report.saida = *v;
    }
  }
  if (o.report.Requested() && o.report.saida.isEmpty()) return fail(QStringLiteral("the headless report needs --saida FILE.pdf"));
  return o;
}

bool NoDisplay() {
  const QByteArray p = qgetenv("QT_QPA_PLATFORM");
  if (p.startsWith("offscreen") || p.startsWith("minimal")) return true;
  return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

bool RunsHeadless(const HostOptions& o) { return o.headless || o.report.Requested() || NoDisplay(); }
