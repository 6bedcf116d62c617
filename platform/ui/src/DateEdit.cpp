// The input mask is built from the short date format, so the edit follows
// whatever separator and order the locale uses.

#include "ui/DateEdit.h"

#include "ui/Application.h"
#include "ui/Fonts.h"
#include "ui/Messages.h"

#include <QAction>
#include <QCalendarWidget>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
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
      mask += QLatin1Char('9');
      continue;
    }
    if (special.contains(c)) mask += QLatin1Char('\\');
    mask += c;
  }
  return mask + QStringLiteral(";_");
}

constexpr QChar kBlank = QLatin1Char('_');

// A digit or a separator, as a pasted date may hold.
bool IsDateKey(QChar c) {
  return c.isDigit() || c == QLatin1Char('/') || c == QLatin1Char('.') || c == QLatin1Char('-') ||
         c == Application::DateSeparator();
}

// The digits of a part as shown, blanks left out.
QString DigitsOf(const QString& shown) {
  QString d;
  for (QChar c : shown)
    if (c.isDigit()) d += c;
  return d;
}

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
  connect(drop, &QAction::triggered, this, [this] { Application::Instance().Guard(this, [this] { PopupCalendar(); }); });
  connect(this, &QLineEdit::textChanged, this, [this] {
    Application::Instance().Guard(this, [this] {
      if (OnChange) OnChange();
    });
  });
}

bool DateEdit::IsEmpty() const {
  for (QChar c : text())
    if (c.isDigit()) return false;
  return true;
}

QDate DateEdit::Date() const {
  if (IsEmpty()) return {};
  if (parts_.empty()) return Application::Instance().ShortDateFromText(text());
  // Read by the parts, so that a part typed short means what it says.
  const QString shown = displayText();
  int day = 0, month = 0, year = 0;
  for (const Part& p : parts_) {
    const QString digits = DigitsOf(shown.mid(p.start, p.length));
    if (digits.isEmpty()) return {};
    const int v = digits.toInt();
    if (p.kind == QLatin1Char('d')) day = v;
    else if (p.kind == QLatin1Char('M')) month = v;
    else if (digits.size() == 3) return {};  // neither a short year nor a full one
    else year = FourDigitYear(v, int(digits.size()));
  }
  return QDate(year, month, day);
}

void DateEdit::SetDate(const QDate& d) {
  setText(Application::Instance().ShortDateText(d));
  typing_ = false;
}

void DateEdit::Write(const QString& shown, int cursor) {
  QString t = shown;
  t.replace(kBlank, QLatin1Char(' '));
  if (t != displayText()) setText(t);
  setCursorPosition(cursor);
}

