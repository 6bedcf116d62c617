// A query opens through its database's driver, keeps the rows fetched so far
// and moves its cursor over them, fetching more on demand.

#include "db/Db.h"
#include "db/Driver.h"

#include "platform/db/src/Bookkeeping.h"
#include "platform/db/src/QueryImpl.h"
#include "platform/db/src/RowStore.h"
#include "platform/db/src/SqlTokenizer.h"

#include <climits>
#include <map>
#include <optional>

namespace db {

namespace {
// Rows read at open, so that small results release the driver's cursor at once.
constexpr int kPrefetch = 128;
}  // namespace

bool Query::Impl::fetchTo(int row) {
  check();
  if (rows.Rows() > row || done) return row < rows.Rows();
  BusyGuard busy(activity.get(), databaseName);
  try {
    while (rows.Rows() <= row && !done) {
      // A Close from another thread ends a fetch the server no longer takes part in.
      if (activity && activity->closing) throw Error(QStringLiteral("Database '%1' was closed").arg(databaseName));
      if (cursor->Next()) {
        // The rest of the driver's block comes along, without a call into it.
        if (source) source->AppendAtHand(rows);
        else rows.Append(*cursor);
      } else {
        done = true;
        source = nullptr;
        cursor.reset();
      }
    }
  } catch (const Error& e) {
    failed = e;
    done = true;
    source = nullptr;
    cursor.reset();  // the driver's statement ends with the failure
    Seat();
    throw;
  }
  Seat();
  return row < rows.Rows();
}

Query::Query() : d(new Impl) {}

Query::~Query() {
  if (d->db) Bookkeeping::DetachQuery(*d->db, this);
}

QString Query::DatabaseName() const { return d->databaseName; }
void Query::SetDatabaseName(const QString& name) {
  if (name == d->databaseName) return;
  Close();
  d->databaseName = name;
}
QString Query::SessionName() const { return d->sessionName; }
void Query::SetSessionName(const QString& name) {
  Close();
  d->sessionName = name.isEmpty() ? QStringLiteral("Default") : name;
}

QStringList Query::SQL() const { return d->lines; }
QString Query::SQLText() const { return d->lines.join('\n'); }

void Query::SetSQL(const QStringList& lines) {
  Close();
  d->lines = lines;
  // One parameter per name; a name that stays keeps its value.
  std::vector<std::unique_ptr<Param>> next;
  for (const QString& name : sql::ParamNames(SQLText())) {
    std::unique_ptr<Param> p;
    for (auto& old : d->params)
      if (old && old->Name().compare(name, Qt::CaseInsensitive) == 0) p = std::move(old);
    if (!p) p = std::make_unique<Param>(name);
    next.push_back(std::move(p));
  }
  d->params = std::move(next);
}

void Query::SetSQLText(const QString& text) {
  QString t = text;
  t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  SetSQL(t.split('\n'));
}

void Query::AddSQL(const QString& line) {
  QStringList l = d->lines;
  l << line;
  SetSQL(l);
}

int Query::ParamCount() const { return int(d->params.size()); }

Param& Query::Params(int i) {
  if (i < 0 || i >= ParamCount()) throw Error(QStringLiteral("Parameter index %1 out of range").arg(i));
  return *d->params[size_t(i)];
}

Param* Query::FindParam(const QString& name) {
  QString n = name.startsWith(':') ? name.mid(1) : name;
  for (auto& p : d->params)
    if (p->Name().compare(n, Qt::CaseInsensitive) == 0) return p.get();
  return nullptr;
}

Param& Query::ParamByName(const QString& name) {
  if (Param* p = FindParam(name)) return *p;
  throw Error(QStringLiteral("Parameter '%1' not found").arg(name));
}

namespace {
Database& resolve(const QString& sessionName, const QString& databaseName) {
  if (databaseName.isEmpty()) throw Error(QStringLiteral("Query has no database name"));
  Session* s = Engine::Instance().FindSession(sessionName);
  if (!s) throw Error(QStringLiteral("Session '%1' not found").arg(sessionName));
  Database* db = s->FindDatabase(databaseName);
  if (!db) throw Error(QStringLiteral("Database '%1' not found in session '%2'").arg(databaseName, s->Name()));
  return *db;
}
}  // namespace

static std::unique_ptr<Cursor> run(Database& db, const QString& text, const std::vector<std::unique_ptr<Param>>& ps) {
  DriverConnection* conn = Bookkeeping::ConnectionOf(db);
  if (!conn) throw Error(QStringLiteral("Database '%1' is not connected").arg(db.DatabaseName()));
  std::vector<BoundParam> bound;
  bound.reserve(ps.size());
  for (const auto& p : ps) {
    // Run as null, a parameter nobody bound would only show as missing rows.
    if (!p->Bound()) throw Error(QStringLiteral("No value for parameter '%1'").arg(p->Name()));
    bound.push_back({p->Name(), p->DataType(), p->Value()});
  }
  Bookkeeping::NotifyStatement(text);
  return conn->Execute(text, bound);
}

void Query::Open() {
  if (d->active) return;
  Database& db = resolve(d->sessionName, d->databaseName);
  if (!db.Connected()) db.Open();  // runs AfterConnect
  {
    // Until the query is open or has failed, a Close elsewhere waits.
    const std::shared_ptr<Activity> activity = Bookkeeping::ActivityOf(db);
    BusyGuard busy(activity.get(), d->databaseName);
    std::unique_ptr<Cursor> c = run(db, SQLText(), d->params);
    if (!c) throw Error(QStringLiteral("Statement returned no result set"));
    const int n = c->ColumnCount();
    QStringList names;
    std::vector<FieldType> types;
    for (int i = 0; i < n; ++i) {
      names << c->ColumnName(i);
      types.push_back(c->ColumnType(i));
    }
    d->cursor = std::move(c);
    d->source = dynamic_cast<RowSource*>(d->cursor.get());
    d->done = false;
    d->failed.reset();
    d->rows.Reset(n);
    d->activity = activity;
    try {
      d->fetchTo(kPrefetch - 1);
    } catch (...) {
      // Not open: nothing of the statement may outlive the failure.
      d->failed.reset();
      d->rows.Reset(0);
      d->source = nullptr;
      d->cursor.reset();
      d->activity.reset();
      throw;
    }
    d->fields.clear();
    for (int i = 0; i < n; ++i) {
      FieldType t = types[size_t(i)];
      // Typed by the first value when the driver cannot say. A computed number
      // is a Float whatever its first value, as Oracle's NUMBER is: a first 120
      // must not make 34.5 an integer.
      for (int r = 0; r < d->rows.Rows() && t == FieldType::Unknown; ++r) {
        switch (d->rows.KindAt(r, i)) {
          case Cursor::Kind::Integer:
          case Cursor::Kind::Float: t = FieldType::Float; break;
          case Cursor::Kind::Blob: t = FieldType::Blob; break;
          case Cursor::Kind::Text: t = FieldType::Text; break;
          case Cursor::Kind::DateTime: t = FieldType::DateTime; break;
          default: break;
        }
      }
      if (t == FieldType::Unknown) t = FieldType::Text;
      d->fields.push_back(std::make_unique<Field>(this, i, names[i], t));
    }
    d->db = &db;
    Bookkeeping::AttachQuery(db, this);
    d->active = true;
    d->cur = d->rows.Rows() > 0 ? 0 : -1;
    d->bof = true;
    d->eof = d->cur < 0;
    d->Seat();
  }
  if (AfterOpen) AfterOpen(*this);
  d->notify(*this, Event::Opened);
}

void Query::ExecSQL() {
  Close();
  Database& db = resolve(d->sessionName, d->databaseName);
  if (!db.Connected()) db.Open();  // runs AfterConnect
  const std::shared_ptr<Activity> activity = Bookkeeping::ActivityOf(db);
  BusyGuard busy(activity.get(), d->databaseName);
  std::unique_ptr<Cursor> c = run(db, SQLText(), d->params);
  c.reset();  // rows of a select run this way are discarded, while the guard holds
}

void Query::Cancel() {
  // The open sets the database only when it ends, so look it up by name.
  if (Database* db = d->db) {
    db->Cancel();
    return;
  }
  if (Session* s = Engine::Instance().FindSession(d->sessionName))
    if (Database* db = s->FindDatabase(d->databaseName)) db->Cancel();
}

void Query::Close() {
  if (!d->active) return;
  d->source = nullptr;
  d->cursor.reset();
  d->activity.reset();
  d->failed.reset();
  d->fields.clear();
  d->rows.Reset(0);
  d->active = false;
  d->cur = -1;
  d->eof = d->bof = true;
  d->Seat();
  if (d->db) Bookkeeping::DetachQuery(*d->db, this);
  d->db = nullptr;
  d->notify(*this, Event::Closed);
}

bool Query::Active() const { return d->active; }
void Query::SetActive(bool on) { on ? Open() : Close(); }

int Query::FieldCount() const { return int(d->fields.size()); }

Field& Query::Fields(int i) {
  if (i < 0 || i >= FieldCount()) throw Error(QStringLiteral("Field index %1 out of range").arg(i));
  return *d->fields[size_t(i)];
}

Field* Query::FindField(const QString& name) {
  for (auto& f : d->fields)
    if (f->FieldName().compare(name, Qt::CaseInsensitive) == 0) return f.get();
  return nullptr;
}

Field& Query::FieldByName(const QString& name) {
  if (Field* f = FindField(name)) return *f;
  throw Error(QStringLiteral("Field '%1' not found").arg(name));
}

void Query::First() {
  if (!d->active) return;
  d->cur = d->fetchTo(0) ? 0 : -1;
  d->Seat();
  d->bof = true;
  d->eof = d->cur < 0;
  d->notify(*this, Event::Scrolled);
}

void Query::Next() {
  if (!d->active) return;
  if (d->fetchTo(d->cur + 1)) {
    ++d->cur;
    d->bof = false;
    d->Seat();
  } else {
    d->eof = true;
  }
  d->notify(*this, Event::Scrolled);
}

void Query::Prior() {
  if (!d->active) return;
  d->check();
  if (d->cur > 0) {
    --d->cur;
    d->eof = false;
    d->Seat();
  } else {
    d->bof = true;
  }
  d->notify(*this, Event::Scrolled);
}

void Query::Last() {
  if (!d->active) return;
  d->fetchAll();
  d->cur = d->rows.Rows() - 1;
  d->eof = true;
  d->Seat();
  d->bof = d->cur <= 0;
  d->notify(*this, Event::Scrolled);
}

bool Query::Eof() const { return !d->active || d->eof; }
bool Query::Bof() const { return !d->active || d->bof; }
bool Query::IsEmpty() const { return !d->active || d->rows.Rows() == 0; }

int Query::RecordCount() const {
  if (!d->active) return 0;
  d->fetchAll();
  return d->rows.Rows();
}

int Query::RecNo() const { return d->active && d->cur >= 0 ? d->cur + 1 : 0; }

void Query::SetRecNo(int recNo) {
  if (!d->active || d->rows.Rows() == 0) return;
  const int target = std::max(recNo, 1) - 1;
  d->cur = d->fetchTo(target) ? target : d->rows.Rows() - 1;
  d->eof = false;
  d->Seat();
  d->bof = d->cur == 0;
  d->notify(*this, Event::Scrolled);
}

QVariant Bookkeeping::CurrentValue(const Query& q, int column) {
  const Query::Impl* d = q.d.get();
  if (!d->active || d->cur < 0 || column < 0 || column >= int(d->fields.size())) return {};
  d->check();
  return d->rows.ValueAt(d->cur, column, d->fields[size_t(column)]->DataType());
}

QVariant Query::ValueAt(int row, int column) const {
  if (!d->active || row < 0 || column < 0 || column >= int(d->fields.size())) return {};
  if (!d->fetchTo(row)) return {};
  return d->rows.ValueAt(row, column, d->fields[size_t(column)]->DataType());
}

int Query::Subscribe(Listener l) {
  const int id = d->nextListener++;
  d->listeners.emplace(id, std::move(l));
  return id;
}

void Query::Unsubscribe(int id) { d->listeners.erase(id); }

void Bookkeeping::DatabaseGone(Query& q) {
  q.Close();
  q.d->db = nullptr;
}

}  // namespace db
