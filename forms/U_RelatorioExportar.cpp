// The first format entry writes a spreadsheet; anything else typed or chosen
// writes a PDF. The print form opens the dialog through exportar_relatorio.

#include "forms/U_RelatorioExportar.h"

#include "forms/C_Print_Form5.h"
#include "forms/FalhaArquivo.h"

#include "ui/Messages.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>

TF_RelatorioExportar* F_RelatorioExportar = nullptr;

TF_RelatorioExportar::TF_RelatorioExportar(QWidget* parent) : TF_Consult_Form5(parent) {
  SetName("F_RelatorioExportar");
  SetCaption("Exportar");
  SetClientSize(489, 168);
  B_Localiza->SetCaption("&Salvar");
  B_Localiza->SetHint("Salvar");
  b_detalhe->hide();
  b_imprime->hide();

  QWidget* area = ClientArea();
  auto* grid = new QGridLayout(area);
  grid->setContentsMargins(12, 16, 12, 12);
  grid->setHorizontalSpacing(6);
  Label1 = new QLabel("Formato", area);
  Label1->setObjectName("Label1");
  Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  cxComboFormaExportar = new QComboBox(area);
  cxComboFormaExportar->setObjectName("cxComboFormaExportar");
  cxComboFormaExportar->setEditable(true);
  cxComboFormaExportar->setInsertPolicy(QComboBox::NoInsert);
  cxComboFormaExportar->setFixedWidth(219);
  cxComboFormaExportar->addItems({"Excel", "PDF"});
  Label11 = new QLabel("Caminho", area);
  Label11->setObjectName("Label11");
  Label11->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  caminho = new QLineEdit(area);
  caminho->setObjectName("caminho");
  caminho->setFixedWidth(331);
  b_arquivo = new ui::SpeedButton(area, "b_arquivo", QString(), QString());
  b_arquivo->setToolButtonStyle(Qt::ToolButtonIconOnly);
  b_arquivo->SetGlyph(ui::StandardGlyph(ui::Glyph::Search));
  b_arquivo->setFixedSize(20, 22);
  b_arquivo->OnClick = [this] { b_arquivoClick(); };
  grid->addWidget(Label1, 0, 0);
  grid->addWidget(cxComboFormaExportar, 0, 1, Qt::AlignLeft);
  grid->addWidget(Label11, 1, 0);
  auto* path = new QHBoxLayout;
  path->setSpacing(2);
  path->addWidget(caminho);
  path->addWidget(b_arquivo);
  path->addStretch();
  grid->addLayout(path, 1, 1);
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(2, 1);
  setTabOrder(cxComboFormaExportar, caminho);

  SaveDialog1 = [this](QString& fileName) {
    QFileDialog dlg(this);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setDefaultSuffix("xlsx");
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return false;
    fileName = dlg.selectedFiles().first();
    return true;
  };
}

TF_RelatorioExportar::~TF_RelatorioExportar() {
  if (F_RelatorioExportar == this) F_RelatorioExportar = nullptr;
}

QString TF_RelatorioExportar::WithDefaultExtension(const QString& fileName) {
  return QFileInfo(fileName).suffix().isEmpty() ? fileName + ".xlsx" : fileName;
}

void TF_RelatorioExportar::FormCreate() {
  TF_Consult_Form5::FormCreate();
  F_Print_Form5 = ui::CreateForm<TF_Print_Form5>();
}

void TF_RelatorioExportar::FormShow() {
  TF_Consult_Form5::FormShow();
  cxComboFormaExportar->setCurrentIndex(0);
}

void TF_RelatorioExportar::FormDestroy() {
  TF_Consult_Form5::FormDestroy();
  if (F_Print_Form5) {
    ui::Application::Release(F_Print_Form5);
    F_Print_Form5 = nullptr;
  }
}

void TF_RelatorioExportar::b_arquivoClick() {
  QString name;
  if (SaveDialog1 && SaveDialog1(name)) caminho->setText(WithDefaultExtension(name));
}

void TF_RelatorioExportar::B_LocalizaClick() {
  TF_Consult_Form5::B_LocalizaClick();
  if (caminho->text().isEmpty()) {
    ui::Messages::Show(ui::MsgKind::Information,
                       QString::fromUtf8("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!"));
    caminho->setFocus();
    return;
  }
  if (!F_Print_Form5) throw std::logic_error("The export dialog has no print form to export with");
  // Only the first entry exports a spreadsheet; anything else typed or chosen is PDF.
  try {
    if (cxComboFormaExportar->currentText() == cxComboFormaExportar->itemText(0)) {
      if (!Q_Registro) throw std::logic_error("The export dialog has no dataset to export");
      F_Print_Form5->exportar_excel2(*Q_Registro, caminho->text());
    } else {
      if (!ppRelatorio) throw std::logic_error("The export dialog has no report to export");
      F_Print_Form5->exportar_pdf(*ppRelatorio, caminho->text() + ".pdf");
    }
  } catch (const report::FileError& e) {
    // Said in the interface language; the path stays to be mended.
    MostraFalhaArquivo(e);
    caminho->setFocus();
  }
}

// The print form's way into the dialog.
void TF_Print_Form5::exportar_relatorio(db::Query& q, report::Report& rel, int NumeroTotalColunas) {
  // The focused field's exit first: a refused value exports nothing.
  if (!LeaveControl()) ui::Abort();
  TF_RelatorioExportar* dlg = ui::CreateForm<TF_RelatorioExportar>();
  F_RelatorioExportar = dlg;
  dlg->Q_Registro = &q;
  dlg->ppRelatorio = &rel;
  dlg->NumeroTotalColunas = NumeroTotalColunas;
  try {
    dlg->ShowModal();
  } catch (...) {
    ui::Application::Release(dlg);
    throw;
  }
  ui::Application::Release(dlg);
}
