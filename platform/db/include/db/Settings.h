#pragma once
// Deployment settings (server, user, passwords): environment first, then the
// INI file that ZOVEK_CONFIG names (default ~/.config/zovek/zovek.ini).
// Values are secrets as often as not: callers never log or show them.

#include <QString>

namespace db {

// Key "SERVER NAME" reads ZOVEK_SERVER_NAME, then the file's key "SERVER NAME"
// (or SERVER_NAME). Keys may also be given in the environment form.
QString Setting(const QString& key, bool* found = nullptr);

// The environment variable that stands for key: "ZOVEK_" + upper case, blanks as '_'.
QString SettingVariable(const QString& key);

}  // namespace db
