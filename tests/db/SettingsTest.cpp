// Settings: environment first, then the INI file.

#include "db/Db.h"
#include "db/Settings.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QFile f(dir.filePath("zovek.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[connection]\nSERVER NAME=/srv/zovek\nUSER_NAME=ops\nROLE_PASSWORD=from-file\n");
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

TEST_F(SettingsTest, MissingFileMeansNotFound) {
  qputenv("ZOVEK_CONFIG", dir.filePath("none.ini").toUtf8());
  bool found = true;
  EXPECT_TRUE(db::Setting("SERVER NAME", &found).isEmpty());
  EXPECT_FALSE(found);
}

}  // namespace
