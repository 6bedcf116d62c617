#pragma once
// Opening spreadsheets outside the library: the desktop's spreadsheet
// application, or LibreOffice; and a small stand-in for a spreadsheet
// application's automation object that keeps workbooks and saves them
// through the same writer as Workbook.

#include "sheet/Workbook.h"
#include "sheet/Export.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace sheet {

// Starts programs and opens documents; tests replace it.
struct Launcher {
  // Opens the file with the desktop's application for its type.
  std::function<bool(const QString& file)> openWithDesktop;
  // Starts a program with arguments (never through a shell).
  std::function<bool(const QString& program, const QStringList& args)> startDetached;
};
SHEET_API void SetLauncher(Launcher l);  // empty members fall back to the real ones

// The desktop's application for spreadsheets (xdg-open).
SHEET_API bool OpenInDesktopSpreadsheet(const QString& file);
// LibreOffice Calc ("soffice --calc file"), when it is installed.
// Both find their program in the absolute entries of PATH only and start it
// without any of the settings (no ZOVEK_ variable at all: a connection
// line may carry a password too).
SHEET_API bool OpenInLibreOffice(const QString& file);

// Automation stand-in: an application with workbooks.
class SHEET_API OfficeApplication {
 public:
  // The running application of the process, or a new one when none runs.
  static std::shared_ptr<OfficeApplication> GetActiveOrCreate();
  static std::shared_ptr<OfficeApplication> Create();

  int WorkbookCount() const { return int(books_.size()); }
  Workbook& AddWorkbook();  // one worksheet
  Workbook& Workbooks(int i) { return *books_.at(i); }  // 0-based
  // Opens a file for the user: the desktop's spreadsheet application.
  void Open(const QString& file);
  bool Visible() const { return visible_; }
  void SetVisible(bool v) { visible_ = v; }
  void Quit();  // drops every workbook

 private:
  std::vector<std::unique_ptr<Workbook>> books_;
  bool visible_ = false;
};

}  // namespace sheet
