#pragma once
// The driver interface behind db::Database: a driver registered by name
// connects with the database's parameter lines; its connection runs the
// statements and hands back cursors. The application reaches drivers only
// through Database and Query; this header is for drivers and the server's
// own tools.

#include "db/Export.h"

#include "db/Db.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

namespace db {

// Driver-side cursor over a result.
class DB_API Cursor {
 public:
  virtual ~Cursor() = default;
  virtual int ColumnCount() const = 0;
  virtual QString ColumnName(int i) const = 0;
  virtual FieldType ColumnType(int i) const = 0;
  virtual bool Next() = 0;                       // false at the end
  virtual QVariant Value(int i) const = 0;        // current row

  // Reads of the current row without a QVariant, for fast fetching. The
  // defaults go through Value(); drivers override them.
  // A DateTime is a zone-free wall clock that IntValue gives as milliseconds
  // since 1899-12-30 00:00, the platform's day zero.
  enum class Kind { Null, Integer, Float, Text, Blob, DateTime };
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

class DB_API DriverConnection {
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

class DB_API Driver {
 public:
  virtual ~Driver() = default;
  // The lines are "NAME=value", as in Database::Params.
  virtual std::unique_ptr<DriverConnection> Connect(const QStringList& params) = 0;
};

DB_API void RegisterDriver(const QString& name, std::shared_ptr<Driver> driver);

// The driver's connection behind a database, own or adopted (null when
// disconnected), for driver-level tools (db/Embedded.h).
DB_API DriverConnection* ConnectionOf(const Database& db);
DB_API std::shared_ptr<Driver> FindDriver(const QString& name);  // case-insensitive

}  // namespace db
