#pragma once
// Date edit with masked input in the short date format and an empty state
// (no date); a drop-down calendar picks a day. No time is shown or kept.
//
// Every change goes through one rule, from the text, caret and selection the
// change began at. Keys typed since the caret was put (a run) are read as a
// whole; a paste or a drop is a run of its own. A caret right before a
// separator stands at the place after it. Digits alone fill the places from
// the caret on, one a place (a selection blanked first), the caret moving on
// over the separator; digits past the end of the box retype the caret's part.
// Keys with a separator, or five digits or more, spell parts: from a part's
// start they fill that part and the ones after it (within the selection, if
// any; the other parts keep what they held), and else they are a whole date
// read from the day. A selection from a part's start retypes its parts.
// Blanks between parts are separators. A separator ends a part typed short
// ("1/" is day or month 01), and a year of one or two digits falls in the
// century window (26 is 2026). A comma, dot or hyphen is a separator. A key
// that fits nowhere (a letter, a fifth year digit, a fourth part) is dropped
// with a beep, as a masked edit drops it, and the keys after it go on. A
// paste (or a drop) is a date or nothing: a date followed by a time of day
// gives the date, and what spells no date leaves the text and beeps. Digits
// of other scripts are the ASCII digits they stand for, a blank of any width
// is a blank, a full-width character is its ASCII one, and a mark of writing
// direction or a zero-width character writes nothing. BackSpace, Delete and
// cut blank places and nothing else. Leaving the box (or Enter) writes out
// in full the parts a run left typed short; a blank place or a text that is
// no date (31/02/2026) holds no date. Ctrl+Z takes back the whole last
// change, caret and selection as they were, and Ctrl+Y
// (or Ctrl+Shift+Z) brings it back; the context menu's entries do the same.
// Alt+Down or F4 opens the calendar, which holds the days from 01/01/0001 to
// 31/12/9999.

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
  void inputMethodEvent(QInputMethodEvent* e) override;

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
  // What the box holds: the text shown (blanks as '_'), caret and selection,
  // and the parts a run left typed short (a bit a part).
  struct State {
    QString shown;
    int cursor = 0;
    int selStart = -1;
    int selLength = 0;
    unsigned typedShort = 0;
  };
  // The calendar button: the focus first, then the calendar.
  void OpenCalendar();
  void PopupCalendar();
  State Current() const;
  void Show(const State& s);
  void Undo();
  void Redo();
  // The state on top of `from` shown; the one it replaces kept on `to`.
  void Restore(std::vector<State>& from, std::vector<State>& to);
  // The keys as parts from part `first`; overflow when they run past `last`.
  Reading Read(const QString& keys, int first, int last) const;
  // The run begins where the caret (or the selection) stands now.
  void StartTyping();
  // The keys typed so far plus `more`, shown; false (nothing changed) when
  // they fit nowhere.
  bool Type(const QString& more);
  // A key that writes goes to the run: a digit, a separator or a blank; one
  // that fits nowhere is dropped with a beep.
  void TypeKey(QChar key);
  void Push(const State& before);
  // Where a run goes: into `out`; false when nowhere.
  bool Place(const QString& keys, State& out) const;
  // Digits into the places from the run's start on.
  bool Fill(const QString& digits, State& out) const;
  // Parts from part `first` (within `last`), the rest as before the run.
  bool Retype(const QString& keys, int first, int last, State& out) const;
  bool IsPlace(int pos) const;
  int PartAt(int pos) const;  // the part a place belongs to, or -1
  // The parts (a bit a part) whose places differ between two texts.
  unsigned ChangedParts(const QString& a, const QString& b) const;
  // Blanks the places from `from` to `to` (a selection, or one place).
  void Erase(int from, int to);
  // Refused: a beep, and the text the box had before the run.
  void Refuse();
  void Paste(const QString& text);
  void Cut();
  // The parts typed short written in full: "1" as "01", a two-digit year in four.
  QString Completed(const QString& shown, unsigned typedShort) const;
  void Complete();
  void Write(const QString& shown, int cursor);

  std::vector<Part> parts_;
  unsigned typedShort_ = 0;
  std::vector<State> undo_, redo_;
  bool typing_ = false;
  bool runRecorded_ = false;  // the run's starting state is on the undo stack
  State before_;     // where the run began
  int start_ = 0;    // the caret, or the selection's start
  int anchor_ = 0;   // the part the caret stood in (or right after)
  bool selected_ = false;
  int last_ = 0;     // the last part a selection reaches (else the box's last)
  QString keys_;     // the keys typed since, as typed
  QString written_;  // the text the typing last wrote
};

}  // namespace ui
