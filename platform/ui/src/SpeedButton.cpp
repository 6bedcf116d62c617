// Size, palette and glyph drawing are fixed here so every tool bar looks the
// same whatever the style.

#include "ui/SpeedButton.h"

#include "ui/Application.h"
#include "ui/Fonts.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyleOptionToolButton>
#include <QStylePainter>

#include <algorithm>
#include <map>

namespace ui {

SpeedButton::SpeedButton(QWidget* parent, const QString& name, const QString& caption, const QString& hint)
    : QToolButton(parent) {
  setObjectName(name);
  setText(caption);
  setToolTip(hint);
  setAutoRaise(true);
  setToolButtonStyle(Qt::ToolButtonTextOnly);
  setFocusPolicy(Qt::NoFocus);  // speed buttons never take the focus
  setFont(FormFont(true));
  // Navy while enabled; a disabled button keeps the style's grey.
  QPalette p = palette();
  for (auto group : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(group, QPalette::ButtonText, QColor(0, 0, 128));
    p.setColor(group, QPalette::WindowText, QColor(0, 0, 128));
  }
  setPalette(p);
  setFixedSize(65, 26);
  setIconSize(QSize(12, 12));
  connect(this, &QToolButton::clicked, this, [this] { Application::Instance().Guard(this, [this] { Click(); }); });
}

void SpeedButton::SetGlyph(const QIcon& icon) {
  setIcon(icon);
  setToolButtonStyle(icon.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextUnderIcon);
}

void SpeedButton::Click() {
  if (OnClick) OnClick();
}

// The style's glyph-above-caption layout leaves a 26-pixel button too little
// room and cuts the caption off at the bottom; the platform centres glyph
// and caption as one block instead.
void SpeedButton::paintEvent(QPaintEvent* e) {
  if (toolButtonStyle() != Qt::ToolButtonTextUnderIcon || icon().isNull() || text().isEmpty()) {
    QToolButton::paintEvent(e);
    return;
  }
  QStylePainter p(this);
  QStyleOptionToolButton opt;
  initStyleOption(&opt);
  QStyleOptionToolButton panel = opt;
  panel.text.clear();
  panel.icon = QIcon();
  p.drawComplexControl(QStyle::CC_ToolButton, panel);

  const QSize glyph = iconSize();
  const int spacing = 1;
  const int textHeight = fontMetrics().height();
  const int shift = isDown() ? 1 : 0;
  const int top = std::max(0, (height() - glyph.height() - spacing - textHeight) / 2) + shift;
  const QIcon::Mode mode = !isEnabled() ? QIcon::Disabled : underMouse() ? QIcon::Active : QIcon::Normal;
  const QPixmap pm = icon().pixmap(glyph, devicePixelRatio(), mode);
  p.drawPixmap((width() - glyph.width()) / 2 + shift, top, pm);
  const QRect caption(shift, top + glyph.height() + spacing, width(), textHeight);
  const int mnemonic =
      style()->styleHint(QStyle::SH_UnderlineShortcut, &opt, this) ? Qt::TextShowMnemonic : Qt::TextHideMnemonic;
  p.drawItemText(caption, Qt::AlignHCenter | Qt::AlignTop | mnemonic, opt.palette, isEnabled(), text(),
                 QPalette::ButtonText);
}

namespace {

QIcon DrawGlyph(Glyph g) {
  QPixmap pm(24, 24);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor navy(0, 0, 128), green(0, 128, 0), red(176, 0, 0), grey(96, 96, 96);
  switch (g) {
    case Glyph::Close:
      p.setPen(QPen(grey, 2));
      p.setBrush(QColor(230, 230, 230));
      p.drawRect(5, 3, 12, 18);
      p.setPen(QPen(red, 3));
      p.drawLine(14, 12, 22, 12);
      p.drawLine(19, 9, 22, 12);
      p.drawLine(19, 15, 22, 12);
      break;
    case Glyph::Ok:
      p.setPen(QPen(green, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawPolyline(QPolygon({QPoint(4, 13), QPoint(10, 19), QPoint(20, 5)}));
      break;
    case Glyph::Cancel:
      p.setPen(QPen(red, 4, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(5, 5, 19, 19);
      p.drawLine(19, 5, 5, 19);
      break;
    case Glyph::Search:
      p.setPen(QPen(navy, 3));
      p.drawEllipse(3, 3, 12, 12);
      p.setPen(QPen(grey, 4, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(15, 15, 21, 21);
      break;
    case Glyph::Details:
      p.setPen(QPen(navy, 2));
      for (int y = 5; y <= 19; y += 7) {
        p.drawRect(3, y - 1, 2, 2);
        p.drawLine(9, y, 21, y);
      }
      break;
    case Glyph::Print:
      p.setPen(QPen(grey, 2));
      p.setBrush(Qt::white);
      p.drawRect(7, 2, 10, 7);
      p.setBrush(QColor(200, 200, 200));
      p.drawRect(3, 9, 18, 9);
      p.setBrush(Qt::white);
      p.drawRect(7, 15, 10, 7);
      break;
    case Glyph::Chart:
      p.setPen(Qt::NoPen);
      p.setBrush(navy);
      p.drawRect(4, 12, 4, 9);
      p.setBrush(green);
      p.drawRect(10, 6, 4, 15);
      p.setBrush(red);
      p.drawRect(16, 9, 4, 12);
      break;
    case Glyph::Table:
      p.setPen(QPen(grey, 2));
      p.drawRect(3, 4, 18, 16);
      p.drawLine(3, 9, 21, 9);
      p.drawLine(10, 4, 10, 20);
      break;
  }
  return QIcon(pm);
}

}  // namespace

QIcon StandardGlyph(Glyph g) {
  // Drawn once per process: every form shares them, and a plug-in that loads
  // and unloads does not pile up new pixmaps in the caches.
  static auto* cache = new std::map<Glyph, QIcon>;
  auto it = cache->find(g);
  if (it == cache->end()) it = cache->emplace(g, DrawGlyph(g)).first;
  return it->second;
}

}  // namespace ui
