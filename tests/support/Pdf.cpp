// Runs pdftotext and pdfinfo with a generous time limit and fails loudly on any error.

#include "tests/support/Pdf.h"

#include <QProcess>
#include <QRegularExpression>

#include <stdexcept>

namespace pdf {
namespace {

// Generous: a loaded machine or a sanitizer build slows the tools a lot.
constexpr int kTimeoutMs = 120000;

QString Run(const QString& program, const QStringList& args, const QString& file) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(kTimeoutMs) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
    throw std::runtime_error((program + " failed on " + file + ": " + p.errorString() + " " +
                              QString::fromUtf8(p.readAllStandardError()))
                                 .toStdString());
  return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

QString Text(const QString& file, const QStringList& options) {
  return Run(QStringLiteral("pdftotext"), QStringList(options) << file << QStringLiteral("-"), file);
}

int Pages(const QString& file) {
  const auto m = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
                     .match(Run(QStringLiteral("pdfinfo"), {file}, file));
  if (!m.hasMatch()) throw std::runtime_error("pdfinfo gave no page count for " + file.toStdString());
  return m.captured(1).toInt();
}

}  // namespace pdf
