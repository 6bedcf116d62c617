#include "forms/C_Print_Form5.h"

#include "forms/U_Preview.h"
#include "datamodule/U_Datamodule_Library.h"

#include "ui/Application.h"
#include "ui/DataGrid.h"
#include "ui/Fonts.h"
#include "ui/Messages.h"
#include "ui/PrintDialog.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QTimer>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextEdit>
#include <QUrl>
#include <QWindow>
#include <QVBoxLayout>

#include <atomic>
#include <exception>
#include <thread>
#include <typeinfo>
#include <utility>

TF_Print_Form5* F_Print_Form5 = nullptr;

namespace {

QString Overwrite() { return QString::fromUtf8("O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?"); }
QString Exported() { return QString::fromUtf8("Relatório exportado com sucesso"); }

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

// While the statements run: Esc or a close asks to stop, other input waits.
class EsperaFiltro : public QObject {
 public:
  explicit EsperaFiltro(std::function<void()> stop) : stop_(std::move(stop)) {}
  // The windows whose close stopped the statements: closed once they have.
  QList<QPointer<QWidget>> fechar;
  // The window a close is meant for: the widget, or the one a window handle shows.
  static QWidget* Janela(QObject* o) {
    if (auto* w = qobject_cast<QWidget*>(o)) return w->isWindow() ? w : nullptr;
    if (auto* handle = qobject_cast<QWindow*>(o))
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == handle) return w;
    return nullptr;
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    switch (e->type()) {
      case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) stop_();
        return true;
      case QEvent::Close:
        e->ignore();
        if (QWidget* w = Janela(o); w && !fechar.contains(w)) fechar << w;
        stop_();
        return true;
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::Shortcut:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
      case QEvent::ContextMenu:
        return true;
      default:
        return false;
    }
  }

 private:
  std::function<void()> stop_;
};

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
  B_Visualiza = ToolButton(ToolBar1, "B_Visualiza", "&Visualiza", QString::fromUtf8("Exibir o relatório em vídeo"),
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
  button->OnClick = [button, handler] {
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
  // No active control: the focused field's exit handling runs now. A field
  // that refuses its value takes the focus back (or aborts), and the click ends.
  if (QWidget* had = ActiveControl()) {
    had->clearFocus();
    if (focusWidget() == had && had->hasFocus()) ui::Abort();
  }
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

void TF_Print_Form5::MostraFalhaArquivo(const report::FileError& e) {
  static const char* const kTexto[] = {"Não foi possível gravar o arquivo %1:\r\n%2",
                                       "No se pudo grabar el archivo %1:\r\n%2",
                                       "Could not write the file %1:\r\n%2"};
  const int idioma = DataModule_Library ? DataModule_Library->siLangDispatcher_Main->ActiveLanguage() : 1;
  const QString texto = QString::fromUtf8(kTexto[qBound(1, idioma, 3) - 1]).arg(e.Path(), e.Reason());
  ui::Messages::Show(ui::MsgKind::Error, texto, ui::MsgButtons::Ok);
}

namespace {

// Runs step on the event loop until it says it is done or Esc or a close asks
// to stop (then false, the windows that asked to close are closed once the
// click has ended). The window repaints meanwhile; other input waits. A
// failure of a step is raised here, outside the loop.
bool EmPassos(const std::function<bool()>& step) {
  bool stop = false;
  std::exception_ptr failure;
  QEventLoop loop;
  EsperaFiltro filtro([&] { stop = true; });
  QTimer turn;
  turn.setInterval(0);
  QObject::connect(&turn, &QTimer::timeout, &loop, [&] {
    if (stop) return loop.quit();
    try {
      if (step()) loop.quit();
    } catch (...) {
      failure = std::current_exception();
      loop.quit();
    }
  });
  qApp->installEventFilter(&filtro);
  turn.start();
  loop.exec();
  turn.stop();
  qApp->removeEventFilter(&filtro);
  if (failure) std::rethrow_exception(failure);
  if (stop)
    for (const QPointer<QWidget>& w : filtro.fechar)
      QTimer::singleShot(0, w.data(), [w] {
        if (w) w->close();
      });
  return !stop;
}

// Layout and drawing time per turn of the event loop, as the preview's.
constexpr qint64 kPassoMs = 40;

}  // namespace

void TF_Print_Form5::MostraOcupado(const QString& texto) {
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

void TF_Print_Form5::Imprime(report::Report& report) {
  report.SetDeviceType("Printer");
  if (!QCoreApplication::instance()) {
    report.Print();
    return;
  }
  struct Esconde {
    QLabel*& label;
    ~Esconde() {
      if (label) label->hide();
    }
  } esconde{L_Ocupado};
  try {
    // The pages are laid out, and then drawn, a few at a time between turns
    // of the event loop: the window repaints and says how far it is, and Esc
    // or a close stops (a file being printed to is then left as it was).
    std::unique_ptr<report::Generation> g = report.StartGeneration();
    int pagina = 0;
    MostraOcupado(QString::fromUtf8("Gerando página 1 (Esc interrompe)"));
    if (!EmPassos([&] {
          const bool pronto = g->Step(kPassoMs);
          if (g->ReadyPages() != pagina) {
            pagina = g->ReadyPages();
            MostraOcupado(QString::fromUtf8("Gerando página %1 (Esc interrompe)").arg(pagina + 1));
          }
          return pronto;
        }))
      ui::Abort();
    std::shared_ptr<const report::Document> doc = g->GetDocument();
    g.reset();
    if (L_Ocupado) L_Ocupado->hide();
    std::unique_ptr<report::PrintJob> job = report::PrintJob::Start(doc, report.ShowPrintDialog(), this);
    if (!job) return;
    auto progresso = [&] {
      MostraOcupado(QString::fromUtf8("Imprimindo página %1 de %2 (Esc interrompe)")
                        .arg(qMin(job->Printed() + 1, job->Pages()))
                        .arg(job->Pages()));
    };
    progresso();
    if (!EmPassos([&] {
          const bool pronto = job->Step(kPassoMs);
          progresso();
          return pronto;
        })) {
      job->Abort();
      ui::Abort();
    }
  } catch (const report::FileError& e) {
    if (L_Ocupado) L_Ocupado->hide();
    MostraFalhaArquivo(e);
  }
}

void TF_Print_Form5::AbreConsultaOcupado(db::Query& q) {
  // Connected here, so that the after-connect handling stays on this thread
  // and the worker only runs the statement.
  db::Session* session = db::Engine::Instance().FindSession(q.SessionName());
  db::Database* base = session ? session->FindDatabase(q.DatabaseName()) : nullptr;
  if (!base || !QCoreApplication::instance()) {
    q.Open();
    q.RecordCount();
    return;
  }
  if (!base->Connected()) base->Open();

  ui::BusyCursor busy;
  MostraOcupado(QString::fromUtf8("Consultando o banco de dados... (Esc interrompe)"));

  std::atomic<bool> done{false};
  std::atomic<bool> stop{false};
  std::exception_ptr failure;
  QEventLoop loop;
  std::thread worker([&] {
    try {
      q.Open();
      q.RecordCount();
    } catch (...) {
      failure = std::current_exception();
    }
    done = true;
  });
  EsperaFiltro filtro([&] {
    stop = true;
    q.Cancel();
  });
  qApp->installEventFilter(&filtro);
  // Polled: a cancel that came between two statements is asked again until the worker ends.
  QTimer poll;
  poll.setInterval(15);
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (done) loop.quit();
    else if (stop) q.Cancel();
  });
  poll.start();
  if (!done) loop.exec();
  worker.join();
  qApp->removeEventFilter(&filtro);
  L_Ocupado->hide();
  if (stop) {
    q.Close();
    // A close asked for meanwhile is done once the click has ended, so that
    // one close both stops and closes.
    for (const QPointer<QWidget>& w : filtro.fechar)
      QTimer::singleShot(0, w.data(), [w] {
        if (w) w->close();
      });
    ui::Abort();
  }
  if (failure) {
    q.Close();
    std::rethrow_exception(failure);
  }
}

// ------------------------------------------------------------------ export --

void TF_Print_Form5::exportar_pdf(report::Report& rel, const QString& path) {
  if (QFile::exists(path) &&
      ui::Messages::Show(ui::MsgKind::Warning, Overwrite(), ui::MsgButtons::YesNo) != ui::MsgResult::Yes)
    return;
  rel.SetDeviceType("PDFFile");
  rel.SetTextFileName(path);
  rel.SetShowPrintDialog(false);
  rel.Print();
  ui::Messages::Show(ui::MsgKind::Information, Exported());
}

void TF_Print_Form5::exportar_excel2(db::Query& q, const QString& path) {
  try {
    sheet::Worksheet& ws = XLS.Sheet(0);
    ws.Clear();
    XLS.SetFileName(path);
    XLS.Add();
    ws.SetName(QString::fromUtf8("Relatório"));
    q.First();
    const int n = q.FieldCount();
    for (int c = 0; c < n; ++c) ws.SetText(c, 0, q.Fields(c).DisplayLabel());
    for (int row = 1; !q.Eof(); ++row, q.Next()) {
      for (int c = 0; c < n; ++c) {
        db::Field& f = q.Fields(c);
        if (f.IsNull()) continue;  // an empty value stays an empty cell, never a 0
        switch (f.DataType()) {
          case db::FieldType::Float: ws.SetNumber(c, row, f.AsFloat()); break;
          case db::FieldType::Integer: ws.SetInteger(c, row, f.AsInteger()); break;
          case db::FieldType::DateTime: ws.SetDateTime(c, row, f.AsDateTime()); break;
          default: ws.SetText(c, row, f.AsString()); break;
        }
      }
    }
    XLS.Save(path);
    if (ui::Messages::Show(ui::MsgKind::Confirmation,
                           QString::fromUtf8("Exportação concluída! \r\nDeseja visualizar a planilha?"),
                           ui::MsgButtons::YesNo, QString::fromUtf8(".:: Processo Concluído ::.")) == ui::MsgResult::Yes)
      AbrePlanilha(XLS.FileName());
  } catch (const ui::SilentAbort&) {
    throw;
  } catch (...) {
    ui::Messages::Show(ui::MsgKind::Information,
                       "Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice.");
  }
}

void TF_Print_Form5::exportar_excel(db::Query& q, const QString& path, int NumeroTotalColunas) {
  if (QFile::exists(path) &&
      ui::Messages::Show(ui::MsgKind::Warning, Overwrite(), ui::MsgButtons::YesNo) != ui::MsgResult::Yes)
    return;
  if (!ExcelApp) ExcelApp = sheet::OfficeApplication::Create();
  // The sheet goes to the first workbook, the one the save step writes.
  sheet::Worksheet* ws;
  if (ExcelApp->WorkbookCount() == 0) ws = &ExcelApp->AddWorkbook().Sheet(0);
  else ws = &ExcelApp->Workbooks(0).Add();
  // More columns than fields would read past the last field.
  const int columns = NumeroTotalColunas > 0 ? qMin(NumeroTotalColunas, q.FieldCount()) : q.FieldCount();
  QLocale loc;
  loc.setNumberOptions(QLocale::RejectGroupSeparator);
  {
    ui::BusyCursor busy;
    q.First();
    for (int row = 1; !q.Eof(); ++row, q.Next()) {
      for (int col = 1; col <= columns; ++col) {
        db::Field& f = q.Fields(col - 1);
        const QString text = f.AsString();
        if (row == 1) {
          if (ws->ColumnWidth(col - 1) < f.DisplayLabel().size() + 3) ws->SetColumnWidth(col - 1, f.DisplayLabel().size() + 3);
          ws->SetText(col - 1, 0, f.DisplayLabel());
        }
        if (!f.IsNull() && ws->ColumnWidth(col - 1) < text.size() + 10) ws->SetColumnWidth(col - 1, text.size() + 10);
        bool ok = false;
        const double number = loc.toDouble(text.trimmed(), &ok);
        if (ok) {
          ws->SetNumber(col - 1, row, number);
          continue;
        }
        QDateTime dt = QDateTime::fromString(text.trimmed(), "dd/MM/yyyy HH:mm:ss");
        if (!dt.isValid()) dt = QDateTime::fromString(text.trimmed(), "dd/MM/yyyy");
        if (dt.isValid()) ws->SetDateTime(col - 1, row, dt);
        else ws->SetText(col - 1, row, text);
      }
    }
  }
  ExcelApp->Workbooks(0).Save(path);
  ExcelApp->Quit();
  ui::Messages::Show(ui::MsgKind::Information, Exported());
}

void TF_Print_Form5::AbrePlanilha(const QString& fileName) {
  try {
    AbrePlanilhaExcel(fileName);
    return;
  } catch (...) {
  }
  try {
    AbrePlanilhaOpenOffice(fileName);
    return;
  } catch (...) {
  }
  ui::Messages::Show(ui::MsgKind::Warning,
                     QString::fromUtf8("Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\r\n"
                                       "Verifique se algum destes softwares estão instalado!"),
                     ui::MsgButtons::Ok, QString::fromUtf8(".:: Advertência ::."));
}

void TF_Print_Form5::AbrePlanilhaExcel(const QString& fileName) {
  ExcelApp = sheet::OfficeApplication::GetActiveOrCreate();
  ExcelApp->Open(fileName);
  ExcelApp->SetVisible(true);
}

void TF_Print_Form5::AbrePlanilhaOpenOffice(const QString& fileName) {
  DocOpenOffice = QUrl::fromLocalFile(fileName).toString();
  if (!sheet::OpenInLibreOffice(fileName)) throw sheet::Error("LibreOffice could not open the file");
}
