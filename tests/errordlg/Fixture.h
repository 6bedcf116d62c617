#pragma once
// The host's side of these tests: an in-memory server, the host's own open
// connection in session "Default", the library loaded and attached to it,
// and helpers that answer modal windows and collect printed pages.

#include "db/Db.h"
#include "tests/support/QtPrint.h"
#include "tests/support/TestServer.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QVariant>

#include <deque>
#include <functional>
#include <ostream>

class Library {
 public:
  // Loads the library; attach runs DBSync with the host's handle.
  explicit Library(bool attach = true);
  ~Library();

  server::TestServer server;
  db::Database host;

  void Attach();
  // Statements that reached the engine since the last ClearTrace.
  QStringList trace;
  void ClearTrace() { trace.clear(); }
  int IndexOf(const QString& statement) const { return int(trace.indexOf(statement)); }

  // The session's current company (per connection, so on the host's).
  void SetEmpresa(double codigo);
  // An entry of a failed posting, waiting for the recording routine.
  void AddPendente(double empresa, const QString& data, double chave, const QString& especie,
                   const QString& documento, const QString& descricao);
  int Count(const QString& table) const;

  // The occurrence-th statement from now on that contains fragment fails on
  // the server with message, as a broken server object would.
  void FailOn(const QString& fragment, const QString& message, int occurrence = 1);

 private:
  int hook_ = 0;
  QString failFragment_, failMessage_;
  int failCountdown_ = 0;
};

// Answers modal windows as they come up, in order. A modal window nobody
// expected is noted and closed, so a test fails instead of hanging.
class ModalScript : public QObject {
 public:
  ModalScript();
  ~ModalScript() override;
  // The action must close the window.
  void Expect(const char* className, std::function<void(QWidget*)> action);
  bool Done() const { return steps_.empty(); }
  QStringList Unexpected() const { return unexpected_; }
  QStringList Seen() const { return seen_; }

 private:
  void Poll();
  struct Step {
    const char* className;
    std::function<void(QWidget*)> action;
  };
  QTimer timer_;
  std::deque<Step> steps_;
  QStringList unexpected_;
  QStringList seen_;
  int waits_ = 0;
};

// Class names of the top-level windows shown, in order.
class ShowLog : public QObject {
 public:
  ShowLog();
  ~ShowLog() override;
  QStringList shown;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
};

// Every printing goes to a PDF file in a temporary folder instead of a print dialog.
class PdfPrinter {
 public:
  PdfPrinter();
  ~PdfPrinter();
  QStringList files;
  bool cancel = false;  // answers the print dialog with Cancel

 private:
  QTemporaryDir dir_;
};

// Text of a PDF through pdftotext; crop (points from the page's top left) limits the area.
QString PdfText(const QString& file, const QRectF& crop = {});
// Whitespace runs as one blank.
QString Simplified(const QString& s);
