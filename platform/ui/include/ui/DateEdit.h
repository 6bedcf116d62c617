#pragma once
// Date edit with masked input in the short date format and an empty state
// (no date); a drop-down calendar picks a day. No time is shown or kept.

#include <QDate>
#include <QLineEdit>

#include <functional>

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

 private:
  void PopupCalendar();
};

}  // namespace ui
