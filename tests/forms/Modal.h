#pragma once
// Drives a modal dialog from inside its own loop: once the dialog is shown
// and active, act runs; a dialog still open after a few seconds is rejected
// so that a fault never hangs the run.

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

inline bool WhenActive(QDialog* dlg, std::function<void()> act, int timeoutMs = 5000) {
  auto done = std::make_shared<bool>(false);
  auto clock = std::make_shared<QElapsedTimer>();
  clock->start();
  QPointer<QDialog> d(dlg);
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [=] {
    if (!d) {
      timer->deleteLater();
      return;
    }
    if (d->isVisible() && !d->isActiveWindow()) {
      d->activateWindow();
      QApplication::setActiveWindow(d);
    }
    if (!*done && d->isVisible() && d->isActiveWindow()) {
      *done = true;
      timer->stop();
      timer->deleteLater();
      act();
      return;
    }
    if (clock->elapsed() > timeoutMs) {
      timer->stop();
      timer->deleteLater();
      if (d->isVisible()) d->reject();
    }
  });
  timer->start();
  return true;
}
