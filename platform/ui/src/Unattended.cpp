// The gate of an unattended run and its catch-all: an application-wide
// filter that puts to the gate every modal window no one asked it about.

#include "ui/Unattended.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

#include <memory>
#include <utility>

namespace ui {
namespace {

// Set on a window the gate let through, so the filter does not ask again.
constexpr char kAllowed[] = "ui_unattended_allowed";

bool IsModal(QWidget* w) {
  return w->isWindow() && (w->testAttribute(Qt::WA_ShowModal) || w->windowModality() != Qt::NonModal);
}

class ModalFilter : public QObject {
 public:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::Show) return false;
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || !IsModal(w) || w->property(kAllowed).toBool()) return false;
    if (Unattended::Allows(w)) {
      w->setProperty(kAllowed, false);
      return false;
    }
    // Closed from the event loop: an exec() that is only starting would
    // otherwise miss the close and wait.
    QPointer<QWidget> guard(w);
    QMetaObject::invokeMethod(
        w,
        [guard] {
          if (!guard) return;
          if (auto* dialog = qobject_cast<QDialog*>(guard.data()))
            dialog->reject();
          else
            guard->close();
        },
        Qt::QueuedConnection);
    return false;
  }
};

struct GateState {
  Unattended::Gate gate;
  std::unique_ptr<ModalFilter> filter;
};

GateState& gateState() {
  static GateState* s = new GateState;
  return *s;
}

}  // namespace

void Unattended::SetGate(Gate gate) {
  GateState& s = gateState();
  s.gate = std::move(gate);
  if (s.gate && !s.filter && qApp) {
    s.filter = std::make_unique<ModalFilter>();
    qApp->installEventFilter(s.filter.get());
  } else if (!s.gate && s.filter) {
    if (qApp) qApp->removeEventFilter(s.filter.get());
    s.filter.reset();
  }
}

Unattended::Gate Unattended::CurrentGate() { return gateState().gate; }

bool Unattended::Active() { return static_cast<bool>(gateState().gate); }

bool Unattended::Allows(QWidget* window) {
  const Gate& gate = gateState().gate;
  if (!gate || !window) return true;
  const bool allowed = gate(ModalWindow{window->windowTitle(), WindowText(window), window});
  if (allowed) window->setProperty(kAllowed, true);
  return allowed;
}

bool Unattended::AllowsMessage(const QString& caption, const QString& text) {
  const Gate& gate = gateState().gate;
  return !gate || gate(ModalWindow{caption, text.trimmed(), nullptr});
}

QString Unattended::WindowText(QWidget* w) {
  QStringList texts;
  for (QWidget* c : w->findChildren<QWidget*>()) {
    QString t;
    if (auto* label = qobject_cast<QLabel*>(c)) t = label->text();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(c)) t = plain->toPlainText();
    else if (auto* rich = qobject_cast<QTextEdit*>(c)) t = rich->toPlainText();
    t = t.simplified();
    if (!t.isEmpty() && c->isVisibleTo(w)) texts << t;
  }
  return texts.join(QStringLiteral(" | "));
}

}  // namespace ui
