// The "ORACLE" driver: SERVER NAME picks the embedded server or an ODBC data
// source, after the parameters both roads share are checked.

#include "platform/db/src/EmbeddedDriver.h"
#include "platform/db/src/OdbcConnection.h"
#include "platform/db/src/OdbcConnectionString.h"
#include "platform/db/src/ParamLines.h"
#include "platform/db/src/SqlTokenizer.h"

#include <QFileInfo>

namespace db {

namespace {

// "ORACLE": the embedded server for a folder or memory:<name>, a real server
// through ODBC when SERVER NAME names a data source.
class OracleDriver : public Driver {
 public:
  std::unique_ptr<DriverConnection> Connect(const QStringList& params) override {
    // A mistyped mode would silently mean autocommit: refused on either road.
    bool found = false;
    const QString mode = params::Value(params, u"SQLPASSTHRU MODE", &found).simplified().toUpper();
    if (found && !mode.isEmpty() && mode != QLatin1String("NOT SHARED") && mode != QLatin1String("SHARED AUTOCOMMIT") &&
        mode != QLatin1String("SHARED NOAUTOCOMMIT"))
      throw Error(QStringLiteral("Parameter SQLPASSTHRU MODE must be NOT SHARED, SHARED AUTOCOMMIT or SHARED "
                                 "NOAUTOCOMMIT, not '%1'")
                      .arg(params::Value(params, u"SQLPASSTHRU MODE").trimmed()));
    const QString server = params::Value(params, u"SERVER NAME").trimmed();
    if (odbc::IsDataSource(server)) return odbc::Connect(params);
    if (odbc::LooksLikeConnectionString(server) && !QFileInfo(server).isDir())
      throw Error(QStringLiteral("SERVER NAME '%1' is not a valid connection string: an ODBC data source needs DSN=, "
                                 "DRIVER= or FILEDSN=")
                      .arg(sql::MaskKeyedSecrets(server)));
    return embedded_.Connect(params);
  }

 private:
  embedded::EmbeddedDriver embedded_;
};

}  // namespace

void RegisterOracleDriver() { RegisterDriver(QStringLiteral("ORACLE"), std::make_shared<OracleDriver>()); }

}  // namespace db
