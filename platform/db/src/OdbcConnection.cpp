// The ODBC connection: statements passed through with their parameters as
// markers, COMMIT and ROLLBACK as the driver's own ends of a transaction,
// and Connect, which makes the connection from the parameter lines.

#include "platform/db/src/OdbcConnection.h"

#include "platform/db/src/CNumericLocale.h"
#include "platform/db/src/OdbcConnectionString.h"
#include "platform/db/src/OdbcCursor.h"
#include "platform/db/src/OdbcDiagnostics.h"
#include "platform/db/src/OdbcLink.h"
#include "platform/db/src/ParamLines.h"
#include "platform/db/src/SqlTokenizer.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace db::odbc {

namespace {

// One bound parameter's value, kept alive until the statement has run.
struct Bound {
  SQLBIGINT i = 0;
  double f = 0;
  SQL_TIMESTAMP_STRUCT ts{};
  QString text;
  QByteArray bytes;
  SQLLEN ind = 0;
};

FieldType TypeFromValue(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::Double: case QMetaType::Float: return FieldType::Float;
    case QMetaType::Int: case QMetaType::LongLong: case QMetaType::UInt: case QMetaType::ULongLong:
    case QMetaType::Bool: return FieldType::Integer;
    case QMetaType::QDateTime: case QMetaType::QDate: return FieldType::DateTime;
    case QMetaType::QByteArray: return FieldType::Blob;
    default: return FieldType::Text;
  }
}

// Parameter numbers are SQLUSMALLINT.
constexpr qsizetype kMaxParameters = 65535;

class OdbcConnection : public DriverConnection {
 public:
  explicit OdbcConnection(std::shared_ptr<Link> link) : link_(std::move(link)) {}

  bool Alive() const override { return !link_->dead; }
  bool LostWork() const override { return link_->dead && link_->manualCommit && pending_; }
  void InheritLostWork() override { lost_ = link_->manualCommit; }

