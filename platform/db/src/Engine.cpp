// The process-wide engine: sessions by name (case ignored), and the statement
// hooks and counter that tests and tools watch.

#include "db/Db.h"

#include "platform/db/src/Bookkeeping.h"
#include "platform/db/src/SqlTokenizer.h"

#include <QHash>

#include <atomic>
#include <map>
#include <mutex>

namespace db {

struct Engine::Impl {
  mutable std::recursive_mutex lock;
  std::map<QString, std::unique_ptr<Session>> sessions;  // key: lower-case name
  std::map<int, StatementHook> hooks;
  int nextHook = 1;
  std::atomic<long long> statements{0};
};

Engine::Engine() : d(new Impl) {
  d->sessions.emplace(QStringLiteral("default"), Bookkeeping::NewSession(QStringLiteral("Default")));
}

Engine& Engine::Instance() {
  // Never destroyed: databases of other libraries may outlive static destruction order.
  static Engine* engine = new Engine;
  return *engine;
}

Session& Engine::DefaultSession() { return *FindSession(QStringLiteral("Default")); }

Session& Engine::OpenSession(const QString& name) {
  std::lock_guard g(d->lock);
  const QString key = name.toLower();
  auto it = d->sessions.find(key);
  if (it == d->sessions.end()) it = d->sessions.emplace(key, Bookkeeping::NewSession(name)).first;
  return *it->second;
}

Session* Engine::FindSession(const QString& name) {
  std::lock_guard g(d->lock);
  auto it = d->sessions.find(name.toLower());
  return it == d->sessions.end() ? nullptr : it->second.get();
}

Session* Bookkeeping::SessionOwningHandle(Handle h) {
  if (!h) return nullptr;
  Engine::Impl* d = Engine::Instance().d.get();
  std::lock_guard g(d->lock);
  for (auto& [key, s] : d->sessions)
    if (s->OwnsHandle(h)) return s.get();
  return nullptr;
}

int Engine::AddStatementHook(StatementHook hook) {
  std::lock_guard g(d->lock);
  const int id = d->nextHook++;
  d->hooks.emplace(id, std::move(hook));
  return id;
}

void Engine::RemoveStatementHook(int id) {
  std::lock_guard g(d->lock);
  d->hooks.erase(id);
}

long long Engine::StatementCount() const { return d->statements.load(); }

void Bookkeeping::NotifyStatement(const QString& sql) {
  Engine::Impl* d = Engine::Instance().d.get();
  ++d->statements;
  std::map<int, Engine::StatementHook> hooks;
  {
    std::lock_guard g(d->lock);
    if (d->hooks.empty()) return;
    hooks = d->hooks;  // a hook may remove itself
  }
  const QString shown = sql::RedactSecrets(sql);
  for (auto& [id, hook] : hooks) hook(shown);
}

}  // namespace db
