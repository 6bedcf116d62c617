// The items' destructors, out of line so that each kind's vtable lives in the library.

#include "report/Items.h"

namespace report {

Item::~Item() = default;
TextItem::~TextItem() = default;
OneLineItem::~OneLineItem() = default;
LabelItem::~LabelItem() = default;
FieldItem::~FieldItem() = default;
SumItem::~SumItem() = default;
SystemVariableItem::~SystemVariableItem() = default;
MemoItem::~MemoItem() = default;
LineItem::~LineItem() = default;
ShapeItem::~ShapeItem() = default;
ImageItem::~ImageItem() = default;

}  // namespace report
