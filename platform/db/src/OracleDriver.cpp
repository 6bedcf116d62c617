#include "EmbeddedDriver.h"
#include "OdbcConnection.h"
#include "ParamLines.h"

namespace db {

namespace {

// "ORACLE": the embedded server for a folder or memory:<name>, a real server
// through ODBC when SERVER NAME names a data source.
class OracleDriver : public Driver {
 public:
  std::unique_ptr<DriverConnection> Connect(const QStringList& params) override {
    if (odbc::IsDataSource(params::Value(params, u"SERVER NAME").trimmed())) return odbc::Connect(params);
    return embedded_.Connect(params);
  }

 private:
  embedded::EmbeddedDriver embedded_;
};

}  // namespace

void RegisterOracleDriver() { RegisterDriver(QStringLiteral("ORACLE"), std::make_shared<OracleDriver>()); }

}  // namespace db
