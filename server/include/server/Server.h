#pragma once
// The enterprise database for the embedded "ORACLE" driver: schema, server
// routines and demo data (the tests' in-memory server is tests/support's).

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <memory>

#include "server/Export.h"

namespace db {
class DriverConnection;
}

namespace server {

// The schemas, in the order they are attached: ZOVEK, ZOVEK_FIS, ZOVEK_VEN,
// ZOVEK_PEC, ZOVEK_MAT, ZOVEK_PCP. Each is a file <lower-case name>.db.
SERVER_API QStringList Schemas();

// Installs the schemas, the server routines and the role ZOVEK_USER into the
// embedded driver's registry. Idempotent; every function below calls it.
SERVER_API void InstallRoutines();

// Creates the schema files in folder (created when missing). Raises db::Error
// when a file exists already or cannot be written.
SERVER_API void CreateServer(const QString& folder);

struct DemoOptions {
  quint32 seed = 1;
  double scale = 1.0;  // 1 = a plant's month or two; 300+ about a million priced lines
};
struct DemoStats {
  qint64 pricedLines = 0;
  qint64 totalRows = 0;
  double seconds = 0;
};
// Creates the schema and fills it with demo data, deterministic from the seed.
SERVER_API DemoStats CreateDemo(const QString& folder, const DemoOptions& options);

// For the server's own tools and tests, outside the engine's sessions and
// hooks: a connection of the embedded driver to a server folder or
// memory:<name> (user ZOVEK), the schema and server objects made on an empty
// server through it, and the generator's demo data.
SERVER_API std::unique_ptr<db::DriverConnection> Connect(const QString& serverName);
SERVER_API void CreateObjects(db::DriverConnection* connection);
SERVER_API DemoStats SeedDemo(db::DriverConnection* connection, const DemoOptions& options);

}  // namespace server
