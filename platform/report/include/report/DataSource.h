#pragma once
// The rows a report is fed from.

#include "report/Export.h"

#include <QString>
#include <QVariant>

namespace report {

// Rows in order; the engine reads them once, front to back.
class REPORT_API DataSource {
 public:
  virtual ~DataSource() = default;
  virtual void First() = 0;
  virtual bool Eof() const = 0;
  virtual void Next() = 0;
  virtual int ColumnCount() const = 0;
  virtual QString ColumnName(int i) const = 0;
  virtual QVariant Value(int i) const = 0;  // null QVariant for an empty value
  // Sources that can read any row in place say how many rows they hold; the
  // engine then reads them there instead of copying them (-1: front to back only).
  virtual int RowCount() const { return -1; }
  virtual QVariant ValueAt(int row, int i) const { (void)row, (void)i; return {}; }
};

}  // namespace report
