#pragma once
// The print dialog of the library's reports: page numbers, and print-to-file
// starting from PDF and "Report.pdf" in the user's documents folder.

#include <QPrintDialog>
#include <QString>

#include "ui/Export.h"

namespace ui {

class UI_API PrintDialog : public QPrintDialog {
  Q_OBJECT
 public:
  explicit PrintDialog(QPrinter* printer, QWidget* parent = nullptr);

  // "Report.pdf" in the documents folder (Qt's documents location) or in
  // $HOME, when $HOME is the user's own (the password database's home, or
  // a folder the user owns), else in the user's home by the password
  // database; a folder that another user may change or make names in, or
  // that the user may not write, is never proposed (empty when none may).
  static QString DefaultFileName();

  void setVisible(bool visible) override;
  // Unattended, the dialog is not shown unless the run's gate allows it.
  int exec() override;

 private:
  void OfferDefaultFile();
};

}  // namespace ui
