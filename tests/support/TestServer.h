#pragma once
// A fresh in-memory enterprise server with schema and routines, for tests.
// It lives until the object is destroyed (connections still open keep it
// alive). Tests enable the role too: a run without ZOVEK_ROLE_PASSWORD gets
// a test-only password, which only the tests carry.

#include "server/Server.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <memory>

namespace server {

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

  // Fixture statements in the driver's Oracle dialect (the session's date
  // format is "YYYY-MM-DD HH24:MI:SS": text stored in a DATE column is read
  // so) on the server's own connection; :name markers bind
  // from params (names without the colon). These do not pass through the
  // engine's statement hooks. Session rows (zovek.zovek_session) written here
  // are this connection's only.
  void Exec(const QString& sql, const QVariantMap& params = {}) const;
  QVariant Scalar(const QString& sql, const QVariantMap& params = {}) const;
  // Several plain SQLite statements separated by ';' (schema-qualified names work).
  void Script(const QString& sql) const;
  // The first value of a plain SQLite query on the server's own connection,
  // to look at the data as SQLite holds it (SQLite's own functions work).
  QVariant ScriptScalar(const QString& sql) const;

  // Fills the server with the generator's demo data.
  DemoStats Seed(const DemoOptions& options) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> d;
};

}  // namespace server
