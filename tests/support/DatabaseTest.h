#pragma once
// What the database fixtures share: statements on the database they register
// (by name, as the forms' queries find it) and the message of the error a step
// raises.

#include "tests/support/QtPrint.h"

#include "db/Db.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class DatabaseTest : public ::testing::Test {
 protected:
  // A query on `queryDatabase`; the text is split at its line breaks.
  std::unique_ptr<db::Query> Sql(const QStringList& lines) const {
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName(queryDatabase);
    q->SetSQL(lines);
    return q;
  }
  std::unique_ptr<db::Query> Sql(const QString& text) const {
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName(queryDatabase);
    q->SetSQLText(text);
    return q;
  }
  void Exec(const QString& text) const { Sql(text)->ExecSQL(); }
  // The first field of the first row.
  QVariant Scalar(const QString& text) const {
    auto q = Sql(text);
    q->Open();
    return q->Fields(0).Value();
  }
  // The message of the db::Error that `f` raises, "<no error>" when it raises none.
  static QString ErrorOf(const std::function<void()>& f) {
    try {
      f();
    } catch (const db::Error& e) {
      return e.Message();
    }
    return QStringLiteral("<no error>");
  }

  QString queryDatabase;
};
