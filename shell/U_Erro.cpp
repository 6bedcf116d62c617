// The dialog's layout and the server calls it makes, each block of
// procedure calls sent as one statement.

#include "shell/U_Erro.h"

#include "shell/U_ProcessarContabilizacaoInconsistencia.h"

#include "db/Db.h"
#include "ui/Fonts.h"
#include "ui/PopupMenu.h"
#include "ui/SpeedButton.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QRadialGradient>
#include <QScreen>
#include <QStringList>

#include <memory>

TF_Erro* F_Erro = nullptr;

namespace {

const QColor kNavy(0, 0, 128);

// Blocks of procedure calls go to the server as one statement.
void runBlock(const QStringList& parts) {
  db::Query q;
  q.SetDatabaseName(QStringLiteral("Data_Base"));
  q.SetSQLText(parts.join(QString()));
  q.ExecSQL();
}

}  // namespace

TF_Erro::TF_Erro(QWidget* parent) : ui::Form(parent) {
  SetName(QStringLiteral("F_Erro"));
  SetCaption(QStringLiteral("Mensagem"));
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setFixedSize(479, 208);
  setFont(ui::FormFont());
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
  setAutoFillBackground(true);

  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(0, 0, 479, 208);
  Image1->setPixmap(FundoDialogo());

  SpeedButton1 = new ui::SpeedButton(this, QStringLiteral("SpeedButton1"), QStringLiteral("&OK"));
  SpeedButton1->setFixedSize(100, 25);
  SpeedButton1->move(270, 169);
  SpeedButton1->setCursor(Qt::PointingHandCursor);
  SpeedButton1->OnClick = [this] { SpeedButton1Click(SpeedButton1); };

  Image2 = new QLabel(this);
  Image2->setObjectName(QStringLiteral("Image2"));
  Image2->setGeometry(164, 14, 53, 57);
  Image2->setPixmap(IconeErro());

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setGeometry(159, 71, 305, 90);
  Memo1->setFrameShape(QFrame::NoFrame);
  Memo1->setReadOnly(true);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Long server texts would otherwise end at the memo's edge with no sign of more.
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  QPalette mp = Memo1->palette();
  mp.setColor(QPalette::Base, Qt::white);
  mp.setColor(QPalette::Text, kNavy);
  Memo1->setPalette(mp);
  Memo1->setPlainText(QString());
  setFocusProxy(Memo1);

  PopupMenu1 = new ui::PopupMenu(this, QStringLiteral("PopupMenu1"));
  Copiarinformaestcnicas1 =
      PopupMenu1->AddItem(QStringLiteral("Copiarinformaestcnicas1"), QStringLiteral("Copiar informações técnicas"), {},
                          [this] { Copiarinformaestcnicas1Click(Copiarinformaestcnicas1); });
  Fechar1 = PopupMenu1->AddItem(QStringLiteral("Fechar1"), QStringLiteral("Fechar"), QKeySequence(Qt::Key_Return),
                                [this] { SpeedButton1Click(Fechar1); });
  PopupMenu1->AttachTo(Memo1);
}

void TF_Erro::Translate(QObject* sender, std::exception_ptr e) {
  (void)sender;
  const QString message = ui::ExceptionMessage(e);
  if (message.contains(QStringLiteral("CTB_ONLINE"), Qt::CaseSensitive))
    accountingRoad();
  else
    normalRoad(message);
}

void TF_Erro::normalRoad(const QString& message) {
  QString text;
  {
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SetSQLText(QStringLiteral("select zovek.pkg_erro.mensagem_erro(:1) mensagem from dual"));
    q->ParamByName(QStringLiteral("1")).SetAsString(message);
    if (!showing_) sMensagemTecnica = message;
    q->Open();
    text = q->FieldByName(QStringLiteral("mensagem")).AsString();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  }
  pendentes_.push_back({text, message});
  // A failure while the dialog is up waits for it to close: the one on the
  // screen keeps its text and its technical message.
  if (showing_) return;
  showing_ = true;
  struct Fim {
    TF_Erro* d;
    ~Fim() {
      d->showing_ = false;
      d->pendentes_.clear();
    }
  } fim{this};
  while (!pendentes_.empty()) {
    const Pendente p = pendentes_.front();
    pendentes_.pop_front();
    sMensagemTecnica = p.tecnica;
    Memo1->setPlainText(p.texto);
    Memo1->moveCursor(QTextCursor::Start);
    ShowModal();
  }
}

