// The input mask is built from the short date format, so the edit follows
// whatever separator and order the locale uses.

#include "ui/DateEdit.h"

#include "ui/Application.h"
#include "ui/Fonts.h"

#include <QAction>
#include <QCalendarWidget>
#include <QMenu>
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

}  // namespace

DateEdit::DateEdit(QWidget* parent, const QString& name) : QLineEdit(parent) {
  setObjectName(name);
  setFont(FormFont());
  // The box shows dates as every other short date of the library does.
  setInputMask(DateMask(Application::Instance().LocalShortDateFormat()));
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
  return Application::Instance().ShortDateFromText(text());
}

void DateEdit::SetDate(const QDate& d) {
  setText(Application::Instance().ShortDateText(d));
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
