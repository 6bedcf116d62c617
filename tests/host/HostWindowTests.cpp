// The host with a window: the report forms stay above it, and a failure at
// start is shown in a message box as well as written to stderr.

#include "host/HostApp.h"
#include "host/MainWindow.h"
#include "host/PluginLibrary.h"
#include "host/ReportDriver.h"

#include "server/Server.h"
#include "ui/Messages.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

namespace {

TEST(MainWindow, ReportFormsStayAboveIt) {
  PluginLibrary plugin;
  plugin.Load(FAKE_PLUGIN);
  {
    MainWindow window(plugin, "test");
    window.show();
    QApplication::processEvents();
    window.findChild<QAction*>("actReportModeless")->trigger();
    window.findChild<QAction*>("actReportModeless")->trigger();
    QApplication::processEvents();
    int forms = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->objectName() != "F_RComissoesCompra" || !w->isVisible()) continue;
      ++forms;
      ASSERT_TRUE(w->windowHandle());
      EXPECT_EQ(w->windowHandle()->transientParent(), window.windowHandle());
      EXPECT_EQ(w->parentWidget(), nullptr);  // still the plug-in's to delete
    }
    EXPECT_EQ(forms, 2);

    // A dialog opened from a form stays above that form.
    QWidget* form = ReportDriver::TopLevel("F_RComissoesCompra");
    form->activateWindow();
    QApplication::setActiveWindow(form);
    QDialog dialog;
    dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(dialog.windowHandle()->transientParent(), form->windowHandle());
  }
  plugin.LibExit();
  plugin.Unload();
}

namespace {

// The message boxes a start of the host asks for, answered with Ok; the host
// must fail to start (status 1).
std::vector<ui::MessageRequest> BoxesOfAFailedStart(const QString& folder, int language, bool windowed) {
  std::vector<ui::MessageRequest> asked;
  ui::Messages::SetResponder([&](const ui::MessageRequest& r) {
    asked.push_back(r);
    return ui::MsgResult::Ok;
  });
  HostOptions o;
  o.databaseFolder = folder;
  o.pluginPath = FAKE_PLUGIN;
  o.language = language;
  EXPECT_EQ(RunHost(o, windowed), 1);
  ui::Messages::SetResponder({});
  return asked;
}

}  // namespace

TEST(RunHost, AFailureAtStartIsShownInAMessageBoxWithAWindow) {
  QTemporaryDir dir;
  const QString demo = dir.filePath("demo");
  server::CreateDemo(demo, server::DemoOptions{});
  const QString empty = dir.filePath("empty");
  ASSERT_TRUE(QDir().mkpath(empty));
  qputenv("ZOVEK_CONFIG", "/nonexistent/zovek.ini");
  struct Case {
    const char* what;
    QString folder;
    QByteArray company;
    QString says;
  };
  const Case cases[] = {
      {"a folder without a server", empty, {}, "No server in " + empty},
      {"a company the server does not have", demo, "99",
       "The DEFAULT COMPANY setting '99' is not a company of the server; the companies of the server are 1 ("},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.company.isEmpty())
      qunsetenv("ZOVEK_DEFAULT_COMPANY");
    else
      qputenv("ZOVEK_DEFAULT_COMPANY", c.company);
    // The box speaks the interface language: English here.
    const std::vector<ui::MessageRequest> asked = BoxesOfAFailedStart(c.folder, 3, /*windowed=*/true);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].kind, ui::MsgKind::Error);
    EXPECT_TRUE(asked[0].text.startsWith(c.says)) << asked[0].text.toStdString();
    // Without a window the same failure asks nobody.
    EXPECT_TRUE(BoxesOfAFailedStart(c.folder, 3, /*windowed=*/false).empty());
  }
  qunsetenv("ZOVEK_DEFAULT_COMPANY");
  qunsetenv("ZOVEK_CONFIG");
}

// One language a box: the interface language's words and caption; what a
// step of the database says (its statement) is left to stderr.
TEST(RunHost, AStartFailureBoxSpeaksTheInterfaceLanguageOnly) {
  QTemporaryDir dir;
  const QString empty = dir.filePath("empty");
  ASSERT_TRUE(QDir().mkpath(empty));
  // Every file of a server there, but none holds one: the statements fail.
  const QString hollow = dir.filePath("hollow");
  ASSERT_TRUE(QDir().mkpath(hollow));
  for (const QString& schema : server::Schemas()) {
    QFile f(QDir(hollow).filePath(schema.toLower() + ".db"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  qputenv("ZOVEK_CONFIG", "/nonexistent/zovek.ini");
  qputenv("ZOVEK_DEFAULT_COMPANY", "7");
  struct Case {
    QString folder;
    int language;
    QString caption;
    QString says;
  };
  const Case cases[] = {
      {empty, 1, "Erro", "Não há servidor em " + empty + ": a pasta não contém nenhum dos seus arquivos"},
      {empty, 2, "Error", "No hay servidor en " + empty + ": la carpeta no contiene ninguno de sus archivos"},
      {empty, 3, "Error", "No server in " + empty + ": the folder holds none of its files"},
      {hollow, 1, "Erro", "Não foi possível"},
      {hollow, 2, "Error", "No se pudo"},
      {hollow, 3, "Error", "Cannot"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.folder + " " + QString::number(c.language)).toStdString());
    const std::vector<ui::MessageRequest> asked = BoxesOfAFailedStart(c.folder, c.language, /*windowed=*/true);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].caption, c.caption);
    EXPECT_TRUE(asked[0].text.startsWith(c.says)) << asked[0].text.toStdString();
    for (const char* sql : {"select", "SELECT", "insert", "BEGIN", "from zovek"})
      EXPECT_FALSE(asked[0].text.contains(sql)) << asked[0].text.toStdString();
    if (c.language != 3) {
      for (const char* english : {"No server", "the folder", "Cannot", "setting", "the companies"})
        EXPECT_FALSE(asked[0].text.contains(english)) << asked[0].text.toStdString();
    }
  }
  qunsetenv("ZOVEK_DEFAULT_COMPANY");
  qunsetenv("ZOVEK_CONFIG");
}

}  // namespace
