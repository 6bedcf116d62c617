// The code box's pieces as the report form lays them out, and its exit check.

#include "reports/CaixaCodigo.h"

#include "ui/Application.h"
#include "ui/Fonts.h"
#include "ui/Form.h"
#include "ui/Messages.h"

#include <QKeyEvent>

#include <limits>
#include <utility>

namespace {

// The database's codes are 32-bit integers; a code beyond them (a long paste,
// a lookup's answer) matches nothing.
bool codigoDoBanco(long double codigo) {
  return codigo > std::numeric_limits<int>::min() - 1.0L && codigo < std::numeric_limits<int>::max() + 1.0L;
}

}  // namespace

CaixaCodigo::CaixaCodigo(QWidget* parent, const QString& nomeCaixa, const QString& nomeBotao, const QString& dica,
                         const QString& nomeRotulo, const QRect& geometria, const QPoint& posicaoRotulo, int largura,
                         Regras regras)
    : regras_(std::move(regras)) {
  caixa = new TNumEdit(parent);
  caixa->setObjectName(nomeCaixa);
  caixa->SetDecimals(0);
  caixa->SetShowSeparator(false);
  caixa->SetAlignment(TAlignment::taRightJustify);
  caixa->setGeometry(geometria);

  botao = new ui::SpeedButton(parent, nomeBotao, QString(), dica);
  botao->SetGlyph(ui::StandardGlyph(ui::Glyph::Search));
  botao->setToolButtonStyle(Qt::ToolButtonIconOnly);
  // Fixed, since a speed button's own fixed tool-bar size would win over a plain resize.
  botao->setFixedSize(23, 22);
  botao->move(geometria.right() + 3, geometria.top() + 1);

  rotulo = new QLabel(regras_.todos, parent);
  rotulo->setObjectName(nomeRotulo);
  rotulo->move(posicaoRotulo);
  rotulo->resize(largura, rotulo->sizeHint().height());
  // The names come from the database: a "<" in one is a character, no markup.
  rotulo->setTextFormat(Qt::PlainText);
  rotulo->setFont(ui::FormFont(true));
  QPalette p = rotulo->palette();
  p.setColor(QPalette::WindowText, QColor(0, 0, 128));
  rotulo->setPalette(p);
}

void CaixaCodigo::Sai() {
  const long double codigo = caixa->Value();
  if (codigo == 0) {
    rotulo->setText(regras_.todos);
    return;
  }
  const QVariant nome = codigoDoBanco(codigo) ? regras_.nome(codigo) : QVariant();
  if (nome.isNull() && !regras_.recusa.isEmpty()) {
    ui::Messages::Show(ui::MsgKind::Information, regras_.recusa, ui::MsgButtons::Ok);
    rotulo->setText(QString());
    caixa->setFocus(Qt::OtherFocusReason);
    ui::Abort();
  }
  rotulo->setText(nome.toString());
}

void CaixaCodigo::Tecla(QKeyEvent* e) {
  if (e->key() == Qt::Key_F3) botao->Click();
}

bool CaixaCodigo::Pesquisa(const std::function<QVariant()>& pesquisa) {
  // From another field, its exit runs first; a refused one ends the search.
  auto* form = qobject_cast<ui::Form*>(caixa->window());
  if (!form) caixa->setFocus(Qt::OtherFocusReason);
  else if (!form->LeaveControl(caixa)) return false;
  const QVariant v = pesquisa();
  if (v.isNull()) return false;
  caixa->SetValue(v.toDouble());
  return true;
}
