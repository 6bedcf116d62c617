// The viewer in a form with its own tool bar: paging glyphs drawn here, the
// page box kept in step with the viewer, printing and PDF saving.

#include "forms/U_Preview.h"

#include "forms/FalhaArquivo.h"
#include "forms/ImpressaoEmPassos.h"
#include "datamodule/U_Datamodule_Library.h"

#include "base/FormDrive.h"
#include "report/AtomicFile.h"
#include "ui/Fonts.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

TF_Preview* F_Preview = nullptr;

namespace {

enum class Arrow { First, Prior, Next, Last };

// Small drawn triangles with a bar for the paging buttons.
QIcon ArrowGlyph(Arrow a) {
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(0, 0, 128));
  p.setPen(Qt::NoPen);
  const bool left = a == Arrow::First || a == Arrow::Prior;
  QPainterPath tri;
  if (left) {
    tri.moveTo(12, 3); tri.lineTo(12, 13); tri.lineTo(5, 8);
  } else {
    tri.moveTo(4, 3); tri.lineTo(4, 13); tri.lineTo(11, 8);
  }
  tri.closeSubpath();
  p.drawPath(tri);
  if (a == Arrow::First) p.drawRect(2, 3, 2, 10);
  if (a == Arrow::Last) p.drawRect(12, 3, 2, 10);
  return QIcon(pm);
}

QFrame* LoweredPanel(QWidget* parent, const QString& name, int w, int h) {
  auto* f = new QFrame(parent);
  f->setObjectName(name);
  f->setFrameShape(QFrame::Panel);
  f->setFrameShadow(QFrame::Sunken);
  f->setFixedSize(w, h);
  return f;
}

QLabel* NavyLabel(QWidget* parent, const QString& name, const QString& text) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  l->setFont(ui::FormFont(true));
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, QColor(0, 0, 128));
  l->setPalette(p);
  l->setAlignment(Qt::AlignHCenter);
  return l;
}

ui::SpeedButton* PageButton(QWidget* parent, const QString& name, const QString& hint, Arrow a) {
  auto* b = new ui::SpeedButton(parent, name, QString(), hint);
  b->setToolButtonStyle(Qt::ToolButtonIconOnly);
  b->SetGlyph(ArrowGlyph(a));
  b->setFixedSize(25, 25);
  return b;
}

}  // namespace

TF_Preview::TF_Preview(QWidget* parent) : ui::Form(parent) {
  SetName(base::form_drive::kPreview);
  SetCaption(QString::fromUtf8("Visualização"));
  setFont(ui::FormFont());
  resize(979, 692);
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);

  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(0, 0, 0, 0);
  root->setSpacing(0);

  root->addWidget(MontaBarra());
  root->addWidget(MontaVisualizador(), 1);
  root->addWidget(MontaStatus());
  // Set now, while there is no window yet: set by the layout as the window
  // shows, it is a size hint the offscreen platform cannot take (and says so).
  setMinimumSize(root->totalMinimumSize());

  // The page box is the first tab stop: it takes the focus when the window shows.
  setTabOrder(NumEdit1, AdrockComboBox1);
  NumEdit1->setFocus();

  MontaMenu();
  LigaEventos();
}

// Closing, printing, then the paging and zoom panels.
QFrame* TF_Preview::MontaBarra() {
  ToolBar1 = new QFrame(this);
  ToolBar1->setObjectName("ToolBar1");
  ToolBar1->setFixedHeight(55);
  ToolBar1->setFrameShape(QFrame::StyledPanel);
  auto* bar = new QHBoxLayout(ToolBar1);
  bar->setContentsMargins(2, 2, 2, 2);
  bar->setSpacing(0);

  B_Sair = new ui::SpeedButton(ToolBar1, "B_Sair", "&Sair", "Fechar a janela");
  B_Sair->SetGlyph(ui::StandardGlyph(ui::Glyph::Close));
  B_Sair->setFixedSize(65, 50);
  B_Imprime = new ui::SpeedButton(ToolBar1, "B_Imprime", "&Imprime", QString::fromUtf8("Imprimir o relatório"));
  B_Imprime->SetGlyph(ui::StandardGlyph(ui::Glyph::Print));
  B_Imprime->setFixedSize(65, 50);
  ToolButton7 = new QWidget(ToolBar1);
  ToolButton7->setObjectName("ToolButton7");
  ToolButton7->setFixedWidth(8);

  Panel4 = new QFrame(ToolBar1);
  Panel4->setObjectName("Panel4");
  Panel4->setFixedSize(543, 50);
  auto* p4 = new QHBoxLayout(Panel4);
  p4->setContentsMargins(0, 0, 0, 0);
  p4->setSpacing(2);

  MontaPaginacao(Panel4);
  MontaZoom(Panel4);
  p4->addWidget(Panel2);
  p4->addWidget(Panel3);
  p4->addStretch();
  bar->addWidget(B_Sair);
  bar->addWidget(B_Imprime);
  bar->addWidget(ToolButton7);
  bar->addWidget(Panel4);
  bar->addStretch();

  return ToolBar1;
}

