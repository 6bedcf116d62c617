#pragma once
// A connection through a registered driver, or an adopted handle of
// another database of the same session.

#include "db/Export.h"
#include "db/Types.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace db {

struct Bookkeeping;  // the engine's own

class DB_API Database {
 public:
  Database();
  ~Database();  // disconnects; an adopted handle is only let go
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  QString DatabaseName() const;
  void SetDatabaseName(const QString& name);   // registers in the session
  QString DriverName() const;
  void SetDriverName(const QString& name);
  QString SessionName() const;                 // "Default" unless set
  void SetSessionName(const QString& name);
  bool LoginPrompt() const;
  void SetLoginPrompt(bool on);

  // "NAME=value" lines, handed to the driver on Open. ParamValue gives the
  // value of the first line whose name matches without regard to case or
  // surrounding blanks, as written after the first '='; found tells whether
  // one exists. Lines without '=' name nothing (Open refuses them).
  QStringList& Params();
  const QStringList& Params() const;
  QString ParamValue(const QString& name, bool* found = nullptr) const;

  // Runs after a connection of its own has opened (never on adoption).
  std::function<void(Database&)> AfterConnect;

  bool Connected() const;
  void Open();           // connects with Params through the driver
  // Closes its datasets, then disconnects or lets the handle go. Safe from
  // any thread: a statement running through the database elsewhere is
  // cancelled and waited for first (it raises an Error there).
  void Close();
  // Interrupts the statement that runs on the connection now (its open or a
  // fetch raises an Error); nothing when none runs. Safe from any thread
  // while the connection stays open.
  void Cancel();
  void CloseDataSets();  // closes every query open on it

  Handle GetHandle() const;  // null when disconnected
  // Adopts another open connection of the same session (null lets go).
  // Raises "Database handle owned by a different session" otherwise.
  void SetHandle(Handle h);

 private:
  friend struct Bookkeeping;
  struct Impl;
  std::unique_ptr<Impl> d;
};

}  // namespace db
