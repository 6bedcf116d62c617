// The input mask is built from the short date format, so the edit follows
// whatever separator and order the locale uses.

#include "ui/DateEdit.h"

#include "ui/Application.h"
#include "ui/Digits.h"
#include "ui/Fonts.h"
#include "ui/Messages.h"
#include "ui/QtTranslations.h"

#include <QAction>
#include <QCalendarWidget>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QStyle>
#include <QWidgetAction>

#include <algorithm>
#include <memory>

namespace ui {

namespace {

// The input mask of a short date: a digit for every letter of the format, the
// rest (the locale's separator, quoted text) literal.
QString DateMask(const QString& format) {
  static const QString special = QStringLiteral("AaNnXx90Dd#HhBb><!\\[]{};");
  QString mask;
  bool quoted = false;
  for (QChar c : format) {
    if (c == QLatin1Char('\'')) {
      quoted = !quoted;
      continue;
    }
    if (!quoted && (c == QLatin1Char('d') || c == QLatin1Char('M') || c == QLatin1Char('y'))) {
      // A digit or a blank: the box writes blanks at their places too.
      mask += QLatin1Char('0');
      continue;
    }
    if (special.contains(c)) mask += QLatin1Char('\\');
    mask += c;
  }
  return mask + QStringLiteral(";_");
}

constexpr QChar kBlank = QLatin1Char('_');

constexpr QChar kFirstDigit = QLatin1Char('0'), kLastDigit = QLatin1Char('9');
bool IsAsciiDigit(QChar c) { return c >= kFirstDigit && c <= kLastDigit; }

// A digit or a separator, as a date may hold: a comma, dot or hyphen stands
// for the locale's separator as a slash does.
bool IsDateKey(QChar c) {
  return IsAsciiDigit(c) || c == QLatin1Char('/') || c == QLatin1Char('.') || c == QLatin1Char('-') ||
         c == QLatin1Char(',') || c == Application::DateSeparator();
}

// What other keyboards and programs write for the same keys: a blank of any
// width (a no-break, a thin or an ideographic space) is a blank, a full-width
// form its ASCII character ("１４／０８" is 14/08); a mark of writing direction
// or a zero-width character writes nothing.
QString Plain(const QString& text) {
  QString out;
  for (QChar c : AsciiForms(text)) {
    if (c.category() == QChar::Other_Format) continue;
    out += c.isSpace() ? QChar(QLatin1Char(' ')) : c;
  }
  return out;
}

// The keys with blanks between parts as separators ("01 / 09 / 2026" and
// "20 09 2026" are 01/09/2026 and 20/09/2026), one separator between parts.
QString Keys(const QString& typed) {
  QString keys = typed.trimmed();
  const QString sep = QRegularExpression::escape(QString(Application::DateSeparator()));
  const QRegularExpression between(QStringLiteral("\\s*(?:[-/.,]|%1)\\s*|\\s+").arg(sep));
  keys.replace(between, QStringLiteral("/"));
  return keys;
}

// A date followed by a time of day, as a spreadsheet's cell, a browser or
// the host's options copy it ("01/09/2026 10:30", "01/09/2026, 10:30:00",
// "2026-09-01T10:30:00-03:00"): the date.
QString WithoutTime(const QString& text) {
  static const QRegularExpression time(QStringLiteral(
      "^\\s*(\\S.*?\\d)(?:,?\\s+|T)\\d{1,2}:\\d{2}(?::\\d{2}(?:[.,]\\d+)?)?(?:\\s*[AaPp]\\.?[Mm]\\.?)?"
      "(?:\\s*(?:Z|[+-]\\d{2}(?::?\\d{2})?))?\\s*$"));
  const QRegularExpressionMatch m = time.match(text);
  return m.hasMatch() ? m.captured(1) : text;
}

// The dates the box and its calendar hold.
const QDate kFirstDate(1, 1, 1);
const QDate kLastDate(9999, 12, 31);

unsigned Bit(int part) { return 1u << part; }

}  // namespace

int DateEdit::FourDigitYear(int year, int digits) {
  if (digits > 2) return year;
  // The platform's window: the hundred years from 50 years before this one.
  const int base = QDate::currentDate().year() - 50;
  int full = base / 100 * 100 + year;
  if (full < base) full += 100;
  return full;
}

DateEdit::DateEdit(QWidget* parent, const QString& name) : QLineEdit(parent) {
  setObjectName(name);
  setFont(FormFont());
  // The box shows dates as every other short date of the library does.
  const QString format = Application::Instance().LocalShortDateFormat();
  setInputMask(DateMask(format));
  // The parts at their places in the text: quotes take none, every other character one.
  bool quoted = false;
  int pos = 0;
  for (int i = 0; i < format.size(); ++i) {
    const QChar c = format[i];
    if (c == QLatin1Char('\'')) {
      quoted = !quoted;
      continue;
    }
    if (!quoted && (c == QLatin1Char('d') || c == QLatin1Char('M') || c == QLatin1Char('y'))) {
      if (!parts_.empty() && parts_.back().kind == c && parts_.back().start + parts_.back().length == pos)
        ++parts_.back().length;
      else
        parts_.push_back({c, pos, 1});
    }
    ++pos;
  }
  auto* drop = addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
  connect(drop, &QAction::triggered, this, [this] { Application::Instance().Guard(this, [this] { OpenCalendar(); }); });
  connect(this, &QLineEdit::textChanged, this, [this] {
    Application::Instance().Guard(this, [this] {
      if (OnChange) OnChange();
    });
  });
}

bool DateEdit::IsEmpty() const {
  for (QChar c : text())
    if (IsAsciiDigit(c)) return false;
  return true;
}

QDate DateEdit::Date() const {
  if (IsEmpty()) return {};
  if (parts_.empty()) return Application::Instance().ShortDateFromText(text());
  // Read by the parts; a blank place holds no date.
  const QString shown = Completed(displayText(), typedShort_);
  int day = 0, month = 0, year = 0;
  for (const Part& p : parts_) {
    const QString digits = shown.mid(p.start, p.length);
    if (digits.size() != p.length || digits.contains(kBlank)) return {};
    const int v = digits.toInt();
    if (p.kind == QLatin1Char('d')) day = v;
    else if (p.kind == QLatin1Char('M')) month = v;
    else year = FourDigitYear(v, p.length);
  }
  return QDate(year, month, day);
}

void DateEdit::SetDate(const QDate& d) {
  setText(Application::Instance().ShortDateText(d));
  typing_ = false;
  typedShort_ = 0;
  undo_.clear();
  redo_.clear();
}

void DateEdit::Write(const QString& shown, int cursor) {
  // The mask takes a blank at any place, so every character keeps its place.
  if (shown != displayText()) setText(shown);
  setCursorPosition(cursor);
}

DateEdit::State DateEdit::Current() const {
  State s;
  s.shown = displayText();
  s.cursor = cursorPosition();
  if (hasSelectedText()) {
    s.selStart = selectionStart();
    s.selLength = int(selectedText().size());
  }
  s.typedShort = typedShort_;
  return s;
}

void DateEdit::Show(const State& s) {
  Write(s.shown, s.cursor);
  typedShort_ = s.typedShort;
  if (s.selStart >= 0 && s.selLength > 0) {
    if (s.cursor == s.selStart) setSelection(s.selStart + s.selLength, -s.selLength);
    else setSelection(s.selStart, s.selLength);
  }
}

void DateEdit::Push(const State& before) {
  undo_.push_back(before);
  if (undo_.size() > 100) undo_.erase(undo_.begin());
  redo_.clear();
}

void DateEdit::Restore(std::vector<State>& from, std::vector<State>& to) {
  typing_ = false;
  if (from.empty()) return;
  to.push_back(Current());
  const State s = from.back();
  from.pop_back();
  Show(s);
}

void DateEdit::Undo() { Restore(undo_, redo_); }

void DateEdit::Redo() { Restore(redo_, undo_); }

DateEdit::Reading DateEdit::Read(const QString& keys, int first, int last) const {
  Reading r;
  const int n = last + 1;
  int k = first;
  QString digits;
  bool filled = false;  // the last digit filled its part, which moved on
  for (QChar c : keys) {
    if (!IsAsciiDigit(c)) {
      if (filled) {
        filled = false;  // the separator of a part that is full already
        continue;
      }
      if (k >= n) {
        r.overflow = true;
        return r;
      }
      r.groups.push_back(digits);  // empty: the part is passed over and keeps what it held
      digits.clear();
      ++k;
      continue;
    }
    filled = false;
    if (k >= n) {
      r.overflow = true;
      return r;
    }
    digits += c;
    if (digits.size() >= parts_[size_t(k)].length) {
      r.groups.push_back(digits);
      digits.clear();
      ++k;
      filled = true;
    }
  }
  if (!digits.isEmpty()) {
    r.groups.push_back(digits);
    r.lastOpen = true;
  }
  return r;
}

bool DateEdit::IsPlace(int pos) const { return PartAt(pos) >= 0; }

int DateEdit::PartAt(int pos) const {
  for (int k = 0; k < int(parts_.size()); ++k)
    if (pos >= parts_[size_t(k)].start && pos < parts_[size_t(k)].start + parts_[size_t(k)].length) return k;
  return -1;
}

void DateEdit::StartTyping() {
  typing_ = true;
  runRecorded_ = false;
  before_ = Current();
  keys_.clear();
  selected_ = before_.selStart >= 0;
  start_ = selected_ ? before_.selStart : before_.cursor;
  // A caret right before a separator stands at the place after it.
  if (!selected_)
    while (start_ < int(before_.shown.size()) && !IsPlace(start_)) ++start_;
  const int end = selected_ ? before_.selStart + before_.selLength : start_;
  // The part the caret is in, or the one it stands right after.
  anchor_ = 0;
  for (int k = 0; k < int(parts_.size()); ++k)
    if (parts_[size_t(k)].start <= start_) anchor_ = k;
  last_ = int(parts_.size()) - 1;
  if (selected_) {
    last_ = anchor_;
    for (int k = anchor_; k < int(parts_.size()); ++k)
      if (parts_[size_t(k)].start < end) last_ = k;
  }
}

unsigned DateEdit::ChangedParts(const QString& a, const QString& b) const {
  unsigned changed = 0;
  for (int i = 0; i < int(qMin(a.size(), b.size())); ++i)
    if (a[i] != b[i] && PartAt(i) >= 0) changed |= Bit(PartAt(i));
  return changed;
}

bool DateEdit::Fill(const QString& digits, State& out) const {
  out = before_;
  out.selStart = -1;
  out.selLength = 0;
  QString& shown = out.shown;
  if (selected_)
    for (int i = before_.selStart; i < before_.selStart + before_.selLength && i < int(shown.size()); ++i)
      if (IsPlace(i)) shown[i] = kBlank;
  int pos = start_;
  const int size = int(shown.size());
  for (QChar c : digits) {
    while (pos < size && !IsPlace(pos)) ++pos;
    if (pos >= size) return false;
    shown[pos++] = c;
  }
  while (pos < size && !IsPlace(pos)) ++pos;  // on over the separator
  out.cursor = pos;
  out.typedShort = before_.typedShort & ~ChangedParts(before_.shown, shown);
  return true;
}

bool DateEdit::Retype(const QString& keys, int first, int last, State& out) const {
  const Reading r = Read(keys, first, last);
  if (r.overflow) return false;
  out = before_;
  out.selStart = -1;
  out.selLength = 0;
  QString& shown = out.shown;
  for (size_t i = 0; i < r.groups.size(); ++i) {
    const Part& p = parts_[size_t(first) + i];
    QString g = r.groups[i];
    if (g.isEmpty()) continue;
    const bool open = r.lastOpen && i + 1 == r.groups.size();
    if (!open) {
      if (p.kind != QLatin1Char('y')) g = g.rightJustified(p.length, QLatin1Char('0'));
      else if (g.size() <= 2 && p.length >= 4) g = QString::number(FourDigitYear(g.toInt(), int(g.size())));
    }
    shown.replace(p.start, p.length, g.leftJustified(p.length, kBlank).left(p.length));
  }
  int cursor = int(shown.size());
  const int next = first + int(r.groups.size());
  if (r.lastOpen) cursor = parts_[size_t(next - 1)].start + int(r.groups.back().size());
  else if (next < int(parts_.size())) cursor = parts_[size_t(next)].start;
  out.cursor = qMin(cursor, int(shown.size()));
  out.typedShort = before_.typedShort & ~ChangedParts(before_.shown, shown);
  // The part still being typed is written in full when the typing ends.
  if (r.lastOpen) out.typedShort |= Bit(next - 1);
  return true;
}

bool DateEdit::Place(const QString& keys, State& out) const {
  bool separator = false;
  int digits = 0;
  for (QChar c : keys) {
    if (IsAsciiDigit(c)) ++digits;
    else separator = true;
  }
  const int lastPart = int(parts_.size()) - 1;
  const bool atPart = start_ == parts_[size_t(anchor_)].start;
  // Parts from the part the run began at: a selection from its start, or
  // the caret at a part's start with keys that spell parts.
  if (atPart && (selected_ || separator || digits >= 5)) {
    if (Retype(keys, anchor_, last_, out)) return true;
  } else if (!separator && digits < 5) {
    if (Fill(keys, out)) return true;
    // Digits past the end retype the part the caret is in.
    if (Retype(keys, anchor_, last_, out)) return true;
  }
  // A whole date, read from the day.
  return Retype(keys, 0, lastPart, out);
}

bool DateEdit::Type(const QString& more) {
  const QString keys = keys_ + more;
  State out;
  if (!Place(Keys(keys), out)) return false;
  keys_ = keys;
  if (!runRecorded_ && out.shown != before_.shown) {
    Push(before_);
    runRecorded_ = true;
  }
  Show(out);
  written_ = displayText();
  return true;
}

void DateEdit::TypeKey(QChar key) {
  const QString plain = Plain(QString(key));
  if (plain.isEmpty()) return;  // a mark that writes nothing
  if (!typing_ || displayText() != written_) StartTyping();
  const QChar c = plain[0];
  if (c == QLatin1Char(' ')) {
    // A blank ends a part, as a separator does; alone it spells nothing.
    if (Keys(keys_).isEmpty()) Messages::Beep();
    else keys_ += QLatin1Char(' ');
    return;
  }
  // A key that fits nowhere (a letter, a fifth year digit, a fourth part) is
  // dropped with a beep, as a masked edit drops it; the keys after it go on.
  if (!IsDateKey(c) || !Type(IsAsciiDigit(c) ? QString(c) : QStringLiteral("/"))) Messages::Beep();
}

void DateEdit::Refuse() {
  Messages::Beep();
  if (typing_) {
    if (runRecorded_) undo_.pop_back();
    runRecorded_ = false;
    Show(before_);
    written_ = displayText();
  }
}

void DateEdit::Paste(const QString& text) {
  QString keys = Keys(WithoutTime(Plain(text)));
  static const QRegularExpression iso(QStringLiteral("^(\\d{4})/(\\d{1,2})/(\\d{1,2})$"));
  const QRegularExpressionMatch m = iso.match(keys);
  if (m.hasMatch()) {
    // Year first, as the host's options write dates: typed in the box's order.
    QStringList inOrder;
    for (const Part& p : parts_)
      inOrder << m.captured(p.kind == QLatin1Char('y') ? 1 : p.kind == QLatin1Char('M') ? 2 : 3);
    keys = inOrder.join(QLatin1Char('/'));
  }
  // A paste is a date or nothing: what spells none leaves the text as it was.
  StartTyping();
  if (keys.isEmpty() || !std::all_of(keys.begin(), keys.end(), IsDateKey) || !Type(keys)) Refuse();
  typing_ = false;
}

void DateEdit::Erase(int from, int to) {
  typing_ = false;
  const State before = Current();
  State after = before;
  after.selStart = -1;
  after.selLength = 0;
  for (int i = from; i < to && i < int(after.shown.size()); ++i)
    if (IsPlace(i)) after.shown[i] = kBlank;
  after.cursor = from;
  after.typedShort = before.typedShort & ~ChangedParts(before.shown, after.shown);
  if (after.shown != before.shown) Push(before);
  Show(after);
}

void DateEdit::Cut() {
  if (!hasSelectedText()) return;
  QGuiApplication::clipboard()->setText(selectedText());
  Erase(selectionStart(), selectionEnd());
}

QString DateEdit::Completed(const QString& shown, unsigned typedShort) const {
  QString out = shown;
  for (int k = 0; k < int(parts_.size()); ++k) {
    if (!(typedShort & Bit(k))) continue;
    const Part& p = parts_[size_t(k)];
    const QString part = out.mid(p.start, p.length);
    int n = 0;
    while (n < int(part.size()) && IsAsciiDigit(part[n])) ++n;
    // Digits then blanks only: the part as typed, short.
    if (n == 0 || n == p.length || part.mid(n) != QString(p.length - n, kBlank)) continue;
    const QString digits = part.left(n);
    QString full;
    if (p.kind == QLatin1Char('y')) {
      if (n > 2) continue;  // no year: left as typed
      full = QString::number(FourDigitYear(digits.toInt(), n)).rightJustified(p.length, QLatin1Char('0'));
    } else {
      full = digits.rightJustified(p.length, QLatin1Char('0'));
    }
    if (full.size() == p.length) out.replace(p.start, p.length, full);
  }
  return out;
}

void DateEdit::Complete() {
  typing_ = false;
  if (parts_.empty()) return;
  const QString full = Completed(displayText(), typedShort_);
  typedShort_ = 0;
  // Part of the change that typed the parts: Ctrl+Z takes both back.
  if (full != displayText()) Write(full, cursorPosition());
}

void DateEdit::keyPressEvent(QKeyEvent* e) {
  if (parts_.empty() || isReadOnly()) return QLineEdit::keyPressEvent(e);
  const Qt::KeyboardModifiers mods =
      e->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier | Qt::GroupSwitchModifier);
  // Every key that writes goes through the box's own rule.
  if (e->matches(QKeySequence::Undo)) return Undo();
  if (e->matches(QKeySequence::Redo) || (e->key() == Qt::Key_Y && mods == Qt::ControlModifier)) return Redo();
  if (e->matches(QKeySequence::Paste)) return Paste(QGuiApplication::clipboard()->text());
  if (e->matches(QKeySequence::Cut)) return Cut();
  if (e->matches(QKeySequence::DeleteEndOfLine)) {
    setSelection(cursorPosition(), int(displayText().size()) - cursorPosition());
    return Cut();
  }
  if (e->matches(QKeySequence::DeleteCompleteLine)) {
    selectAll();
    return Cut();
  }
  const bool wordBack = e->matches(QKeySequence::DeleteStartOfWord) ||
                        (e->key() == Qt::Key_Backspace && (e->modifiers() & Qt::ControlModifier));
  if (wordBack || e->matches(QKeySequence::DeleteEndOfWord)) {
    if (!hasSelectedText()) wordBack ? cursorWordBackward(true) : cursorWordForward(true);
    if (hasSelectedText()) Erase(selectionStart(), selectionEnd());
    return;
  }
  const int size = int(displayText().size());
  if (e->matches(QKeySequence::Delete) || e->key() == Qt::Key_Backspace) {
    if (hasSelectedText()) return Erase(selectionStart(), selectionEnd());
    int p = cursorPosition();
    if (e->key() == Qt::Key_Backspace) {
      do --p;
      while (p >= 0 && !IsPlace(p));
      if (p < 0) return;
    } else {
      while (p < size && !IsPlace(p)) ++p;
      if (p >= size) return;
    }
    return Erase(p, p + 1);
  }
  const QString t = AsciiDigits(e->text());
  // A mark of writing direction or a zero-width character, as some layouts
  // type them: nothing written, and the run goes on.
  if (!t.isEmpty() && Plain(t).isEmpty()) return;
  if (t.size() == 1 && t[0].isPrint() &&
      (mods == Qt::NoModifier || mods == (Qt::ControlModifier | Qt::AltModifier))) {
    return TypeKey(t[0]);
  }
  // Alt+Down and F4 open the calendar, as the platform's date boxes do.
  if ((e->key() == Qt::Key_Down && mods == Qt::AltModifier) || (e->key() == Qt::Key_F4 && mods == Qt::NoModifier)) {
    Application::Instance().Guard(this, [this] { PopupCalendar(); });
    return;
  }
  switch (e->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
      break;  // a key held for the next one
    case Qt::Key_Return:
    case Qt::Key_Enter:
      Complete();
      break;
    default:
      typing_ = false;  // the caret moves: typing begins anew
  }
  // A change the line edit would still make is one Ctrl+Z takes back.
  const State before = Current();
  QLineEdit::keyPressEvent(e);
  if (displayText() != before.shown) {
    Push(before);
    typedShort_ &= ~ChangedParts(before.shown, displayText());
  }
}

