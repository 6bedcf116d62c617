#pragma once
// A test on the real plug-in: every message answered Ok and logged afresh, and
// the plug-in let go at the end as the host lets it go (LibExit, then dlclose).

#include "tests/shell/Plugin.h"

#include "db/Db.h"
#include "ui/Messages.h"

#include <gtest/gtest.h>

class PluginFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::Messages::ClearLog();
    ui::Messages::SetResponder([](const ui::MessageRequest&) { return ui::MsgResult::Ok; });
  }
  void TearDown() override {
    if (plugin.Loaded()) {
      plugin.LibExit();
      plugin.Unload();
    }
    ui::Messages::SetResponder(nullptr);
  }
  // The library's own database, "Data_Base" in session "Default", or null.
  static db::Database* LibraryDatabase() {
    return db::Engine::Instance().DefaultSession().FindDatabase(QStringLiteral("Data_Base"));
  }
  Plugin plugin;
};
