#pragma once
// Database engine: process-wide engine with named sessions, databases that
// connect through a registered driver or adopt a connection handle, and
// queries with named parameters over those databases.
//
// One shared library used by the host and the plug-in alike, so both see the
// same engine, the same session "Default" and the same handles.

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
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
  QString Message() const { return QString::fromUtf8(what()); }
};

enum class FieldType { Unknown, Float, Integer, DateTime, Text, Blob };

class Session;
class Database;
class Query;
class DriverConnection;

// Opaque connection handle; may cross the plug-in boundary as a void*.
using Handle = void*;

// ---------------------------------------------------------------- engine --
class Engine {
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

  // Internal: called by queries and databases. Hooks see the text with any
  // role password masked.
  void NotifyStatement(const QString& sql);
  // The session that registered handle h, or null for an unknown pointer.
  Session* SessionOwningHandle(Handle h) const;

 private:
  Engine();
  struct Impl;
  std::unique_ptr<Impl> d;
};

// --------------------------------------------------------------- session --
class Session {
 public:
  QString Name() const;
  Database* FindDatabase(const QString& name) const;  // case-insensitive
  bool OwnsHandle(Handle h) const;

  // Internal bookkeeping used by Database.
  void AddDatabase(Database* db);
  void RemoveDatabase(Database* db);
  void AddHandle(Handle h);
  void RemoveHandle(Handle h);

  explicit Session(QString name);
  ~Session();
 private:
  struct Impl;
  std::unique_ptr<Impl> d;
};

// ----------------------------------------------------------- parameters --
class Param {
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
class Field {
 public:
  QString FieldName() const { return name_; }
  QString DisplayLabel() const { return label_.isEmpty() ? name_ : label_; }
  void SetDisplayLabel(const QString& s) { label_ = s; }
  FieldType DataType() const { return type_; }
  int Index() const { return index_; }
  bool Visible() const { return visible_; }
  void SetVisible(bool v) { visible_ = v; }
  int DisplayWidth() const { return displayWidth_; }  // characters
  void SetDisplayWidth(int w) { displayWidth_ = w; }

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
  QString label_;
  FieldType type_;
  bool visible_ = true;
  int displayWidth_ = 0;
};

// -------------------------------------------------------------- database --
class Database {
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

  // "NAME=value" lines. Param(name) finds the first line whose name matches
  // without regard to case; ParamFound tells whether one exists.
  QStringList& Params();
  const QStringList& Params() const;
  QString ParamValue(const QString& name, bool* found = nullptr) const;

  // Runs after a connection of its own has opened (never on adoption).
  std::function<void(Database&)> AfterConnect;

  bool Connected() const;
  void Open();           // connects with Params through the driver
  void Close();          // closes its datasets, then disconnects or lets the handle go
  // Interrupts the statement that runs on the connection now (its open or a
  // fetch raises an Error); nothing when none runs. Safe from any thread
  // while the connection stays open.
  void Cancel();
  void CloseDataSets();  // closes every query open on it

  Handle GetHandle() const;  // null when disconnected
  // Adopts another open connection of the same session (null lets go).
  // Raises "Database handle owned by a different session" otherwise.
  void SetHandle(Handle h);

  // Internal: used by queries.
  DriverConnection* Connection() const;
  void AttachQuery(Query* q);
  void DetachQuery(Query* q);
  // The connection behind handle h is closing: let it go if adopted.
  void HandleGone(Handle h);

 private:
  struct Impl;
  std::unique_ptr<Impl> d;
};

// ----------------------------------------------------------------- query --
class Query {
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
  void ClearSQL();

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

  // Current row's value of column i (used by Field).
  QVariant CurrentValue(int column) const;
  // The same without a QVariant, for fast typed reads (used by Field).
  bool CurrentIsNull(int column) const;
  bool CurrentIsInteger(int column) const;  // a whole number, held exactly
  // A date's day number (days since 1899-12-30 and the fraction of its day)
  // straight from its text; false when the value is no date.
  bool CurrentDayNumber(int column, double& days) const;
  double CurrentFloat(int column) const;
  qint64 CurrentInteger(int column) const;
  QString CurrentText(int column) const;
  // Row r (0-based) of column c, without moving (for grids and reports).
  QVariant ValueAt(int row, int column) const;

  std::function<void(Query&)> AfterOpen;

  // Change notifications for data-aware controls.
  enum class Event { Opened, Closed, Scrolled };
  using Listener = std::function<void(Query&, Event)>;
  int Subscribe(Listener l);
  void Unsubscribe(int id);

  // Internal: the database is going away or closing its datasets.
  void DatabaseGone();

 private:
  struct Impl;
  std::unique_ptr<Impl> d;
};

// --------------------------------------------------------------- drivers --
// Driver-side cursor over a result.
class Cursor {
 public:
  virtual ~Cursor() = default;
  virtual int ColumnCount() const = 0;
  virtual QString ColumnName(int i) const = 0;
  virtual FieldType ColumnType(int i) const = 0;
  virtual bool Next() = 0;                       // false at the end
  virtual QVariant Value(int i) const = 0;        // current row

  // Reads of the current row without a QVariant, for fast fetching. The
  // defaults go through Value(); drivers override them.
  enum class Kind { Null, Integer, Float, Text, Blob };
  virtual Kind ValueKind(int i) const;
  virtual qint64 IntValue(int i) const { return Value(i).toLongLong(); }
  virtual double FloatValue(int i) const { return Value(i).toDouble(); }
  // Text as UTF-8, or the blob's bytes; valid until the next call.
  virtual QByteArray BytesValue(int i) const;
};

struct BoundParam {
  QString name;
  FieldType type;
  QVariant value;
};

class DriverConnection {
 public:
  virtual ~DriverConnection() = default;
  // Runs one statement; returns a cursor for statements that yield rows.
  virtual std::unique_ptr<Cursor> Execute(const QString& sql, const std::vector<BoundParam>& params) = 0;
  // Stops the statement running on the connection, called from another thread.
  virtual void Cancel() {}
  // False once the link to the server is found gone; its database then
  // reports itself disconnected and reconnects on its next use.
  virtual bool Alive() const { return true; }
  // Work not committed went with the lost link; the connection that replaces
  // it is told, so that its COMMIT refuses.
  virtual bool LostWork() const { return false; }
  virtual void InheritLostWork() {}
};

class Driver {
 public:
  virtual ~Driver() = default;
  virtual std::unique_ptr<DriverConnection> Connect(const QStringList& params) = 0;
};

void RegisterDriver(const QString& name, std::shared_ptr<Driver> driver);
std::shared_ptr<Driver> FindDriver(const QString& name);  // case-insensitive

}  // namespace db
