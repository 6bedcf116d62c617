#include "ui/Form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>

namespace ui {

Form::Form(QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

Form::~Form() {
  if (keyPreview_ && qApp) qApp->removeEventFilter(this);
}

void Form::RunCreate() {
  Application::Instance().Guard(this, [this] { FormCreate(); });
}

int Form::ShowModal() {
  setWindowModality(Qt::ApplicationModal);
  return exec();
}

void Form::Show() {
  setWindowModality(Qt::NonModal);
  show();
  raise();
}

void Form::Close() { close(); }

void Form::SetKeyPreview(bool on) {
  if (on == keyPreview_) return;
  keyPreview_ = on;
  if (!qApp) return;
  if (on)
    qApp->installEventFilter(this);
  else
    qApp->removeEventFilter(this);
}

void Form::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  Application::Instance().Guard(this, [this] { FormShow(); });
}

void Form::closeEvent(QCloseEvent* e) {
  CloseAction action = CloseAction::Hide;
  Application::Instance().Guard(this, [&] { FormClose(action); });
  if (action == CloseAction::None) {
    e->ignore();
    return;
  }
  QDialog::closeEvent(e);
  if (action == CloseAction::Free) deleteLater();
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  auto* w = qobject_cast<QWidget*>(watched);
  // Only keys meant for this form's own widgets, once each (the filter sees the
  // event at every widget it bubbles through; take it at the focus widget).
  if (!w || w != QApplication::focusWidget() || (w != this && !isAncestorOf(w)) || !isActiveWindow())
    return QDialog::eventFilter(watched, event);
  auto* ke = static_cast<QKeyEvent*>(event);
  bool handled = false;
  Application::Instance().Guard(this, [&] {
    handled = FormKeyDown(ke);
    if (!handled && !ke->text().isEmpty()) handled = FormKeyPress(ke);
  });
  return handled || QDialog::eventFilter(watched, event);
}

}  // namespace ui
