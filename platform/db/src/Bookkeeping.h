#pragma once
// How the engine, its sessions, databases and queries keep track of each
// other: registration, the connections a session owns, the queries open on a
// database and the statements run. Each is defined where its data lives.

#include "db/Db.h"

#include <memory>

namespace db {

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
};

}  // namespace db
