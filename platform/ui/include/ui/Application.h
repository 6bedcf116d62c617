#pragma once
// The library's own application object: owns the library's forms and data
// modules, routes every failure that escapes a handler, and carries the
// process-wide format settings. Distinct from the host's QApplication.

#include <QObject>
#include <QPointer>
#include <QDate>
#include <QString>
#include <QWidget>

#include <exception>
#include <functional>
#include <utility>

#include "ui/Export.h"

namespace ui {

// The silent abort: every handler ignores it.
class UI_API SilentAbort : public std::exception {
 public:
  const char* what() const noexcept override { return "Operation aborted"; }
};
[[noreturn]] UI_API void Abort();

// The message text of any failure (std::exception's what(), or a fixed text).
UI_API QString ExceptionMessage(std::exception_ptr e);

class UI_API Application {
 public:
  static Application& Instance();

  // Owner of every form and data module the library creates (a QObject that
  // deletes its children when the library unloads).
  QObject* Owner();
  // Takes ownership of a top-level object (a form); DestroyOwned deletes
  // what is still alive, last owned first.
  void Own(QObject* o);
  void DestroyOwned();
  int OwnedCount() const;  // still alive

  // The hidden window handle that DBSync gives the application object.
  void CreateHandle();
  bool HandleAllocated() const;

  // Exception handling: the installed handler gets every failure that escapes
  // a guarded handler, except the silent abort; without a handler the default
  // message box shows the failure's message.
  using ExceptionHandler = std::function<void(QObject* sender, std::exception_ptr e)>;
  void SetOnException(ExceptionHandler handler);
  ExceptionHandler OnException() const;  // so a caller can put it back
  bool HasExceptionHandler() const;
  void HandleException(QObject* sender, std::exception_ptr e);

  // Runs f; any escaping exception goes to HandleException. Use for every
  // handler connected to a widget, timer or event.
  template <class F>
  void Guard(QObject* sender, F&& f) {
    try {
      std::forward<F>(f)();
    } catch (...) {
      HandleException(sender, std::current_exception());
    }
  }
  // A guarded callable for QObject::connect.
  template <class F>
  auto Guarded(QObject* sender, F f) {
    return [this, sender, f = std::move(f)](auto&&... args) mutable {
      Guard(sender, [&] { f(std::forward<decltype(args)>(args)...); });
    };
  }

  void ProcessMessages();

  // Short date format of the library's format settings ("dd/mm/yyyy" after start-up).
  QString ShortDateFormat() const;
  void SetShortDateFormat(const QString& fmt);
  // date written with the short date format, whose "/" stands for the locale's
  // date separator (as the platform's DateSeparator does): every short date
  // the library shows goes through here.
  QString ShortDateText(const QDate& date) const;
  // The reverse: a text in that form, else an invalid date.
  QDate ShortDateFromText(const QString& text) const;
  // The Qt date format that both of them use: the short date format with the
  // locale's separator in place of "/".
  QString LocalShortDateFormat() const;
  static QChar DateSeparator();  // of the default locale's short date

  // Releases an owned object at the next event-loop turn.
  static void Release(QObject* o);

 private:
  Application();
  struct Impl;
  Impl* d;
};

// Hourglass cursor for the life of the object; restored on every path.
class UI_API BusyCursor {
 public:
  BusyCursor();
  ~BusyCursor();
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace ui
