#pragma once
// The enterprise database for the embedded "ORACLE" driver: schema, server
// routines and demo data, plus an in-memory server for tests.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <vector>

namespace server {

// The schemas, in the order they are attached: ZOVEK, ZOVEK_FIS, ZOVEK_VEN,
// ZOVEK_PEC, ZOVEK_MAT, ZOVEK_PCP. Each is a file <lower-case name>.db.
QStringList Schemas();

// Installs the schemas, the server routines and the role ZOVEK_USER into the
// embedded driver's registry. Idempotent; every function below calls it.
void InstallRoutines();

// Creates the schema files in folder (created when missing). Raises db::Error
// when a file exists already or cannot be written.
void CreateServer(const QString& folder);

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
DemoStats CreateDemo(const QString& folder, const DemoOptions& options);

// A fresh in-memory server with schema and routines, for tests. It lives
// until the object is destroyed (connections still open keep it alive).
class TestServer {
 public:
  explicit TestServer(const QString& userName = "ZOVEK");
  ~TestServer();
  TestServer(const TestServer&) = delete;
  TestServer& operator=(const TestServer&) = delete;

  QString ServerName() const;   // "memory:<unique name>"
  // Connection lines for a db::Database with DriverName "ORACLE":
  // "SERVER NAME=memory:<name>", "USER NAME=<user>".
  QStringList Params() const;

  // Fixture statements in the driver's Oracle dialect (DATE columns take
  // "YYYY-MM-DD HH:MM:SS"); :name markers bind from params (names without
  // the colon). These do not pass through the engine's statement hooks.
  void Exec(const QString& sql, const QVariantMap& params = {}) const;
  QVariant Scalar(const QString& sql, const QVariantMap& params = {}) const;
  // Several plain SQLite statements separated by ';' (schema-qualified names work).
  void Script(const QString& sql) const;

  // Fills the server with the generator's demo data.
  DemoStats Seed(const DemoOptions& options) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> d;
};

}  // namespace server
