// The grid reads the query's rows in place through its own model; the printed
// list uses the same columns.

#include "shell/U_ProcessarContabilizacaoInconsistencia.h"

#include "datamodule/UnidadeGlobais.h"

#include "report/Report.h"
#include "ui/DataGrid.h"
#include "ui/Fonts.h"
#include "ui/KeyNavigation.h"

#include <QAbstractTableModel>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTableView>
#include <QVBoxLayout>

TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia = nullptr;

namespace {

struct Coluna {
  const char* name;
  const char* field;
  const char* caption;
  int width;  // 0: the rest
};
const Coluna kColunas[] = {
    {"cxGrid1DBTableView1CODIGO_EMPRESA", "CODIGO_EMPRESA", "Empresa", 76},
    {"cxGrid1DBTableView1DATA", "DATA", "Data", 74},
    {"cxGrid1DBTableView1CHAVE", "CHAVE", "Chave", 69},
    {"cxGrid1DBTableView1ESPECIE", "ESPECIE", "Espécie", 126},
    {"cxGrid1DBTableView1DOCUMENTO", "DOCUMENTO", "Documento", 146},
    {"cxGrid1DBTableView1DESCRICAO", "DESCRICAO", "Descrição", 0},
};
constexpr int kColunaCount = int(std::size(kColunas));

}  // namespace

// The grid's rows: the query's rows, read in place without moving its cursor.
class TF_ProcessarContabilizacaoInconsistencia::GridModel : public QAbstractTableModel {
 public:
  GridModel(db::Query& q, QObject* parent) : QAbstractTableModel(parent), q_(q) {}