DateEdit::Reading DateEdit::Read(const QString& keys, int first, int last) const {
  Reading r;
  const int n = last + 1;
  int k = first;
  QString digits;
  bool filled = false;  // the last digit filled its part, which moved on
  for (QChar c : keys) {
    if (!c.isDigit()) {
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

bool DateEdit::IsPlace(int pos) const {
  for (const Part& p : parts_)
    if (pos >= p.start && pos < p.start + p.length) return true;
  return false;
}

void DateEdit::StartTyping() {
  typing_ = true;
  before_ = displayText();
  keys_.clear();
  cursorBefore_ = cursorPosition();
  selected_ = hasSelectedText();
  start_ = selected_ ? selectionStart() : cursorPosition();
  const int end = selected_ ? selectionStart() + int(selectedText().size()) : start_;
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

bool DateEdit::Fill(const QString& digits, QString& shown, int& cursor) const {
  shown = before_;
  if (selected_)
    for (int i = start_; i < start_ + int(selectedText().size()) && i < int(shown.size()); ++i)
      if (IsPlace(i)) shown[i] = kBlank;
  int pos = start_;
  const int size = int(shown.size());
  for (QChar c : digits) {
    while (pos < size && !IsPlace(pos)) ++pos;
    if (pos >= size) return false;
    shown[pos++] = c;
  }
  while (pos < size && !IsPlace(pos)) ++pos;  // on over the separator
  cursor = pos;
  return true;
}

bool DateEdit::Retype(const QString& keys, int first, int last, QString& shown, int& cursor) const {
  const Reading r = Read(keys, first, last);
  if (r.overflow) return false;
  shown = before_;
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
  cursor = int(shown.size());
  const int next = first + int(r.groups.size());
  if (r.lastOpen) cursor = parts_[size_t(next - 1)].start + int(r.groups.back().size());
  else if (next < int(parts_.size())) cursor = parts_[size_t(next)].start;
  cursor = qMin(cursor, int(shown.size()));
  return true;
}

bool DateEdit::Place(const QString& keys, QString& shown, int& cursor) const {
  bool separator = false;
  int digits = 0;
  for (QChar c : keys) {
    if (c.isDigit()) ++digits;
    else separator = true;
  }
  const int lastPart = int(parts_.size()) - 1;
  const bool atPart = start_ == parts_[size_t(anchor_)].start;
  // Parts from the part the run began at: a selection from its start, or
  // the caret at a part's start with keys that spell parts.
  if (atPart && (selected_ || separator || digits >= 5)) {
    if (Retype(keys, anchor_, last_, shown, cursor)) return true;
  } else if (!separator && digits < 5) {
    if (Fill(keys, shown, cursor)) return true;
    // Digits past the end of the box retype the part the caret is in.
    if (!selected_ && Retype(keys, anchor_, lastPart, shown, cursor)) return true;
  }
  // A whole date, read from the day.
  return Retype(keys, 0, lastPart, shown, cursor);
}

bool DateEdit::Type(const QString& more) {
  const QString keys = keys_ + more;
  QString shown;
  int cursor = 0;
  if (!Place(keys, shown, cursor)) return false;
  keys_ = keys;
  Write(shown, cursor);
  written_ = displayText();
  return true;
}

void DateEdit::Refuse() {
  Messages::Beep();
  if (typing_) Write(before_, cursorBefore_);
  typing_ = false;
}

void DateEdit::Paste(const QString& text) {
  QString keys = text.trimmed();
  // Blanks between the parts are separators, as "01 / 09 / 2026" or "20 09 2026" mean.
  static const QRegularExpression between(QStringLiteral("\\s*[-/.]\\s*|\\s+"));
  keys.replace(between, QStringLiteral("/"));
  static const QRegularExpression iso(QStringLiteral("^(\\d{4})[-/.](\\d{1,2})[-/.](\\d{1,2})$"));
  const QRegularExpressionMatch m = iso.match(keys);
  if (m.hasMatch()) {
    // Year first, as the host's options write dates: typed in the box's order.
    QStringList inOrder;
    for (const Part& p : parts_)
      inOrder << m.captured(p.kind == QLatin1Char('y') ? 1 : p.kind == QLatin1Char('M') ? 2 : 3);
    keys = inOrder.join(QLatin1Char('/'));
  }
  StartTyping();
  if (keys.isEmpty() || !std::all_of(keys.begin(), keys.end(), IsDateKey) || !Type(keys)) Refuse();
  typing_ = false;
}

void DateEdit::Complete() {
  typing_ = false;
  if (parts_.empty() || IsEmpty()) return;
  QString shown = displayText();
  for (const Part& p : parts_) {
    const QString digits = DigitsOf(shown.mid(p.start, p.length));
    if (digits.isEmpty() || digits.size() == p.length) continue;
    QString full;
    if (p.kind == QLatin1Char('y')) {
      if (digits.size() > 2) continue;  // no year: left as typed
      full = QString::number(FourDigitYear(digits.toInt(), int(digits.size()))).rightJustified(p.length, QLatin1Char('0'));
    } else {
      full = digits.rightJustified(p.length, QLatin1Char('0'));
    }
    if (full.size() == p.length) shown.replace(p.start, p.length, full);
  }
  Write(shown, cursorPosition());
}

void DateEdit::keyPressEvent(QKeyEvent* e) {
  if (!parts_.empty() && !isReadOnly() && e->matches(QKeySequence::Paste)) {
    Paste(QGuiApplication::clipboard()->text());
    return;
  }
  const Qt::KeyboardModifiers mods = e->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
  const QString t = e->text();
  if (!parts_.empty() && mods == Qt::NoModifier && t.size() == 1 && !isReadOnly()) {
    const QChar c = t[0];
    if ((c.isDigit() && c.unicode() < 128) || c == QLatin1Char('/') || c == QLatin1Char('.') || c == QLatin1Char('-') ||
        c == Application::DateSeparator()) {
      if (!typing_ || displayText() != written_) StartTyping();
      if (!Type(c.isDigit() ? QString(c) : QStringLiteral("/"))) Refuse();
      return;
    }
    if (c.isPrint()) {  // a letter or a blank spells no date
      typing_ = false;
      Messages::Beep();
      return;
    }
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
      typing_ = false;  // the caret moves or the text changes: typing begins anew
  }
  QLineEdit::keyPressEvent(e);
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
  // The menu's Paste goes through the box's own, as Ctrl+V does.
  for (QAction* a : menu->actions())
    if (!parts_.empty() && disconnect(a, SIGNAL(triggered()), this, SLOT(paste())))
      connect(a, &QAction::triggered, this, [this] { Paste(QGuiApplication::clipboard()->text()); });
  menu->exec(e->globalPos());
}

void DateEdit::dropEvent(QDropEvent* e) {
  if (parts_.empty() || isReadOnly() || !e->mimeData()->hasText()) return QLineEdit::dropEvent(e);
  e->acceptProposedAction();
  setFocus(Qt::OtherFocusReason);
  Paste(e->mimeData()->text());
}

void DateEdit::PopupCalendar() {
  QMenu menu(this);
  auto* cal = new QCalendarWidget(&menu);
  if (Date().isValid()) cal->setSelectedDate(Date());
  auto* holder = new QWidgetAction(&menu);
  holder->setDefaultWidget(cal);
  menu.addAction(holder);
  auto pick = [&](const QDate& d) {
    SetDate(d);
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
