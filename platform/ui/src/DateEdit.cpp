#include "ui/DateEdit.h"

#include "ui/Application.h"
#include "ui/Fonts.h"

#include <QAction>
#include <QCalendarWidget>
#include <QMenu>
#include <QStyle>
#include <QWidgetAction>

namespace ui {

DateEdit::DateEdit(QWidget* parent, const QString& name) : QLineEdit(parent) {
  setObjectName(name);
  setFont(FormFont());
  setInputMask(QStringLiteral("99/99/9999;_"));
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
  return QDate::fromString(text(), Application::Instance().ShortDateFormat());
}

void DateEdit::SetDate(const QDate& d) {
  if (d.isValid())
    setText(d.toString(Application::Instance().ShortDateFormat()));
  else
    setText(QString());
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
