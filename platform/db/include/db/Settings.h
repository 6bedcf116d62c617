#pragma once
// Deployment settings (server, user, passwords): environment first, then the
// INI file that ZOVEK_CONFIG names (default ~/.config/zovek/zovek.ini), read
// once: "KEY=value" lines in any section, the value as written after the
// first '=' (blanks around it trimmed), nothing decoded. Only a regular file
// is read (a FIFO, device, socket or folder is refused, as is a file larger
// than 1 MiB), and only one no other user controls (ssh's rule: the user's
// or root's, written by its owner alone, on a path of the user's or root's
// folders and links): every lookup then raises db::Error saying which and why.
// Values are secrets as often as not: callers never log or show them.

#include "db/Export.h"

#include <QString>

namespace db {

// Key "SERVER NAME" reads ZOVEK_SERVER_NAME, then the file's key "SERVER NAME"
// (or SERVER_NAME). Keys may also be given in the environment form.
DB_API QString Setting(const QString& key, bool* found = nullptr);

// The environment variable that stands for key: "ZOVEK_" + upper case, blanks as '_'.
DB_API QString SettingVariable(const QString& key);

}  // namespace db
