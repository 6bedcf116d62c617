// The list is refilled from the query's events, and a close-up reaches its
// handler through the guard.

#include "ui/LookupComboBox.h"

#include "ui/Application.h"
#include "ui/Fonts.h"

namespace ui {

LookupComboBox::LookupComboBox(QWidget* parent, const QString& name) : QComboBox(parent) {
  setObjectName(name);
  setFont(FormFont());
  connect(this, qOverload<int>(&QComboBox::activated), this, [this](int) {
    Application::Instance().Guard(this, [this] {
      if (OnCloseUp) OnCloseUp();
    });
  });
}

LookupComboBox::~LookupComboBox() { SetListSource(nullptr, {}, {}); }

void LookupComboBox::showPopup() {
  if (window()->focusWidget() != this) return;
  QComboBox::showPopup();
}

void LookupComboBox::SetListSource(db::Query* q, const QString& keyField, const QString& listField) {
  if (query_ && listener_ >= 0) query_->Unsubscribe(listener_);
  listener_ = -1;
  query_ = q;
  key_ = keyField;
  list_ = listField;
  if (query_)
    listener_ = query_->Subscribe([this](db::Query&, db::Query::Event e) {
      if (e != db::Query::Event::Scrolled) Fill();
    });
  Fill();
}

void LookupComboBox::Fill() {
  clear();
  if (!query_ || !query_->Active()) return;
  db::Field* k = query_->FindField(key_);
  db::Field* l = query_->FindField(list_);
  if (!k || !l) return;
  // Read by position so the query's own current row stays where it is.
  for (int r = 0; r < query_->RecordCount(); ++r)
    addItem(query_->ValueAt(r, l->Index()).toString(), query_->ValueAt(r, k->Index()));
  setCurrentIndex(-1);
}

QVariant LookupComboBox::KeyValue() const { return currentIndex() >= 0 ? currentData() : QVariant(); }

void LookupComboBox::SetKeyValue(const QVariant& key) {
  int found = -1;
  for (int i = 0; i < count() && found < 0; ++i)
    if (!key.isNull() && itemData(i) == key) found = i;
  setCurrentIndex(found);
}

}  // namespace ui
