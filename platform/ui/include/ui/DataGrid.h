#pragma once
// Read-only data grid over a db::Query: one column per field (hidden fields
// hidden), title row with bold titles and title clicks, a row indicator, a
// selected column, and the current row kept in step with the query's.

#include "db/Db.h"
#include "ui/Export.h"

#include <QAbstractTableModel>
#include <QTableView>

#include <functional>
#include <vector>

namespace ui {

class UI_API QueryModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit QueryModel(QObject* parent = nullptr);
  ~QueryModel() override;
  void SetQuery(db::Query* q);  // null detaches
  db::Query* Query() const { return query_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation o, int role) const override;

  QString FieldName(int column) const;
  int CurrentRow() const { return current_; }
  // Display text of a value in the platform's default field formats.
  static QString DisplayText(const QVariant& v, db::FieldType t);

 signals:
  void Reset();             // opened or closed
  void CurrentChanged(int row);

 private:
  void OnEvent(db::Query::Event e);
  void Reload();
  struct Column {
    QString name, label;
    db::FieldType type;
  };
  db::Query* query_ = nullptr;
  int listener_ = -1;
  std::vector<Column> cols_;
  int rows_ = 0;
  int current_ = -1;
};

class UI_API DataGrid : public QTableView {
  Q_OBJECT
 public:
  explicit DataGrid(QWidget* parent = nullptr, const QString& name = {});
  ~DataGrid() override;

  void SetQuery(db::Query* q);  // null detaches; detach before the query dies
  db::Query* Query() const { return model_->Query(); }
  QueryModel* Model() const { return model_; }

  int FieldCount() const { return model_->columnCount(); }
  QString ColumnFieldName(int column) const { return model_->FieldName(column); }
  bool ColumnVisible(int column) const { return !isColumnHidden(column); }
  void SetColumnVisible(int column, bool visible);
  // Applies the fields' Visible flags to the columns.
  void UpdateColumnVisibility();

  int SelectedIndex() const;
  void SetSelectedIndex(int column);
  // One visible column to the right, or back to the first from the last.
  void StepColumn();

  // Handlers, run through the guard. OnKeyDown returns true when it took the key.
  std::function<void(int column)> OnTitleClick;
  std::function<void()> OnDblClick;
  std::function<bool(QKeyEvent*)> OnKeyDown;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

 private:
  void AfterReset();
  QueryModel* model_;
  int selected_ = 0;
  bool syncing_ = false;
};

}  // namespace ui
