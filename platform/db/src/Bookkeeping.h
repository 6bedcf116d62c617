#pragma once
// How the engine, its sessions, databases and queries keep track of each
// other: registration, the connections a session owns, the queries open on a
// database and the statements run. Each is defined where its data lives.

#include "db/Db.h"

#include "platform/db/src/RowStore.h"

#include <atomic>
#include <memory>

namespace db {

// The statements a database runs now, so that a Close from another thread
// can stop them and wait for them before it disconnects.
struct Activity {
  std::atomic<int> busy{0};         // calls into the driver under way
  std::atomic<bool> closing{false};  // a Close waits: no new call starts
};

// Held around every call into the driver; refuses to start while the
// database closes. The caller keeps the activity alive (no count of
// references per row fetched).
class BusyGuard {
 public:
  BusyGuard(Activity* a, const QString& database) : a_(a) {
    if (a_ && (++a_->busy, a_->closing.load())) Refuse(database);
  }
  ~BusyGuard() {
    if (a_) --a_->busy;
  }
  BusyGuard(const BusyGuard&) = delete;
  BusyGuard& operator=(const BusyGuard&) = delete;

 private:
  [[noreturn]] void Refuse(const QString& database);
  Activity* a_;
};

struct Bookkeeping {
  // Every statement that reaches a driver; hooks see it with any role password masked.
  static void NotifyStatement(const QString& sql);
  // The session that registered handle h, or null for an unknown pointer.
  static Session* SessionOwningHandle(Handle h);

  static std::unique_ptr<Session> NewSession(const QString& name);
  static void AddDatabase(Session& s, Database* db);
  static void RemoveDatabase(Session& s, Database* db);
  static void AddHandle(Session& s, Handle h);
  // Databases of the session that adopted h let it go.
  static void RemoveHandle(Session& s, Handle h);

  static void AttachQuery(Database& db, Query* q);
  static void DetachQuery(Database& db, Query* q);
  // The connection behind handle h is closing: let it go if adopted.
  static void HandleGone(Database& db, Handle h);

  // The database is going away or closing its datasets.
  static void DatabaseGone(Query& q);

  // Field's reads of its query's current row: the cell of column c (a null
  // one when there is no current row), and its value typed as the field is.
  // A failed fetch raises its error.
  static inline RowStore::Value CurrentCell(const Query& q, int column);  // in QueryImpl.h
  static inline double CurrentFloat(const Query& q, int column);  // RowStore::AsFloat of the cell
  static QVariant CurrentValue(const Query& q, int column);

  static std::shared_ptr<Activity> ActivityOf(const Database& db);

  // The driver's connection of a database, own or adopted (null when disconnected).
  static DriverConnection* ConnectionOf(const Database& db);
};

}  // namespace db