  void Reload() {
    beginResetModel();
    rows_ = q_.Active() ? q_.RecordCount() : 0;
    for (int c = 0; c < kColunaCount; ++c) {
      db::Field* f = q_.Active() ? q_.FindField(QString::fromUtf8(kColunas[c].field)) : nullptr;
      columns_[c] = f ? f->Index() : -1;
      types_[c] = f ? f->DataType() : db::FieldType::Unknown;
    }
    endResetModel();
  }

  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows_; }
  int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : kColunaCount; }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || columns_[index.column()] < 0) return {};
    const db::FieldType t = types_[index.column()];
    if (role == Qt::DisplayRole)
      return ui::QueryModel::DisplayText(q_.ValueAt(index.row(), columns_[index.column()]), t);
    if (role == Qt::TextAlignmentRole) {
      const bool number = t == db::FieldType::Float || t == db::FieldType::Integer;
      return int((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    return {};
  }

  QVariant headerData(int section, Qt::Orientation o, int role) const override {
    if (o != Qt::Horizontal || section < 0 || section >= kColunaCount) return {};
    if (role == Qt::DisplayRole) return QString::fromUtf8(kColunas[section].caption);
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    return {};
  }

 private:
  db::Query& q_;
  int rows_ = 0;
  int columns_[kColunaCount] = {-1, -1, -1, -1, -1, -1};
  db::FieldType types_[kColunaCount] = {};
};

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : TF_Single_Form5(parent), Relatorio(new report::Report(this)), rotulos_(layoutReport()) {
  SetName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
  SetCaption(QStringLiteral("Inconsistências Contábeis"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  SetClientSize(885, 560);

  ToolButton1 = Panel_ToolBar->AddDivider(QStringLiteral("ToolButton1"), 8);
  B_Imprime = new ui::SpeedButton(this, QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"),
                                  QStringLiteral("Imprimir o relatório"));
  B_Imprime->SetGlyph(ui::StandardGlyph(ui::Glyph::Print));
  B_Imprime->OnClick = [this] { B_ImprimeClick(B_Imprime); };
  Panel_ToolBar->Add(B_Imprime);

  auto* root = new QVBoxLayout(ClientArea());
  root->setContentsMargins(0, 0, 0, 0);
  root->setSpacing(0);

  cxGrid1 = new QTableView(ClientArea());
  cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
  model_ = new GridModel(Q_Inconsistencia, this);
  cxGrid1->setModel(model_);
  cxGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  cxGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
  cxGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  cxGrid1->verticalHeader()->hide();
  cxGrid1->verticalHeader()->setDefaultSectionSize(cxGrid1->fontMetrics().height() + 6);
  cxGrid1->setWordWrap(false);
  cxGrid1->setTextElideMode(Qt::ElideRight);
  cxGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  for (int c = 0; c < kColunaCount; ++c)
    if (kColunas[c].width > 0) cxGrid1->setColumnWidth(c, kColunas[c].width);
  cxGrid1->horizontalHeader()->setStretchLastSection(true);
  ui::SetKeepsEnter(cxGrid1);
  root->addWidget(cxGrid1, 1);

  // The grid's footer row: one cell under the company column.
  auto* footer = new QFrame(ClientArea());
  footer->setObjectName(QStringLiteral("cxGrid1Footer"));
  footer->setStyleSheet(QStringLiteral("QFrame#cxGrid1Footer { background: #eceff4; border: 1px solid #a0a8b8; "
                                       "border-top: none; }"));
  auto* fl = new QHBoxLayout(footer);
  fl->setContentsMargins(1, 2, 1, 2);
  FooterTotal = new QLabel(footer);
  FooterTotal->setObjectName(QStringLiteral("cxGrid1DBTableView1Footer"));
  FooterTotal->setFixedWidth(kColunas[0].width - 1);
  FooterTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  FooterTotal->setStyleSheet(QStringLiteral("background: white; border: 1px solid #c4cad6; padding: 1px 3px;"));
  FooterTotal->setFont(ui::FormFont());
  fl->addWidget(FooterTotal);
  fl->addStretch(1);
  root->addWidget(footer);

  subscription_ = Q_Inconsistencia.Subscribe([this](db::Query&, db::Query::Event e) {
    if (e != db::Query::Event::Scrolled) {
      model_->Reload();
      refreshFooter();
    }
  });

  Q_Inconsistencia.SetDatabaseName(QStringLiteral("Data_Base"));
  Q_Inconsistencia.SetSQL({QStringLiteral("select i.*,"),
                           QStringLiteral("       substr(i.descricao_erro, 1, 250) descricao"),
                           QStringLiteral("  from zovek_fis.inconsistencia_contabilizacao i"),
                           QStringLiteral("order by i.data,"), QStringLiteral("         i.especie"),
                           QStringLiteral(" ")});
  refreshFooter();
  Q_Inconsistencia.Open();
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() {
  Q_Inconsistencia.Unsubscribe(subscription_);
}

void TF_ProcessarContabilizacaoInconsistencia::refreshFooter() {
  const int n = Q_Inconsistencia.Active() ? Q_Inconsistencia.RecordCount() : 0;
  FooterTotal->setText(QStringLiteral("Total:") + QLocale().toString(n));
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate() {
  TF_Single_Form5::FormCreate();
  sEmpresaContabil = NomeEmpresa(EmpresaAtual().toInt());
  // Both dates are read before the field is set: a failing second read
  // leaves it empty, not half filled.
  const ui::Application& app = ui::Application::Instance();
  const QString inicio = app.ShortDateText(DataServidor().date());
  const QString fim = app.ShortDateText(DataServidor().date());
  sPeriodoContabil = inicio + QStringLiteral(" a ") + fim;
}

void TF_ProcessarContabilizacaoInconsistencia::FormShow() { TF_Single_Form5::FormShow(); }

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick(QObject* sender) {
  (void)sender;
  Relatorio->SetDeviceType(QStringLiteral("Printer"));
  Relatorio->Print();
}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint(QObject* sender) {
  (void)sender;
  rotulos_.empresa.SetText(sEmpresaContabil);
  rotulos_.periodo.SetText(sPeriodoContabil);
}

TF_ProcessarContabilizacaoInconsistencia::Rotulos TF_ProcessarContabilizacaoInconsistencia::layoutReport() {
  using report::Align;
  using report::Box;
  using report::Font;
  report::Report& r = *Relatorio;
  r.Page().paperWidth = 210.079;
  r.Page().paperHeight = 296.863;
  r.Page().SetMargins(6.35, 6.35, 6.35, 19.05);
  r.Page().documentName = QStringLiteral("Relação Inconsistências Contabilização");
  r.SetDataPipeline(Q_Inconsistencia);
  r.BeforePrint = [this](report::Report& rep) { RelatorioBeforePrint(&rep); };

  const Font title{QStringLiteral("Arial"), 14, true, false};
  const Font header{QStringLiteral("Arial"), 9, false, true};
  const Font small{QStringLiteral("Arial"), 8, false, false};
  const Font footer{QStringLiteral("Arial"), 9, false, false};
  const double w = 202.142;

  auto& h = r.AddBand(report::BandType::PageHeader, 38.1);
  h.AddLabel("ppLabel1", QStringLiteral("Relação Inconsistências Contabilização"), {99.748, 11.377, 97.102, 5.821},
             title, Align::Right);
  h.AddLine("ppLine1", {0.265, 18.256, w, 0.5});
  h.AddLabel("ppLabel2", QStringLiteral("Empresa:"), {0.794, 20.638, 14.5, 3.969}, header);
  report::LabelItem& empresa =
      h.AddLabel("pplbEmpresa", QStringLiteral("-"), {15.610, 20.638, 113.242, 3.969}, header);
  h.AddLabel("ppLabel3", QStringLiteral("Período:"), {2.117, 25.400, 13.2, 3.969}, header);
  report::LabelItem& periodo =
      h.AddLabel("pplbPeriodo", QStringLiteral("-"), {15.610, 25.400, 67.733, 3.969}, header);
  h.AddLine("ppLine2", {0, 32.808, w, 0.5});
  h.AddLine("ppLine3", {0, 37.306, w, 0.5});
  const struct {
    const char* name;
    const char* caption;
    double left, width;
  } headings[] = {{"ppLabel4", "Empresa", 0.794, 12}, {"ppLabel5", "Data", 13.229, 16},
                  {"ppLabel6", "Chave", 40.217, 8.5}, {"ppLabel7", "Espécie", 49.477, 30},
                  {"ppLabel8", "Documento", 86.519, 20}, {"ppLabel9", "Descrição", 107.950, 30}};
  for (const auto& c : headings)
    h.AddLabel(c.name, QString::fromUtf8(c.caption), {c.left, 33.338, c.width, 3.44}, small);

  auto& d = r.AddBand(report::BandType::Detail, 3.704);
  // Codes print as the platform writes numbers: no thousands separator.
  const QString code = QStringLiteral("0.##########");
  d.AddField("ppDBText1", QStringLiteral("CODIGO_EMPRESA"), {0.529, 0, 11.113, 3.44}, small, Align::Right)
      .SetDisplayFormat(code);
  d.AddField("ppDBText2", QStringLiteral("DATA"), {13.229, 0, 16.933, 3.44}, small);
  d.AddField("ppDBText3", QStringLiteral("CHAVE"), {30.956, 0, 17.463, 3.44}, small, Align::Right)
      .SetDisplayFormat(code);
  d.AddField("ppDBText4", QStringLiteral("ESPECIE"), {49.213, 0, 35.983, 3.44}, small);
  d.AddField("ppDBText5", QStringLiteral("DOCUMENTO"), {86.519, 0, 20.638, 3.44}, small);
  d.AddMemo("ppDBMemo1", QStringLiteral("DESCRICAO_ERRO"), {107.950, 0, 85.461, 3.44}, small, true);

  auto& f = r.AddBand(report::BandType::PageFooter, 5.027);
  f.AddLine("ppLine4", {0, 0, w, 0.5});
  f.AddLabel("ppLabel10", QStringLiteral("Zovek - Sistemas Corporativos - RB"), {0, 0.529, 60, 3.969}, footer);
  f.AddLabel("ppLabel11", QStringLiteral("Emissão:"), {138.377, 0.529, 14.5, 3.969}, footer);
  f.AddSystemVariable("ppSystemVariable1", report::SystemVariable::PrintDate, {153.723, 0.529, 20, 3.969}, footer)
      .SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
  f.AddLabel("ppLabel12", QStringLiteral("Pag.:"), {178.859, 0.529, 9, 3.969}, footer);
  f.AddSystemVariable("ppSystemVariable2", report::SystemVariable::PageNumber, {194.998, 0.529, 7.144, 3.969}, footer,
                      Align::Right);
  return {empresa, periodo};
}