void TF_Erro::accountingRoad() {
  runBlock({QStringLiteral("BEGIN"), QStringLiteral("  ZOVEK_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;"),
            QStringLiteral("END;")});

  std::exception_ptr failure;
  // Kept apart from the global, which a nested failure on this road may overwrite.
  TF_ProcessarContabilizacaoInconsistencia* lista = nullptr;
  try {
    lista = ui::CreateForm<TF_ProcessarContabilizacaoInconsistencia>();
    F_ProcessarContabilizacaoInconsistencia = lista;
    lista->Q_Inconsistencia.Close();
    lista->Q_Inconsistencia.Open();
    if (!lista->Q_Inconsistencia.IsEmpty()) lista->ShowModal();
  } catch (...) {
    failure = std::current_exception();
  }

  if (lista) {
    ui::Application::Release(lista);
    // The form goes at the next event-loop turn; nothing may reach it through the global after this.
    if (F_ProcessarContabilizacaoInconsistencia == lista) F_ProcessarContabilizacaoInconsistencia = nullptr;
  }
  runBlock({QStringLiteral("BEGIN"), QStringLiteral("  ZOVEK_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;"),
            QStringLiteral("  DELETE ZOVEK_FIS.INCONSISTENCIA_CONTABILIZACAO;"), QStringLiteral("END;")});
  if (failure) std::rethrow_exception(failure);
}

void TF_Erro::SpeedButton1Click(QObject* sender) {
  (void)sender;
  done(QDialog::Accepted);
}

void TF_Erro::Copiarinformaestcnicas1Click(QObject* sender) {
  (void)sender;
  // The memo's lines as the platform's edit control gives them: CR LF between.
  QString shown = Memo1->toPlainText();
  shown.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  const QStringList entries{QStringLiteral("****** Mensagem Exibida ******"), shown, QString(),
                            QStringLiteral("****** Mensagem Técnica ******"), sMensagemTecnica};
  QString text;
  for (const QString& s : entries) text += s + QStringLiteral("\r\n");
  QGuiApplication::clipboard()->setText(text);
}

void TF_Erro::showEvent(QShowEvent* e) {
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.center() - rect().center());
  }
  Memo1->setFocus();
  ui::Form::showEvent(e);
}

QPixmap TF_Erro::FundoDialogo() {
  QPixmap pm(479, 208);
  pm.fill(Qt::white);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);

  // Side band with the dialog's title: the window has no title bar of its own.
  QLinearGradient band(0, 0, 0, 208);
  band.setColorAt(0, QColor(24, 44, 102));
  band.setColorAt(1, QColor(58, 98, 168));
  p.fillRect(QRect(0, 0, 146, 208), band);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 28));
  p.drawEllipse(QPointF(40, 170), 92, 92);
  p.setBrush(QColor(255, 255, 255, 18));
  p.drawEllipse(QPointF(128, 30), 54, 54);
  QFont title = ui::PlatformFont(QStringLiteral("Arial"), 17, true);
  p.setFont(title);
  p.setPen(Qt::white);
  p.drawText(QRect(14, 20, 126, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Mensagem"));
  p.setPen(QPen(QColor(255, 255, 255, 150), 2));
  p.drawLine(QPointF(15, 48), QPointF(60, 48));

  // Rule above the button row, and a frame round the borderless window.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QColor(214, 220, 232));
  p.drawLine(159, 164, 464, 164);
  p.setPen(QColor(24, 44, 102));
  p.setBrush(Qt::NoBrush);
  p.drawRect(0, 0, 478, 207);
  return pm;
}

QPixmap TF_Erro::IconeErro() {
  QPixmap pm(53, 57);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c(26.5, 28.5);
  const double r = 23;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 40));
  p.drawEllipse(c + QPointF(1.5, 2), r, r);
  QRadialGradient fill(c - QPointF(7, 8), r * 1.6);
  fill.setColorAt(0, QColor(240, 96, 84));
  fill.setColorAt(1, QColor(170, 24, 20));
  p.setBrush(fill);
  p.setPen(QPen(QColor(130, 16, 12), 1.2));
  p.drawEllipse(c, r, r);
  p.setPen(QPen(Qt::white, 5.5, Qt::SolidLine, Qt::RoundCap));
  const double a = 9.5;
  p.drawLine(c + QPointF(-a, -a), c + QPointF(a, a));
  p.drawLine(c + QPointF(a, -a), c + QPointF(-a, a));
  return pm;
}
