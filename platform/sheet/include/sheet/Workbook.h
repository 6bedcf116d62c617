#pragma once
// In-memory workbook: named worksheets of typed cells, saved as .xlsx
// through libxlsxwriter. Columns and rows count from 0.

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "sheet/Export.h"

namespace sheet {

class SHEET_API Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class CellType { Empty, Text, Number, Integer, DateTime };

struct Cell {
  CellType type = CellType::Empty;
  QVariant value;
};

class SHEET_API Worksheet {
 public:
  explicit Worksheet(QString name) : name_(std::move(name)) {}
  QString Name() const { return name_; }
  void SetName(const QString& n) { name_ = n; }

  void SetText(int col, int row, const QString& v) { Put(col, row, {CellType::Text, v}); }
  void SetNumber(int col, int row, double v) { Put(col, row, {CellType::Number, v}); }
  void SetInteger(int col, int row, qint64 v) { Put(col, row, {CellType::Integer, v}); }
  void SetDateTime(int col, int row, const QDateTime& v) { Put(col, row, {CellType::DateTime, v}); }
  Cell At(int col, int row) const;
  void Clear();

  int RowCount() const { return int(rows_.size()); }
  int ColumnCount() const { return cols_; }
  // Column width in characters; 0 keeps the default.
  double ColumnWidth(int col) const;
  void SetColumnWidth(int col, double chars);

  const std::vector<std::vector<Cell>>& Rows() const { return rows_; }

 private:
  void Put(int col, int row, Cell c);
  QString name_;
  std::vector<std::vector<Cell>> rows_;
  int cols_ = 0;
  std::map<int, double> widths_;
};

class SHEET_API Workbook {
 public:
  Workbook();  // one empty worksheet, "Sheet1"
  int Count() const { return int(sheets_.size()); }
  Worksheet& Sheet(int i) { return *sheets_.at(i); }
  const Worksheet& Sheet(int i) const { return *sheets_.at(i); }
  // Appends a worksheet after the last (named "SheetN" when no name is given).
  Worksheet& Add(const QString& name = {});
  void Clear();  // back to one empty worksheet

  QString FileName() const { return fileName_; }
  void SetFileName(const QString& f) { fileName_ = f; }
  // Writes every worksheet; an existing file is replaced, by the rules of
  // every output file (file::OutputRoad). Raises sheet::Error.
  void Save(const QString& fileName);
  void Save() { Save(fileName_); }

 private:
  // Save's writing; a refusal raises file::WriteError.
  void saveThrough(const QString& fileName) const;

  std::vector<std::unique_ptr<Worksheet>> sheets_;
  QString fileName_;
};

}  // namespace sheet