// The paging buttons around the page box.
void TF_Preview::MontaPaginacao(QWidget* parent) {
  Panel2 = LoweredPanel(parent, "Panel2", 155, 49);
  auto* p2 = new QVBoxLayout(Panel2);
  p2->setContentsMargins(2, 1, 2, 1);
  p2->setSpacing(1);
  Label2 = NavyLabel(Panel2, "Label2", QString::fromUtf8("Paginação"));
  p2->addWidget(Label2);
  auto* nav = new QHBoxLayout;
  nav->setSpacing(0);
  SpeedButton3 = PageButton(Panel2, "SpeedButton3", QString::fromUtf8("Primeira página"), Arrow::First);
  SpeedButton4 = PageButton(Panel2, "SpeedButton4", QString::fromUtf8("Página anterior"), Arrow::Prior);
  NumEdit1 = new TNumEdit(Panel2);
  NumEdit1->setObjectName("NumEdit1");
  NumEdit1->setFixedSize(34, 24);
  NumEdit1->SetAlignment(TAlignment::taCenter);
  NumEdit1->SetDecimals(0);
  NumEdit1->SetShowSeparator(true);
  NumEdit1->setFont(ui::PlatformFont("MS Sans Serif", 13, true));
  NumEdit1->setToolTip(QString::fromUtf8("Ir para a página ..."));
  SpeedButton5 = PageButton(Panel2, "SpeedButton5", QString::fromUtf8("Próxima página"), Arrow::Next);
  SpeedButton6 = PageButton(Panel2, "SpeedButton6", QString::fromUtf8("Última página"), Arrow::Last);
  for (QWidget* w : {static_cast<QWidget*>(SpeedButton3), static_cast<QWidget*>(SpeedButton4),
                     static_cast<QWidget*>(NumEdit1), static_cast<QWidget*>(SpeedButton5),
                     static_cast<QWidget*>(SpeedButton6)})
    nav->addWidget(w);
  p2->addLayout(nav);

}

void TF_Preview::MontaZoom(QWidget* parent) {
  Panel3 = LoweredPanel(parent, "Panel3", 138, 49);
  auto* p3 = new QVBoxLayout(Panel3);
  p3->setContentsMargins(6, 1, 6, 3);
  p3->setSpacing(1);
  Label3 = NavyLabel(Panel3, "Label3", "Zoom");
  p3->addWidget(Label3);
  AdrockComboBox1 = new QComboBox(Panel3);
  AdrockComboBox1->setObjectName("AdrockComboBox1");
  AdrockComboBox1->setFixedWidth(124);
  AdrockComboBox1->setToolTip("Zoom");
  AdrockComboBox1->addItems({QString::fromUtf8("Largura da Página"), QString::fromUtf8("Página Inteira"), "Tamanho Normal",
                             "10%", "25%", "50%", "75%", "100%", "150%"});
  p3->addWidget(AdrockComboBox1);

}

report::Viewer* TF_Preview::MontaVisualizador() {
  ppViewer1 = new report::Viewer(this);
  ppViewer1->setObjectName("ppViewer1");
  ppViewer1->SetDeadSpace(30);
  ppViewer1->SetZoomSetting(report::ZoomSetting::PageWidth);
  ppViewer1->SetStatusFormat(QString::fromUtf8("Página %1 de %2"));
  ppViewer1->SetProgressFormat(QString::fromUtf8("Gerando página %1"));

  return ppViewer1;
}

QFrame* TF_Preview::MontaStatus() {
  Panel1 = new QFrame(this);
  Panel1->setObjectName("Panel1");
  Panel1->setFixedHeight(15);
  auto* p1 = new QHBoxLayout(Panel1);
  p1->setContentsMargins(4, 0, 4, 0);
  L_Status = new QLabel("...", Panel1);
  L_Status->setObjectName("L_Status");
  L_Status->setFont(ui::FormFont(true));
  p1->addWidget(L_Status);
  p1->addStretch();

  return Panel1;
}

