#pragma once
// Base of the report-parameter screens: the white tool bar with Visualiza,
// Imprime, Exportar, Envia and Sair, a re-entry guard in front of the
// Visualiza and Imprime handlers, Enter-to-next-field, the preview of a
// generated report, the export operations, and button texts in the three
// languages of the data module's dispatcher.
//
// Descendants override B_VisualizaClick / B_ImprimeClick / FormShow and call
// the base first. To bind a base button to another handler, call BindClick in
// the constructor: the bindings in place when the form is created are the
// ones the guard saves.

#include "db/Db.h"
#include "report/AtomicFile.h"
#include "report/Report.h"
#include "sheet/Office.h"
#include "sheet/Workbook.h"
#include "ui/Form.h"
#include "ui/SpeedButton.h"
#include "ui/ToolBarStrip.h"
#include "ui/Translation.h"

#include <QLabel>

#include <functional>
#include <memory>

class TF_Print_Form5 : public ui::Form {
  Q_OBJECT
 public:
  using Handler = std::function<void(QObject* sender)>;

  explicit TF_Print_Form5(QWidget* parent = nullptr);
  ~TF_Print_Form5() override;

  // Tool bar.
  ui::ToolBarStrip* Panel_ToolBar;
  QFrame* Bevel_Panel;
  QWidget* Panel_TopToolBar;
  QWidget* ToolBar1;
  ui::SpeedButton* B_Visualiza;
  ui::SpeedButton* B_Imprime;
  ui::SpeedButton* B_Exportar;
  ui::SpeedButton* B_Envia;
  ui::SpeedButton* B_Sair;
  QWidget* ToolButton1;
  // The area below the tool bar, where descendants put their fields.
  QWidget* ClientArea;

  ui::FormTranslation* siLang_F_Print_Form5;
  sheet::Workbook XLS;

  // Read and written by nothing here; kept for descendants.
  db::Query* MainTable = nullptr;
  report::Report* ppRelatorio = nullptr;
  int QuantidadeColunas = 0;
  int forma_exportar = 0;
  QString caminho;

  // Binds a button's click to a handler that receives the button as sender.
  // The click first takes the focus from the focused field, whose exit runs
  // then: a refused exit ends the click (as it ends the export).
  void BindClick(ui::SpeedButton* button, Handler handler);

  // Shows the report in the preview window, modally; the window is released afterwards.
  void Preview(QObject* sender, report::Report& report);

  // Opens a report's query and reads all its rows on a worker thread while
  // this thread keeps the windows painted and shows the form busy; Esc (or
  // closing a window) interrupts the statement and ends in a silent abort
  // with the query closed. Other input waits. The query's open handlers and
  // listeners run on the worker: for report queries that have none.
  void AbreConsultaOcupado(db::Query& q);
  // What the form shows while the statements run or the report prints.
  QLabel* L_Ocupado = nullptr;
  void MostraOcupado(const QString& texto);
  // What the form says after a print was stopped, until the next print or
  // preview: in the interface language, and that an old file printed to was kept.
  QLabel* L_Interrompido = nullptr;
  void MostraInterrompido(bool arquivoMantido);

  // Export operations.
  void exportar_relatorio(db::Query& Q_Registro, report::Report& ppRelatorio, int NumeroTotalColunas);
  void exportar_excel2(db::Query& Q_Registro, const QString& caminho);
  void exportar_pdf(report::Report& ppRelatorio, const QString& caminho);
  void exportar_excel(db::Query& Q_Registro, const QString& caminho, int NumeroTotalColunas);

  bool BotaoClicadoAtivo() const { return BotaoClicado; }

  // Sends the report to the printer (the print dialog first), laying out
  // and drawing its pages a few at a time between turns of the event loop:
  // the form shows how far it is ("Imprimindo página N de M"), Esc or a
  // close stops it (a silent abort; a file being printed to stays as it
  // was; the form says the print was stopped). A file that the print to
  // file cannot write is said in a message box in the interface language,
  // and the file that was there stays.
  void Imprime(report::Report& report);

  // Handlers bound by name in the original; virtual so descendants replace them.
  virtual void B_VisualizaClick(QObject* sender);
  virtual void B_ImprimeClick(QObject* sender);
  virtual void B_SairClick(QObject* sender);
  void ToolButton6Click(QObject* sender);
  void B_ConfiguraClick(QObject* sender);

 protected:
  void FormCreate() override;
  void FormShow() override;
  bool FormKeyPress(QKeyEvent* e) override;

 private:
  void VisualizaProtegido(QObject* sender);
  void ImprimeProtegido(QObject* sender);
  void Protegido(QObject* sender, const Handler& handler);
  void AbrePlanilha(const QString& fileName);
  void AbrePlanilhaExcel(const QString& fileName);
  void AbrePlanilhaOpenOffice(const QString& fileName);
  void ApplyLanguage(int language);
  void BuildTranslations();

  bool BotaoClicado = false;
  Handler EventoVisualizaFilho;
  Handler EventoImprimeFilho;
  Handler visualizaBinding_;
  Handler imprimeBinding_;
  std::shared_ptr<sheet::OfficeApplication> ExcelApp;
  QString DocOpenOffice;  // the document last handed to LibreOffice
};

// The auxiliary instance the export dialog keeps.
extern TF_Print_Form5* F_Print_Form5;
