#pragma once
// A named group of databases; "Default" exists from the start.

#include "db/Export.h"
#include "db/Types.h"

#include <QString>

#include <memory>

namespace db {

class Database;
struct Bookkeeping;  // the engine's own

class DB_API Session {
 public:
  QString Name() const;
  Database* FindDatabase(const QString& name) const;  // case-insensitive
  bool OwnsHandle(Handle h) const;

  ~Session();
 private:
  friend struct Bookkeeping;
  explicit Session(QString name);  // sessions are the engine's to make
  struct Impl;
  std::unique_ptr<Impl> d;
};

}  // namespace db
