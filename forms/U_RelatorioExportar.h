#pragma once
// Export dialog: a format (Excel or PDF) and a path; "&Salvar" writes the
// dataset as a spreadsheet or the report as a PDF through an auxiliary print form.

#include "forms/C_Consult_Form5.h"

#include "db/Db.h"
#include "report/Report.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <functional>

class TF_RelatorioExportar : public TF_Consult_Form5 {
  Q_OBJECT
 public:
  explicit TF_RelatorioExportar(QWidget* parent = nullptr);
  ~TF_RelatorioExportar() override;

  QLabel* Label1;
  QComboBox* cxComboFormaExportar;
  QLabel* Label11;
  QLineEdit* caminho;
  ui::SpeedButton* b_arquivo;

  db::Query* Q_Registro = nullptr;
  report::Report* ppRelatorio = nullptr;
  int NumeroTotalColunas = 0;

  // The file-save dialog (default extension "xlsx"): returns false when
  // cancelled, else the name as the user typed or picked it. Tests replace it.
  std::function<bool(QString& fileName)> SaveDialog1;
  static QString WithDefaultExtension(const QString& fileName);  // adds ".xlsx" when the name has none

  void b_arquivoClick();
  void B_LocalizaClick() override;

 protected:
  void FormCreate() override;
  void FormShow() override;
  void FormDestroy() override;
};

extern TF_RelatorioExportar* F_RelatorioExportar;
