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

 private:
  PluginLibrary& plugin_;
};
