// Building bands and items, and running one generation over the data source into a Document.

#include "report/Report.h"

#include "platform/report/src/Layout.h"

#include <QHash>

#include <stdexcept>

namespace report {

// ------------------------------------------------------------------ bands --
Item& Band::Add(std::unique_ptr<Item> item) {
  items_.push_back(std::move(item));
  return *items_.back();
}

Item& Band::AddLabel(const QString& name, const QString& caption, Box box, Font font, Align align) {
  auto& it = Add(std::make_unique<Item>(ItemKind::Label, name, box));
  return it.SetText(caption).SetFont(font).SetAlignment(align);
}

Item& Band::AddField(const QString& name, const QString& column, Box box, Font font, Align align) {
  auto& it = Add(std::make_unique<Item>(ItemKind::Field, name, box));
  return it.SetColumn(column).SetFont(font).SetAlignment(align);
}

Item& Band::AddSum(const QString& name, const QString& column, Box box, Font font, Align align) {
  auto& it = Add(std::make_unique<Item>(ItemKind::Sum, name, box));
  return it.SetColumn(column).SetFont(font).SetAlignment(align);
}

Item& Band::AddLine(const QString& name, Box box, double weightPt) {
  return Add(std::make_unique<Item>(ItemKind::Line, name, box)).SetWeight(weightPt);
}

Item& Band::AddShape(const QString& name, Box box, const QColor& fill, bool outline) {
  return Add(std::make_unique<Item>(ItemKind::Shape, name, box)).SetFill(fill).SetOutline(outline);
}

Item& Band::AddImage(const QString& name, Box box) {
  return Add(std::make_unique<Item>(ItemKind::Image, name, box));
}

Item& Band::AddSystemVariable(const QString& name, SystemVariable v, Box box, Font font, Align align) {
  auto& it = Add(std::make_unique<Item>(ItemKind::SystemVariable, name, box));
  return it.SetVariable(v).SetFont(font).SetAlignment(align);
}

Item& Band::AddMemo(const QString& name, const QString& column, Box box, Font font, bool stretches) {
  auto& it = Add(std::make_unique<Item>(ItemKind::Memo, name, box));
  return it.SetColumn(column).SetFont(font).SetStretches(stretches);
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
