#pragma once
// What the host holds in these tests: an in-memory server, its own open
// connection in the engine's session "Default", and a trace of statements.

#include "db/Db.h"
#include "tests/support/TestServer.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

struct SessionRow {
  QString name;
  QVariant value;  // null QVariant: a null c_value
  int order;
};

class HostSide {
 public:
  HostSide();
  ~HostSide();

  server::TestServer server;
  db::Database database;
  db::Handle Handle() const { return database.GetHandle(); }

  void WriteRows(const std::vector<SessionRow>& rows) const;
  int RowCount(const QString& nameLike = QStringLiteral("%")) const;

  // Statements that reached the engine since the last ClearTrace.
  QStringList Trace() const { return trace_; }
  void ClearTrace() { trace_.clear(); }

  // Points the library's design-time connection settings at this server
  // (before the plug-in is loaded).
  void ExportSettings() const;

 private:
  int hook_ = 0;
  QStringList trace_;
};

// The library's objects, found the way a tool would find them.
db::Database* LibraryDatabase();  // "Data_Base" in session "Default", or null
int LibraryLanguage();             // siLangDispatcher_Main's active language, 0 if none
