#pragma once
// The items a band prints, one class per kind: a setter of another kind does
// not compile (a picture on a line, a reset group on a label). Bands make
// them (Band::AddLabel, AddField, ...) and hand back the item of its kind.
//
//   Item             name, box, visibility, print hook
//     TextItem       font and alignment
//       OneLineItem  shrink to fit
//         LabelItem, FieldItem, SumItem, SystemVariableItem
//       MemoItem
//     LineItem, ShapeItem, ImageItem
//
// The accessors several kinds share are written once, in the small bases
// below (a display format, a column, an auto size, an own text); their
// setters hand back the item's own class, so calls still chain.

#include "report/Export.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <functional>
#include <utility>

namespace report {

// Left, top, width, height in millimetres from the band's top-left corner.
struct Box {
  double left = 0, top = 0, width = 0, height = 0;
};

struct Font {
  QString name = "Arial";
  double size = 8;  // points
  bool bold = false;
  bool italic = false;
  QColor color = Qt::black;
};

enum class Align { Left, Center, Right };

enum class ItemKind { Label, Field, Sum, Line, Shape, Image, SystemVariable, Memo };
enum class SystemVariable { PrintDateTime, PrintDate, PageNumber, PageCount, PageNofM };
enum class LineStyle { Top, Bottom, Left, Right };  // which edge of the box the line runs along

// What one printing of an item shows; a print hook may change both.
struct ItemPrint {
  QString text;
  bool visible = true;
};

class REPORT_API Item {
 public:
  Item(const Item&) = delete;
  Item& operator=(const Item&) = delete;
  virtual ~Item();

  ItemKind Kind() const { return kind_; }
  QString Name() const { return name_; }
  const Box& Position() const { return box_; }
  Item& SetPosition(Box b) { box_ = b; return *this; }
  bool Visible() const { return visible_; }
  Item& SetVisible(bool v) { visible_ = v; return *this; }

  // Runs at every printing of the item, after its text has been worked out.
  std::function<void(Item&, ItemPrint&)> OnPrint;

 protected:
  Item(ItemKind kind, QString name, Box box) : kind_(kind), name_(std::move(name)), box_(box) {}

 private:
  ItemKind kind_;
  QString name_;
  Box box_;
  bool visible_ = true;
};

// The kinds that print a text.
class REPORT_API TextItem : public Item {
 public:
  ~TextItem() override;
  const Font& GetFont() const { return font_; }
  TextItem& SetFont(const Font& f) { font_ = f; return *this; }
  Align Alignment() const { return align_; }
  TextItem& SetAlignment(Align a) { align_ = a; return *this; }

 protected:
  TextItem(ItemKind kind, QString name, Box box, Font font, Align align)
      : Item(kind, std::move(name), box), font_(std::move(font)), align_(align) {}

 private:
  Font font_;
  Align align_;
};

// The kinds that print one line of text.
class REPORT_API OneLineItem : public TextItem {
 public:
  ~OneLineItem() override;
  // A text wider than its box is drawn in a smaller size that fits (a page
  // number of more digits than the box was made for).
  bool ShrinkToFit() const { return shrinkToFit_; }
  OneLineItem& SetShrinkToFit(bool on) { shrinkToFit_ = on; return *this; }

 protected:
  using TextItem::TextItem;

 private:
  bool shrinkToFit_ = false;
};

// A display format for numbers and dates; empty: the value's plain text.
template <class Self>
class Formatted {
 public:
  QString DisplayFormat() const { return format_; }
  Self& SetDisplayFormat(const QString& f) { format_ = f; return static_cast<Self&>(*this); }

 protected:
  Formatted() = default;
  ~Formatted() = default;

 private:
  QString format_;
};

// A column's value in a display format.
template <class Self>
class ColumnValue : public Formatted<Self> {
 public:
  QString Column() const { return column_; }
  Self& SetColumn(const QString& c) { column_ = c; return static_cast<Self&>(*this); }

 protected:
  explicit ColumnValue(QString column) : column_(std::move(column)) {}
  ~ColumnValue() = default;

 private:
  QString column_;
};

// Cut at the sides of its box, so that a long text never runs over its
// neighbour; an auto-sized one draws its whole text, past the box if need be.
template <class Self>
class AutoSized {
 public:
  bool AutoSize() const { return autoSize_; }
  Self& SetAutoSize(bool on) { autoSize_ = on; return static_cast<Self&>(*this); }

 protected:
  AutoSized() = default;
  ~AutoSized() = default;

 private:
  bool autoSize_ = false;
};

// A text of its own.
template <class Self>
class OwnText {
 public:
  QString Text() const { return text_; }
  Self& SetText(const QString& t) { text_ = t; return static_cast<Self&>(*this); }

 protected:
  explicit OwnText(QString text = {}) : text_(std::move(text)) {}
  ~OwnText() = default;

