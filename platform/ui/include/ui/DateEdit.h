#pragma once
// Date edit with masked input in the short date format and an empty state
// (no date); a drop-down calendar picks a day. No time is shown or kept.
//
// Typing keeps what the clerk means: the first digit typed into a part
// replaces the whole part, the date separator ends a part typed short ("1/"
// is day or month 01), and a year of one or two digits falls in the century
// window (26 is 2026). Leaving the box writes the parts out in full; a text
// that is no date (31/02/2026) holds no date.

#include <QDate>
#include <QLineEdit>

#include <functional>
#include <vector>

#include "ui/Export.h"

namespace ui {

class UI_API DateEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit DateEdit(QWidget* parent = nullptr, const QString& name = {});

  // Invalid when the box is empty or holds no real date.
  QDate Date() const;
  void SetDate(const QDate& d);  // an invalid date empties the box
  bool IsEmpty() const;
  void Clear() { SetDate(QDate()); }

  std::function<void()> OnChange;  // run through the guard

  // A year typed with `digits` digits: one or two fall in the century window
  // of the platform's format settings (the hundred years from 50 years before
  // this one), more are the year itself.
  static int FourDigitYear(int year, int digits);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  // A day, month or year run of the format, by its place in the text.
  struct Part {
    QChar kind;  // 'd', 'M' or 'y'
    int start;
    int length;
  };
  void PopupCalendar();
  int PartAt(int pos) const;  // the part pos lies in, -1 on a separator or past the end
  void TypeDigit(QChar digit);
  void EndPart();
  // Writes short parts out in full: "1" as "01", a two-digit year in four.
  void Complete();
  void Write(const QString& shown, int cursor);

  std::vector<Part> parts_;
  int typedPart_ = -1;  // the part being typed, and how many digits of it so far
  int typedDigits_ = 0;
  bool partFilled_ = false;  // the last digit filled its part and moved on
};

}  // namespace ui
