// Building bands and items, and running one generation over the data source into a Document.

#include "report/Report.h"

#include "platform/report/src/Layout.h"

#include <QHash>

#include <stdexcept>

namespace report {

// ------------------------------------------------------------------ bands --
template <class T, class... Args>
T& Band::Add(Args&&... args) {
  auto item = std::make_unique<T>(std::forward<Args>(args)...);
  T& it = *item;
  items_.push_back(std::move(item));
  return it;
}

LabelItem& Band::AddLabel(const QString& name, const QString& caption, Box box, Font font, Align align) {
  return Add<LabelItem>(name, caption, box, std::move(font), align);
}

FieldItem& Band::AddField(const QString& name, const QString& column, Box box, Font font, Align align) {
  return Add<FieldItem>(name, column, box, std::move(font), align);
}

SumItem& Band::AddSum(const QString& name, const QString& column, Box box, Font font, Align align) {
  return Add<SumItem>(name, column, box, std::move(font), align);
}

LineItem& Band::AddLine(const QString& name, Box box, double weightPt) { return Add<LineItem>(name, box, weightPt); }

ShapeItem& Band::AddShape(const QString& name, Box box, const QColor& fill, bool outline) {
  return Add<ShapeItem>(name, box, fill, outline);
}

ImageItem& Band::AddImage(const QString& name, Box box) { return Add<ImageItem>(name, box); }

SystemVariableItem& Band::AddSystemVariable(const QString& name, SystemVariable v, Box box, Font font, Align align) {
  return Add<SystemVariableItem>(name, v, box, std::move(font), align);
}

MemoItem& Band::AddMemo(const QString& name, const QString& column, Box box, Font font, bool stretches) {
  return Add<MemoItem>(name, column, box, std::move(font), stretches);
}

Item* Band::FindItem(const QString& name) const {
  for (const auto& it : items_)
    if (it->Name().compare(name, Qt::CaseInsensitive) == 0) return it.get();
  return nullptr;
}

Band& Group::Header(double height) {
  if (!header_) header_ = std::make_unique<Band>(BandType::GroupHeader, height < 0 ? 0 : height);
  else if (height >= 0) header_->SetHeight(height);
  return *header_;
}

Band& Group::Footer(double height) {
  if (!footer_) footer_ = std::make_unique<Band>(BandType::GroupFooter, height < 0 ? 0 : height);
  else if (height >= 0) footer_->SetHeight(height);
  return *footer_;
}

// ----------------------------------------------------------------- report --
Report::Report(QObject* parent) : QObject(parent) {}
Report::~Report() = default;

void Report::SetDataPipeline(db::Query& q) { source_ = std::make_shared<QueryDataSource>(q); }
void Report::SetDataSource(std::shared_ptr<DataSource> source) { source_ = std::move(source); }

Band& Report::AddBand(BandType type, double height) {
  std::unique_ptr<Band>* slot = nullptr;
  switch (type) {
    case BandType::PageHeader: slot = &pageHeader_; break;
    case BandType::Detail: slot = &detail_; break;
    case BandType::Summary: slot = &summary_; break;
    case BandType::PageFooter: slot = &pageFooter_; break;
    default: throw std::invalid_argument("group bands belong to a group");
  }
  if (!*slot) *slot = std::make_unique<Band>(type, height);
  else (*slot)->SetHeight(height);
  return **slot;
}

Band* Report::FindBand(BandType type) const {
  switch (type) {
    case BandType::PageHeader: return pageHeader_.get();
    case BandType::Detail: return detail_.get();
    case BandType::Summary: return summary_.get();
    case BandType::PageFooter: return pageFooter_.get();
    default: return nullptr;
  }
}

Group& Report::AddGroup(const QString& name, const QString& breakColumn) {
  groups_.push_back(std::make_unique<Group>(name, breakColumn));
  return *groups_.back();
}

Group* Report::FindGroup(const QString& name) const {
  for (const auto& g : groups_)
    if (g->Name().compare(name, Qt::CaseInsensitive) == 0) return g.get();
  return nullptr;
}

Item* Report::FindItem(const QString& name) const {
  std::vector<Band*> bands = {pageHeader_.get(), detail_.get(), summary_.get(), pageFooter_.get()};
  for (const auto& g : groups_) {
    bands.push_back(g->HeaderBand());
    bands.push_back(g->FooterBand());
  }
  for (Band* b : bands)
    if (b)
      if (Item* it = b->FindItem(name)) return it;
  return nullptr;
}

QStringList Report::Columns() const {
  QStringList columns;
  auto add = [&](const QString& c) {
    if (!c.isEmpty() && !columns.contains(c, Qt::CaseInsensitive)) columns << c;
  };
  for (const auto& g : groups_) add(g->BreakColumn());
  std::vector<Band*> bands = {pageHeader_.get()};
  for (const auto& g : groups_) bands.push_back(g->HeaderBand());
  bands.push_back(detail_.get());
  for (auto g = groups_.rbegin(); g != groups_.rend(); ++g) bands.push_back((*g)->FooterBand());
  bands.insert(bands.end(), {summary_.get(), pageFooter_.get()});
  for (Band* b : bands) {
    if (!b) continue;
    for (const auto& it : b->Items()) {
      if (auto* f = ItemAs<FieldItem>(it.get())) add(f->Column());
      else if (auto* s = ItemAs<SumItem>(it.get())) add(s->Column());
      else if (auto* m = ItemAs<MemoItem>(it.get())) add(m->Column());
    }
  }
  return columns;
}

Generation::Generation(Report& r) : report_(r) {}
Generation::~Generation() = default;

bool Generation::Finished() const { return layout_->Finished(); }
int Generation::ReadyPages() const { return layout_->ReadyPages(); }
std::shared_ptr<const Document> Generation::GetDocument() const { return layout_->GetDocument(); }

bool Generation::Step(qint64 budgetMs) {
  if (layout_->Finished()) return true;
  if (!layout_->Step(budgetMs)) return false;
  report_.last_ = layout_->GetDocument();
  emit report_.Generated(report_.last_->PageCount());
  return true;
}

std::unique_ptr<Generation> Report::StartGeneration() {
  if (BeforePrint) BeforePrint(*this);
  std::unique_ptr<Generation> g(new Generation(*this));
  g->layout_ = std::make_unique<Layout>(*this, pageHeader_.get(), detail_.get(), summary_.get(), pageFooter_.get());
  g->layout_->Begin();
  return g;
}

std::shared_ptr<const Document> Report::Generate() {
  std::unique_ptr<Generation> g = StartGeneration();
  g->Step(-1);
  return last_;
}

}  // namespace report
