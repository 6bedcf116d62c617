// Key handlers run as event filters through the application's guard; a widget
// marked as keeping Enter is left alone.

#include "ui/KeyNavigation.h"

#include "ui/Application.h"
#include "ui/DataGrid.h"
#include "ui/Form.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace ui {
namespace {

class KeyDownFilter : public QObject {
 public:
  KeyDownFilter(QWidget* w, std::function<bool(QKeyEvent*)> h) : QObject(w), handler_(std::move(h)) {}
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    bool taken = false;
    Application::Instance().Guard(watched, [&] { taken = handler_(static_cast<QKeyEvent*>(e)); });
    return taken;
  }

 private:
  std::function<bool(QKeyEvent*)> handler_;
};

}  // namespace

void InstallKeyDown(QWidget* w, std::function<bool(QKeyEvent*)> handler) {
  w->installEventFilter(new KeyDownFilter(w, std::move(handler)));
}

void SetKeepsEnter(QWidget* w, bool on) { w->setProperty("ui_keepsEnter", on); }
bool KeepsEnter(const QWidget* w) { return w && w->property("ui_keepsEnter").toBool(); }

bool EnterAsTab(Form* form, QKeyEvent* e) {
  if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
  QWidget* active = form->ActiveControl();
  // A grid's viewport counts as the grid.
  for (QWidget* w = active; w && w != form; w = w->parentWidget()) {
    if (auto* grid = qobject_cast<DataGrid*>(w)) {
      grid->StepColumn();
      return false;
    }
    if (qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w) || KeepsEnter(w)) return false;
    if (w == active) continue;
    break;  // only the control itself and a viewport's owner count
  }
  form->SelectNextControl();
  return true;
}

}  // namespace ui
