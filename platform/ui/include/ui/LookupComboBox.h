#pragma once
// Data-aware lookup combo box: the rows of a list query, showing the list
// field and keeping the key field of the chosen row; not bound to a field.
// It refills whenever the query opens, choosing nothing.

#include "db/Db.h"
#include "ui/Export.h"

#include <QComboBox>
#include <QVariant>

#include <functional>

namespace ui {

class UI_API LookupComboBox : public QComboBox {
  Q_OBJECT
 public:
  explicit LookupComboBox(QWidget* parent = nullptr, const QString& name = {});
  ~LookupComboBox() override;

  // Detach (null) before the query goes away.
  void SetListSource(db::Query* q, const QString& keyField, const QString& listField);
  QVariant KeyValue() const;  // null when nothing is chosen
  void SetKeyValue(const QVariant& key);  // chooses the row with that key, or nothing

  std::function<void()> OnCloseUp;  // the user picked a row; through the guard

  // Opens only in the focused box: a press on the box gives it the focus
  // first, and a field whose exit refused took it back.
  void showPopup() override;

 private:
  void Fill();
  db::Query* query_ = nullptr;
  int listener_ = -1;
  QString key_, list_;
};

}  // namespace ui
