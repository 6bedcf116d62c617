#include "MainWindow.h"

#include "PluginLibrary.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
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
}

void MainWindow::CallExport(const QString& what, const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& e) {
    QMessageBox::critical(this, QStringLiteral("Falha no plug-in"), QStringLiteral("%1: %2").arg(what, QString::fromUtf8(e.what())));
  } catch (...) {
    QMessageBox::critical(this, QStringLiteral("Falha no plug-in"), QStringLiteral("%1: unknown failure").arg(what));
  }
}
