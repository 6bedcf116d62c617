#include "EmbeddedDriver.h"
#include "OdbcConnection.h"

namespace db {

namespace {

QString ServerName(const QStringList& params) {
  for (const QString& line : params) {
    const int eq = int(line.indexOf('='));
    if (eq >= 0 && line.left(eq).trimmed().compare(QLatin1String("SERVER NAME"), Qt::CaseInsensitive) == 0)
      return line.mid(eq + 1).trimmed();
  }
  return {};
}

// "ORACLE": the embedded server for a folder or memory:<name>, a real server
// through ODBC when SERVER NAME names a data source.
class OracleDriver : public Driver {
 public:
  std::unique_ptr<DriverConnection> Connect(const QStringList& params) override {
    if (odbc::IsDataSource(ServerName(params))) return odbc::Connect(params);
    return embedded_.Connect(params);
  }

 private:
  embedded::EmbeddedDriver embedded_;
};

}  // namespace

void RegisterOracleDriver() { RegisterDriver(QStringLiteral("ORACLE"), std::make_shared<OracleDriver>()); }

}  // namespace db