void DateEdit::inputMethodEvent(QInputMethodEvent* e) {
  if (parts_.empty() || isReadOnly()) return QLineEdit::inputMethodEvent(e);
  // What an input method commits is typed as keys are; nothing is composed in the box.
  for (QChar c : AsciiDigits(e->commitString())) TypeKey(c);
  e->accept();
}

void DateEdit::focusInEvent(QFocusEvent* e) {
  typing_ = false;
  QLineEdit::focusInEvent(e);
}

void DateEdit::focusOutEvent(QFocusEvent* e) {
  if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason) Complete();
  QLineEdit::focusOutEvent(e);
}

void DateEdit::mousePressEvent(QMouseEvent* e) {
  typing_ = false;
  QLineEdit::mousePressEvent(e);
  // A click right after a part puts the caret at the next part's first place,
  // wherever the caret stood before (the mask alone would put it back or on).
  if (parts_.empty() || (e->button() != Qt::LeftButton && e->button() != Qt::MiddleButton) ||
      (e->modifiers() & Qt::ShiftModifier) || hasSelectedText())
    return;
  int p = cursorPositionAt(e->position().toPoint());
  const int size = int(displayText().size());
  if (p >= size || IsPlace(p)) return;
  while (p < size && !IsPlace(p)) ++p;
  setCursorPosition(p);
}

