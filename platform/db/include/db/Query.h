#pragma once
// A statement with named parameters over a database, and its rows.

#include "db/Export.h"
#include "db/Field.h"
#include "db/Param.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

namespace db {

struct Bookkeeping;  // the engine's own

class DB_API Query {
 public:
  Query();
  ~Query();
  Query(const Query&) = delete;
  Query& operator=(const Query&) = delete;

  QString DatabaseName() const;
  void SetDatabaseName(const QString& name);
  QString SessionName() const;
  void SetSessionName(const QString& name);

  // Statement text as lines. Every change closes the query; parameter values
  // whose name stays in the new text are kept.
  QStringList SQL() const;
  QString SQLText() const;                 // lines joined by "\n"
  void SetSQL(const QStringList& lines);
  void SetSQLText(const QString& text);    // split at line breaks
  void AddSQL(const QString& line);

  // One parameter per name whatever the case of its occurrences.
  int ParamCount() const;
  Param& Params(int i);
  Param& ParamByName(const QString& name);  // raises when unknown
  Param* FindParam(const QString& name);

  void Open();      // connects the database by itself when it is disconnected
  void ExecSQL();   // runs a statement that returns no rows
  // Interrupts this query's open or fetch running on another thread, through
  // its database's Cancel.
  void Cancel();
  void Close();
  bool Active() const;
  void SetActive(bool on);

  int FieldCount() const;
  Field& Fields(int i);
  Field& FieldByName(const QString& name);  // case-insensitive; raises when unknown
  Field* FindField(const QString& name);

  void First();
  void Next();
  void Prior();
  void Last();
  bool Eof() const;
  bool Bof() const;
  bool IsEmpty() const;
  int RecordCount() const;   // fetches the rest when needed
  int RecNo() const;         // 1-based; 0 when empty
  void SetRecNo(int recNo);  // moves to that row

  // Row r (0-based) of column c, without moving (for grids and reports).
  QVariant ValueAt(int row, int column) const;

  std::function<void(Query&)> AfterOpen;

  // Change notifications for data-aware controls.
  enum class Event { Opened, Closed, Scrolled };
  using Listener = std::function<void(Query&, Event)>;
  int Subscribe(Listener l);
  void Unsubscribe(int id);

 private:
  friend struct Bookkeeping;
  struct Impl;
  std::unique_ptr<Impl> d;
};

}  // namespace db