 private:
  QString text_;
};

class REPORT_API LabelItem : public OneLineItem, public OwnText<LabelItem>, public AutoSized<LabelItem> {
 public:
  static constexpr ItemKind kKind = ItemKind::Label;
  LabelItem(QString name, QString caption, Box box, Font font, Align align)
      : OneLineItem(kKind, std::move(name), box, std::move(font), align), OwnText(std::move(caption)) {}
  ~LabelItem() override;
};

// A column's value in a display format for numbers and dates.
class REPORT_API FieldItem : public OneLineItem, public ColumnValue<FieldItem>, public AutoSized<FieldItem> {
 public:
  static constexpr ItemKind kKind = ItemKind::Field;
  FieldItem(QString name, QString column, Box box, Font font, Align align)
      : OneLineItem(kKind, std::move(name), box, std::move(font), align), ColumnValue(std::move(column)) {}
  ~FieldItem() override;
};

// The total of a column over the rows since its reset group last broke.
class REPORT_API SumItem : public OneLineItem, public ColumnValue<SumItem> {
 public:
  static constexpr ItemKind kKind = ItemKind::Sum;
  SumItem(QString name, QString column, Box box, Font font, Align align)
      : OneLineItem(kKind, std::move(name), box, std::move(font), align), ColumnValue(std::move(column)) {}
  ~SumItem() override;

  // The group whose break resets it; empty sums over the whole report.
  QString ResetGroup() const { return resetGroup_; }
  SumItem& SetResetGroup(const QString& g) { resetGroup_ = g; return *this; }

 private:
  QString resetGroup_;
};

// Its display format is of the print date and time; empty takes the variable's own.
class REPORT_API SystemVariableItem : public OneLineItem, public Formatted<SystemVariableItem> {
 public:
  static constexpr ItemKind kKind = ItemKind::SystemVariable;
  SystemVariableItem(QString name, SystemVariable v, Box box, Font font, Align align)
      : OneLineItem(kKind, std::move(name), box, std::move(font), align), variable_(v) {}
  ~SystemVariableItem() override;

  SystemVariable Variable() const { return variable_; }
  SystemVariableItem& SetVariable(SystemVariable v) { variable_ = v; return *this; }

 private:
  SystemVariable variable_;
};

// Word-wrapped text: a column's value, or its own text when it has no column.
class REPORT_API MemoItem : public TextItem, public ColumnValue<MemoItem>, public OwnText<MemoItem> {
 public:
  static constexpr ItemKind kKind = ItemKind::Memo;
  MemoItem(QString name, QString column, Box box, Font font, bool stretches)
      : TextItem(kKind, std::move(name), box, std::move(font), Align::Left),
        ColumnValue(std::move(column)),
        stretches_(stretches) {}
  ~MemoItem() override;

  // Grows downwards to hold its text (and its band with it).
  bool Stretches() const { return stretches_; }
  MemoItem& SetStretches(bool on) { stretches_ = on; return *this; }

 private:
  bool stretches_;
};

class REPORT_API LineItem : public Item {
 public:
  static constexpr ItemKind kKind = ItemKind::Line;
  LineItem(QString name, Box box, double weightPt) : Item(kKind, std::move(name), box), weight_(weightPt) {}
  ~LineItem() override;

  // The edge of the box it runs along.
  LineStyle Style() const { return style_; }
  LineItem& SetStyle(LineStyle s) { style_ = s; return *this; }
  double Weight() const { return weight_; }  // points
  LineItem& SetWeight(double pt) { weight_ = pt; return *this; }

 private:
  LineStyle style_ = LineStyle::Top;
  double weight_;
};

class REPORT_API ShapeItem : public Item {
 public:
  static constexpr ItemKind kKind = ItemKind::Shape;
  ShapeItem(QString name, Box box, QColor fill, bool outline)
      : Item(kKind, std::move(name), box), fill_(std::move(fill)), outline_(outline) {}
  ~ShapeItem() override;

  QColor Fill() const { return fill_; }  // invalid: none
  ShapeItem& SetFill(const QColor& c) { fill_ = c; return *this; }
  bool Outline() const { return outline_; }
  ShapeItem& SetOutline(bool on) { outline_ = on; return *this; }
  double Weight() const { return weight_; }  // of the outline, points
  ShapeItem& SetWeight(double pt) { weight_ = pt; return *this; }

 private:
  QColor fill_;
  bool outline_;
  double weight_ = 0.75;
};

// A picture stretched to the box, or centred at its own proportions.
class REPORT_API ImageItem : public Item {
 public:
  static constexpr ItemKind kKind = ItemKind::Image;
  ImageItem(QString name, Box box) : Item(kKind, std::move(name), box) {}
  ~ImageItem() override;

  const QImage& Picture() const { return image_; }
  ImageItem& SetPicture(const QImage& img) { image_ = img; return *this; }
  bool Stretch() const { return stretch_; }
  ImageItem& SetStretch(bool on) { stretch_ = on; return *this; }
  bool Center() const { return center_; }
  ImageItem& SetCenter(bool on) { center_ = on; return *this; }
  bool KeepAspect() const { return keepAspect_; }
  ImageItem& SetKeepAspect(bool on) { keepAspect_ = on; return *this; }

 private:
  QImage image_;
  bool stretch_ = false;
  bool center_ = false;
  bool keepAspect_ = false;
};

// The item as its kind's class; null when it is another kind (or null).
template <class T>
T* ItemAs(Item* item) {
  return item && item->Kind() == T::kKind ? static_cast<T*>(item) : nullptr;
}
template <class T>
const T* ItemAs(const Item* item) {
  return item && item->Kind() == T::kKind ? static_cast<const T*>(item) : nullptr;
}

}  // namespace report
