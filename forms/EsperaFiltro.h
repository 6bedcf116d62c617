#pragma once
// The input filter of the print form's waits (the worker-thread query and the
// stepped print): Esc or a close asks to stop, other input waits. Shared by
// both, so that they answer the keyboard and the close box alike.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <utility>

class EsperaFiltro : public QObject {
 public:
  explicit EsperaFiltro(std::function<void()> stop) : stop_(std::move(stop)) {}
  // The windows whose close stopped the statements: closed once they have.
  QList<QPointer<QWidget>> fechar;
  // The window a close is meant for: the widget, or the one a window handle shows.
  static QWidget* Janela(QObject* o);
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  std::function<void()> stop_;
};
