#pragma once
// What the devices draw: elements on pages.

#include "report/Items.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>

#include <vector>

namespace report {

// One drawn element of a page, in millimetres from the paper's top-left corner.
struct Element {
  enum Kind { Text, Line, Rect, Picture } kind = Text;
  QRectF box;
  QString text;
  Font font;
  Align align = Align::Left;
  bool wrap = false;
  bool clip = false;        // a text cut at the left and right of its box
  double weight = 0.75;     // points, lines and outlines
  QColor fill;              // rectangles
  bool outline = false;
  QImage image;
  bool keepAspect = false;
  bool center = false;
};

struct Page {
  std::vector<Element> elements;
};

}  // namespace report
