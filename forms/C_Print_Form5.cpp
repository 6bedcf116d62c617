// The print form itself: its tool bar, the translations of its texts, the
// guard in front of Visualiza and Imprime, Enter-to-next-field, the preview
// and the busy line. Printing, the worker query and the exports sit beside it.

#include "forms/C_Print_Form5.h"

#include "forms/ImpressaoEmPassos.h"
#include "forms/NumEdit.h"
#include "forms/U_Preview.h"
#include "datamodule/U_Datamodule_Library.h"

#include "base/FormDrive.h"

#include "ui/Application.h"
#include "ui/DataGrid.h"
#include "ui/Fonts.h"
#include "ui/Messages.h"
#include "ui/PrintDialog.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTextEdit>
#include <QVBoxLayout>

#include <typeinfo>
#include <utility>

TF_Print_Form5* F_Print_Form5 = nullptr;

namespace {

ui::SpeedButton* ToolButton(QWidget* parent, const QString& name, const QString& caption, const QString& hint,
                            ui::Glyph glyph) {
  auto* b = new ui::SpeedButton(parent, name, caption, hint);
  b->SetGlyph(ui::StandardGlyph(glyph));
  b->setFixedSize(65, 26);
  return b;
}

// The message-box captions the translation carries besides the controls' texts.
struct ConstText {
  const char* key;
  const char* pt;
  const char* es;
  const char* en;
};
const ConstText kConsts[] = {
    {"Warning", "Warning", "Advertencia", "Warning"},
    {"Error", "Error", "Error", "Error"},
    {"Information", "Information", "Información", "Information"},
    {"Confirm", "Confirm", "Confirmar", "Confirm"},
    {"Yes", "&Yes", "&Sí", "&Yes"},
    {"No", "&No", "&No", "&No"},
    {"OK", "OK", "OK", "OK"},
    {"Cancel", "Cancel", "Cancelar", "Cancel"},
    {"Abort", "&Abort", "&Abortar", "&Abort"},
    {"Retry", "&Retry", "&Reintente", "&Retry"},
    {"Ignore", "&Ignore", "&Pasar por alto", "&Ignore"},
    {"All", "&All", "&Todo", "&All"},
    {"No To All", "N&o to All", "N&o a todo", "N&o to All"},
    {"Yes To All", "Yes to &All", "Sí &a todo", "Yes to &All"},
    {"Help", "&Help", "&Ayudar", "&Help"},
};

QStringList Three(const char* pt, const char* es, const char* en) {
  return {QString::fromUtf8(pt), QString::fromUtf8(es), QString::fromUtf8(en)};
}

}  // namespace


TF_Print_Form5::TF_Print_Form5(QWidget* parent) : ui::Form(parent) {
  SetName("F_Print_Form5");
  SetCaption("Relatorio");
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(481, 199);
  setFont(ui::FormFont());
  QPalette pal = palette();
  pal.setColor(QPalette::WindowText, Qt::black);
  setPalette(pal);
  SetKeyPreview(true);

  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(0, 0, 0, 0);
  root->setSpacing(0);
  Panel_ToolBar = new ui::ToolBarStrip(this);
  Panel_ToolBar->SetNames("Panel_ToolBar", "Panel_TopToolBar", "ToolBar1", "Bevel_Panel");
  Bevel_Panel = Panel_ToolBar->Bevel();
  Panel_TopToolBar = Panel_ToolBar->TopPanel();
  ToolBar1 = Panel_ToolBar->ToolBar();
  B_Visualiza = ToolButton(ToolBar1, base::form_drive::kVisualiza, "&Visualiza", QString::fromUtf8("Exibir o relatório em vídeo"),
                           ui::Glyph::Details);
  B_Imprime = ToolButton(ToolBar1, "B_Imprime", "&Imprime", QString::fromUtf8("Imprimir o relatório"), ui::Glyph::Print);
  B_Exportar = ToolButton(ToolBar1, "B_Exportar", "E&xportar", "Exportar", ui::Glyph::Table);
  B_Envia = ToolButton(ToolBar1, "B_Envia", "&Envia", "Enviar E-mail", ui::Glyph::Ok);
  B_Sair = ToolButton(ToolBar1, "B_Sair", "&Sair", "Fechar a janela", ui::Glyph::Close);
  for (auto* b : {B_Visualiza, B_Imprime, B_Exportar, B_Envia, B_Sair}) Panel_ToolBar->Add(b);
  ToolButton1 = Panel_ToolBar->AddDivider("ToolButton1", 8);
  B_Exportar->hide();
  B_Envia->hide();
  root->addWidget(Panel_ToolBar);
  ClientArea = new QWidget(this);
  ClientArea->setObjectName("ClientArea");
  root->addWidget(ClientArea, 1);

  // What the form stream binds; the guards take these over at creation.
  BindClick(B_Visualiza, [this](QObject* s) { B_VisualizaClick(s); });
  BindClick(B_Imprime, [this](QObject* s) { B_ImprimeClick(s); });
  B_Sair->OnClick = [this] { B_SairClick(B_Sair); };

  siLang_F_Print_Form5 = new ui::FormTranslation(this);
  siLang_F_Print_Form5->setObjectName("siLang_F_Print_Form5");
  BuildTranslations();
  connect(siLang_F_Print_Form5, &ui::FormTranslation::Applied, this, [this](int l) { ApplyLanguage(l); });
  if (DataModule_Library) siLang_F_Print_Form5->Attach(DataModule_Library->siLangDispatcher_Main);
}

