#pragma once
// The paper and its margins, in millimetres.

#include <QString>

namespace report {

struct PageSetup {
  double paperWidth = 210;   // A4 portrait
  double paperHeight = 297;
  double marginTop = 6.35, marginLeft = 6.35, marginRight = 6.35, marginBottom = 6.35;
  QString documentName = "Report";

  void SetMargins(double left, double top, double right, double bottom) {
    marginLeft = left; marginTop = top; marginRight = right; marginBottom = bottom;
  }
  double PrintableWidth() const { return paperWidth - marginLeft - marginRight; }
  double PrintableHeight() const { return paperHeight - marginTop - marginBottom; }
};

}  // namespace report
