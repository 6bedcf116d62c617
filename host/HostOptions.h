#pragma once
// The host's command line.

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

struct ReportOptions {
  std::optional<double> empresa;
  std::optional<double> assessor;
  std::optional<QDate> dataInicial;
  std::optional<QDate> dataFinal;
  std::optional<double> linha;
  std::optional<int> layout;  // 0 analítico, 1 sintético
  QString saida;              // PDF file
  QString databaseFolder;     // the open server's: none of its files is written
  bool Requested() const {
    return empresa || assessor || dataInicial || dataFinal || linha || layout || !saida.isEmpty();
  }
};

struct HostOptions {
  QString databaseFolder;  // embedded server folder; empty: the demo folder
  QString pluginPath;      // empty: libRComissoesCompra.so beside the host
  int language = 1;        // written as the LANGUAGE session parameter
  bool headless = false;   // asked for; see RunsHeadless
  ReportOptions report;
};

// Parses the arguments (without the program name). On a bad or help
// argument returns nothing and puts the text to show into message.
std::optional<HostOptions> ParseHostOptions(const QStringList& args, QString& message);
QString HostUsage();
// No display to show windows on: offscreen or minimal platform, or neither
// DISPLAY nor WAYLAND_DISPLAY set.
bool NoDisplay();
// No window: asked for, a report asked for (a script that inherits DISPLAY
// must not wait on a window), or no display.
bool RunsHeadless(const HostOptions& o);