TF_Print_Form5::~TF_Print_Form5() {
  if (F_Print_Form5 == this) F_Print_Form5 = nullptr;
}

void TF_Print_Form5::BuildTranslations() {
  auto* t = siLang_F_Print_Form5;
  using ui::TextKind;
  t->Add("B_Visualiza", TextKind::Caption, Three("&Visualiza", "&Ver", "&View"));
  t->Add("B_Imprime", TextKind::Caption, Three("&Imprime", "&Imprime", "&Print"));
  t->Add("B_Envia", TextKind::Caption, Three("&Envia", "&Envia", "&Send"));
  t->Add("B_Sair", TextKind::Caption, Three("&Sair", "&Salir", "E&xit"));
  t->Add("B_Visualiza", TextKind::Hint, Three("Exibir o relatório em vídeo", "Vea el informe en video", "View the report on video"));
  t->Add("B_Imprime", TextKind::Hint, Three("Imprimir o relatório", "Imprimir el informe", "Print the report"));
  t->Add("B_Envia", TextKind::Hint, Three("Enviar E-mail", "Enviar correo", "Send E-mail"));
  t->Add("B_Sair", TextKind::Hint, Three("Fechar a janela", "Cierre la ventana", "Close the window"));
  // Keyed by the class: a descendant keeps its own caption.
  t->AddConst("TF_Print_Form5", Three("Relatorio", "Reporte", "Report"));
  // The busy line while the statements run and while a print goes.
  t->AddConst("ConsultandoBanco", Three("Consultando o banco de dados... (Esc interrompe)",
                                        "Consultando la base de datos... (Esc interrumpe)",
                                        "Querying the database... (Esc stops)"));
  t->AddConst("GerandoPagina",
              Three("Gerando página %1 (Esc interrompe)", "Generando página %1 (Esc interrumpe)", "Generating page %1 (Esc stops)"));
  // The print's own texts, shared with the preview's print.
  for (const auto& c : kTextosImpressao) t->AddConst(QString::fromUtf8(c.chave), Three(c.pt, c.es, c.en));
  for (const auto& c : kConsts) t->AddConst(QString::fromUtf8(c.key), Three(c.pt, c.es, c.en));
}

void TF_Print_Form5::ApplyLanguage(int) {
  auto* t = siLang_F_Print_Form5;
  if (typeid(*this) == typeid(TF_Print_Form5)) SetCaption(t->Const("TF_Print_Form5"));
  ui::Messages::SetStandardCaption(ui::MsgKind::Warning, t->Const("Warning"));
  ui::Messages::SetStandardCaption(ui::MsgKind::Error, t->Const("Error"));
  ui::Messages::SetStandardCaption(ui::MsgKind::Information, t->Const("Information"));
  ui::Messages::SetStandardCaption(ui::MsgKind::Confirmation, t->Const("Confirm"));
  using B = ui::MsgButton;
  const std::pair<B, const char*> buttons[] = {
      {B::Yes, "Yes"},       {B::No, "No"},        {B::Ok, "OK"},       {B::Cancel, "Cancel"},
      {B::Abort, "Abort"},   {B::Retry, "Retry"},  {B::Ignore, "Ignore"}, {B::All, "All"},
      {B::NoToAll, "No To All"}, {B::YesToAll, "Yes To All"}, {B::Help, "Help"}};
  for (const auto& [button, key] : buttons) ui::Messages::SetButtonCaption(button, t->Const(QString::fromUtf8(key)));
}