  std::unique_ptr<Cursor> Execute(const QString& sql, const std::vector<BoundParam>& params) override {
    const std::vector<sql::Token> tokens = sql::Tokenize(sql);
    if (const int end = EndsTransaction(tokens); end >= 0) {
      EndTransaction(end, sql);
      return nullptr;
    }
    // Statements that reach the server whole may commit too; after a loss that is refused like a COMMIT.
    if (lost_ && CommitsWithin(tokens)) {
      EndTransaction(SQL_COMMIT, sql);
      return nullptr;
    }
    // The text goes to the server as written; only parameters become markers.
    QString text;
    QStringList markers;
    for (const sql::Token& t : tokens) {
      if (t.kind == sql::Tok::Param) {
        text += QLatin1Char('?');
        markers << t.ParamName();
      } else {
        text += t.text;
      }
    }
    // ODBC numbers parameters in 16 bits; a driver given more goes astray.
    if (markers.size() > kMaxParameters)
      throw Error(QStringLiteral("Statement has %1 parameter markers; ODBC numbers at most %2 [%3]")
                      .arg(markers.size())
                      .arg(kMaxParameters)
                      .arg(ShortSql(sql)));
    pending_ = true;
    SQLHSTMT stmt = SQL_NULL_HSTMT;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, link_->dbc, &stmt))) {
      const Diagnosis d = Diagnose(SQL_HANDLE_DBC, link_->dbc);
      link_->Check(d);
      throw Error(QStringLiteral("Cannot allocate an ODBC statement: ") + d.message);
    }
    link_->Track(stmt);
    const auto started = std::chrono::steady_clock::now();
    auto fail = [&](const QString& what) {
      const Error e = link_->Failure(stmt, what, sql, started);
      link_->Untrack(stmt);
      SQLFreeHandle(SQL_HANDLE_STMT, stmt);
      throw e;
    };
    if (link_->queryTimeout > 0)
      SQLSetStmtAttr(stmt, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(SQLULEN(link_->queryTimeout)), 0);
    std::vector<Bound> values(size_t(markers.size()));
    // Drivers grow their parameter records one at a time as they are bound
    // (psqlODBC copies them each time): many markers get their room at once.
    if (markers.size() > 64) {
      for (SQLINTEGER which : {SQL_ATTR_APP_PARAM_DESC, SQL_ATTR_IMP_PARAM_DESC}) {
        SQLHDESC desc = SQL_NULL_HDESC;
        if (SQL_SUCCEEDED(SQLGetStmtAttr(stmt, which, &desc, 0, nullptr)) && desc != SQL_NULL_HDESC)
          SQLSetDescField(desc, 0, SQL_DESC_COUNT, reinterpret_cast<SQLPOINTER>(SQLLEN(markers.size())), 0);
      }
    }
    for (int m = 0; m < markers.size(); ++m) {
      const BoundParam* p = nullptr;
      for (const BoundParam& candidate : params)
        if (candidate.name.compare(markers[m], Qt::CaseInsensitive) == 0) p = &candidate;
      if (!Bind(stmt, SQLUSMALLINT(m + 1), p, values[size_t(m)]))
        fail(QStringLiteral("Cannot bind parameter :%1: ").arg(markers[m]));
    }
    const QString statement = text;
    // The driver turns bound numbers into text as it executes: in the C form.
    const SQLRETURN rc = [&] {
      const CNumericLocale cNumbers;
      return SQLExecDirectW(stmt, const_cast<SQLWCHAR*>(W(statement)), SQL_NTS);
    }();
    if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA) fail(QString());
    SQLSMALLINT columns = 0;
    if (!SQL_SUCCEEDED(SQLNumResultCols(stmt, &columns))) fail(QString());
    if (columns == 0) {
      link_->Untrack(stmt);
      SQLFreeHandle(SQL_HANDLE_STMT, stmt);
      return nullptr;
    }
    return OpenCursor(link_, stmt, columns, sql, started);
  }

  void Cancel() override { link_->CancelAll(); }

 private:
  // A transaction whose connection went away cannot be committed: the server
  // has rolled it back. COMMIT says so until a ROLLBACK takes note, and what
  // ran on the new connection meanwhile goes with it.
  void EndTransaction(int end, const QString& sql) {
    const QString lost = QStringLiteral(
        "Connection to the server was lost: the transaction was lost and nothing of it was committed [%1]");
    if (lost_) {
      SQLEndTran(SQL_HANDLE_DBC, link_->dbc, SQL_ROLLBACK);
      pending_ = false;
      if (end == SQL_COMMIT) throw Error(lost.arg(ShortSql(sql)));
      lost_ = false;
      return;
    }
    const bool hadWork = link_->manualCommit && pending_;
    const SQLRETURN rc = link_->dead ? SQLRETURN(SQL_ERROR) : SQLEndTran(SQL_HANDLE_DBC, link_->dbc, SQLSMALLINT(end));
    if (!link_->dead) {
      if (!SQL_SUCCEEDED(rc)) link_->Check(Diagnose(SQL_HANDLE_DBC, link_->dbc));
      else link_->CheckAttribute();  // a driver may report success on a link it knows is dead
    }
    if (link_->dead) {
      // Still pending after a refused COMMIT, so the replacing connection refuses too.
      if (end == SQL_COMMIT && hadWork) throw Error(lost.arg(ShortSql(sql)));
      pending_ = false;
      return;  // nothing was pending, or a rollback: the server has dropped the work either way
    }
    if (!SQL_SUCCEEDED(rc))
      throw Error(QStringLiteral("%1 [%2]").arg(Diagnostics(SQL_HANDLE_DBC, link_->dbc), ShortSql(sql)));
    pending_ = false;
  }

  // SQL_COMMIT for any COMMIT (COMMIT, COMMIT WORK, COMMIT TRANSACTION,
  // Oracle's COMMIT WORK WRITE ... and COMMIT COMMENT ...), SQL_ROLLBACK for
  // ROLLBACK [WORK | TRANSACTION] [;]; else -1. ROLLBACK TO a savepoint ends
  // nothing and goes to the server.
  static int EndsTransaction(const std::vector<sql::Token>& tokens) {
    std::vector<const sql::Token*> words;
    for (const sql::Token& t : tokens)
      if (t.kind != sql::Tok::Space && t.kind != sql::Tok::Comment) words.push_back(&t);
    if (words.empty()) return -1;
    if (words[0]->Is("COMMIT")) return SQL_COMMIT;
    if (!words[0]->Is("ROLLBACK")) return -1;
    size_t k = 1;
    if (k < words.size() && (words[k]->Is("WORK") || words[k]->Is("TRANSACTION"))) ++k;
    if (k < words.size() && words[k]->text == QLatin1String(";")) ++k;
    return k == words.size() ? SQL_ROLLBACK : -1;
  }

  // A COMMIT that starts any statement of a text that holds several.
  static bool CommitsWithin(const std::vector<sql::Token>& tokens) {
    bool start = true;
    for (const sql::Token& t : tokens) {
      if (t.kind == sql::Tok::Space || t.kind == sql::Tok::Comment) continue;
      if (start && t.Is("COMMIT")) return true;
      start = t.kind == sql::Tok::Symbol && t.text == QLatin1String(";");
    }
    return false;
  }

  static bool Bind(SQLHSTMT stmt, SQLUSMALLINT n, const BoundParam* p, Bound& b) {
    const QVariant v = p ? p->value : QVariant();
    const bool null = v.isNull() || !v.isValid();
    FieldType type = p ? p->type : FieldType::Unknown;
    if (type == FieldType::Unknown && !null) type = TypeFromValue(v);
    b.ind = null ? SQL_NULL_DATA : 0;
    switch (type) {
      case FieldType::Float:
        b.f = null ? 0 : v.toDouble();
        return SQL_SUCCEEDED(SQLBindParameter(stmt, n, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 15, 0, &b.f, 0, &b.ind));
      case FieldType::Integer:
        b.i = null ? 0 : v.toLongLong();
        return SQL_SUCCEEDED(
            SQLBindParameter(stmt, n, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT, 19, 0, &b.i, 0, &b.ind));
      case FieldType::DateTime: {
        // The wall-clock fields as they are: a date has no zone.
        QDate d;
        QTime t(0, 0);
        if (!null && v.typeId() == QMetaType::QDate) {
          d = v.toDate();
        } else if (!null) {
          const QDateTime dt = v.toDateTime();
          d = dt.date();
          t = dt.time();
        }
        if (!null) {
          b.ts = {SQLSMALLINT(d.year()), SQLUSMALLINT(d.month()), SQLUSMALLINT(d.day()),
                  SQLUSMALLINT(t.hour()), SQLUSMALLINT(t.minute()), SQLUSMALLINT(t.second()),
                  SQLUINTEGER(t.msec()) * 1000000u};
          b.ind = sizeof b.ts;
        }
        // Milliseconds go only when there are some; an Oracle DATE keeps none anyway.
        const bool fraction = b.ts.fraction != 0;
        return SQL_SUCCEEDED(SQLBindParameter(stmt, n, SQL_PARAM_INPUT, SQL_C_TYPE_TIMESTAMP, SQL_TYPE_TIMESTAMP,
                                              fraction ? 23 : 19, fraction ? 3 : 0, &b.ts, sizeof b.ts, &b.ind));
      }
      case FieldType::Blob: {
        if (!null) {
          b.bytes = v.toByteArray();
          b.ind = SQLLEN(b.bytes.size());
        }
        return SQL_SUCCEEDED(SQLBindParameter(stmt, n, SQL_PARAM_INPUT, SQL_C_BINARY, SQL_LONGVARBINARY,
                                              SQLULEN(std::max<qsizetype>(1, b.bytes.size())), 0, b.bytes.data(),
                                              SQLLEN(b.bytes.size()), &b.ind));
      }
      case FieldType::Text:
      case FieldType::Unknown: {
        if (!null) {
          b.text = v.toString();
          b.ind = SQLLEN(b.text.size() * qsizetype(sizeof(SQLWCHAR)));
        }
        const qsizetype chars = std::max<qsizetype>(1, b.text.size());
        const SQLSMALLINT sqlType = chars > 4000 ? SQL_WLONGVARCHAR : SQL_WVARCHAR;
        return SQL_SUCCEEDED(SQLBindParameter(stmt, n, SQL_PARAM_INPUT, SQL_C_WCHAR, sqlType, SQLULEN(chars), 0,
                                              const_cast<SQLWCHAR*>(W(b.text)),
                                              SQLLEN(b.text.size() * qsizetype(sizeof(SQLWCHAR))), &b.ind));
      }
    }
    return false;
  }

  std::shared_ptr<Link> link_;
  bool pending_ = false;  // statements ran since the last COMMIT or ROLLBACK
  bool lost_ = false;     // this connection replaces one lost with work not committed
};

