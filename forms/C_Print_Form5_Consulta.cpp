// The print form's AbreConsultaOcupado: a report's statements run on a worker
// thread while this thread keeps the windows painted; Esc or a close cancels
// the statement. Apart, as the only place of the form that starts a thread.

#include "forms/C_Print_Form5.h"

#include "forms/EsperaFiltro.h"

#include "ui/Application.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <atomic>
#include <exception>
#include <thread>

void TF_Print_Form5::AbreConsultaOcupado(db::Query& q) {
  // Connected here, so that the after-connect handling stays on this thread
  // and the worker only runs the statement.
  db::Session* session = db::Engine::Instance().FindSession(q.SessionName());
  db::Database* base = session ? session->FindDatabase(q.DatabaseName()) : nullptr;
  if (!base || !QCoreApplication::instance()) {
    q.Open();
    q.RecordCount();
    return;
  }
  if (!base->Connected()) base->Open();

  ui::BusyCursor busy;
  MostraOcupado(siLang_F_Print_Form5->Const("ConsultandoBanco"));

  std::atomic<bool> done{false};
  std::atomic<bool> stop{false};
  std::exception_ptr failure;
  QEventLoop loop;
  std::thread worker([&] {
    try {
      q.Open();
      q.RecordCount();
    } catch (...) {
      failure = std::current_exception();
    }
    done = true;
  });
  EsperaFiltro filtro([&] {
    stop = true;
    q.Cancel();
  });
  qApp->installEventFilter(&filtro);
  // Polled: a cancel that came between two statements is asked again until the worker ends.
  QTimer poll;
  poll.setInterval(15);
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (done) loop.quit();
    else if (stop) q.Cancel();
  });
  poll.start();
  if (!done) loop.exec();
  worker.join();
  qApp->removeEventFilter(&filtro);
  L_Ocupado->hide();
  if (stop) {
    q.Close();
    // A close asked for meanwhile is done once the click has ended, so that
    // one close both stops and closes.
    for (const QPointer<QWidget>& w : filtro.fechar)
      QTimer::singleShot(0, w.data(), [w] {
        if (w) w->close();
      });
    ui::Abort();
  }
  if (failure) {
    q.Close();
    std::rethrow_exception(failure);
  }
}
