// Programs are started from absolute PATH entries only, and without the
// passwords among the settings in their environment.

#include "sheet/Office.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

namespace sheet {

namespace {
Launcher& Stored() {
  static Launcher l;
  return l;
}
std::weak_ptr<OfficeApplication>& Running() {
  static std::weak_ptr<OfficeApplication> app;
  return app;
}

// The settings stay in this process: any of them may hold a secret (a
// password, or one inside a connection line), so a program it starts gets
// the environment without a single ZOVEK_ variable.
QProcessEnvironment childEnvironment() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const QString& name : env.keys())
    if (name.startsWith(QLatin1String("ZOVEK_"))) env.remove(name);
  return env;
}

// Looked up in the absolute entries of PATH only: ".", or any relative entry,
// would run whatever program the current folder holds under that name.
QString findProgram(const QString& name) {
  QStringList folders;
  for (const QString& f : qEnvironmentVariable("PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts))
    if (QDir::isAbsolutePath(f)) folders << f;
  return folders.isEmpty() ? QString() : QStandardPaths::findExecutable(name, folders);
}

bool start(const QString& program, const QStringList& args) {
  QProcess p;
  p.setProgram(program);
  p.setArguments(args);
  p.setProcessEnvironment(childEnvironment());
  return p.startDetached();
}
}  // namespace

void SetLauncher(Launcher l) { Stored() = std::move(l); }

bool OpenInDesktopSpreadsheet(const QString& file) {
  if (!QFileInfo::exists(file)) return false;
  if (Stored().openWithDesktop) return Stored().openWithDesktop(file);
  // The desktop's opener, started as any other child (Qt's desktop services
  // would hand it the whole environment).
  const QString opener = findProgram(QStringLiteral("xdg-open"));
  return !opener.isEmpty() && start(opener, {QFileInfo(file).absoluteFilePath()});
}

bool OpenInLibreOffice(const QString& file) {
  if (!QFileInfo::exists(file)) return false;
  const QStringList args{"--calc", QFileInfo(file).absoluteFilePath()};
  if (Stored().startDetached) return Stored().startDetached("soffice", args);
  QString program = findProgram(QStringLiteral("soffice"));
  if (program.isEmpty()) program = findProgram(QStringLiteral("libreoffice"));
  if (program.isEmpty()) return false;
  return start(program, args);
}

std::shared_ptr<OfficeApplication> OfficeApplication::GetActiveOrCreate() {
  if (auto app = Running().lock()) return app;
  return Create();
}

std::shared_ptr<OfficeApplication> OfficeApplication::Create() {
  auto app = std::make_shared<OfficeApplication>();
  Running() = app;
  return app;
}

Workbook& OfficeApplication::AddWorkbook() {
  books_.push_back(std::make_unique<Workbook>());
  return *books_.back();
}

void OfficeApplication::Open(const QString& file) {
  if (!OpenInDesktopSpreadsheet(file)) throw Error("The spreadsheet application could not open " + file.toStdString());
}

void OfficeApplication::Quit() {
  books_.clear();
  visible_ = false;
}

}  // namespace sheet
