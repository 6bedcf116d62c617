// The grid reads through a table model subscribed to the query's events; moving
// the grid's current row moves the query's, and the query's moves the grid's.

#include "ui/DataGrid.h"

#include "ui/Application.h"
#include "ui/Fonts.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>

namespace ui {

// ------------------------------------------------------------------ model --

QueryModel::QueryModel(QObject* parent) : QAbstractTableModel(parent) {}

QueryModel::~QueryModel() { SetQuery(nullptr); }

void QueryModel::SetQuery(db::Query* q) {
  if (q == query_) return;
  if (query_ && listener_ >= 0) query_->Unsubscribe(listener_);
  listener_ = -1;
  query_ = q;
  if (query_) listener_ = query_->Subscribe([this](db::Query&, db::Query::Event e) { OnEvent(e); });
  Reload();
}

void QueryModel::Reload() {
  beginResetModel();
  cols_.clear();
  rows_ = 0;
  current_ = -1;
  if (query_ && query_->Active()) {
    for (int i = 0; i < query_->FieldCount(); ++i) {
      auto& f = query_->Fields(i);
      cols_.push_back({f.FieldName(), f.DisplayLabel(), f.DataType()});
    }
    rows_ = query_->RecordCount();
    current_ = query_->RecNo() - 1;
  }
  endResetModel();
  emit Reset();
}

void QueryModel::OnEvent(db::Query::Event e) {
  if (e != db::Query::Event::Scrolled) {
    Reload();
    return;
  }
  const int old = current_;
  // Fetching more rows may have grown the count.
  const int rows = query_->RecordCount();
  if (rows != rows_) {
    Reload();
    return;
  }
  current_ = query_->RecNo() - 1;
  if (old != current_) {
    if (old >= 0 && old < rows_) emit headerDataChanged(Qt::Vertical, old, old);
    if (current_ >= 0) emit headerDataChanged(Qt::Vertical, current_, current_);
    emit CurrentChanged(current_);
  }
}

int QueryModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }
int QueryModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(cols_.size()); }

QString QueryModel::FieldName(int column) const {
  return column >= 0 && column < int(cols_.size()) ? cols_[column].name : QString();
}

QString QueryModel::DisplayText(const QVariant& v, db::FieldType t) {
  if (v.isNull()) return {};
  QLocale loc;
  loc.setNumberOptions(QLocale::OmitGroupSeparator);
  switch (t) {
    case db::FieldType::Float:
      return loc.toString(v.toDouble(), 'g', 15);
    case db::FieldType::Integer:
      return QString::number(v.toLongLong());
    case db::FieldType::DateTime: {
      const QDateTime dt = v.toDateTime();
      const QString date = Application::Instance().ShortDateText(dt.date());
      return dt.time() == QTime(0, 0) ? date : date + QLatin1Char(' ') + dt.time().toString(QStringLiteral("hh:mm:ss"));
    }
    case db::FieldType::Blob:
      return QStringLiteral("(BLOB)");
    default:
      return v.toString();
  }
}

QVariant QueryModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || !query_ || !query_->Active() || index.row() >= rows_ || index.column() >= int(cols_.size()))
    return {};
  const auto& c = cols_[index.column()];
  if (role == Qt::DisplayRole) return DisplayText(query_->ValueAt(index.row(), index.column()), c.type);
  if (role == Qt::TextAlignmentRole)
    return (c.type == db::FieldType::Float || c.type == db::FieldType::Integer)
               ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
               : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
  return {};
}

QVariant QueryModel::headerData(int section, Qt::Orientation o, int role) const {
  if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, o, role);
  if (o == Qt::Horizontal) return section < int(cols_.size()) ? cols_[section].label : QVariant();
  return section == current_ ? QStringLiteral("\u25B6") : QString();
}

// ------------------------------------------------------------------- grid --

