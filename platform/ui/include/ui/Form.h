#pragma once
// The platform's plain form: a top-level window owned by the library's
// application object, with creation, show and close handlers, key preview,
// modal and modeless showing.

#include "ui/Application.h"
#include "ui/Export.h"

#include <QDialog>
#include <QString>

namespace ui {

class PopupMenu;

enum class CloseAction { None, Hide, Free };

class UI_API Form : public QDialog {
  Q_OBJECT
 public:
  explicit Form(QWidget* parent = nullptr);

  QString Name() const { return objectName(); }
  void SetName(const QString& n) { setObjectName(n); }
  QString Caption() const { return windowTitle(); }
  void SetCaption(const QString& c) { setWindowTitle(c); }

  // Modal loop; returns the modal result (QDialog::Accepted / Rejected or a custom code).
  int ShowModal();
  void Show();
  // Asks FormClose for the close action: Hide (default), Free (deleteLater) or None.
  void Close();

  // Key preview: the form's KeyDown/KeyPress handlers see keys before the focused control.
  void SetKeyPreview(bool on);

  // Runs the creation handler through the application object's guard: a
  // failure goes to its exception handling and the creation goes on.
  void RunCreate();

  // Runs FormDestroy once, through the guard. A deferred deletion (Release)
  // runs it before the form goes; a class with its own FormDestroy also calls
  // it from its destructor, for forms deleted directly.
  void RunDestroy();

  // The form's context menu: right click on the form and on controls without
  // a menu of their own; its shortcuts act after those of nearer menus.
  void SetPopupMenu(PopupMenu* m);

  // The focused control of the form (kept while the window is inactive);
  // setting none takes the focus away, so the control's exit handling runs.
  QWidget* ActiveControl() const;
  void SetActiveControl(QWidget* w);
  // What a button or key that acts on the form does first: the focus goes
  // from the focused control to `to` (nullptr: nowhere), so that the
  // control's exit handling runs now. False when the exit refused: it took
  // the focus back, or the control says so by its property "exitRefused".
  bool LeaveControl(QWidget* to = nullptr);
  // Focus to the next tab stop, wrapping after the last; from none, the first.
  void SelectNextControl(bool forward = true);

 protected:
  // Event handlers in the platform's style; descendants override and call the inherited one.
  virtual void FormCreate() {}
  virtual void FormShow() {}
  virtual void FormClose(CloseAction& action) { (void)action; }
  virtual void FormDestroy() {}
  // Return true when the key was handled (the control then never sees it).
  virtual bool FormKeyDown(QKeyEvent* e) { (void)e; return false; }
  virtual bool FormKeyPress(QKeyEvent* e) { (void)e; return false; }

  bool event(QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  // Esc does not close a plain form (QDialog would reject): forms bind it through a menu.
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 public:
  ~Form() override;

 private:
  bool keyPreview_ = false;
  bool destroying_ = false;
};

// Creates a form owned by the application object and runs its creation handler.
template <class T, class... A>
T* CreateForm(A&&... args) {
  T* f = new T(std::forward<A>(args)...);
  Application::Instance().Own(f);
  f->RunCreate();
  return f;
}

}  // namespace ui
