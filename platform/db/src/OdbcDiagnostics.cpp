// The diagnostic records of a failed ODBC call, read whole, and statements
// shortened for the errors that quote them.

#include "platform/db/src/OdbcDiagnostics.h"

#include "platform/db/src/SqlTokenizer.h"

#include <algorithm>
#include <vector>

namespace db::odbc {

// simplified() collapses runs of whitespace, so the result is at most 300 characters plus "...".
QString ShortSql(const QString& sql) {
  QString s = sql::RedactSecrets(sql).simplified();
  return s.size() > 300 ? s.left(300) + QStringLiteral("...") : s;
}

Diagnosis Diagnose(SQLSMALLINT type, SQLHANDLE handle) {
  Diagnosis d;
  QStringList messages;
  // Reads at most 16 records and stops at the first call that does not succeed, such as
  // SQL_NO_DATA past the last record.
  for (SQLSMALLINT rec = 1; rec <= 16; ++rec) {
    SQLWCHAR state[6] = {};
    SQLINTEGER native = 0;
    std::vector<SQLWCHAR> text(1024);
    SQLSMALLINT length = 0;
    SQLRETURN rc = SQLGetDiagRecW(type, handle, rec, state, &native, text.data(), SQLSMALLINT(text.size()), &length);
    // A cut message reports its full length, so the buffer grows to length + 1 and the record is
    // read again.
    if (rc == SQL_SUCCESS_WITH_INFO && length >= SQLSMALLINT(text.size())) {
      text.resize(size_t(length) + 1);
      rc = SQLGetDiagRecW(type, handle, rec, state, &native, text.data(), SQLSMALLINT(text.size()), &length);
    }
    if (!SQL_SUCCEEDED(rc)) break;
    d.states << FromW(state, 5);
    // Length is clamped to the buffer, less its terminator, in case the second read was still cut.
    messages << FromW(text.data(), std::min<qsizetype>(length, qsizetype(text.size()) - 1)).trimmed();
  }
  d.message = messages.isEmpty() ? QStringLiteral("ODBC call failed without a message") : messages.join('\n');
  return d;
}

QString Diagnostics(SQLSMALLINT type, SQLHANDLE handle) { return Diagnose(type, handle).message; }

}  // namespace db::odbc
