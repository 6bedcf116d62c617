#pragma once
// The host's main window: the report in its menu and tool bar, modal and
// modeless; a failure of an export is shown, never swallowed.

#include <QMainWindow>

#include <functional>

class PluginLibrary;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  MainWindow(PluginLibrary& plugin, const QString& status, QWidget* parent = nullptr);
  // Runs an export; a failure goes to a message box.
  void CallExport(const QString& what, const std::function<void()>& call);

 protected:
  // Every other window of the process that shows without an owner is given
  // this one, so it stays above it as the enterprise application's forms
  // stay above its main window. Ownership (who deletes it) does not change.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  PluginLibrary& plugin_;
};