void DateEdit::mouseReleaseEvent(QMouseEvent* e) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (e->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly() && !parts_.empty()) {
    deselect();
    Paste(clipboard->text(QClipboard::Selection));
    return;
  }
  QLineEdit::mouseReleaseEvent(e);
}

void DateEdit::contextMenuEvent(QContextMenuEvent* e) {
  typing_ = false;
  std::unique_ptr<QMenu> menu(createStandardContextMenu());
  // The entries that write go through the box's own rule, as their keys do.
  if (!parts_.empty() && !isReadOnly())
    for (QAction* a : menu->actions()) {
      if (disconnect(a, SIGNAL(triggered()), this, SLOT(undo()))) {
        a->setEnabled(!undo_.empty());
        connect(a, &QAction::triggered, this, [this] { Undo(); });
      } else if (disconnect(a, SIGNAL(triggered()), this, SLOT(redo()))) {
        a->setEnabled(!redo_.empty());
        connect(a, &QAction::triggered, this, [this] { Redo(); });
      } else if (disconnect(a, SIGNAL(triggered()), this, SLOT(cut()))) {
        connect(a, &QAction::triggered, this, [this] { Cut(); });
      } else if (disconnect(a, SIGNAL(triggered()), this, SLOT(paste()))) {
        connect(a, &QAction::triggered, this, [this] { Paste(QGuiApplication::clipboard()->text()); });
      } else if (a->text() == QLineEdit::tr("Delete")) {
        disconnect(a, &QAction::triggered, nullptr, nullptr);
        connect(a, &QAction::triggered, this, [this] {
          if (hasSelectedText()) Erase(selectionStart(), selectionEnd());
        });
      }
    }
  menu->exec(e->globalPos());
}

