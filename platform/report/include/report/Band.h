#pragma once
// A band of a report: a strip of items printed at its place in the page.

#include "report/Export.h"
#include "report/Items.h"

#include <QColor>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace report {

enum class BandType { PageHeader, GroupHeader, Detail, GroupFooter, Summary, PageFooter };

class REPORT_API Band {
 public:
  Band(BandType type, double height) : type_(type), height_(height) {}
  BandType Type() const { return type_; }
  double Height() const { return height_; }  // millimetres
  Band& SetHeight(double h) { height_ = h; return *this; }
  bool Visible() const { return visible_; }
  Band& SetVisible(bool v) { visible_ = v; return *this; }

  LabelItem& AddLabel(const QString& name, const QString& caption, Box box, Font font = {}, Align align = Align::Left);
  FieldItem& AddField(const QString& name, const QString& column, Box box, Font font = {}, Align align = Align::Left);
  SumItem& AddSum(const QString& name, const QString& column, Box box, Font font = {}, Align align = Align::Right);
  LineItem& AddLine(const QString& name, Box box, double weightPt = 0.75);
  ShapeItem& AddShape(const QString& name, Box box, const QColor& fill, bool outline = false);
  ImageItem& AddImage(const QString& name, Box box);
  SystemVariableItem& AddSystemVariable(const QString& name, SystemVariable v, Box box, Font font = {},
                                        Align align = Align::Left);
  // A memo over a column (or a fixed text when column is empty), word-wrapped.
  MemoItem& AddMemo(const QString& name, const QString& column, Box box, Font font = {}, bool stretches = true);

  const std::vector<std::unique_ptr<Item>>& Items() const { return items_; }
  Item* FindItem(const QString& name) const;

  // Runs before each printing of the band; it may hide the band or change items.
  std::function<void(Band&)> BeforePrint;

 private:
  template <class T, class... Args>
  T& Add(Args&&... args);
  BandType type_;
  double height_;
  bool visible_ = true;
  std::vector<std::unique_ptr<Item>> items_;
};

}  // namespace report