// The context menu: its keys work anywhere in the window.
void TF_Preview::MontaMenu() {
  PopupMenu1 = new ui::PopupMenu(this, "PopupMenu1");
  PopupMenu1->AddItem("Imprime1", "Imprime", QKeySequence(Qt::CTRL | Qt::Key_P), [this] { Imprime1Click(); });
  PopupMenu1->AddSeparator("N1");
  PopupMenu1->AddItem("Irparapgina1", QString::fromUtf8("Ir para página ..."), QKeySequence(Qt::CTRL | Qt::Key_G),
                      [this] { Irparapgina1Click(); });
  PopupMenu1->AddItem("Zoom1", "Zoom", QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { Zoom1Click(); });
  PopupMenu1->AddSeparator("N3");
  PopupMenu1->AddItem("Sair1", "Sair", QKeySequence(Qt::Key_Escape), [this] { Sair1Click(); });
  SetPopupMenu(PopupMenu1);

}

// The buttons, the page box, the zoom list and the viewer's signals.
void TF_Preview::LigaEventos() {
  auto& app = ui::Application::Instance();
  B_Sair->OnClick = [this] { B_SairClick(); };
  B_Imprime->OnClick = [this] { B_ImprimeClick(); };
  SpeedButton3->OnClick = [this] { SpeedButton3Click(); };
  SpeedButton4->OnClick = [this] { SpeedButton4Click(); };
  SpeedButton5->OnClick = [this] { SpeedButton5Click(); };
  SpeedButton6->OnClick = [this] { SpeedButton6Click(); };
  NumEdit1->OnEnter = [this](TNumEdit*) { NumEdit1Enter(); };
  NumEdit1->OnExit = [this](TNumEdit*) { NumEdit1Exit(); };
  NumEdit1->OnKeyDown = [this](TNumEdit*, QKeyEvent* e) { NumEdit1KeyDown(e); };
  connect(ppViewer1, &report::Viewer::PageChanged, this, app.Guarded(this, [this](int) { ppViewer1PageChange(); }));
  connect(ppViewer1, &report::Viewer::StatusChanged, this,
          app.Guarded(this, [this](const QString&) { ppViewer1StatusChange(); }));
  connect(AdrockComboBox1, &QComboBox::currentIndexChanged, this, app.Guarded(this, [this](int) { AdrockComboBox1Change(); }));
  connect(ppViewer1, &report::Viewer::PageCountChanged, this, app.Guarded(this, [this](int n) { AjustaCaixaPagina(n); }));
  // A failed or stopped generation is tried again at the next first focus.
  connect(ppViewer1, &report::Viewer::GenerationEnded, this, [this](bool ok) {
    Executed_ = ok;
    ConfereFontes();
  });
}

int TF_Preview::Idioma() {
  return qBound(1, DataModule_Library ? DataModule_Library->siLangDispatcher_Main->ActiveLanguage() : 1, 3);
}

void TF_Preview::ConfereFontes() {
  static const char* const kTexto[] = {"sem fonte para a família %1: os textos não aparecem; instale o pacote %2",
                                       "sin fuente para la familia %1: los textos no aparecen; instale el paquete %2",
                                       "no font for the family %1: the texts do not show; install the package %2"};
  const auto doc = ppViewer1->GetDocument();
  const QString familia = doc ? doc->FamilyWithoutFont() : QString();
  semFonte_ = familia.isEmpty() ? QString()
                                : QString::fromUtf8(kTexto[Idioma() - 1]).arg(familia, QLatin1String(ui::kFontPackage));
  ppViewer1StatusChange();
}

