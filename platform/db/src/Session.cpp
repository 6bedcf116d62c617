// A session's databases and the connection handles they own, so that a handle
// is adopted only inside the session that made it.

#include "db/Db.h"

#include "platform/db/src/Bookkeeping.h"

#include <algorithm>
#include <mutex>
#include <set>
#include <vector>

namespace db {

struct Session::Impl {
  QString name;
  mutable std::recursive_mutex lock;
  std::vector<Database*> databases;  // named or not, in creation order
  std::set<Handle> handles;
};

Session::Session(QString name) : d(new Impl) { d->name = std::move(name); }
std::unique_ptr<Session> Bookkeeping::NewSession(const QString& name) { return std::unique_ptr<Session>(new Session(name)); }
Session::~Session() = default;

QString Session::Name() const { return d->name; }

Database* Session::FindDatabase(const QString& name) const {
  if (name.isEmpty()) return nullptr;
  std::lock_guard g(d->lock);
  for (Database* db : d->databases)
    if (db->DatabaseName().compare(name, Qt::CaseInsensitive) == 0) return db;
  return nullptr;
}

bool Session::OwnsHandle(Handle h) const {
  std::lock_guard g(d->lock);
  return h && d->handles.count(h);
}

void Bookkeeping::AddDatabase(Session& s, Database* db) {
  Session::Impl* d = s.d.get();
  std::lock_guard g(d->lock);
  if (std::find(d->databases.begin(), d->databases.end(), db) == d->databases.end()) d->databases.push_back(db);
}

void Bookkeeping::RemoveDatabase(Session& s, Database* db) {
  Session::Impl* d = s.d.get();
  std::lock_guard g(d->lock);
  d->databases.erase(std::remove(d->databases.begin(), d->databases.end(), db), d->databases.end());
}

void Bookkeeping::AddHandle(Session& s, Handle h) {
  Session::Impl* d = s.d.get();
  std::lock_guard g(d->lock);
  if (h) d->handles.insert(h);
}

void Bookkeeping::RemoveHandle(Session& s, Handle h) {
  Session::Impl* d = s.d.get();
  std::vector<Database*> dbs;
  {
    std::lock_guard g(d->lock);
    if (!d->handles.erase(h)) return;
    dbs = d->databases;
  }
  // Databases that adopted the closing connection must not keep a dangling pointer.
  for (Database* db : dbs) HandleGone(*db, h);
}

}  // namespace db