// Waits for a server that does not answer: a login fails after 30 s, which
// is long past a normal login even over a slow plant link yet short enough
// that a user still waits; a statement after 10 minutes, longer than the
// largest report at a year's scale takes, so only a stalled server meets it.
constexpr int kDefaultLoginTimeout = 30;
constexpr int kDefaultQueryTimeout = 600;
// Rows per fetch when ROWSET SIZE is not set.
constexpr int kDefaultRowset = 256;

// The drivers registered in odbcinst.ini, by name.
QStringList RegisteredDrivers(SQLHENV env) {
  QStringList names;
  SQLUSMALLINT direction = SQL_FETCH_FIRST;
  for (;;) {
    SQLWCHAR name[512];
    SQLWCHAR attributes[4096];
    SQLSMALLINT nameLength = 0, attributesLength = 0;
    const SQLRETURN rc = SQLDriversW(env, direction, name, SQLSMALLINT(std::size(name)), &nameLength, attributes,
                                     SQLSMALLINT(std::size(attributes)), &attributesLength);
    if (!SQL_SUCCEEDED(rc)) break;
    names << FromW(name, std::min<qsizetype>(nameLength, qsizetype(std::size(name)) - 1));
    direction = SQL_FETCH_NEXT;
  }
  return names;
}

// A connection string loads only drivers the ODBC configuration registers:
// DRIVER= names one registered in odbcinst.ini, FILEDSN= a file data source
// of the configuration's own folder. A path would load any library or read
// any file the process can reach, whoever wrote the parameter lines.
void RequireRegisteredDriver(SQLHENV env, const std::vector<Attribute>& attrs) {
  for (const Attribute& a : attrs) {
    if (!a.hasValue) continue;
    const QString key = a.key.trimmed();
    const QString value = Unbraced(a.value);
    if (key.compare(QLatin1String("DRIVER"), Qt::CaseInsensitive) == 0) {
      if (value.contains(QLatin1Char('/')) || value.contains(QLatin1Char('\\')))
        throw Error(QStringLiteral("DRIVER '%1' is a file path: name an ODBC driver registered in odbcinst.ini")
                        .arg(sql::MaskKeyedSecrets(value)));
      if (!RegisteredDrivers(env).contains(value, Qt::CaseInsensitive))
        throw Error(QStringLiteral("DRIVER '%1' is not an ODBC driver registered in odbcinst.ini")
                        .arg(sql::MaskKeyedSecrets(value)));
    } else if (key.compare(QLatin1String("FILEDSN"), Qt::CaseInsensitive) == 0) {
      if (value.contains(QLatin1Char('/')) || value.contains(QLatin1Char('\\')) || value.isEmpty())
        throw Error(QStringLiteral("FILEDSN '%1' is a file path: name a file data source of the ODBC configuration")
                        .arg(sql::MaskKeyedSecrets(value)));
    }
  }
}

