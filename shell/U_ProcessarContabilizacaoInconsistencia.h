#pragma once
// The accounting-posting inconsistencies the server recorded after an
// on-line posting failed: a grid of them and their printed list. Opened only
// by the error dialog.

#include "forms/C_Form5.h"

#include "db/Db.h"

#include <QString>

namespace report {
class Report;
class LabelItem;
}  // namespace report
class QLabel;
class QTableView;

class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
  Q_OBJECT
 public:
  // Opens Q_Inconsistencia: a failure there makes the creation fail.
  explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);
  ~TF_ProcessarContabilizacaoInconsistencia() override;

  QString sEmpresaContabil;
  QString sPeriodoContabil;

  db::Query Q_Inconsistencia;
  report::Report* Relatorio;

  QWidget* ToolButton1;
  ui::SpeedButton* B_Imprime;
  QTableView* cxGrid1;
  QLabel* FooterTotal;  // the grid footer's row count

  void FormCreate() override;
  void FormShow() override;
  void B_ImprimeClick(QObject* sender);
  void RelatorioBeforePrint(QObject* sender);

 private:
  class GridModel;
  GridModel* model_;
  int subscription_ = 0;
  // The list's layout; it hands back the labels the before-print fills.
  struct Rotulos {
    report::LabelItem& empresa;
    report::LabelItem& periodo;
  };
  Rotulos layoutReport();
  Rotulos rotulos_;
  void refreshFooter();
};

extern TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia;
