#pragma once
// Date edit with masked input in the short date format and an empty state
// (no date); a drop-down calendar picks a day. No time is shown or kept.
//
// Typing keeps what the clerk means, wherever the caret stood when the typing
// began: digits retype the part the caret is in (from its start, on into the
// next parts as they fill); keys that spell a date (a separator before a
// digit, or five digits or more) are read from the day, the parts not typed
// kept. The separator ends a part typed short ("1/" is day or month 01), and
// a year of one or two digits falls in the century window (26 is 2026). A
// pasted date, ISO form included, is typed whole. Leaving the box writes the
// parts out in full; a text that is no date (31/02/2026) holds no date.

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
  void mouseReleaseEvent(QMouseEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void dropEvent(QDropEvent* e) override;

 private:
  // A day, month or year run of the format, by its place in the text.
  struct Part {
    QChar kind;  // 'd', 'M' or 'y'
    int start;
    int length;
  };
  // Keys read into parts from one part on: a part takes digits until it is
  // full or a separator ends it.
  struct Reading {
    std::vector<QString> groups;  // the digits of each part reached, in order
    bool lastOpen = false;        // the last part is still being typed
    bool overflow = false;        // the keys run past the last part
  };
  void PopupCalendar();
  Reading Read(const QString& keys, int first, const QString& prefix) const;
  // The typing begins where the caret (or the selection) stands now.
  void StartTyping();
  // The keys typed so far plus `more`, shown; false (nothing changed) when
  // they run past the last part.
  bool Type(const QString& more);
  void Paste(const QString& text);
  // Writes short parts out in full: "1" as "01", a two-digit year in four.
  void Complete();
  void Write(const QString& shown, int cursor);

  std::vector<Part> parts_;
  bool typing_ = false;
  QString before_;   // the text when the typing began
  int anchor_ = 0;   // the part the caret stood in
  QString prefix_;   // digits kept ahead of the caret when the rest of its part was blank
  QString keys_;     // digits and separators typed since
  QString written_;  // the text the typing last wrote
};

}  // namespace ui
