#pragma once
// The environment and connection handles the connection and its cursors
// share, with the statements alive on them (for a cancel) and the errors of
// a failed call (timeout, lost link).

#include "db/Driver.h"
#include "platform/db/src/OdbcDiagnostics.h"
#include "platform/db/src/SqlTokenizer.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <vector>

namespace db::odbc {

// Environment and connection handles, shared by the connection and its
// cursors so that neither outlives the other's handles.
struct Link {
  SQLHENV env = SQL_NULL_HENV;
  SQLHDBC dbc = SQL_NULL_HDBC;
  bool connected = false;
  bool manualCommit = false;
  int queryTimeout = 0;  // seconds, 0 for none
  int rowsetSize = 1;
  bool getDataInBlocks = false;  // SQLGetData allowed in a block of rows (SQL_GD_BLOCK)
  // Set once the link to the server is found gone; it never comes back.
  std::atomic<bool> dead{false};
  // Statements alive on the connection, for a cancel from another thread.
  std::mutex statementsLock;
  std::vector<SQLHSTMT> statements;

  void Track(SQLHSTMT s) {
    std::lock_guard g(statementsLock);
    statements.push_back(s);
  }
  // Before the handle is freed, so a cancel never reaches a freed one.
  void Untrack(SQLHSTMT s) {
    std::lock_guard g(statementsLock);
    std::erase(statements, s);
  }
  void CancelAll() {
    std::lock_guard g(statementsLock);
    for (SQLHSTMT s : statements) SQLCancel(s);
  }

  // After a failure: a communication state, or the driver's own word, marks the link dead.
  void Check(const Diagnosis& d) {
    if (d.LinkLost()) dead = true;
    CheckAttribute();
  }
  void CheckAttribute() {
    SQLUINTEGER state = SQL_CD_FALSE;
    if (SQL_SUCCEEDED(SQLGetConnectAttr(dbc, SQL_ATTR_CONNECTION_DEAD, &state, SQL_IS_UINTEGER, nullptr)) &&
        state == SQL_CD_TRUE)
      dead = true;
  }

  // The error of a failed statement call, saying what timed out when a timeout ended it.
  Error Failure(SQLHSTMT stmt, const QString& what, const QString& sql,
                std::chrono::steady_clock::time_point started) {
    Diagnosis d = Diagnose(SQL_HANDLE_STMT, stmt);
    // A server's message may quote the statement's secret back.
    d.message = sql::MaskValues(d.message, sql::SecretsOf(sql));
    Check(d);
    const auto elapsed = std::chrono::steady_clock::now() - started;
    const bool timedOut =
        d.TimedOut() || (queryTimeout > 0 && d.Cancelled() && elapsed >= std::chrono::seconds(queryTimeout));
    if (timedOut)
      return Error(QStringLiteral("Query timed out after %1 s (QUERY TIMEOUT): %2 [%3]")
                       .arg(queryTimeout)
                       .arg(d.message, ShortSql(sql)));
    if (dead)
      return Error(QStringLiteral("Connection to the server was lost: %1%2 [%3]").arg(what, d.message, ShortSql(sql)));
    return Error(QStringLiteral("%1%2 [%3]").arg(what, d.message, ShortSql(sql)));
  }

  ~Link() {
    if (connected) {
      // Work not committed is not kept.
      if (manualCommit && !dead) SQLEndTran(SQL_HANDLE_DBC, dbc, SQL_ROLLBACK);
      SQLDisconnect(dbc);
    }
    if (dbc != SQL_NULL_HDBC) SQLFreeHandle(SQL_HANDLE_DBC, dbc);
    if (env != SQL_NULL_HENV) SQLFreeHandle(SQL_HANDLE_ENV, env);
  }
};

}  // namespace db::odbc
