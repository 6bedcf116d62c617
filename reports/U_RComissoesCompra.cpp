// The fields' lookups and checks, and the filter every report query takes:
// company, slaughter dates, advisor and production line.

#include "reports/U_RComissoesCompra.h"

#include "reports/CaixaCodigo.h"
#include "reports/ConsultasComissoes.h"
#include "reports/FiltroComissoes.h"
#include "reports/LayoutsComissoes.h"

#include "forms/C_PesquisaGlobal5.h"
#include "datamodule/UnidadeGlobais.h"

#include "base/FormDrive.h"

#include "ui/Application.h"
#include "ui/Fonts.h"
#include "ui/Messages.h"

#include <QDateTime>
#include <QGridLayout>
#include <QKeyEvent>

// Global handle to the screen. The destructor clears it only while it still points at this
// instance, so destroying another instance leaves it alone.
TF_RComissoesCompra* F_RComissoesCompra = nullptr;

namespace {

// Shown as the company's name for code 0. The before-print handlers compare lblEmpresa's text with
// it to decide whether the reports print "all companies".
const QString kTodas = QStringLiteral("< Todas >");
const QString kTodos = QStringLiteral("< Todos >");

// A field's caption, right-aligned just before the field (left), so it never
// runs into the field whatever the installed font's width.
QLabel* rotuloCampo(QWidget* parent, const QString& name, const QString& caption, int left, int top) {
  // adjustSize fits the label to its text first, so width() below is the caption's real width. For
  // example, with left 102 and a 50-pixel caption, the label lands at x 48.
  auto* l = new QLabel(caption, parent);
  l->setObjectName(name);
  l->adjustSize();
  l->move(left - 4 - l->width(), top);
  return l;
}

}  // namespace

