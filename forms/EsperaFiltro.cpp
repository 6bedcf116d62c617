// Esc stops, a close stops and is done afterwards, other input is held back.

#include "forms/EsperaFiltro.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWindow>

QWidget* EsperaFiltro::Janela(QObject* o) {
  if (auto* w = qobject_cast<QWidget*>(o)) return w->isWindow() ? w : nullptr;
  if (auto* handle = qobject_cast<QWindow*>(o))
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->windowHandle() == handle) return w;
  return nullptr;
}

bool EsperaFiltro::eventFilter(QObject* o, QEvent* e) {
  switch (e->type()) {
    case QEvent::KeyPress:
      if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) stop_();
      return true;
    case QEvent::Close:
      e->ignore();
      if (QWidget* w = Janela(o); w && !fechar.contains(w)) fechar << w;
      stop_();
      return true;
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
      return true;
    default:
      return false;
  }
}
