// Settings: environment first, then the INI file.

#include "db/Db.h"
#include "db/Settings.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <future>

namespace {

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QFile f(dir.filePath("zovek.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[connection]\nSERVER NAME=/srv/zovek\nUSER_NAME=ops\nROLE_PASSWORD=from-file\n");
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);  // it holds a password
    f.close();
    qputenv("ZOVEK_CONFIG", dir.filePath("zovek.ini").toUtf8());
    qunsetenv("ZOVEK_SERVER_NAME");
    qunsetenv("ZOVEK_USER_NAME");
    qunsetenv("ZOVEK_ROLE_PASSWORD");
  }
  void TearDown() override {
    qunsetenv("ZOVEK_CONFIG");
    qunsetenv("ZOVEK_ROLE_PASSWORD");
  }
  QTemporaryDir dir;
};

TEST_F(SettingsTest, EnvironmentWinsOverTheFile) {
  bool found = false;
  EXPECT_EQ(db::Setting("ROLE_PASSWORD", &found), "from-file");
  EXPECT_TRUE(found);
  qputenv("ZOVEK_ROLE_PASSWORD", "from-env");
  EXPECT_EQ(db::Setting("ZOVEK_ROLE_PASSWORD"), "from-env");
  EXPECT_EQ(db::Setting("role password"), "from-env");
}

TEST_F(SettingsTest, KeysMatchWithBlanksOrUnderscoresInAnyCase) {
  EXPECT_EQ(db::Setting("SERVER NAME"), "/srv/zovek");
  EXPECT_EQ(db::Setting("user name"), "ops");
  EXPECT_EQ(db::SettingVariable("SERVER NAME"), "ZOVEK_SERVER_NAME");
  bool found = true;
  EXPECT_EQ(db::Setting("PASSWORD", &found), "");
  EXPECT_FALSE(found);
}

