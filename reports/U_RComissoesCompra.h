#pragma once
// The purchase-commission report screen: company, advisor, slaughter dates,
// production line and layout; Visualiza previews, Imprime prints.

#include "forms/C_Print_Form5.h"
#include "reports/CaixaCodigo.h"
#include "forms/NumEdit.h"
#include "reports/FiltroComissoes.h"
#include "reports/LayoutsComissoes.h"

#include "db/Db.h"
#include "report/Report.h"
#include "ui/DateEdit.h"
#include "ui/LookupComboBox.h"
#include "ui/SpeedButton.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

class TF_RComissoesCompra : public TF_Print_Form5 {
  Q_OBJECT
 public:
  explicit TF_RComissoesCompra(QWidget* parent = nullptr);
  ~TF_RComissoesCompra() override;

  QLabel* Label4;
  TNumEdit* edEmpresa;
  ui::SpeedButton* b_empresa;
  QLabel* lblEmpresa;
  QLabel* Label7;
  TNumEdit* Edit2;
  ui::SpeedButton* b_Assessor;
  QLabel* lbassessor;
  QLabel* Label2;
  ui::DateEdit* AdrockDateTimeEdit1;
  ui::DateEdit* AdrockDateTimeEdit2;
  QLabel* Label20;
  ui::LookupComboBox* DBLookupComboBox2;
  QGroupBox* RdgTipo;
  QRadioButton* RdgTipoAnalitico;
  QRadioButton* RdgTipoSintetico;

  db::Query Q_LinhaProducao;
  db::Query Q_Relatorio;
  db::Query Q_Sintetico;
  // ppRelatorio (analytic) is the base form's report pointer.
  report::Report* ppReportSintetico;

  QString DescEmpresa(int codEmpresa);
  int RdgTipoItemIndex() const { return RdgTipoSintetico->isChecked() ? 1 : 0; }

  // Handlers.
  void edEmpresaExit();
  void edEmpresaKeyDown(QKeyEvent* e);
  void b_empresaClick();
  void Edit2Exit();
  void Edit2KeyDown(QKeyEvent* e);
  void b_AssessorClick();
  void B_VisualizaClick(QObject* sender) override;
  void ppRelatorioBeforePrint();
  void ppReportSinteticoBeforePrint();
  // The production-line reload alone; bound to no control.
  void DBLookupComboBox1CloseUp();

  // The lookup the search buttons open: F_PesquisaGlobal5.Open with the
  // statement, result column 1, search column 2, operator 1, word search.
  // Tests answer it instead of the modal dialog.
  std::function<QVariant(const QString& sql)> Pesquisa;

 protected:
  void FormShow() override;

 private:
  void RecarregaLinhas();
  void LinhaEscolhida();
  QString LinhaAtual();
  void Logotipo(report::ImageItem& imagem, int& tag);
  // The filters as the boxes hold them now; the line is the list's current row.
  consultas_comissoes::Filtro FiltroDaTela();

  // The company and the advisor boxes with their names.
  std::unique_ptr<CaixaCodigo> empresa_;
  std::unique_ptr<CaixaCodigo> assessor_;
  // What each layout's before-print fills.
  std::optional<layouts_comissoes::ItensAnalitico> itensRelatorio_;
  std::optional<layouts_comissoes::Itens> itensSintetico_;
  int ppImage1Tag = 0;
  int ppImage2Tag = 0;
};

extern TF_RComissoesCompra* F_RComissoesCompra;
