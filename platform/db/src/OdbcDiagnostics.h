#pragma once
// Text across the ODBC calls: UTF-16 in and out, a statement shortened for an
// error, and the diagnostic records of a failed call with their SQLSTATEs.

#include <QString>
#include <QStringList>

#include <sql.h>
#include <sqlext.h>

namespace db::odbc {

static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "unixODBC's SQLWCHAR is UTF-16");

inline const SQLWCHAR* W(const QString& s) { return reinterpret_cast<const SQLWCHAR*>(s.utf16()); }
inline QString FromW(const SQLWCHAR* p, qsizetype n) { return QString::fromUtf16(reinterpret_cast<const char16_t*>(p), n); }

// The statement for an error message: secrets redacted, 300 characters at most.
QString ShortSql(const QString& sql);

// The diagnostic records of a failed call, as the driver and the server wrote them.
struct Diagnosis {
  QString message;
  QStringList states;  // five-character SQLSTATEs
  bool LinkLost() const {
    for (const QString& s : states)
      if (s.startsWith(QLatin1String("08"))) return true;
    return false;
  }
  bool TimedOut() const { return states.contains(QLatin1String("HYT00")) || states.contains(QLatin1String("HYT01")); }
  bool Cancelled() const { return states.contains(QLatin1String("57014")) || states.contains(QLatin1String("HY008")); }
};

Diagnosis Diagnose(SQLSMALLINT type, SQLHANDLE handle);
QString Diagnostics(SQLSMALLINT type, SQLHANDLE handle);

}  // namespace db::odbc
