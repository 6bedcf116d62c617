#pragma once
// The embedded server behind the driver "ORACLE": SQLite files, one per
// schema, standing in for the Oracle server. Its schemas and routines are not
// the driver's own; the server installs them here.

#include "db/Export.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

struct sqlite3;

namespace db {
class DriverConnection;
}

namespace db::embedded {

// The schemas attached on every connection, in order: file <lower-case
// name>.db each in a server folder. None until registered; registering again
// replaces. Connections opened before a registration do not see it.
DB_API void RegisterSchemas(const QStringList& schemas);
DB_API QStringList Schemas();

// What a routine sees of the connection that calls it.
class DB_API RoutineContext {
 public:
  virtual ~RoutineContext() = default;
  virtual QString SessionUser() const = 0;  // the USER NAME parameter, upper case
  // Per-connection state (current company, date format, enabled roles...).
  virtual QVariant State(const QString& key) const = 0;
  virtual void SetState(const QString& key, const QVariant& value) = 0;
  // SQLite statements on the same connection, positional ?1, ?2 ... from args.
  virtual void Exec(const QString& sql, const QVariantList& args = {}) = 0;
  virtual std::vector<QVariantList> Rows(const QString& sql, const QVariantList& args = {}) = 0;
  QVariant Scalar(const QString& sql, const QVariantList& args = {});
};

// State key of the session's date text format (Oracle format model).
inline constexpr const char* kNlsDateFormat = "NLS_DATE_FORMAT";

// A routine gets its arguments (dates as ISO text) and returns a value
// (ignored for procedures). Failures are db::Error; their text reaches the caller.
using Routine = std::function<QVariant(RoutineContext&, const QVariantList& args)>;

// Qualified names without regard to case: "ZOVEK.PKG_ZOVEK.GET_EMPRESA".
// Functions are called in expressions, with or without an argument list;
// procedures are steps of a BEGIN ... END; block. Registering again replaces.
// Connections opened before a registration do not see it.
DB_API void RegisterFunction(const QString& qualifiedName, Routine routine);
DB_API void RegisterProcedure(const QString& qualifiedName, Routine routine);
// SET ROLE <role> IDENTIFIED BY <password> asks check(password).
// A table private to each connection, as a session table of the plants'
// server: statements name it schema-qualified (ZOVEK.ZOVEK_SESSION), but it
// lives in the connection's memory, never in a schema file, so writing it
// waits on no other connection's write. columns: its column definitions
// ("name VARCHAR2(100) NOT NULL, ..."). For the connections made after.
DB_API void RegisterPrivateTable(const QString& qualifiedName, const QString& columns);

DB_API void RegisterRole(const QString& role, std::function<bool(const QString& password)> check);

// In-memory servers ("SERVER NAME=memory:<name>"): shared by every
// connection of the process that names them; a server lives from its first
// connection until DropMemoryServer, or while any connection is still open.
DB_API void DropMemoryServer(const QString& name);
DB_API bool MemoryServerExists(const QString& name);

// For the server's own tools (schema creation, bulk loading), outside the
// engine's sessions and hooks: the SQLite handle behind a connection of this
// driver (null for another driver's), and several plain SQLite statements.
DB_API sqlite3* NativeHandle(DriverConnection* connection);
DB_API void RunScript(DriverConnection* connection, const QString& sql);
// Walks the way to an existing folder as a connection does, raising
// db::Error for what a connection would refuse on it.
DB_API void CheckFolderWay(const QString& folder);
// The folder a create makes or fills, where the path leads as the kernel
// takes it (".." where a link led; a trailing "/" the folder itself), by the
// physical names: the way to it (to the folders to be made, when some are
// missing) walked as a connection walks it. Raises db::Error ("Cannot create
// server folder 'F': it lies in D, a folder another user may write …;
// nothing was written") for a way a connection would refuse.
DB_API QString CreateTarget(const QString& folder);

}  // namespace db::embedded
