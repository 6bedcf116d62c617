#pragma once
// Date edit with masked input in the short date format and an empty state
// (no date); a drop-down calendar picks a day. No time is shown or kept.
//
// The keys typed since the caret was put (a run) are read by one rule, from
// where the run began: digits alone fill the places from the caret on, one a
// place, the caret moving on over the separator (a selection blanked first;
// digits past the end retype the caret's part); keys with a separator, or five
// digits or more, spell parts: from a part's start they fill that part and the
// ones after it (within the selection, if any), and else they are a whole date
// read from the day. A selection from a part's start retypes its parts.
// BackSpace and Delete blank a place. A separator ends a part typed short ("1/"
// is day or month 01), and a year of one or two digits falls in the century
// window (26 is 2026). A pasted date, ISO form included, is a run of its own;
// blanks between its parts are separators. Keys that fit nowhere (a fifth
// year digit, a fourth part, a letter) are refused with a beep, the box back
// to the text it had before the run. Leaving the box writes the parts out in
// full; a text that is no date (31/02/2026) holds no date.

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
  // The keys as parts from part `first`; overflow when they run past `last`.
  Reading Read(const QString& keys, int first, int last) const;
  // The run begins where the caret (or the selection) stands now.
  void StartTyping();
  // The keys typed so far plus `more`, shown; false (nothing changed) when
  // they fit nowhere.
  bool Type(const QString& more);
  // Where a run goes: into `shown`, the caret at `cursor`; false when nowhere.
  bool Place(const QString& keys, QString& shown, int& cursor) const;
  // Digits into the places from the run's start on.
  bool Fill(const QString& digits, QString& shown, int& cursor) const;
  // Parts from part `first` (within `last`), the rest as before the run.
  bool Retype(const QString& keys, int first, int last, QString& shown, int& cursor) const;
  bool IsPlace(int pos) const;
  // Refused: a beep, and the text the box had before the run.
  void Refuse();
  void Paste(const QString& text);
  // Writes short parts out in full: "1" as "01", a two-digit year in four.
  void Complete();
  void Write(const QString& shown, int cursor);

  std::vector<Part> parts_;
  bool typing_ = false;
  QString before_;   // the text when the typing began
  int anchor_ = 0;   // the part the caret stood in (or right after)
  int start_ = 0;    // the caret, or the selection's start
  int cursorBefore_ = 0;
  bool selected_ = false;
  int last_ = 0;     // the last part a selection reaches (else the box's last)
  QString keys_;     // digits and separators typed since
  QString written_;  // the text the typing last wrote
};

}  // namespace ui
