#pragma once
// Rows held in memory.

#include "report/DataSource.h"
#include "report/Export.h"

#include <QStringList>

#include <utility>
#include <vector>

namespace report {

// In-memory rows, for small layouts and tests.
class REPORT_API TableSource : public DataSource {
 public:
  explicit TableSource(QStringList columns) : columns_(std::move(columns)) {}
  void AddRow(std::vector<QVariant> values) { rows_.push_back(std::move(values)); }
  void First() override { row_ = 0; }
  bool Eof() const override { return row_ >= rows_.size(); }
  void Next() override { ++row_; }
  int ColumnCount() const override { return int(columns_.size()); }
  QString ColumnName(int i) const override { return columns_[i]; }
  QVariant Value(int i) const override { return ValueAt(int(row_), i); }
  int RowCount() const override { return int(rows_.size()); }
  QVariant ValueAt(int row, int i) const override {
    const auto& r = rows_[size_t(row)];
    return i < int(r.size()) ? r[size_t(i)] : QVariant();
  }

 private:
  QStringList columns_;
  std::vector<std::vector<QVariant>> rows_;
  size_t row_ = 0;
};

}  // namespace report