TF_RComissoesCompra::TF_RComissoesCompra(QWidget* parent) : TF_Print_Form5(parent) {
  SetName(base::form_drive::kReportForm);
  SetCaption(QStringLiteral("Relatório de Comissões sobre Compra  Matéria-Prima"));
  setFixedSize(515, 263);
  Panel_ToolBar->setFixedHeight(36);

  Label4 = rotuloCampo(this, "Label4", "Empresa", 102, 78);
  // A company code of no company empties the name, with no message.
  empresa_ = std::make_unique<CaixaCodigo>(
      this, base::form_drive::kEmpresa, "b_empresa", QString(), "lblEmpresa", QRect(102, 74, 69, 21), QPoint(197, 78),
      260, CaixaCodigo::Regras{kTodas, [this](long double c) { return QVariant(DescEmpresa(int(c))); }, QString()});
  // The form's named pointers reach the box's caption, button and name label, so handlers, tab
  // order and before-print can use them.
  edEmpresa = empresa_->caixa;
  b_empresa = empresa_->botao;
  lblEmpresa = empresa_->rotulo;

  Label7 = rotuloCampo(this, "Label7", QStringLiteral("Assessor Pecuário"), 102, 102);
  // Any entity's code passes, whether or not the entity is an advisor.
  assessor_ = std::make_unique<CaixaCodigo>(
      this, base::form_drive::kAssessor, "b_Assessor", "Pesquisa Pecuaristas", "lbassessor", QRect(102, 98, 69, 21),
      QPoint(197, 103), 303,
      CaixaCodigo::Regras{kTodos,
                          [](long double c) {
                            // Looks the code up in the entity table by CODIGO_ENTIDADE and returns
                            // NOME.
                            return BuscaCampo("ZOVEK_VEN.ENTIDADE", "NOME", "CODIGO_ENTIDADE", QString(), double(c));
                          },
                          QStringLiteral("Assessor Inválido!")});
  Edit2 = assessor_->caixa;
  b_Assessor = assessor_->botao;
  lbassessor = assessor_->rotulo;

  Label2 = rotuloCampo(this, "Label2", "Data Abate", 102, 126);
  // Start and end of the slaughter-date range; B_VisualizaClick checks both for validity and
  // order.
  AdrockDateTimeEdit1 = new ui::DateEdit(this, base::form_drive::kDataInicial);
  AdrockDateTimeEdit1->setGeometry(102, 122, 92, 21);
  AdrockDateTimeEdit2 = new ui::DateEdit(this, base::form_drive::kDataFinal);
  AdrockDateTimeEdit2->setGeometry(201, 122, 88, 21);

  Label20 = rotuloCampo(this, "Label20", QStringLiteral("Linha Produção"), 102, 151);
  DBLookupComboBox2 = new ui::LookupComboBox(this, base::form_drive::kLinha);
  DBLookupComboBox2->setGeometry(102, 147, 316, 21);

  RdgTipo = new QGroupBox(QStringLiteral("Tipo de Relatório"), this);
  RdgTipo->setObjectName(base::form_drive::kLayout);
  RdgTipo->setGeometry(104, 176, 187, 45);
  auto* grade = new QGridLayout(RdgTipo);
  grade->setContentsMargins(8, 2, 8, 2);
  RdgTipoAnalitico = new QRadioButton(QStringLiteral("Analítico"), RdgTipo);
  RdgTipoAnalitico->setObjectName("RdgTipoAnalitico");
  RdgTipoSintetico = new QRadioButton(QStringLiteral("Sintético"), RdgTipo);
  RdgTipoSintetico->setObjectName("RdgTipoSintetico");
  grade->addWidget(RdgTipoAnalitico, 0, 0);
  grade->addWidget(RdgTipoSintetico, 0, 1);
  RdgTipoAnalitico->setChecked(true);

  // Tab walks the fields top to bottom: company, advisor, both dates, line, then the two layout
  // buttons.
  setTabOrder(edEmpresa, Edit2);
  setTabOrder(Edit2, AdrockDateTimeEdit1);
  setTabOrder(AdrockDateTimeEdit1, AdrockDateTimeEdit2);
  setTabOrder(AdrockDateTimeEdit2, DBLookupComboBox2);
  setTabOrder(DBLookupComboBox2, RdgTipoAnalitico);
  setTabOrder(RdgTipoAnalitico, RdgTipoSintetico);

  // All three queries use the same database name; each gets its statement now and its filter only
  // just before opening.
  for (db::Query* q : {&Q_LinhaProducao, &Q_Relatorio, &Q_Sintetico}) q->SetDatabaseName("Data_Base");
  Q_LinhaProducao.SetSQL(consultas_comissoes::LinhaProducao());
  Q_Relatorio.SetSQL(consultas_comissoes::Relatorio());
  Q_Sintetico.SetSQL(consultas_comissoes::Sintetico());
  // The combo lists Q_LinhaProducao's rows, keyed by ID_LINHA_PRODUCAO and showing DESCRICAO, so
  // reopening that query refreshes the list.
  DBLookupComboBox2->SetListSource(&Q_LinhaProducao, "ID_LINHA_PRODUCAO", "DESCRICAO");

  ppRelatorio = new report::Report(this);
  ppRelatorio->setObjectName("ppRelatorio");
  // Keeps the items the layout builder returns, so ppRelatorioBeforePrint can fill them again at
  // every printing.
  itensRelatorio_.emplace(layouts_comissoes::MontaRelatorio(*ppRelatorio));
  ppRelatorio->SetDataPipeline(Q_Relatorio);
  ppRelatorio->BeforePrint = [this](report::Report&) { ppRelatorioBeforePrint(); };
  ppReportSintetico = new report::Report(this);
  ppReportSintetico->setObjectName("ppReportSintetico");
  itensSintetico_.emplace(layouts_comissoes::MontaReportSintetico(*ppReportSintetico));
  ppReportSintetico->SetDataPipeline(Q_Sintetico);
  ppReportSintetico->BeforePrint = [this](report::Report&) { ppReportSinteticoBeforePrint(); };

  // Leaving or keying in either code box goes through its CaixaCodigo. Leaving the company box
  // also reloads the production lines.
  edEmpresa->OnExit = [this](TNumEdit*) { edEmpresaExit(); };
  edEmpresa->OnKeyDown = [this](TNumEdit*, QKeyEvent* e) { edEmpresaKeyDown(e); };
  Edit2->OnExit = [this](TNumEdit*) { Edit2Exit(); };
  Edit2->OnKeyDown = [this](TNumEdit*, QKeyEvent* e) { Edit2KeyDown(e); };
  b_empresa->OnClick = [this] { b_empresaClick(); };
  b_Assessor->OnClick = [this] { b_AssessorClick(); };
  DBLookupComboBox2->OnCloseUp = [this] { LinhaEscolhida(); };

  // Both buttons run this form's handler; it tells them apart by the sender.
  BindClick(B_Visualiza, [this](QObject* s) { B_VisualizaClick(s); });
  // Printing shares the preview handler, which picks the output from the sender.
  BindClick(B_Imprime, [this](QObject* s) { B_VisualizaClick(s); });

  // Default lookup through the global search dialog. It throws std::logic_error when that dialog
  // has not been created.
  Pesquisa = [](const QString& sql) -> QVariant {
    if (!F_PesquisaGlobal5) throw std::logic_error("The lookup dialog is not available");
    return F_PesquisaGlobal5->Open(sql, 1, 2, 1, pgWordSearch, QString());
  };
}

