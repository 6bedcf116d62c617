#pragma once
// Date box of the report filters: dd/mm/yyyy typed through a mask, no time,
// and an empty state of its own (the box then holds no date at all).

#include <QDate>
#include <QLineEdit>

class CaixaData : public QLineEdit {
  Q_OBJECT
 public:
  explicit CaixaData(QWidget* parent = nullptr, const QString& name = {});

  // The date shown; invalid when the box is empty or its text is no date.
  QDate Date() const;
  void SetDate(const QDate& d);
  void Clear();
  bool Empty() const { return !Date().isValid(); }
};