DataGrid::DataGrid(QWidget* parent, const QString& name) : QTableView(parent), model_(new QueryModel(this)) {
  setObjectName(name);
  setModel(model_);
  setFont(FormFont());
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setTabKeyNavigation(true);
  setShowGrid(true);
  setWordWrap(false);
  setFocusPolicy(Qt::StrongFocus);

  auto* h = horizontalHeader();
  QFont bold = FormFont(true);
  h->setFont(bold);
  h->setSectionsClickable(true);
  h->setHighlightSections(false);
  h->setSectionResizeMode(QHeaderView::Interactive);
  h->setResizeContentsPrecision(50);
  h->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  h->setMinimumSectionSize(24);
  setMouseTracking(true);  // hot tracking of the titles

  auto* v = verticalHeader();
  v->setSectionResizeMode(QHeaderView::Fixed);
  v->setDefaultSectionSize(fontMetrics().height() + 4);
  v->setFixedWidth(12);
  v->setDefaultAlignment(Qt::AlignCenter);
  QFont small = FormFont();
  small.setPixelSize(8);
  v->setFont(small);

  connect(h, &QHeaderView::sectionClicked, this, [this](int section) {
    Application::Instance().Guard(this, [&] {
      if (OnTitleClick) OnTitleClick(section);
    });
  });
  connect(model_, &QueryModel::Reset, this, [this] { AfterReset(); });
  connect(model_, &QueryModel::CurrentChanged, this, [this](int row) {
    if (syncing_) return;
    syncing_ = true;
    setCurrentIndex(model_->index(row, SelectedIndex()));
    syncing_ = false;
  });
}

DataGrid::~DataGrid() { model_->SetQuery(nullptr); }

void DataGrid::SetQuery(db::Query* q) { model_->SetQuery(q); }

void DataGrid::AfterReset() {
  UpdateColumnVisibility();
  if (model_->columnCount() > 0) resizeColumnsToContents();
  for (int c = 0; c < model_->columnCount(); ++c)
    if (columnWidth(c) > 300) setColumnWidth(c, 300);
  if (selected_ >= model_->columnCount()) selected_ = 0;
  const int row = model_->CurrentRow();
  if (row >= 0) {
    syncing_ = true;
    setCurrentIndex(model_->index(row, SelectedIndex()));
    syncing_ = false;
  }
}

void DataGrid::SetColumnVisible(int column, bool visible) {
  setColumnHidden(column, !visible);
  if (!visible && column == selected_) StepColumn();
}

void DataGrid::UpdateColumnVisibility() {
  db::Query* q = Query();
  for (int c = 0; c < model_->columnCount(); ++c) {
    bool visible = true;
    if (q && q->Active() && c < q->FieldCount()) visible = q->Fields(c).Visible();
    setColumnHidden(c, !visible);
  }
  if (selected_ < model_->columnCount() && isColumnHidden(selected_)) StepColumn();
}

int DataGrid::SelectedIndex() const { return selected_; }

void DataGrid::SetSelectedIndex(int column) {
  if (column < 0 || column >= std::max(1, model_->columnCount())) return;
  selected_ = column;
  const int row = currentIndex().isValid() ? currentIndex().row() : model_->CurrentRow();
  if (row >= 0) setCurrentIndex(model_->index(row, column));
}

void DataGrid::StepColumn() {
  const int n = model_->columnCount();
  if (n == 0) return;
  int next = -1;
  for (int c = selected_ + 1; c < n; ++c)
    if (!isColumnHidden(c)) {
      next = c;
      break;
    }
  if (next < 0)
    for (int c = 0; c < n; ++c)
      if (!isColumnHidden(c)) {
        next = c;
        break;
      }
  if (next >= 0) SetSelectedIndex(next);
}

void DataGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  if (!current.isValid()) return;
  selected_ = current.column();
  if (syncing_ || !Query() || !Query()->Active()) return;
  if (current.row() + 1 == Query()->RecNo()) return;
  syncing_ = true;
  Application::Instance().Guard(this, [&] { Query()->SetRecNo(current.row() + 1); });
  syncing_ = false;
}

void DataGrid::keyPressEvent(QKeyEvent* e) {
  bool taken = false;
  if (OnKeyDown) Application::Instance().Guard(this, [&] { taken = OnKeyDown(e); });
  if (taken) return;
  QTableView::keyPressEvent(e);
}

void DataGrid::mouseDoubleClickEvent(QMouseEvent* e) {
  QTableView::mouseDoubleClickEvent(e);
  Application::Instance().Guard(this, [&] {
    if (OnDblClick) OnDblClick();
  });
}

}  // namespace ui
