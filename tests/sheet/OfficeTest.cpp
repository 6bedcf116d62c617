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
  // Makes bin, here and out folders, puts recording scripts for soffice and xdg-open in bin,
  // creates an empty document whose name has an accent and a space, then saves and overwrites each
  // setting, OFFICE_TEST_KEPT and PATH.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    QDir(dir.path()).mkpath("bin");
    QDir(dir.path()).mkpath("here");
    QDir(dir.path()).mkpath("out");
    for (const char* name : {"soffice", "xdg-open"}) Program(dir.filePath(QStringLiteral("bin/") + name), name);
    document = dir.filePath("Comissões 1.xlsx");
    QFile f(document);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Every setting may hold a secret: a password, or one inside the connection line.
    for (const char* name : kSettings) {
      // Whether it was set is kept apart, since qgetenv gives an empty value both when unset and
      // when set empty.
      saved.emplace_back(name, qgetenv(name));
      savedSet.push_back(qEnvironmentVariableIsSet(name));
    }
    saved.emplace_back("OFFICE_TEST_KEPT", qgetenv("OFFICE_TEST_KEPT"));
    savedSet.push_back(qEnvironmentVariableIsSet("OFFICE_TEST_KEPT"));
    savedPath = qgetenv("PATH");
    qputenv("ZOVEK_PASSWORD", "db-secret");
    qputenv("ZOVEK_ROLE_PASSWORD", "role-secret");
    qputenv("ZOVEK_USER_NAME", "ana");
    qputenv("ZOVEK_SERVER_NAME", "DRIVER={PostgreSQL Unicode};Server=db;PWD=line-secret");
    qputenv("ZOVEK_CONFIG", "/home/ana/.config/zovek/secret.ini");
    qputenv("ZOVEK_DEFAULT_COMPANY", "2");
    qputenv("OFFICE_TEST_KEPT", "kept");
    // The current folder is saved because a test changes it; TearDown restores it.
    folder = QDir::currentPath();
  }
  void TearDown() override {
    QDir::setCurrent(folder);
    qputenv("PATH", savedPath);
    // A variable unset before the test is unset again instead of being left empty.
    for (size_t i = 0; i < savedSet.size(); ++i)
      if (savedSet[i]) qputenv(saved[i].first, saved[i].second);
      else qunsetenv(saved[i].first);
  }
  // The script records its environment and its arguments, one per line, under out; the environment
  // goes to a .part file that is moved to .env last, so .env appears only after both files are
  // written.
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
    // .env is the completion marker, so it is awaited, polling every 20 ms for up to 60 seconds,
    // whichever file is asked for; an empty list means nothing was written.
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
  static constexpr const char* kSettings[] = {"ZOVEK_PASSWORD",    "ZOVEK_ROLE_PASSWORD", "ZOVEK_USER_NAME",
                                               "ZOVEK_SERVER_NAME", "ZOVEK_CONFIG",        "ZOVEK_DEFAULT_COMPANY"};
  std::vector<std::pair<const char*, QByteArray>> saved;
  QByteArray savedPath;
  std::vector<bool> savedSet;
};

// With the fake bin first in PATH each opener runs its recording script, whose environment must
// keep OFFICE_TEST_KEPT but hold no ZOVEK_ variable and no value containing secret.
TEST_F(FakePrograms, ChildrenGetTheEnvironmentWithoutAnySetting) {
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
    // The scripts print each argument on its own line, so the document path, space included, must
    // arrive as a single argument.
    EXPECT_EQ(Written(c.program, ".args"), c.args) << c.program;
    EXPECT_TRUE(env.contains("OFFICE_TEST_KEPT=kept")) << c.program;
    for (const QString& line : env) {
      EXPECT_FALSE(line.startsWith("ZOVEK_")) << c.program << ": " << line.toStdString();
      EXPECT_FALSE(line.contains("secret")) << c.program << ": " << line.toStdString();
    }
  }
}

// A program of the current folder never runs, whatever relative entries PATH has.
TEST_F(FakePrograms, ProgramsOfTheCurrentFolderAreNeverRun) {
  // Scripts with the opener names also sit in the current folder, and PATH holds only relative
  // entries, alone or beside a missing folder; both openers must report failure.
  for (const char* name : {"soffice", "libreoffice", "xdg-open"})
    Program(dir.filePath(QStringLiteral("here/") + name), name);
  ASSERT_TRUE(QDir::setCurrent(dir.filePath("here")));
  for (const char* path : {".", "./", "here", "../here", ".:/nonexistent", "/nonexistent:."}) {
    qputenv("PATH", path);
    EXPECT_FALSE(sheet::OpenInLibreOffice(document)) << path;
    EXPECT_FALSE(sheet::OpenInDesktopSpreadsheet(document)) << path;
  }
  // The programs would start detached, so half a second passes before out is checked for files.
  QThread::msleep(500);
  EXPECT_TRUE(QDir(dir.filePath("out")).entryList(QDir::Files).isEmpty())
      << QDir(dir.filePath("out")).entryList(QDir::Files).join(' ').toStdString();
}

}  // namespace
