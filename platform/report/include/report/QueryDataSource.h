#pragma once
// A query's rows as a report's data source.

#include "db/Db.h"
#include "report/DataSource.h"
#include "report/Export.h"

namespace report {

// A db::Query as data source; the rows are read where the query holds them.
class REPORT_API QueryDataSource : public DataSource {
 public:
  explicit QueryDataSource(db::Query& q) : q_(q) {}
  void First() override { q_.First(); }
  bool Eof() const override { return q_.Eof(); }
  void Next() override { q_.Next(); }
  int ColumnCount() const override { return q_.FieldCount(); }
  QString ColumnName(int i) const override { return q_.Fields(i).FieldName(); }
  QVariant Value(int i) const override { return q_.Fields(i).Value(); }
  int RowCount() const override { return q_.RecordCount(); }
  QVariant ValueAt(int row, int i) const override { return q_.ValueAt(row, i); }

 private:
  db::Query& q_;
};

}  // namespace report