// A setting in whole numbers; empty for the default.
int WholeNumber(QStringView key, const QStringList& params, int fallback) {
  const QString value = params::Value(params, key);
  if (value.trimmed().isEmpty()) return fallback;
  bool ok = false;
  const int v = value.trimmed().toInt(&ok);
  if (!ok || v < 0)
    throw Error(QStringLiteral("Parameter %1 must be a whole number, not '%2'").arg(key.toString(), value));
  return v;
}

}  // namespace

std::unique_ptr<DriverConnection> Connect(const QStringList& params) {
  params::RequireNamed(params);
  const QString server = params::Value(params, u"SERVER NAME").trimmed();
  const QString user = params::Value(params, u"USER NAME").trimmed();
  const QString password = params::Value(params, u"PASSWORD");
  const QString passthrough = params::Value(params, u"SQLPASSTHRU MODE").simplified().toUpper();
  const int loginTimeout = WholeNumber(u"LOGIN TIMEOUT", params, kDefaultLoginTimeout);
  const int queryTimeout = WholeNumber(u"QUERY TIMEOUT", params, kDefaultQueryTimeout);
  const int rowset = std::clamp(WholeNumber(u"ROWSET SIZE", params, kDefaultRowset), 1, 4096);
  QString connection = server;
  const std::vector<Attribute> attrs = Attributes(server);
  auto add = [&](const char* key, const QString& value) {
    if (!connection.endsWith(QLatin1Char(';'))) connection += QLatin1Char(';');
    connection += QLatin1String(key) + QLatin1Char('=') + Braced(value);
  };
  if (!user.isEmpty() && !HasKey(attrs, {"UID"})) add("UID", user);
  if (!password.isEmpty() && !HasKey(attrs, {"PWD"})) add("PWD", password);

  auto link = std::make_shared<Link>();
  link->queryTimeout = queryTimeout;
  link->rowsetSize = rowset;
  // The data source as the user wrote it, never with a password.
  const QString shown = sql::MaskKeyedSecrets(server);
  if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &link->env)))
    throw Error(QStringLiteral("Cannot start the ODBC driver manager"));
  SQLSetEnvAttr(link->env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
  RequireRegisteredDriver(link->env, attrs);
  if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, link->env, &link->dbc)))
    throw Error(QStringLiteral("Cannot allocate an ODBC connection: ") + Diagnostics(SQL_HANDLE_ENV, link->env));
  if (loginTimeout > 0)
    SQLSetConnectAttrW(link->dbc, SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(SQLULEN(loginTimeout)), 0);
  std::vector<SQLWCHAR> out(1024);
  SQLSMALLINT outLength = 0;
  const auto started = std::chrono::steady_clock::now();
  const SQLRETURN rc = SQLDriverConnectW(link->dbc, nullptr, const_cast<SQLWCHAR*>(W(connection)), SQL_NTS,
                                         out.data(), SQLSMALLINT(out.size()), &outLength, SQL_DRIVER_NOPROMPT);
  // The completed string may hold the password: it is wiped, never kept.
  std::fill(out.begin(), out.end(), SQLWCHAR(0));
  connection.fill(QChar(0));
  if (!SQL_SUCCEEDED(rc)) {
    const Diagnosis d = Diagnose(SQL_HANDLE_DBC, link->dbc);
    // Drivers word a login timeout their own way; the clock says it too.
    const bool timedOut = d.TimedOut() || (loginTimeout > 0 && std::chrono::steady_clock::now() - started >=
                                                                   std::chrono::milliseconds(loginTimeout * 1000 - 200));
    QStringList secrets{password};
    sql::MaskKeyedSecrets(server, &secrets);
    const QString message = sql::MaskKeyedSecrets(sql::MaskValues(d.message, secrets));
    if (timedOut)
      throw Error(QStringLiteral("Login timed out after %1 s (LOGIN TIMEOUT) connecting to the ODBC data source '%2': %3")
                      .arg(loginTimeout)
                      .arg(shown, message));
    throw Error(QStringLiteral("Cannot connect to the ODBC data source '%1': %2").arg(shown, message));
  }
  link->connected = true;
  SQLUINTEGER getData = 0;
  if (SQL_SUCCEEDED(SQLGetInfoW(link->dbc, SQL_GETDATA_EXTENSIONS, &getData, sizeof getData, nullptr)))
    link->getDataInBlocks = (getData & SQL_GD_BLOCK) && (getData & SQL_GD_BOUND);
  if (passthrough == QLatin1String("SHARED NOAUTOCOMMIT")) {
    if (!SQL_SUCCEEDED(SQLSetConnectAttrW(link->dbc, SQL_ATTR_AUTOCOMMIT,
                                          reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), SQL_IS_UINTEGER)))
      throw Error(QStringLiteral("Cannot turn off autocommit on '%1': %2")
                      .arg(shown, Diagnostics(SQL_HANDLE_DBC, link->dbc)));
    link->manualCommit = true;
  }
  return std::make_unique<OdbcConnection>(std::move(link));
}

}  // namespace db::odbc
