// Every request is logged; a responder set by the tests answers first, and
// where no box can be shown the default answer is taken and the text goes to
// stderr.

#include "ui/Messages.h"

#include "ui/Unattended.h"

#include "base/Printable.h"

#include <QApplication>
#include <QGuiApplication>
#include <QAbstractButton>
#include <QMessageBox>

#include <cstdio>
#include <map>

namespace ui {
namespace {

struct State {
  Messages::Responder responder;
  std::vector<MessageRequest> log;
  int beeps = 0;
  std::map<MsgButton, QString> buttons;
  std::map<MsgKind, QString> captions{{MsgKind::Information, QStringLiteral("Informação")},
                                      {MsgKind::Warning, QStringLiteral("Aviso")},
                                      {MsgKind::Error, QStringLiteral("Erro")},
                                      {MsgKind::Confirmation, QStringLiteral("Confirmação")}};
};

State& state() {
  static State* s = new State;
  return *s;
}

bool headless() {
  const QString p = QGuiApplication::platformName();
  return p == QLatin1String("offscreen") || p == QLatin1String("minimal") || !qobject_cast<QApplication*>(QCoreApplication::instance());
}

MsgResult defaultAnswer(MsgButtons b) {
  switch (b) {
    case MsgButtons::Ok: case MsgButtons::OkCancel: return MsgResult::Ok;
    case MsgButtons::YesNo: case MsgButtons::YesNoCancel: return MsgResult::Yes;
  }
  return MsgResult::Ok;
}

struct ButtonOf {
  MsgButton button;
  QMessageBox::StandardButton standard;
};
// Qt has no standard "All" button: that caption is kept but no box shows it.
const ButtonOf kButtons[] = {
    {MsgButton::Yes, QMessageBox::Yes},         {MsgButton::No, QMessageBox::No},
    {MsgButton::Ok, QMessageBox::Ok},           {MsgButton::Cancel, QMessageBox::Cancel},
    {MsgButton::Abort, QMessageBox::Abort},     {MsgButton::Retry, QMessageBox::Retry},
    {MsgButton::Ignore, QMessageBox::Ignore},   {MsgButton::NoToAll, QMessageBox::NoToAll},
    {MsgButton::YesToAll, QMessageBox::YesToAll}, {MsgButton::Help, QMessageBox::Help},
};

}  // namespace

std::unique_ptr<QMessageBox> Messages::CreateBox(const MessageRequest& req, QWidget* parent) {
  QMessageBox::Icon icon = QMessageBox::Information;
  switch (req.kind) {
    case MsgKind::Information: icon = QMessageBox::Information; break;
    case MsgKind::Warning: icon = QMessageBox::Warning; break;
    case MsgKind::Error: icon = QMessageBox::Critical; break;
    case MsgKind::Confirmation: icon = QMessageBox::Question; break;
  }
  QMessageBox::StandardButtons sb = QMessageBox::Ok;
  switch (req.buttons) {
    case MsgButtons::Ok: sb = QMessageBox::Ok; break;
    case MsgButtons::YesNo: sb = QMessageBox::Yes | QMessageBox::No; break;
    case MsgButtons::OkCancel: sb = QMessageBox::Ok | QMessageBox::Cancel; break;
    case MsgButtons::YesNoCancel: sb = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
  }
  auto box = std::make_unique<QMessageBox>(icon, req.caption, req.text, sb, parent);
  for (const ButtonOf& b : kButtons) {
    QAbstractButton* button = box->button(b.standard);
    const QString caption = ButtonCaption(b.button);
    if (button && !caption.isEmpty()) button->setText(caption);
  }
  return box;
}

MsgResult Messages::Show(MsgKind kind, const QString& text, MsgButtons buttons, const QString& caption,
                         QWidget* parent) {
  State& s = state();
  MessageRequest req{kind, caption.isEmpty() ? StandardCaption(kind) : caption, text, buttons};
  s.log.push_back(req);
  // Unattended, a box nobody can answer gets the answer that changes nothing.
  if (!Unattended::AllowsMessage(req.caption, text)) {
    switch (buttons) {
      case MsgButtons::Ok: return MsgResult::Ok;
      case MsgButtons::OkCancel: return MsgResult::Cancel;
      case MsgButtons::YesNo: case MsgButtons::YesNoCancel: return MsgResult::No;
    }
    return MsgResult::Ok;
  }
  if (s.responder) return s.responder(req);
  if (headless()) {
    // Nobody can answer a box here: say what it asked and take its default.
    std::fprintf(stderr, "[%s] %s\n", qPrintable(base::Printable(req.caption)), qPrintable(base::Printable(text)));
    return defaultAnswer(buttons);
  }
  std::unique_ptr<QMessageBox> box = CreateBox(req, parent);
  switch (box->exec()) {
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    case QMessageBox::Cancel: return MsgResult::Cancel;
    default: return MsgResult::Ok;
  }
}

void Messages::Beep() {
  ++state().beeps;
  if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::beep();
}

void Messages::SetResponder(Responder r) { state().responder = std::move(r); }
const std::vector<MessageRequest>& Messages::Log() { return state().log; }
void Messages::ClearLog() {
  state().log.clear();
  state().beeps = 0;
}
int Messages::BeepCount() { return state().beeps; }

void Messages::SetStandardCaption(MsgKind kind, const QString& caption) { state().captions[kind] = caption; }
QString Messages::StandardCaption(MsgKind kind) { return state().captions[kind]; }

void Messages::SetButtonCaption(MsgButton button, const QString& caption) { state().buttons[button] = caption; }
QString Messages::ButtonCaption(MsgButton button) {
  const auto& b = state().buttons;
  const auto it = b.find(button);
  return it == b.end() ? QString() : it->second;
}

}  // namespace ui
