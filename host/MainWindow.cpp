// The report's two entries (modal and modeless) in the menu and the tool bar,
// each export call wrapped so its failure is shown.

#include "host/MainWindow.h"

#include "host/PluginLibrary.h"

#include "ui/Messages.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QWindow>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include <exception>

MainWindow::MainWindow(PluginLibrary& plugin, const QString& status, QWidget* parent)
    : QMainWindow(parent), plugin_(plugin) {
  setObjectName(QStringLiteral("HostMainWindow"));
  setWindowTitle(QStringLiteral("Zovek — Frigorífico"));
  resize(900, 600);

  auto* modal = new QAction(QStringLiteral("Comissões sobre Compra (modal)"), this);
  modal->setObjectName(QStringLiteral("actReportModal"));
  auto* modeless = new QAction(QStringLiteral("Comissões sobre Compra"), this);
  modeless->setObjectName(QStringLiteral("actReportModeless"));
  auto* quit = new QAction(QStringLiteral("Sair"), this);
  quit->setObjectName(QStringLiteral("actQuit"));
  connect(modal, &QAction::triggered, this,
          [this] { CallExport(QStringLiteral("Ex_F_RComissoesCompra"), [this] { plugin_.Ex_F_RComissoesCompra(true); }); });
  connect(modeless, &QAction::triggered, this,
          [this] { CallExport(QStringLiteral("Ex_F_RComissoesCompra"), [this] { plugin_.Ex_F_RComissoesCompra(false); }); });
  connect(quit, &QAction::triggered, this, &QWidget::close);

  QMenu* file = menuBar()->addMenu(QStringLiteral("&Arquivo"));
  file->addAction(quit);
  QMenu* reports = menuBar()->addMenu(QStringLiteral("&Relatórios"));
  reports->addAction(modeless);
  reports->addAction(modal);
  QToolBar* bar = addToolBar(QStringLiteral("Relatórios"));
  bar->setObjectName(QStringLiteral("ReportsToolBar"));
  bar->addAction(modeless);
  bar->addAction(modal);

  auto* label = new QLabel(status, this);
  label->setAlignment(Qt::AlignCenter);
  setCentralWidget(label);
  statusBar()->showMessage(plugin_.Path());
  qApp->installEventFilter(this);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && watched != this && watched->isWidgetType()) {
    auto* w = static_cast<QWidget*>(watched);
    const Qt::WindowType type = w->windowType();
    QWindow* window = w->windowHandle();
    if (w->isWindow() && !w->parentWidget() && window && !window->transientParent() && type != Qt::Popup &&
        type != Qt::ToolTip && type != Qt::SplashScreen) {
      // A dialog opened from a report form stays above that form; the rest above this window.
      QWidget* owner = QApplication::activeWindow();
      if (!owner || owner == w || !owner->windowHandle()) owner = this;
      for (QWindow* up = owner->windowHandle(); up; up = up->transientParent())
        if (up == window) owner = this;  // never a loop of owners
      if (QWindow* own = owner->windowHandle(); own && own != window) window->setTransientParent(own);
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::CallExport(const QString& what, const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& e) {
    ui::Messages::Show(ui::MsgKind::Error, QStringLiteral("%1: %2").arg(what, QString::fromUtf8(e.what())),
                       ui::MsgButtons::Ok, QStringLiteral("Falha no plug-in"), this);
  } catch (...) {
    ui::Messages::Show(ui::MsgKind::Error, QStringLiteral("%1: unknown failure").arg(what), ui::MsgButtons::Ok,
                       QStringLiteral("Falha no plug-in"), this);
  }
}