// A value is the text after the first '=', as written: no list, comment or type syntax of its own.
TEST_F(SettingsTest, ValuesReadAsWrittenAfterTheFirstEquals) {
  QFile f(dir.filePath("values.ini"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("[connection]\r\n"
          "PASSWORD=abc,def\r\n"
          "ROLE_PASSWORD=pa;ss\n"
          "SERVER NAME = @Variant(\\0\\0\\0\\x7f\\0\\0\\0\\tQDateTime) \n"
          "USER NAME=\"quoted, kept\"\n"
          "[other]\n"
          "DEFAULT COMPANY=a=b;c # not a comment\n");
  f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);  // it holds a password
  f.close();
  qputenv("ZOVEK_CONFIG", f.fileName().toUtf8());
  const struct {
    const char* key;
    const char* value;
  } cases[] = {
      {"PASSWORD", "abc,def"},
      {"ROLE PASSWORD", "pa;ss"},
      {"SERVER NAME", "@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\tQDateTime)"},
      {"USER NAME", "\"quoted, kept\""},
      {"DEFAULT COMPANY", "a=b;c # not a comment"},
  };
  for (const auto& c : cases) {
    bool found = false;
    EXPECT_EQ(db::Setting(QLatin1String(c.key), &found), QLatin1String(c.value)) << c.key;
    EXPECT_TRUE(found) << c.key;
  }
}

TEST_F(SettingsTest, AFileLargerThanOneMebibyteIsRefused) {
  QFile f(dir.filePath("large.ini"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("PASSWORD=x\n");
  f.write(QByteArray(1024 * 1024, '#'));
  f.close();
  qputenv("ZOVEK_CONFIG", f.fileName().toUtf8());
  try {
    db::Setting("PASSWORD");
    ADD_FAILURE() << "no error";
  } catch (const db::Error& e) {
    EXPECT_TRUE(e.Message().contains("is larger than 1048576 bytes")) << e.Message().toStdString();
  }
  // The environment still answers first.
  qputenv("ZOVEK_ROLE_PASSWORD", "from-env");
  EXPECT_EQ(db::Setting("ROLE PASSWORD"), "from-env");
}

// Only a regular file is read: a FIFO would wait for a writer for ever, a
// device never end. Each is refused at once, naming it and what it is.
TEST_F(SettingsTest, WhatIsNoRegularFileIsRefusedAtOnce) {
  const QString fifo = dir.filePath("fifo.ini");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString socketPath = dir.filePath("socket.ini");
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(sock, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  const QByteArray sp = QFile::encodeName(socketPath);
  ASSERT_LT(size_t(sp.size()), sizeof addr.sun_path);
  std::memcpy(addr.sun_path, sp.constData(), size_t(sp.size()));
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  const QString link = dir.filePath("link.ini");
  ASSERT_TRUE(QFile::link(fifo, link));
  const struct {
    QString path;
    const char* says;
  } cases[] = {
      {fifo, "is a FIFO (named pipe), not a regular file"},
      {link, "is a FIFO (named pipe), not a regular file"},
      {QStringLiteral("/dev/zero"), "is a device, not a regular file"},
      {QStringLiteral("/dev/null"), "is a device, not a regular file"},
      {dir.path(), "is a folder, not a regular file"},
      {socketPath, "is a socket, not a regular file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    qputenv("ZOVEK_CONFIG", c.path.toUtf8());
    auto lookup = std::async(std::launch::async, [] {
      try {
        db::Setting("PASSWORD");
        return QStringLiteral("no error");
      } catch (const db::Error& e) {
        return e.Message();
      }
    });
    if (lookup.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
      // A reader waiting on the FIFO: a writer lets it go, so the suite ends.
      const int w = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
      if (w >= 0) ::close(w);
      ADD_FAILURE() << "the lookup waits on the file";
    }
    const QString message = lookup.get();
    EXPECT_TRUE(message.contains("The settings file '" + c.path + "' " + c.says)) << message.toStdString();
  }
  ::close(sock);
  // The environment still answers first.
  qputenv("ZOVEK_ROLE_PASSWORD", "from-env");
  EXPECT_EQ(db::Setting("ROLE PASSWORD"), "from-env");
}

TEST_F(SettingsTest, MissingFileMeansNotFound) {
  qputenv("ZOVEK_CONFIG", dir.filePath("none.ini").toUtf8());
  bool found = true;
  EXPECT_TRUE(db::Setting("SERVER NAME", &found).isEmpty());
  EXPECT_FALSE(found);
}

}  // namespace

namespace {

QString LookupError(const QString& path, const char* key = "SERVER NAME") {
  qputenv("ZOVEK_CONFIG", QFile::encodeName(path));
  try {
    db::Setting(QLatin1String(key));
    return {};
  } catch (const db::Error& e) {
    return e.Message();
  }
}

}  // namespace

// A file that holds a password and that group or others may read is refused,
// as ssh refuses such a private key, naming the mode and the mend; every
// spelling of either password counts, and a file without one may be read by
// others.
TEST_F(SettingsTest, AFileWithAPasswordOthersMayReadIsRefused) {
  const struct {
    const char* line;
    mode_t mode;
    bool refused;
  } cases[] = {
      {"PASSWORD=x", 0644, true},        {"PASSWORD=x", 0640, true},       {"password = x", 0604, true},
      {"ROLE_PASSWORD=x", 0644, true},   {"ZOVEK_PASSWORD=x", 0640, true}, {"role password=x", 0444, true},
      {"PASSWORD=x", 0600, false},       {"PASSWORD=x", 0400, false},      {"SERVER NAME=/srv", 0644, false},
      {"PASSWORDS=x", 0644, false},      {"; PASSWORD=x", 0644, false},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.line)).arg(c.mode, 4, 8, QLatin1Char('0')).toStdString());
    const QString path = dir.filePath(QStringLiteral("p%1.ini").arg(++n));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(c.line) + "\nUSER NAME=ops\n");
    f.close();
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), c.mode), 0);
    const QString error = LookupError(path, "USER NAME");
    if (c.refused)
      EXPECT_EQ(error, QStringLiteral("The settings file '%1' holds a password and may be read by other users (mode %2): "
                                      "not read; make it its owner's alone: chmod 600 %1")
                           .arg(path)
                           .arg(c.mode, 4, 8, QLatin1Char('0')));
    else
      EXPECT_EQ(error, QString());
  }
}

// The kernel's own files are no settings files, also through a link.
TEST_F(SettingsTest, FilesOfProcAndSysAreRefused) {
  const QString link = dir.filePath("environ.ini");
  ASSERT_TRUE(QFile::link("/proc/self/environ", link));
  const struct {
    QString path;
    const char* under;
  } cases[] = {
      {"/proc/self/environ", "/proc"},
      {"/proc/self/status", "/proc"},
      {"/proc/1/cmdline", "/proc"},
      {"/sys/power/state", "/sys"},
      {link, "/proc"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    EXPECT_EQ(LookupError(c.path),
              QStringLiteral("The settings file '%1' is a file under %2: not read").arg(c.path, QLatin1String(c.under)));
  }
}
