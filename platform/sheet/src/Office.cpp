#include "sheet/Office.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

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
}  // namespace

Launcher& CurrentLauncher() { return Stored(); }
void SetLauncher(Launcher l) { Stored() = std::move(l); }

bool OpenInDesktopSpreadsheet(const QString& file) {
  if (!QFileInfo::exists(file)) return false;
  if (Stored().openWithDesktop) return Stored().openWithDesktop(file);
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
}

bool OpenInLibreOffice(const QString& file) {
  if (!QFileInfo::exists(file)) return false;
  const QStringList args{"--calc", QFileInfo(file).absoluteFilePath()};
  if (Stored().startDetached) return Stored().startDetached("soffice", args);
  QString program = QStandardPaths::findExecutable("soffice");
  if (program.isEmpty()) program = QStandardPaths::findExecutable("libreoffice");
  if (program.isEmpty()) return false;
  return QProcess::startDetached(program, args);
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
