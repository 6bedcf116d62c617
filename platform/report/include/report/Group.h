#pragma once
// A group of rows that share a break column, with its header and footer bands.

#include "report/Band.h"
#include "report/Export.h"

#include <QString>

#include <memory>
#include <utility>

namespace report {

class REPORT_API Group {
 public:
  Group(QString name, QString breakColumn) : name_(std::move(name)), column_(std::move(breakColumn)) {}
  QString Name() const { return name_; }
  QString BreakColumn() const { return column_; }
  // Starts the group on a new page when it does not fit on what is left of the current one.
  bool KeepTogether() const { return keepTogether_; }
  Group& SetKeepTogether(bool on) { keepTogether_ = on; return *this; }

  // Created on first call; height is set on every call that gives one.
  Band& Header(double height = -1);
  Band& Footer(double height = -1);
  Band* HeaderBand() const { return header_.get(); }
  Band* FooterBand() const { return footer_.get(); }

 private:
  QString name_;
  QString column_;
  bool keepTogether_ = false;
  std::unique_ptr<Band> header_;
  std::unique_ptr<Band> footer_;
};

}  // namespace report