void TF_Preview::AjustaCaixaPagina(int pages) {
  if (pages <= 0) return;
  // The widest number of as many digits, as typed and as shown with separators.
  const QFontMetrics fm(NumEdit1->font());
  QChar widest = '0';
  for (char c = '0'; c <= '9'; ++c)
    if (fm.horizontalAdvance(QChar(c)) > fm.horizontalAdvance(widest)) widest = QChar(c);
  const QString typed(QString::number(pages).size(), widest);
  QString shown = TNumEdit::SeparatedText(pages, 0);
  for (QChar& c : shown)
    if (c.isDigit()) c = widest;
  const int text = qMax(fm.horizontalAdvance(typed), fm.horizontalAdvance(shown));
  // The edit's frame and margins around its text, as the edit measures them.
  QStyleOptionFrame opt;
  opt.initFrom(NumEdit1);
  opt.rect = QRect(0, 0, 100, NumEdit1->height());
  opt.lineWidth = NumEdit1->hasFrame() ? NumEdit1->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, NumEdit1) : 0;
  opt.midLineWidth = 0;
  opt.state |= QStyle::State_Sunken;
  const QRect inner =
      NumEdit1->style()->subElementRect(QStyle::SE_LineEditContents, &opt, NumEdit1).marginsRemoved(NumEdit1->textMargins());
  const int chrome = opt.rect.width() - inner.width();
  // The edit's own 2 pixels a side and one for the caret.
  const int width = qMax(34, text + 2 * 2 + 1 + chrome + 1);
  if (width <= NumEdit1->width()) return;
  Panel2->setFixedWidth(Panel2->width() + width - NumEdit1->width());
  NumEdit1->setFixedWidth(width);
}

void TF_Preview::Execute(report::Report& report) {
  ppViewer1->SetReport(&report);
  setWindowState(windowState() | Qt::WindowMaximized);
  ShowModal();
}

void TF_Preview::FormShow() {
  Executed_ = false;
  // The viewer's page line in the interface language, as the notes after it.
  static const char* const kPagina[] = {"Página %1 de %2", "Página %1 de %2", "Page %1 of %2"};
  static const char* const kGerando[] = {"Gerando página %1", "Generando página %1", "Generating page %1"};
  ppViewer1->SetStatusFormat(QString::fromUtf8(kPagina[Idioma() - 1]));
  ppViewer1->SetProgressFormat(QString::fromUtf8(kGerando[Idioma() - 1]));
  // Shown without running the zoom handler: it matches the viewer's design zoom.
  const QSignalBlocker block(AdrockComboBox1);
  AdrockComboBox1->setCurrentIndex(0);
  // The pages come with the page box's first focus; when the window is not
  // active yet (a headless run) the focus arrives late, so ask again once shown.
  QTimer::singleShot(0, this, [this] {
    NumEdit1->setFocus(Qt::OtherFocusReason);
    if (!Executed_ && !NumEdit1->hasFocus()) ui::Application::Instance().Guard(this, [this] { NumEdit1Enter(); });
  });
}

void TF_Preview::NumEdit1Enter() {
  if (Executed_ || ppViewer1->Generating()) return;
  // Page 1 is there on return; the viewer lays out the rest meanwhile and
  // says when it is done.
  if (report::Report* r = ppViewer1->GetReport()) r->PrintToDevices(*ppViewer1);
  if (!ppViewer1->Generating()) Executed_ = true;
}

bool TF_Preview::SaveAsPdf(const QString& path) {
  try {
    NumEdit1Enter();
    ppViewer1->FinishGeneration();
    auto doc = ppViewer1->GetDocument();
    if (!doc) return false;
    report::Report::WritePdf(*doc, path);
    return true;
  } catch (...) {
    ui::Application::Instance().HandleException(this, std::current_exception());
    return false;
  }
}

// The viewer bounds the page itself; a number past int's range (or not finite)
// is bounded here first, since converting it to int is undefined.
void TF_Preview::NumEdit1Exit() {
  const long double v = NumEdit1->Value();
  int page = 1;
  if (v >= static_cast<long double>(std::numeric_limits<int>::max())) {
    page = std::numeric_limits<int>::max();
  } else if (v > static_cast<long double>(std::numeric_limits<int>::min())) {
    page = int(v);
  } else if (!std::isnan(v)) {
    page = std::numeric_limits<int>::min();
  }
  ppViewer1->GotoPage(page);
}

