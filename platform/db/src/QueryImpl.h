#pragma once
// A query's state, shared by the query and its fields: a field reads the
// current row's cell without a call per value.

#include "db/Db.h"
#include "db/Driver.h"

#include "platform/db/src/Bookkeeping.h"
#include "platform/db/src/RowStore.h"

#include <climits>
#include <map>
#include <optional>

namespace db {

struct Query::Impl {
  QString databaseName;
  QString sessionName = QStringLiteral("Default");
  QStringList lines;
  std::vector<std::unique_ptr<Param>> params;

  Database* db = nullptr;  // set while active
  std::shared_ptr<Activity> activity;  // the database's, while active
  std::unique_ptr<Cursor> cursor;
  RowSource* source = nullptr;  // the cursor's own row filling, when it has one
  std::vector<std::unique_ptr<Field>> fields;
  RowStore rows;
  bool active = false;
  bool done = false;  // the cursor has given its last row
  // A failed fetch: the rows held are only part of the result, so every
  // later read raises this until the query is closed.
  std::optional<Error> failed;
  int cur = -1;
  bool eof = true;
  bool bof = true;
  // The current row's slots, so that a field reads its value without
  // finding the row again; null whenever there is no row to read or a
  // failed fetch must raise (the slow road says which). Seat() after every
  // move and every fetch: the first block of rows moves as it grows.
  const quint64* seatCells = nullptr;
  const quint8* seatKinds = nullptr;
  unsigned seatColumns = 0;
  void Seat() {
    if (active && cur >= 0 && cur < rows.Rows() && !failed) {
      rows.RowAt(cur, seatCells, seatKinds);
      seatColumns = unsigned(fields.size());
    } else {
      seatCells = nullptr;
      seatKinds = nullptr;
      seatColumns = 0;
    }
  }

  std::map<int, Listener> listeners;
  int nextListener = 1;

  void check() const {
    if (failed) throw *failed;
  }
  // Rows up to row (and those the driver has already handed over) into the
  // store; false when the result has fewer.
  bool fetchTo(int row);
  void fetchAll() { fetchTo(INT_MAX - 1); }
  void notify(Query& q, Event e) {
    if (listeners.empty()) return;
    for (auto& [id, l] : std::map<int, Listener>(listeners)) l(q, e);  // a listener may unsubscribe
  }
};

[[gnu::always_inline]] inline RowStore::Value Bookkeeping::CurrentCell(const Query& q, int column) {
  const Query::Impl* d = q.d.get();
  if (d->seatKinds && unsigned(column) < d->seatColumns)
    return RowStore::Decode(d->seatCells + column, d->seatKinds[column]);
  if (!d->active || d->cur < 0 || unsigned(column) >= d->fields.size()) return {};
  d->check();
  return d->rows.At(d->cur, column);
}

[[gnu::always_inline]] inline double Bookkeeping::CurrentFloat(const Query& q, int column) {
  const Query::Impl* d = q.d.get();
  if (d->seatKinds && unsigned(column) < d->seatColumns)
    return RowStore::FloatOf(d->seatCells + column, d->seatKinds[column]);
  if (!d->active || d->cur < 0 || unsigned(column) >= d->fields.size()) return 0;
  d->check();
  return d->rows.FloatAt(d->cur, column);
}

}  // namespace db
