#pragma once
// A generated report: its page setup, print time and pages.

#include "report/Export.h"
#include "report/PageList.h"
#include "report/PageSetup.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

class QPainter;

namespace report {

class REPORT_API Document {
 public:
  explicit Document(PageStorage storage = PageStorage::Compact) : pages(storage) {}
  PageSetup setup;
  QDateTime printed;
  PageList pages;
  int PageCount() const { return int(pages.size()); }
  // Draws page i (0-based) with pxPerMm device pixels per millimetre; the
  // painter's origin is the paper's top-left corner.
  void RenderPage(int i, QPainter& p, double pxPerMm) const;
  // All the page's texts, top to bottom (tests and search).
  QStringList PageTexts(int i) const;
  // The first family of the texts that no installed font draws (ui::FontDrawn);
  // empty when each one is drawn.
  QString FamilyWithoutFont() const;
};

}  // namespace report
