// Every form filters the application's key presses, so menu shortcuts work
// whether key preview is on or not.

#include "ui/Form.h"

#include "ui/PopupMenu.h"
#include "ui/Unattended.h"

#include <QApplication>
#include <QGuiApplication>
#include <QCloseEvent>
#include <QKeyEvent>

namespace ui {

Form::Form(QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  // Menu shortcuts are dispatched here for every form; key preview only adds
  // the form's own key handlers.
  if (qApp) qApp->installEventFilter(this);
}

Form::~Form() {
  if (qApp) qApp->removeEventFilter(this);
}

void Form::RunCreate() {
  Application::Instance().Guard(this, [this] { FormCreate(); });
}

int Form::ShowModal() {
  // Unattended, a form nobody can answer is not shown: it ends as cancelled.
  if (!Unattended::Allows(this)) {
    setResult(QDialog::Rejected);
    return QDialog::Rejected;
  }
  setWindowModality(Qt::ApplicationModal);
  const int result = exec();
  setProperty("ui_unattended_allowed", QVariant());
  return result;
}

void Form::Show() {
  setWindowModality(Qt::NonModal);
  show();
  // The offscreen platform (a headless run) has no stacking to change and
  // says so on stderr.
  const QString platform = QGuiApplication::platformName();
  if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal")) raise();
}

void Form::Close() { close(); }

void Form::RunDestroy() {
  if (destroying_) return;
  destroying_ = true;
  Application::Instance().Guard(this, [this] { FormDestroy(); });
}

bool Form::event(QEvent* e) {
  if (e->type() == QEvent::DeferredDelete) RunDestroy();
  return QDialog::event(e);
}

void Form::SetKeyPreview(bool on) { keyPreview_ = on; }

void Form::SetPopupMenu(PopupMenu* m) {
  if (m) m->AttachTo(this);
}

QWidget* Form::ActiveControl() const {
  QWidget* w = focusWidget();
  return (w && w != this && isAncestorOf(w)) ? w : nullptr;
}

void Form::SetActiveControl(QWidget* w) {
  if (w) {
    w->setFocus(Qt::OtherFocusReason);
    return;
  }
  if (QWidget* f = ActiveControl()) f->clearFocus();
}

bool Form::LeaveControl(QWidget* to) {
  QWidget* had = ActiveControl();
  if (had == to) return true;
  if (to) to->setFocus(Qt::OtherFocusReason);
  else if (had) had->clearFocus();
  if (!had) return true;
  // Asked of the exit itself and of the form's focus control, never of the
  // window's activation, which a closed message box leaves elsewhere for a while.
  return !had->property("exitRefused").toBool() && focusWidget() != had;
}

void Form::SelectNextControl(bool forward) {
  // Enter moves on as Tab does, and the user must see where it landed: Qt
  // draws focus marks only after a keyboard focus change, which to Qt means
  // Tab or an arrow key.
  window()->setAttribute(Qt::WA_KeyboardFocusChange);
  focusNextPrevChild(forward);
}

void Form::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  Application::Instance().Guard(this, [this] { FormShow(); });
}

void Form::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
    e->ignore();
    return;
  }
  QDialog::keyPressEvent(e);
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
  // event at every widget it bubbles through; take it at the focus widget, or
  // at the form itself when nothing has the focus).
  QWidget* focus = QApplication::focusWidget();
  const bool atFocus = w && (w == focus || (!focus && w == this));
  if (!atFocus || (w != this && !isAncestorOf(w)) || !isActiveWindow())
    return QDialog::eventFilter(watched, event);
  auto* ke = static_cast<QKeyEvent*>(event);
  bool handled = false;
  Application::Instance().Guard(this, [&] {
    // Menu shortcuts first, nearest menu first, as the platform asks them.
    for (QWidget* x = w; x && !handled; x = x == this ? nullptr : x->parentWidget())
      if (PopupMenu* m = PopupMenu::Of(x)) handled = m->IsShortCut(ke);
    if (handled || !keyPreview_) return;
    handled = FormKeyDown(ke);
    if (!handled && !ke->text().isEmpty()) handled = FormKeyPress(ke);
  });
  return handled || QDialog::eventFilter(watched, event);
}

}  // namespace ui
