#pragma once
// Flat tool-bar button with its glyph above the caption (navy bold caption,
// the "&" letter as accelerator). A click from code runs the handler whether
// or not the button is enabled, as the platform's Click does; a user's click
// runs it through the application object's guard.

#include <QIcon>
#include <QToolButton>

#include <functional>

#include "ui/Export.h"

namespace ui {

class UI_API SpeedButton : public QToolButton {
  Q_OBJECT
 public:
  explicit SpeedButton(QWidget* parent = nullptr, const QString& name = {}, const QString& caption = {},
                       const QString& hint = {});

  QString Caption() const { return text(); }
  void SetCaption(const QString& c) { setText(c); }
  QString Hint() const { return toolTip(); }
  void SetHint(const QString& h) { setToolTip(h); }
  void SetGlyph(const QIcon& icon);

  std::function<void()> OnClick;
  void Click();  // runs OnClick directly; failures go to the caller

 protected:
  void paintEvent(QPaintEvent* e) override;
};

// A small drawn glyph for the usual tool-bar actions, so buttons look alike
// without image files.
enum class Glyph { Close, Ok, Cancel, Search, Details, Print, Chart, Table };
UI_API QIcon StandardGlyph(Glyph g);

}  // namespace ui