void TF_Preview::NumEdit1KeyDown(QKeyEvent* e) {
  report::Viewer& v = *ppViewer1;
  const int bottom = v.VerticalRange() - v.VisibleHeight();
  const bool ctrlOnly = (e->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      NumEdit1Exit();
      break;
    case Qt::Key_PageUp:
      if (v.VerticalPosition() != 0) {
        v.SetVerticalPosition(v.VerticalPosition() - 10 * v.VerticalIncrement());
      } else {
        v.PriorPage();
        v.SetVerticalPosition(v.VerticalRange() - v.VisibleHeight());
      }
      break;
    case Qt::Key_PageDown:
      if (v.VerticalPosition() != bottom) {
        v.SetVerticalPosition(v.VerticalPosition() + 10 * v.VerticalIncrement());
      } else {
        v.NextPage();
        v.SetVerticalPosition(0);
      }
      break;
    case Qt::Key_Home:
      if (ctrlOnly) v.FirstPage();
      else v.SetVerticalPosition(0);
      break;
    case Qt::Key_End:
      if (ctrlOnly) v.LastPage();
      else v.SetVerticalPosition(bottom);
      break;
    case Qt::Key_Up:
      v.SetVerticalPosition(v.VerticalPosition() - v.VerticalIncrement());
      break;
    case Qt::Key_Down:
      v.SetVerticalPosition(v.VerticalPosition() + v.VerticalIncrement());
      break;
    case Qt::Key_Left:
      v.SetHorizontalPosition(v.HorizontalPosition() - v.HorizontalIncrement());
      break;
    case Qt::Key_Right:
      v.SetHorizontalPosition(v.HorizontalPosition() + v.HorizontalIncrement());
      break;
    default:
      break;
  }
}

void TF_Preview::ppViewer1PageChange() { NumEdit1->SetValue(ppViewer1->AbsolutePageNo()); }
void TF_Preview::ppViewer1StatusChange() {
  QString linha = ppViewer1->Status();
  for (const QString* nota : {&semFonte_, &interrompida_})
    if (!nota->isEmpty()) linha += QStringLiteral(" · ") + *nota;
  L_Status->setText(linha);
}

void TF_Preview::SpeedButton1Click() { B_ImprimeClick(); }
void TF_Preview::SpeedButton2Click() { Close(); }
void TF_Preview::SpeedButton3Click() { ppViewer1->FirstPage(); }
void TF_Preview::SpeedButton4Click() { ppViewer1->PriorPage(); }
void TF_Preview::SpeedButton5Click() { ppViewer1->NextPage(); }
void TF_Preview::SpeedButton6Click() { ppViewer1->LastPage(); }

void TF_Preview::AdrockComboBox1Change() {
  const QString t = AdrockComboBox1->currentText();
  if (t == QString::fromUtf8("Largura da Página")) ppViewer1->SetZoomSetting(report::ZoomSetting::PageWidth);
  else if (t == QString::fromUtf8("Página Inteira")) ppViewer1->SetZoomSetting(report::ZoomSetting::WholePage);
  else if (t == "Tamanho Normal") ppViewer1->SetZoomPercentage(100);
  else {
    for (int pct : {10, 25, 50, 75, 100, 150})
      if (t == QString("%1%").arg(pct)) ppViewer1->SetZoomPercentage(pct);
  }
  NumEdit1->setFocus();
}

// The form's stepped print, with its progress on the status line: the pages
// still being laid out are waited for as they come, and Esc or a close stops
// the wait or the print (a file printed to kept as it was).
void TF_Preview::B_ImprimeClick() {
  const int idioma = Idioma();
  auto texto = [idioma](const char* chave) { return TextoDaImpressao(chave, idioma); };
  auto parou = [&](const FimImpressao& fim) {
    interrompida_ = texto(fim.Aviso());
    ppViewer1StatusChange();
  };
  interrompida_.clear();
  try {
    if (ppViewer1->Generating()) {
      // Laid out by the wait's steps, so that a failure ends the wait before it is shown.
      struct Segura {
        report::Viewer* v;
        ~Segura() { v->HoldSteps(false); }
      } segura{ppViewer1};
      ppViewer1->HoldSteps(true);
      if (!EmPassos([this] { return ppViewer1->ContinueGeneration(kPassoMs); }))
        return parou(FimImpressao{FimImpressao::Interrompida});
    }
    const auto doc = ppViewer1->GetDocument();
    if (!doc) return;
    const FimImpressao fim = ImprimeEmPassos(doc, true, this, texto, [this](const QString& linha) { L_Status->setText(linha); });
    if (fim.como == FimImpressao::Interrompida) return parou(fim);
    ppViewer1StatusChange();
  } catch (const report::FileError& e) {
    ppViewer1StatusChange();
    MostraFalhaArquivo(e);
  }
}
void TF_Preview::B_SairClick() { Close(); }
void TF_Preview::Imprime1Click() { B_Imprime->Click(); }
void TF_Preview::Sair1Click() { B_Sair->Click(); }
void TF_Preview::Irparapgina1Click() { NumEdit1->setFocus(); }
void TF_Preview::Zoom1Click() { AdrockComboBox1->setFocus(); }
