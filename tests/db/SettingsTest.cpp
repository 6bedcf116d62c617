// Settings: environment first, then the INI file.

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

TEST_F(SettingsTest, MissingFileMeansNotFound) {
  qputenv("ZOVEK_CONFIG", dir.filePath("none.ini").toUtf8());
  bool found = true;
  EXPECT_TRUE(db::Setting("SERVER NAME", &found).isEmpty());
  EXPECT_FALSE(found);
}

}  // namespace