TF_RComissoesCompra::~TF_RComissoesCompra() {
  // The list goes before the query it listens to.
  DBLookupComboBox2->SetListSource(nullptr, {}, {});
  if (F_RComissoesCompra == this) F_RComissoesCompra = nullptr;
}

// The company is set before RecarregaLinhas because the line list is filtered by the company box's
// value.
void TF_RComissoesCompra::FormShow() {
  TF_Print_Form5::FormShow();
  edEmpresa->SetValue(EmpresaAtual().toInt());
  AdrockDateTimeEdit1->SetDate(QDate::currentDate());
  AdrockDateTimeEdit2->SetDate(QDate::currentDate());
  RecarregaLinhas();
  edEmpresa->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------- production lines

void TF_RComissoesCompra::RecarregaLinhas() {
  Q_LinhaProducao.Close();
  consultas_comissoes::Filtra(Q_LinhaProducao, FiltroDaTela());
  Q_LinhaProducao.Open();
  // The company's first line is the one chosen.
  Q_LinhaProducao.First();
  // An empty list leaves the combo with a null key and nothing chosen.
  DBLookupComboBox2->SetKeyValue(Q_LinhaProducao.IsEmpty() ? QVariant()
                                                           : Q_LinhaProducao.FieldByName("id_linha_producao").Value());
}

// Choosing a line makes it the list's current row, which is the report's filter.
void TF_RComissoesCompra::LinhaEscolhida() {
  // Scans rows 1 to RecordCount and stops on the row whose id equals the chosen key, leaving it
  // current. A null key skips the scan. If no row matches, the last row stays current.
  const QVariant chave = DBLookupComboBox2->KeyValue();
  for (int r = 1; !chave.isNull() && r <= Q_LinhaProducao.RecordCount(); ++r) {
    Q_LinhaProducao.SetRecNo(r);
    if (Q_LinhaProducao.FieldByName("id_linha_producao").Value() == chave) return;
  }
}

QString TF_RComissoesCompra::LinhaAtual() {
  // Empty when the list is closed or has no rows, so the report then prints no line name.
  if (!Q_LinhaProducao.Active() || Q_LinhaProducao.IsEmpty()) return {};
  return Q_LinhaProducao.FieldByName("DESCRICAO").AsString();
}

void TF_RComissoesCompra::DBLookupComboBox1CloseUp() { RecarregaLinhas(); }

// -------------------------------------------------------------- company field

QString TF_RComissoesCompra::DescEmpresa(int codEmpresa) {
  // Code 0 means every company and is shown as kTodas.
  if (codEmpresa == 0) return kTodas;
  // An unknown code yields a null value and so an empty name.
  const QVariant nome = BuscaCampo("Zovek_Fis.Empresa", "Razao_Social", "Codigo_Empresa", QString(), codEmpresa);
  return nome.isNull() ? QString() : nome.toString();
}

void TF_RComissoesCompra::edEmpresaExit() {
  // The name is settled first, then the lines are reloaded for the new company.
  empresa_->Sai();
  RecarregaLinhas();
}

void TF_RComissoesCompra::edEmpresaKeyDown(QKeyEvent* e) { empresa_->Tecla(e); }

void TF_RComissoesCompra::b_empresaClick() {
  // When the box's Pesquisa returns true, the same exit path runs as when leaving the box, so the
  // name and the line list follow the pick.
  if (empresa_->Pesquisa([this] { return Pesquisa(consultas_comissoes::PesquisaEmpresa()); })) edEmpresaExit();
}

// -------------------------------------------------------------- advisor field

void TF_RComissoesCompra::Edit2Exit() { assessor_->Sai(); }

void TF_RComissoesCompra::Edit2KeyDown(QKeyEvent* e) { assessor_->Tecla(e); }

void TF_RComissoesCompra::b_AssessorClick() {
  // As for the company, a true result runs the advisor's exit handler.
  if (assessor_->Pesquisa([this] { return Pesquisa(consultas_comissoes::PesquisaAssessor()); })) Edit2Exit();
}

// --------------------------------------------------------------------- report

consultas_comissoes::Filtro TF_RComissoesCompra::FiltroDaTela() {
  consultas_comissoes::Filtro f;
  // Both codes are passed as doubles; the line id comes from the list's current row, which
  // LinhaEscolhida moves.
  f.empresa = double(edEmpresa->Value());
  f.inicio = AdrockDateTimeEdit1->Date();
  f.fim = AdrockDateTimeEdit2->Date();
  f.entidade = double(Edit2->Value());
  // 0.0 when the list is closed or empty.
  f.linha = Q_LinhaProducao.Active() && !Q_LinhaProducao.IsEmpty()
                ? Q_LinhaProducao.FieldByName("id_linha_producao").AsFloat()
                : 0.0;
  return f;
}

void TF_RComissoesCompra::B_VisualizaClick(QObject* sender) {
  // The base form's handler runs before any check here.
  TF_Print_Form5::B_VisualizaClick(sender);
  // A box without a date, or with a text that is no date, names an invalid date.
  if (!AdrockDateTimeEdit1->Date().isValid() || !AdrockDateTimeEdit2->Date().isValid()) {
    ui::Messages::Show(ui::MsgKind::Error, QStringLiteral("Data Inicial ou Data Final Inválida!"), ui::MsgButtons::Ok);
    return;
  }
  // An end date before the start date is refused; equal dates pass.
  if (AdrockDateTimeEdit2->Date() < AdrockDateTimeEdit1->Date()) {
    ui::Messages::Show(ui::MsgKind::Error, QStringLiteral("Data Inicial não pode ser maior que a Data Final!"),
                       ui::MsgButtons::Ok);
    return;
  }
  // Index 0 (Analítico) picks the analytic query and report; anything else picks the synthetic
  // pair.
  const bool analitico = RdgTipoItemIndex() == 0;
  db::Query& q = analitico ? Q_Relatorio : Q_Sintetico;
  report::Report& r = analitico ? *ppRelatorio : *ppReportSintetico;
  // The query must be closed before its filter changes.
  q.Close();
  consultas_comissoes::Filtra(q, FiltroDaTela());
  // The rows are all read here, while the form stays painted and Esc stops them.
  AbreConsultaOcupado(q);
  if (q.IsEmpty()) {
    ui::Messages::Show(ui::MsgKind::Information, QStringLiteral("Não há dados para a Impressão do Relatório! "),
                       ui::MsgButtons::Ok);
    ui::Abort();
  }
  // The preview button sends the report to the screen; any other sender prints it.
  if (sender == B_Visualiza) {
    r.SetDeviceType("Screen");
    Preview(sender, r);
  } else {
    Imprime(r);
  }
  // Closing after output means the next click reopens with a fresh filter.
  q.Close();
}

// The logo is fetched at most once per form, also when that attempt fails.
void TF_RComissoesCompra::Logotipo(report::ImageItem& imagem, int& tag) {
  // Hidden images are never fetched. The tag is set before the fetch, so a fetch that throws or
  // returns no image is not tried again for this form.
  if (!imagem.Visible() || tag != 0) return;
  tag = 1;
  try {
    // A copy of the image is handed to the report item.
    if (std::unique_ptr<QImage> logo = LogotipoEmpresa()) imagem.SetPicture(logo->copy());
  } catch (...) {
  }
}

void TF_RComissoesCompra::ppRelatorioBeforePrint() {
  const layouts_comissoes::ItensAnalitico& itens = *itensRelatorio_;
  Logotipo(itens.logotipo, ppImage1Tag);
  itens.usuario.SetText(QStringLiteral("Usuário: ") + UsuarioBanco());
  itens.linha.SetText(LinhaAtual());
  // Both "Todas" labels print kTodas only while the company name label shows kTodas (code 0);
  // otherwise they are cleared.
  const QString todas = lblEmpresa->text() == kTodas ? kTodas : QString();
  itens.todas.SetText(todas);
  itens.todasLinha.SetText(todas);
}

// The synthetic layout has no line-level "Todas" label, so only the company one is set.
void TF_RComissoesCompra::ppReportSinteticoBeforePrint() {
  const layouts_comissoes::Itens& itens = *itensSintetico_;
  Logotipo(itens.logotipo, ppImage2Tag);
  itens.linha.SetText(LinhaAtual());
  itens.todas.SetText(lblEmpresa->text() == kTodas ? kTodas : QString());
  itens.usuario.SetText(QStringLiteral("Usuário: ") + UsuarioBanco());
}
