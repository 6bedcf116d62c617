#pragma once
// Oracle's built-in functions as SQLite functions on one connection.

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <functional>

struct sqlite3;
struct sqlite3_value;
struct sqlite3_context;

namespace db::oracle {

struct SessionInfo {
  std::function<QString()> user;
  std::function<QString()> dateFormat;  // Oracle format model, e.g. "DD-MON-RR"
};

// The functions of the table (FunctionTable.cpp) that the server runs itself,
// for each count of arguments the table gives; upper and lower replace
// SQLite's ASCII-only ones.
void InstallFunctions(sqlite3* db, SessionInfo* session);

QString FormatDate(const QDateTime& dt, const QString& oracleFormat);
// Invalid when it does not fit; *why, when given, Oracle's error for a part out of range or no number.
QDateTime ParseDate(const QString& text, const QString& oracleFormat, QString* why = nullptr);

QVariant FromSqlite(sqlite3_value* v);
void ToSqlite(sqlite3_context* ctx, const QVariant& v);

}  // namespace db::oracle
