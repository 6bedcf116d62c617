#pragma once
// The driver "ORACLE" on a real server, through unixODBC: the user's ODBC
// driver carries the statements, which are Oracle's own there and pass
// through untranslated; only the :name and :1 parameters become ODBC markers.

#include "db/Driver.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace db::odbc {

// Connects with the parameter lines: SERVER NAME is the connection string,
// USER NAME and PASSWORD are added to it as UID and PWD unless it has them.
// "SQLPASSTHRU MODE=SHARED NOAUTOCOMMIT" leaves transactions to COMMIT and
// ROLLBACK statements; otherwise every statement commits by itself.
// LOGIN TIMEOUT and QUERY TIMEOUT (seconds, 0 for none; 30 and 600 when not
// set) reach the driver as its login and statement timeouts; ROWSET SIZE is
// the number of rows each fetch brings (256 when not set).
std::unique_ptr<DriverConnection> Connect(const QStringList& params);

}  // namespace db::odbc
