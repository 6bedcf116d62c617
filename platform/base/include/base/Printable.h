#pragma once
// Text bound for a terminal or a log (standard output, standard error): what
// it carries from a database, a file or an argument may hold control
// characters that a terminal would obey (ESC ] 0; retitles the window,
// ESC [ 2J clears it). Each is shown escaped instead, as "\x1b"; a line feed
// stays one (a message of several lines), and a CR LF pair is a line feed.
// Every message a program here prints goes through it.

#include <QString>
#include <QMessageLogContext>

#include <cstdio>

namespace base {

inline QString Printable(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text.at(i).unicode();
    if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') continue;
    const bool control = (c < 0x20 && c != u'\n' && c != u'\t') || (c >= 0x7f && c <= 0x9f);
    if (!control) {
      out += QChar(c);
      continue;
    }
    out += QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'));
  }
  return out;
}

inline QString Printable(const char* text) { return Printable(QString::fromUtf8(text)); }

// Qt's own messages (and qWarning's) name files, folders and settings too:
// a program's main routes them here before anything else runs.
inline void PrintableQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  std::fprintf(stderr, "%s\n", qPrintable(Printable(qFormatLogMessage(type, context, message))));
  std::fflush(stderr);
}
inline void PrintQtMessagesPrintably() { qInstallMessageHandler(PrintableQtMessage); }

}  // namespace base
