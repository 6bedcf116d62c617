#pragma once
// An unattended run (a script's headless report): nobody is there to answer
// a modal window. While a gate is set, every window that would be shown
// modally (a form, a message box, a Qt dialog) is put to it first, and one it
// refuses is never waited on: it is not shown, or closed at once, and its
// caller gets the cancel answer.

#include "ui/Export.h"

#include <QString>
#include <QWidget>

#include <functional>

namespace ui {

struct ModalWindow {
  QString caption;
  QString text;               // what it says: the message, or its labels' and text boxes' texts
  QWidget* window = nullptr;  // none for a message box (never made)
};

class UI_API Unattended {
 public:
  // True: let it be shown (a window the run serves itself); false: refused.
  using Gate = std::function<bool(const ModalWindow&)>;
  static void SetGate(Gate gate);  // empty: modal windows are shown again
  static Gate CurrentGate();       // so a caller can put it back
  static bool Active();

  // For a window about to be shown modally: true when it may be shown.
  static bool Allows(QWidget* window);
  static bool AllowsMessage(const QString& caption, const QString& text);

  // What a window says: the texts of its visible labels and text boxes.
  static QString WindowText(QWidget* window);
};

}  // namespace ui
