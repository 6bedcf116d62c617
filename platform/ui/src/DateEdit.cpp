// The input mask is built from the short date format, so the edit follows
// whatever separator and order the locale uses.

#include "ui/DateEdit.h"

#include "ui/Application.h"
#include "ui/Fonts.h"

#include <QAction>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QWidgetAction>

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
  typedPart_ = -1;
  partFilled_ = false;
}

int DateEdit::PartAt(int pos) const {
  for (int k = 0; k < int(parts_.size()); ++k)
    if (pos >= parts_[size_t(k)].start && pos < parts_[size_t(k)].start + parts_[size_t(k)].length) return k;
  return -1;
}

void DateEdit::Write(const QString& shown, int cursor) {
  QString t = shown;
  t.replace(kBlank, QLatin1Char(' '));
  if (t != displayText()) setText(t);
  setCursorPosition(cursor);
}

void DateEdit::TypeDigit(QChar digit) {
  QString shown = displayText();
  int pos = hasSelectedText() ? selectionStart() : cursorPosition();
  if (hasSelectedText()) {
    // The selection goes, as any typing over it does.
    const int end = selectionStart() + int(selectedText().size());
    for (int i = pos; i < end && i < shown.size(); ++i)
      if (PartAt(i) >= 0) shown[i] = kBlank;
  }
  int k = PartAt(pos);
  if (k < 0)
    for (int j = 0; j < int(parts_.size()); ++j)
      if (parts_[size_t(j)].start >= pos) {
        k = j;
        break;
      }
  if (k < 0) return;  // past the last part
  const Part& p = parts_[size_t(k)];
  pos = qMax(pos, p.start);
  if (pos == p.start) {
    // A part is typed anew from its start: what it held goes.
    for (int i = 0; i < p.length; ++i) shown[p.start + i] = kBlank;
    typedPart_ = k;
    typedDigits_ = 1;
  } else if (typedPart_ == k) {
    ++typedDigits_;
  } else {
    typedPart_ = -1;  // a digit put over one in the middle of a part
  }
  shown[pos] = digit;
  ++pos;
  partFilled_ = pos == p.start + p.length;
  if (partFilled_) {
    typedPart_ = -1;
    if (k + 1 < int(parts_.size())) pos = parts_[size_t(k + 1)].start;
  }
  Write(shown, pos);
}

void DateEdit::EndPart() {
  const int pos = cursorPosition();
  if (partFilled_) {
    // The part was filled by its digits and the caret moved on already.
    partFilled_ = false;
    return;
  }
  int k = typedPart_;
  if (k < 0) {
    k = PartAt(pos);
    if (k < 0)
      for (int j = int(parts_.size()) - 1; j >= 0; --j)
        if (parts_[size_t(j)].start + parts_[size_t(j)].length <= pos) {
          k = j;
          break;
        }
  }
  if (k < 0) return;
  QString shown = displayText();
  if (typedPart_ == k && typedDigits_ > 0) {
    const Part& p = parts_[size_t(k)];
    QString digits = shown.mid(p.start, typedDigits_);
    if (p.kind == QLatin1Char('y')) {
      if (digits.size() <= 2) digits = QString::number(FourDigitYear(digits.toInt(), int(digits.size())));
    } else {
      digits = digits.rightJustified(p.length, QLatin1Char('0'));
    }
    shown.replace(p.start, p.length, digits.leftJustified(p.length, kBlank).left(p.length));
  }
  typedPart_ = -1;
  const int next = k + 1 < int(parts_.size()) ? parts_[size_t(k + 1)].start : int(shown.size());
  Write(shown, next);
}

void DateEdit::Complete() {
  typedPart_ = -1;
  partFilled_ = false;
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
  const Qt::KeyboardModifiers mods = e->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
  const QString t = e->text();
  if (!parts_.empty() && mods == Qt::NoModifier && t.size() == 1 && !isReadOnly()) {
    const QChar c = t[0];
    if (c.isDigit() && c.unicode() < 128) {
      TypeDigit(c);
      return;
    }
    if (c == Application::DateSeparator() || c == QLatin1Char('/')) {
      EndPart();
      return;
    }
  }
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    Complete();
  } else if (!t.isEmpty() || e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete ||
             e->key() == Qt::Key_Left || e->key() == Qt::Key_Right || e->key() == Qt::Key_Home || e->key() == Qt::Key_End) {
    typedPart_ = -1;
    partFilled_ = false;
  }
  QLineEdit::keyPressEvent(e);
}

void DateEdit::focusInEvent(QFocusEvent* e) {
  typedPart_ = -1;
  partFilled_ = false;
  QLineEdit::focusInEvent(e);
}

void DateEdit::focusOutEvent(QFocusEvent* e) {
  if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason) Complete();
  QLineEdit::focusOutEvent(e);
}

void DateEdit::mousePressEvent(QMouseEvent* e) {
  typedPart_ = -1;
  partFilled_ = false;
  QLineEdit::mousePressEvent(e);
}

void DateEdit::PopupCalendar() {
  QMenu menu(this);
  auto* cal = new QCalendarWidget(&menu);
  if (Date().isValid()) cal->setSelectedDate(Date());
  auto* holder = new QWidgetAction(&menu);
  holder->setDefaultWidget(cal);
  menu.addAction(holder);
  connect(cal, &QCalendarWidget::clicked, &menu, [&](const QDate& d) {
    SetDate(d);
    menu.close();
  });
  menu.exec(mapToGlobal(QPoint(0, height())));
}

}  // namespace ui
