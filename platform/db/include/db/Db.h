#pragma once
// Database engine: process-wide engine with named sessions, databases that
// connect through a registered driver or adopt a connection handle, and
// queries with named parameters over those databases. Drivers plug in
// through db/Driver.h.
//
// One shared library used by the host and the plug-in alike, so both see the
// same engine, the same session "Default" and the same handles.

#include "db/Export.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace db {

// Every failure of the engine, a driver or the server.
class DB_API Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
  QString Message() const { return QString::fromUtf8(what()); }
};

enum class FieldType { Unknown, Float, Integer, DateTime, Text, Blob };

class Session;
class Database;
class Query;
struct Bookkeeping;  // the engine's own

// Opaque connection handle; may cross the plug-in boundary as a void*.
using Handle = void*;

// ---------------------------------------------------------------- engine --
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

// --------------------------------------------------------------- session --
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

// ----------------------------------------------------------- parameters --
class DB_API Param {
 public:
  QString Name() const { return name_; }
  FieldType DataType() const { return type_; }
  bool IsNull() const { return value_.isNull(); }
  QVariant Value() const { return value_; }

  void SetAsFloat(double v);
  void SetAsInteger(qint64 v);
  void SetAsString(const QString& v);
  void SetAsDateTime(const QDateTime& v);
  void SetAsBlob(const QByteArray& v);
  void SetValue(const QVariant& v);  // type from the variant; null variant = null
  void Clear();                      // null, keeps the type

  explicit Param(QString name) : name_(std::move(name)) {}
 private:
  QString name_;
  FieldType type_ = FieldType::Unknown;
  QVariant value_;
};

// ---------------------------------------------------------------- fields --
class DB_API Field {
 public:
  QString FieldName() const { return name_; }
  QString DisplayLabel() const { return name_; }
  FieldType DataType() const { return type_; }
  int Index() const { return index_; }
  bool Visible() const { return visible_; }
  void SetVisible(bool v) { visible_ = v; }

  // Reads of the current row. Null reads as 0, empty text or an invalid date.
  bool IsNull() const;
  QVariant Value() const;        // null variant for null
  QString AsString() const;
  double AsFloat() const;
  qint64 AsInteger() const;
  QDateTime AsDateTime() const;
  QByteArray AsBytes() const;

  Field(Query* q, int index, QString name, FieldType type)
      : query_(q), index_(index), name_(std::move(name)), type_(type) {}
 private:
  Query* query_;
  int index_;
  QString name_;
  FieldType type_;
  bool visible_ = true;
};

// -------------------------------------------------------------- database --
class DB_API Database {
 public:
  Database();
  ~Database();  // disconnects; an adopted handle is only let go
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  QString DatabaseName() const;
  void SetDatabaseName(const QString& name);   // registers in the session
  QString DriverName() const;
  void SetDriverName(const QString& name);
  QString SessionName() const;                 // "Default" unless set
  void SetSessionName(const QString& name);
  bool LoginPrompt() const;
  void SetLoginPrompt(bool on);

  // "NAME=value" lines, handed to the driver on Open. ParamValue gives the
  // value of the first line whose name matches without regard to case or
  // surrounding blanks, as written after the first '='; found tells whether
  // one exists. Lines without '=' name nothing (Open refuses them).
  QStringList& Params();
  const QStringList& Params() const;
  QString ParamValue(const QString& name, bool* found = nullptr) const;

  // Runs after a connection of its own has opened (never on adoption).
  std::function<void(Database&)> AfterConnect;

  bool Connected() const;
  void Open();           // connects with Params through the driver
  // Closes its datasets, then disconnects or lets the handle go. Safe from
  // any thread: a statement running through the database elsewhere is
  // cancelled and waited for first (it raises an Error there).
  void Close();
  // Interrupts the statement that runs on the connection now (its open or a
  // fetch raises an Error); nothing when none runs. Safe from any thread
  // while the connection stays open.
  void Cancel();
  void CloseDataSets();  // closes every query open on it

  Handle GetHandle() const;  // null when disconnected
  // Adopts another open connection of the same session (null lets go).
  // Raises "Database handle owned by a different session" otherwise.
  void SetHandle(Handle h);

 private:
  friend struct Bookkeeping;
  struct Impl;
  std::unique_ptr<Impl> d;
};

// ----------------------------------------------------------------- query --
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