void DateEdit::dropEvent(QDropEvent* e) {
  if (parts_.empty() || isReadOnly() || !e->mimeData()->hasText()) return QLineEdit::dropEvent(e);
  e->acceptProposedAction();
  setFocus(Qt::OtherFocusReason);
  // Where it is dropped, as a paste at that caret.
  int p = cursorPositionAt(e->position().toPoint());
  const int size = int(displayText().size());
  while (p < size && !IsPlace(p)) ++p;
  deselect();
  setCursorPosition(p);
  Paste(e->mimeData()->text());
}

void DateEdit::OpenCalendar() {
  // The press on the button has given the box the focus first (the button
  // takes none, its box does), so the field left has run its exit: one that
  // refused took the focus back, and the calendar stays closed.
  if (window()->focusWidget() != this) return;
  PopupCalendar();
}

void DateEdit::PopupCalendar() {
  QMenu menu(this);
  auto* cal = new QCalendarWidget(&menu);
  // Month and day names in the language Qt's own texts speak (its buttons'
  // tips), not in the system's.
  if (const QString idioma = QtTranslationsLocale(); !idioma.isEmpty()) cal->setLocale(QLocale(idioma));
  // Only the days the box can hold: the keys stop at either end.
  cal->setDateRange(kFirstDate, kLastDate);
  if (Date().isValid()) cal->setSelectedDate(Date());
  auto* holder = new QWidgetAction(&menu);
  holder->setDefaultWidget(cal);
  menu.addAction(holder);
  auto pick = [&](const QDate& d) {
    if (d < kFirstDate || d > kLastDate) return Messages::Beep();
    // A change of the clerk's: Ctrl+Z takes it back.
    const State before = Current();
    setText(Application::Instance().ShortDateText(d));
    typing_ = false;
    typedShort_ = 0;
    if (displayText() != before.shown) Push(before);
    menu.close();
  };
  // A click or Enter (or a double click) picks the day; Esc closes the menu.
  connect(cal, &QCalendarWidget::clicked, &menu, pick);
  connect(cal, &QCalendarWidget::activated, &menu, pick);
  // The keys go to the calendar from the start, not to the menu around it.
  connect(&menu, &QMenu::aboutToShow, cal, [&menu, holder, cal] {
    menu.setActiveAction(holder);
    cal->setFocus(Qt::PopupFocusReason);
  });
  menu.exec(mapToGlobal(QPoint(0, height())));
}

}  // namespace ui
