// The office launcher's real road: the programs it finds on PATH and the
// environment they get.

#include "sheet/Office.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <functional>
#include <utility>
#include <vector>

namespace {

// Stand-ins for soffice and xdg-open that write down their arguments and environment.
class FakePrograms : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    QDir(dir.path()).mkpath("bin");
    QDir(dir.path()).mkpath("here");
    QDir(dir.path()).mkpath("out");
    for (const char* name : {"soffice", "xdg-open"}) Program(dir.filePath(QStringLiteral("bin/") + name), name);
    document = dir.filePath("Comissões 1.xlsx");
    QFile f(document);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    saved = {{"PATH", qgetenv("PATH")}, {"ZOVEK_PASSWORD", qgetenv("ZOVEK_PASSWORD")},
             {"ZOVEK_ROLE_PASSWORD", qgetenv("ZOVEK_ROLE_PASSWORD")}, {"ZOVEK_USER_NAME", qgetenv("ZOVEK_USER_NAME")}};
    savedSet = {qEnvironmentVariableIsSet("ZOVEK_PASSWORD"), qEnvironmentVariableIsSet("ZOVEK_ROLE_PASSWORD"),
                qEnvironmentVariableIsSet("ZOVEK_USER_NAME")};
    qputenv("ZOVEK_PASSWORD", "db-secret");
    qputenv("ZOVEK_ROLE_PASSWORD", "role-secret");
    qputenv("ZOVEK_USER_NAME", "ana");
    folder = QDir::currentPath();
  }
  void TearDown() override {
    QDir::setCurrent(folder);
    qputenv("PATH", saved[0].second);
    for (size_t i = 0; i < savedSet.size(); ++i)
      if (savedSet[i]) qputenv(saved[i + 1].first, saved[i + 1].second);
      else qunsetenv(saved[i + 1].first);
  }
  void Program(const QString& path, const QByteArray& name) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const QByteArray out = QFile::encodeName(dir.filePath("out/" + QString::fromLatin1(name)));
    f.write("#!/bin/sh\n/usr/bin/env > '" + out + ".env.part'\nfor a in \"$@\"; do echo \"$a\"; done > '" + out +
            ".args'\n/bin/mv '" + out + ".env.part' '" + out + ".env'\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  // What the program wrote, once it has run (it is started detached).
  QStringList Written(const QString& name, const char* what) {
    const QString env = dir.filePath("out/" + name + ".env");
    QDeadlineTimer deadline(60000);
    while (!QFile::exists(env) && !deadline.hasExpired()) QThread::msleep(20);
    QFile f(dir.filePath("out/" + name + what));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
  }

  QTemporaryDir dir;
  QString document;
  QString folder;
  std::vector<std::pair<const char*, QByteArray>> saved;
  std::vector<bool> savedSet;
};

TEST_F(FakePrograms, ChildrenGetTheEnvironmentWithoutThePasswords) {
  qputenv("PATH", (dir.filePath("bin") + ":/usr/bin:/bin").toUtf8());
  struct Case {
    const char* program;
    std::function<bool(const QString&)> open;
    QStringList args;
  } cases[] = {
      {"soffice", sheet::OpenInLibreOffice, {"--calc", document}},
      {"xdg-open", sheet::OpenInDesktopSpreadsheet, {document}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(c.open(document)) << c.program;
    const QStringList env = Written(c.program, ".env");
    ASSERT_FALSE(env.isEmpty()) << c.program << " did not run";
    EXPECT_EQ(Written(c.program, ".args"), c.args) << c.program;
    EXPECT_TRUE(env.contains("ZOVEK_USER_NAME=ana")) << c.program;
    for (const QString& line : env) {
      EXPECT_FALSE(line.startsWith("ZOVEK_PASSWORD=")) << c.program;
      EXPECT_FALSE(line.startsWith("ZOVEK_ROLE_PASSWORD=")) << c.program;
      EXPECT_FALSE(line.contains("secret")) << c.program << ": " << line.toStdString();
    }
  }
}

// A program of the current folder never runs, whatever relative entries PATH has.
TEST_F(FakePrograms, ProgramsOfTheCurrentFolderAreNeverRun) {
  for (const char* name : {"soffice", "libreoffice", "xdg-open"})
    Program(dir.filePath(QStringLiteral("here/") + name), name);
  ASSERT_TRUE(QDir::setCurrent(dir.filePath("here")));
  for (const char* path : {".", "./", "here", "../here", ".:/nonexistent", "/nonexistent:."}) {
    qputenv("PATH", path);
    EXPECT_FALSE(sheet::OpenInLibreOffice(document)) << path;
    EXPECT_FALSE(sheet::OpenInDesktopSpreadsheet(document)) << path;
  }
  QThread::msleep(500);
  EXPECT_TRUE(QDir(dir.filePath("out")).entryList(QDir::Files).isEmpty())
      << QDir(dir.filePath("out")).entryList(QDir::Files).join(' ').toStdString();
}

}  // namespace
