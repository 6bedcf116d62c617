// A database's connection: its own from the driver it names, or a handle
// adopted from another database of the same session; closing waits for work
// other threads still run through it.

#include "db/Db.h"
#include "db/Driver.h"

#include "platform/db/src/Bookkeeping.h"
#include "platform/db/src/ParamLines.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace db {

struct Database::Impl {
  QString name;
  QString driver;
  QString sessionName = QStringLiteral("Default");
  bool loginPrompt = true;
  QStringList params;
  std::unique_ptr<DriverConnection> own;
  DriverConnection* adopted = nullptr;
  std::vector<Query*> queries;
  // The connection let go (an adopted one whose owner closed it) had lost
  // work not committed: the next connection is told.
  bool lostWork = false;
  std::shared_ptr<Activity> activity = std::make_shared<Activity>();

  // Stops what runs through this database on another thread and waits for
  // it to end: the connection must not go while the driver is inside it.
  void quiesce(DriverConnection* conn) {
    while (activity->busy > 0) {
      if (conn) conn->Cancel();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  Session& session() const { return Engine::Instance().OpenSession(sessionName); }
};

Database::Database() : d(new Impl) { Bookkeeping::AddDatabase(d->session(), this); }

Database::~Database() {
  try {
    Close();
  } catch (...) {
    // A destructor has no one to report to; the connection is dropped regardless.
  }
  for (Query* q : std::vector<Query*>(d->queries)) Bookkeeping::DatabaseGone(*q);
  Bookkeeping::RemoveDatabase(d->session(), this);
}

QString Database::DatabaseName() const { return d->name; }

void Database::SetDatabaseName(const QString& name) {
  if (name.compare(d->name, Qt::CaseInsensitive) != 0) {
    Database* other = d->session().FindDatabase(name);
    if (other && other != this)
      throw Error(QStringLiteral("Duplicate database name '%1' in session '%2'").arg(name, d->sessionName));
  }
  d->name = name;
}

QString Database::DriverName() const { return d->driver; }
void Database::SetDriverName(const QString& name) { d->driver = name; }
QString Database::SessionName() const { return d->sessionName; }

void Database::SetSessionName(const QString& name) {
  const QString target = name.isEmpty() ? QStringLiteral("Default") : name;
  if (target.compare(d->sessionName, Qt::CaseInsensitive) == 0) return;
  if (Connected()) throw Error(QStringLiteral("Cannot change the session of connected database '%1'").arg(d->name));
  Session& next = Engine::Instance().OpenSession(target);
  if (!d->name.isEmpty() && next.FindDatabase(d->name))
    throw Error(QStringLiteral("Duplicate database name '%1' in session '%2'").arg(d->name, target));
  Bookkeeping::RemoveDatabase(d->session(), this);
  d->sessionName = target;
  Bookkeeping::AddDatabase(next, this);
}

bool Database::LoginPrompt() const { return d->loginPrompt; }
void Database::SetLoginPrompt(bool on) { d->loginPrompt = on; }

QStringList& Database::Params() { return d->params; }
const QStringList& Database::Params() const { return d->params; }

QString Database::ParamValue(const QString& name, bool* found) const { return params::Value(d->params, name, found); }

// A connection whose link to the server is gone counts as closed, so the
// next use connects anew.
bool Database::Connected() const { return (d->own && d->own->Alive()) || (d->adopted && d->adopted->Alive()); }

void Database::Open() {
  if (Connected()) return;
  // A lost connection ends here with its cursors; its work not committed is
  // remembered for the new one.
  // The lost state is the transaction's: whichever database ran the work on
  // the connection, its own or an adopted one, the replacement refuses COMMIT.
  const bool lostWork = d->lostWork || (d->own && d->own->LostWork()) || (d->adopted && d->adopted->LostWork());
  if (d->own || d->adopted) Close();
  if (d->driver.isEmpty()) throw Error(QStringLiteral("Database '%1' has no driver name").arg(d->name));
  std::shared_ptr<Driver> driver = FindDriver(d->driver);
  if (!driver) throw Error(QStringLiteral("Unknown driver '%1' for database '%2'").arg(d->driver, d->name));
  QStringList lines;
  for (int i = 0; i < d->params.size(); ++i) {
    const QString& line = d->params[i];
    if (line.trimmed().isEmpty()) continue;
    // The line itself is not quoted: it may hold a password.
    if (!params::Split(line))
      throw Error(QStringLiteral("Parameter line %1 of database '%2' has no '='").arg(i + 1).arg(d->name));
    lines << line;
  }
  d->own = driver->Connect(lines);
  d->lostWork = false;
  if (lostWork) d->own->InheritLostWork();
  Bookkeeping::AddHandle(d->session(), d->own.get());
  if (AfterConnect) AfterConnect(*this);  // a failure leaves the new connection open
}

void BusyGuard::Refuse(const QString& database) {
  --a_->busy;
  a_ = nullptr;
  throw Error(QStringLiteral("Database '%1' is closing").arg(database));
}

std::shared_ptr<Activity> Bookkeeping::ActivityOf(const Database& db) { return db.d->activity; }

void Database::Close() {
  // A statement running on another thread is cancelled and waited for first.
  struct Closing {
    Activity& a;
    ~Closing() { a.closing = false; }
  } closing{*d->activity};
  d->activity->closing = true;
  d->quiesce(Bookkeeping::ConnectionOf(*this));
  CloseDataSets();
  if (d->own) {
    std::unique_ptr<DriverConnection> conn = std::move(d->own);
    Bookkeeping::RemoveHandle(d->session(), conn.get());
  }
  d->adopted = nullptr;  // an adopted connection belongs to its owner
}

void Database::CloseDataSets() {
  for (Query* q : std::vector<Query*>(d->queries)) q->Close();
}

Handle Database::GetHandle() const { return d->own ? d->own.get() : d->adopted; }

void Database::SetHandle(Handle h) {
  if (h == GetHandle()) return;
  if (h) {
    Session& mine = d->session();
    if (!mine.OwnsHandle(h)) {
      if (Bookkeeping::SessionOwningHandle(h))
        throw Error(QStringLiteral("Database handle owned by a different session"));
      throw Error(QStringLiteral("Invalid database handle"));
    }
  }
  Close();
  d->adopted = static_cast<DriverConnection*>(h);
}

void Bookkeeping::HandleGone(Database& db, Handle h) {
  Database::Impl* d = db.d.get();
  if (d->adopted && d->adopted == h) {
    if (d->adopted->LostWork()) d->lostWork = true;
    d->activity->closing = true;
    d->quiesce(d->adopted);
    d->activity->closing = false;
    db.CloseDataSets();
    d->adopted = nullptr;
  }
}

DriverConnection* Bookkeeping::ConnectionOf(const Database& db) {
  const Database::Impl* d = db.d.get();
  return d->own ? d->own.get() : d->adopted;
}

DriverConnection* ConnectionOf(const Database& db) { return Bookkeeping::ConnectionOf(db); }

void Database::Cancel() {
  if (DriverConnection* c = Bookkeeping::ConnectionOf(*this)) c->Cancel();
}

void Bookkeeping::AttachQuery(Database& db, Query* q) {
  Database::Impl* d = db.d.get();
  if (std::find(d->queries.begin(), d->queries.end(), q) == d->queries.end()) d->queries.push_back(q);
}

void Bookkeeping::DetachQuery(Database& db, Query* q) {
  Database::Impl* d = db.d.get();
  d->queries.erase(std::remove(d->queries.begin(), d->queries.end(), q), d->queries.end());
}

}  // namespace db
