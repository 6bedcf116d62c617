#pragma once
// One service for every message box the library shows, so that tests can
// record and answer them and a headless run never blocks.

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

#include "ui/Export.h"

class QMessageBox;

namespace ui {

enum class MsgKind { Information, Warning, Error, Confirmation };
enum class MsgButtons { Ok, YesNo, OkCancel, YesNoCancel };
enum class MsgResult { Ok, Cancel, Yes, No };
// The standard boxes' buttons whose captions a translation may set.
enum class MsgButton { Yes, No, Ok, Cancel, Abort, Retry, Ignore, All, NoToAll, YesToAll, Help };

struct MessageRequest {
  MsgKind kind;
  QString caption;  // empty: the standard caption of the kind
  QString text;
  MsgButtons buttons;
};

class UI_API Messages {
 public:
  // Shows a modal box (or asks the responder) and returns the answer.
  static MsgResult Show(MsgKind kind, const QString& text, MsgButtons buttons = MsgButtons::Ok,
                        const QString& caption = {}, QWidget* parent = nullptr);
  static void Beep();  // the system's default beep

  // Tests: every request is recorded; a responder answers instead of a box.
  using Responder = std::function<MsgResult(const MessageRequest&)>;
  static void SetResponder(Responder r);   // empty: real boxes again
  static const std::vector<MessageRequest>& Log();
  static void ClearLog();
  static int BeepCount();

  // Captions of the standard boxes (translated by the print forms' language).
  static void SetStandardCaption(MsgKind kind, const QString& caption);
  static QString StandardCaption(MsgKind kind);
  // Button captions likewise; empty: the platform's own text.
  static void SetButtonCaption(MsgButton button, const QString& caption);
  static QString ButtonCaption(MsgButton button);

  // The box Show puts on the screen for a request (tests read its texts).
  static std::unique_ptr<QMessageBox> CreateBox(const MessageRequest& request, QWidget* parent = nullptr);
};

}  // namespace ui
