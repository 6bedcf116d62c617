#pragma once
// The cursor of an ODBC statement: its columns bound to buffers a block of
// rows at a time (long values read in pieces), handed to the row store.

#include "db/Driver.h"
#include "platform/db/src/OdbcLink.h"

#include <QString>

#include <sql.h>

#include <chrono>
#include <memory>

namespace db::odbc {

// The result of stmt, which has columns columns; the cursor frees stmt.
std::unique_ptr<Cursor> OpenCursor(std::shared_ptr<Link> link, SQLHSTMT stmt, SQLSMALLINT columns, QString sql,
                                   std::chrono::steady_clock::time_point started);

}  // namespace db::odbc
