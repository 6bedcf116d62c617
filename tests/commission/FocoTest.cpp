// Where Enter lands on the report form, the user sees the focus.

#include "tests/commission/FormFixture.h"

using namespace comissoes_teste;

namespace {
class Foco : public FormDb {};
}  // namespace

TEST_F(Foco, EnterShowsTheFocusOnTheLineListAndTheLayoutGroup) {
  TF_RComissoesCompra* f = Abre();
  QWidget* lista = f->DBLookupComboBox2;
  QWidget* layout = f->RdgTipoAnalitico;
  const QImage listaSemFoco = lista->grab().toImage();
  const QImage layoutSemFoco = layout->grab().toImage();
  // Into the last date box as a click would put it: no focus mark shown yet.
  f->AdrockDateTimeEdit2->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(f->AdrockDateTimeEdit2, Qt::Key_Return);
  ASSERT_EQ(QApplication::focusWidget(), lista);
  EXPECT_NE(lista->grab().toImage(), listaSemFoco) << "no focus mark on the production-line list";
  QTest::keyClick(lista, Qt::Key_Return);
  ASSERT_EQ(QApplication::focusWidget(), layout);
  EXPECT_NE(layout->grab().toImage(), layoutSemFoco) << "no focus mark on the layout group";
  EXPECT_EQ(lista->grab().toImage(), listaSemFoco) << "the list keeps a mark after the focus left";
}
