// The guard every handler runs through: a SilentAbort ends the handler quietly,
// any other failure goes to the exception handler.

#include "ui/Application.h"

#include "ui/Messages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QLocale>

#include <vector>

namespace ui {

void Abort() { throw SilentAbort(); }

QString ExceptionMessage(std::exception_ptr e) {
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& x) {
    return QString::fromUtf8(x.what());
  } catch (...) {
    return QStringLiteral("Unknown failure");
  }
}

struct Application::Impl {
  QObject owner;
  bool handle = false;
  ExceptionHandler handler;
  QString shortDateFormat = QStringLiteral("dd/MM/yyyy");
  std::vector<QPointer<QObject>> owned;
};

Application::Application() : d(new Impl) { d->owner.setObjectName(QStringLiteral("Application")); }

Application& Application::Instance() {
  // Never destroyed: owned objects are released explicitly before unload.
  static Application* app = new Application;
  return *app;
}

QObject* Application::Owner() { return &d->owner; }

void Application::Own(QObject* o) {
  std::erase_if(d->owned, [](const QPointer<QObject>& p) { return p.isNull(); });
  d->owned.emplace_back(o);
}

void Application::DestroyOwned() {
  while (!d->owned.empty()) {
    QPointer<QObject> p = d->owned.back();
    d->owned.pop_back();
    delete p.data();
  }
  qDeleteAll(d->owner.children());
}

int Application::OwnedCount() const {
  int n = 0;
  for (const auto& p : d->owned) n += p.isNull() ? 0 : 1;
  return n;
}

void Application::CreateHandle() { d->handle = true; }
bool Application::HandleAllocated() const { return d->handle; }

void Application::SetOnException(ExceptionHandler handler) { d->handler = std::move(handler); }
Application::ExceptionHandler Application::OnException() const { return d->handler; }
bool Application::HasExceptionHandler() const { return static_cast<bool>(d->handler); }

void Application::HandleException(QObject* sender, std::exception_ptr e) {
  try {
    std::rethrow_exception(e);
  } catch (const SilentAbort&) {
    return;
  } catch (...) {
  }
  if (d->handler) {
    // A failure inside the handler itself falls back to the default box,
    // never back into the event loop.
    try {
      d->handler(sender, e);
      return;
    } catch (const SilentAbort&) {
      return;
    } catch (...) {
      e = std::current_exception();
    }
  }
  Messages::Show(MsgKind::Error, ExceptionMessage(e));
}

void Application::ProcessMessages() { QCoreApplication::processEvents(); }

QString Application::ShortDateFormat() const { return d->shortDateFormat; }

void Application::SetShortDateFormat(const QString& fmt) {
  // The library writes formats the platform's way ("dd/mm/yyyy"); Qt wants MM.
  QString q = fmt;
  q.replace(QStringLiteral("mm"), QStringLiteral("MM"));
  d->shortDateFormat = q;
}

QChar Application::DateSeparator() {
  for (QChar c : QLocale().dateFormat(QLocale::ShortFormat))
    if (!c.isLetter() && c != QLatin1Char('\'') && !c.isSpace()) return c;
  return QLatin1Char('/');
}

QString Application::LocalShortDateFormat() const {
  // Quoted parts are literal; a bare "/" is the separator.
  const QChar sep = DateSeparator();
  QString fmt = d->shortDateFormat;
  bool quoted = false;
  for (QChar& c : fmt) {
    if (c == QLatin1Char('\'')) quoted = !quoted;
    else if (!quoted && c == QLatin1Char('/')) c = sep;
  }
  return fmt;
}

QString Application::ShortDateText(const QDate& date) const {
  if (!date.isValid()) return {};
  return date.toString(LocalShortDateFormat());
}

QDate Application::ShortDateFromText(const QString& text) const {
  return QDate::fromString(text, LocalShortDateFormat());
}

void Application::Release(QObject* o) {
  if (o) o->deleteLater();
}

BusyCursor::BusyCursor() {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

BusyCursor::~BusyCursor() {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    QGuiApplication::restoreOverrideCursor();
}

}  // namespace ui