void TF_Print_Form5::BindClick(ui::SpeedButton* button, Handler handler) {
  if (button == B_Visualiza) visualizaBinding_ = handler;
  if (button == B_Imprime) imprimeBinding_ = handler;
  // No active control: the focused field's exit handling runs now. A field
  // whose exit refuses its value (an abort, a failure, the focus taken back)
  // ends the click.
  button->OnClick = [this, button, handler] {
    if (!LeaveControl()) ui::Abort();
    if (handler) handler(button);
  };
}

void TF_Print_Form5::FormCreate() {
  ui::Application::Instance().ProcessMessages();
  EventoVisualizaFilho = visualizaBinding_;
  EventoImprimeFilho = imprimeBinding_;
  BindClick(B_Visualiza, [this](QObject* s) { VisualizaProtegido(s); });
  BindClick(B_Imprime, [this](QObject* s) { ImprimeProtegido(s); });
  // The guards are not what a later BindClick should save.
  visualizaBinding_ = EventoVisualizaFilho;
  imprimeBinding_ = EventoImprimeFilho;
  BotaoClicado = false;
}

void TF_Print_Form5::FormShow() {}
void TF_Print_Form5::B_VisualizaClick(QObject*) {}
void TF_Print_Form5::B_ImprimeClick(QObject*) {}
void TF_Print_Form5::B_SairClick(QObject*) { Close(); }
void TF_Print_Form5::ToolButton6Click(QObject*) { Close(); }

void TF_Print_Form5::B_ConfiguraClick(QObject*) {
  QPrinter printer;
  ui::PrintDialog dlg(&printer, this);
  dlg.exec();
}

void TF_Print_Form5::VisualizaProtegido(QObject* sender) { Protegido(sender, EventoVisualizaFilho); }
void TF_Print_Form5::ImprimeProtegido(QObject* sender) { Protegido(sender, EventoImprimeFilho); }

void TF_Print_Form5::Protegido(QObject* sender, const Handler& handler) {
  // The click's binding has run the focused field's exit already (BindClick).
  if (BotaoClicado) ui::Abort();
  BotaoClicado = true;
  try {
    if (handler) handler(sender);
  } catch (...) {
    BotaoClicado = false;
    throw;
  }
  BotaoClicado = false;
}

bool TF_Print_Form5::FormKeyPress(QKeyEvent* e) {
  if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
  QWidget* w = ActiveControl();
  if (qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w)) return false;  // a new line
  if (auto* grid = qobject_cast<ui::DataGrid*>(w)) {
    const int columns = grid->model() ? grid->model()->columnCount() : 0;
    if (columns > 0) grid->SetSelectedIndex(grid->SelectedIndex() + 1 >= columns ? 0 : grid->SelectedIndex() + 1);
    return false;
  }
  SelectNextControl(true);
  return true;
}

void TF_Print_Form5::Preview(QObject*, report::Report& report) {
  if (L_Interrompido) L_Interrompido->hide();
  TF_Preview* preview = ui::CreateForm<TF_Preview>();
  F_Preview = preview;
  try {
    preview->Execute(report);
  } catch (...) {
    if (F_Preview == preview) F_Preview = nullptr;
    ui::Application::Release(preview);
    throw;
  }
  if (F_Preview == preview) F_Preview = nullptr;
  ui::Application::Release(preview);
}

void TF_Print_Form5::MostraInterrompido(bool arquivoMantido) {
  if (!L_Interrompido) {
    L_Interrompido = new QLabel(this);
    L_Interrompido->setObjectName("L_Interrompido");
    L_Interrompido->setFont(ui::FormFont(true));
    L_Interrompido->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  L_Interrompido->setText(
      siLang_F_Print_Form5->Const(arquivoMantido ? "ImpressaoInterrompidaArquivo" : "ImpressaoInterrompida"));
  L_Interrompido->setGeometry(4, height() - 20, width() - 8, 16);
  L_Interrompido->raise();
  L_Interrompido->show();
}

void TF_Print_Form5::MostraOcupado(const QString& texto) {
  if (L_Interrompido) L_Interrompido->hide();
  if (!L_Ocupado) {
    L_Ocupado = new QLabel(this);
    L_Ocupado->setObjectName("L_Ocupado");
    L_Ocupado->setFont(ui::FormFont(true));
    L_Ocupado->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  L_Ocupado->setText(texto);
  L_Ocupado->setGeometry(4, height() - 20, width() - 8, 16);
  L_Ocupado->raise();
  L_Ocupado->show();
}
