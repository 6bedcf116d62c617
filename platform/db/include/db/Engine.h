#pragma once
// The process-wide engine: its named sessions and its statement hooks.

#include "db/Export.h"

#include <QString>

#include <functional>
#include <memory>

namespace db {

class Session;
struct Bookkeeping;  // the engine's own

class DB_API Engine {
 public:
  static Engine& Instance();

  Session& DefaultSession();                    // "Default", exists from the start
  Session& OpenSession(const QString& name);    // finds or creates
  Session* FindSession(const QString& name);    // case-insensitive; null if none

  // Every statement text that reaches a driver, in order (for tests and tracing).
  using StatementHook = std::function<void(const QString& sql)>;
  int AddStatementHook(StatementHook hook);     // returns an id
  void RemoveStatementHook(int id);
  long long StatementCount() const;             // statements run since process start

 private:
  friend struct Bookkeeping;
  Engine();
  struct Impl;
  std::unique_ptr<Impl> d;
};

}  // namespace db
