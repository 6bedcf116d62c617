// The strip's parts are plain white widgets of fixed height in a vertical layout.

#include "ui/ToolBarStrip.h"

#include <QVBoxLayout>

#include <algorithm>

namespace ui {
namespace {

void MakeWhite(QWidget* w) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, Qt::white);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

}  // namespace

ToolBarStrip::ToolBarStrip(QWidget* parent) : QFrame(parent) {
  MakeWhite(this);
  setFrameShape(QFrame::NoFrame);
  setFixedHeight(37);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(0);

  top_ = new QWidget(this);
  MakeWhite(top_);
  top_->setFixedHeight(5);
  v->addWidget(top_);

  bar_ = new QWidget(this);
  MakeWhite(bar_);
  bar_->setFixedHeight(29);
  barLayout_ = new QHBoxLayout(bar_);
  barLayout_->setContentsMargins(0, 0, 0, 0);
  barLayout_->setSpacing(0);
  barLayout_->addStretch(1);
  v->addWidget(bar_);

  bevel_ = new QFrame(this);
  bevel_->setFrameShape(QFrame::HLine);
  bevel_->setFrameShadow(QFrame::Sunken);
  bevel_->setFixedHeight(3);
  v->addWidget(bevel_);
}

void ToolBarStrip::SetNames(const QString& panel, const QString& top, const QString& toolBar, const QString& bevel) {
  setObjectName(panel);
  top_->setObjectName(top);
  bar_->setObjectName(toolBar);
  bevel_->setObjectName(bevel);
}

void ToolBarStrip::Add(QWidget* w) {
  w->setParent(bar_);
  barLayout_->insertWidget(barLayout_->count() - 1, w, 0, Qt::AlignTop);
}

void ToolBarStrip::Insert(int index, QWidget* w) {
  w->setParent(bar_);
  barLayout_->insertWidget(std::clamp(index, 0, barLayout_->count() - 1), w, 0, Qt::AlignTop);
}

QWidget* ToolBarStrip::AddDivider(const QString& name, int width, int index) {
  auto* d = new QWidget(bar_);
  d->setObjectName(name);
  d->setFixedSize(width, 26);
  if (index < 0)
    Add(d);
  else
    Insert(index, d);
  return d;
}

QWidget* ToolBarStrip::AddSeparatorPanel(const QString& name) {
  auto* s = new QWidget(bar_);
  s->setObjectName(name);
  MakeWhite(s);
  s->setFixedSize(1, 26);
  Add(s);
  return s;
}

}  // namespace ui
