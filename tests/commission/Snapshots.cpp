// Renders the report form, its preview, the lookup dialog with rows and the
// base forms to PNG, for a look by eye: commission_snapshots (folder in
// SNAPSHOTS_DIR, the working folder by default).

#include "tests/commission/FormFixture.h"

#include "forms/C_Consult_Form5.h"
#include "forms/C_PesquisaGlobal.h"
#include "forms/C_PesquisaGlobal2.h"
#include "forms/C_PesquisaGlobal5.h"
#include "forms/C_Print_Form5.h"
#include "forms/U_Preview.h"

#include <QDir>
#include <QMenu>

using namespace comissoes_teste;

namespace {

QString Pasta() {
  QString d = qEnvironmentVariable("SNAPSHOTS_DIR", QDir::currentPath());
  QDir().mkpath(d);
  return d;
}

void Salva(QWidget* w, const QString& nome) {
  QApplication::processEvents();
  w->grab().save(Pasta() + "/" + nome + ".png");
}

// A part of the window four times enlarged, to see single pixels.
void SalvaZoom(QWidget* w, const QRect& r, const QString& nome) {
  QApplication::processEvents();
  QImage i = w->grab(r).toImage();
  i.scaled(i.size() * 4).save(Pasta() + "/" + nome + "_zoom.png");
}

// The menu as it pops up, rendered beside its window.
void SalvaMenu(QMenu* m, const QString& nome) {
  m->popup(QPoint(0, 0));
  QApplication::processEvents();
  Salva(m, nome);
  m->hide();
}

class Telas : public FormDb {
 public:
  void SetUp() override {
    FormDb::SetUp();
    ComprasDeMarco();
  }
};

TEST_F(Telas, Formulario) {
  TF_RComissoesCompra* f = Abre();
  Salva(f, "comissoes");
  SalvaZoom(f, QRect(0, 0, 240, 40), "comissoes_barra");
  SalvaZoom(f, QRect(0, 70, 320, 160), "comissoes_filtros");
  Digita(f->edEmpresa, "1");
  Digita(f->Edit2, "9");
  f->AdrockDateTimeEdit1->setFocus();
  Salva(f, "comissoes_preenchido");
}

TEST_F(Telas, Previa) {
  TF_RComissoesCompra* f = Abre();
  Datas(f, QDate(2026, 3, 1), QDate(2026, 3, 31));
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (!F_Preview || !F_Preview->Executed()) return;
    poll.stop();
    F_Preview->showNormal();
    F_Preview->resize(979, 692);
    Salva(F_Preview, "previa");
    SalvaZoom(F_Preview, QRect(0, 0, 440, 56), "previa_barra");
    SalvaMenu(F_Preview->PopupMenu1, "previa_menu");
    F_Preview->B_SairClick();
  });
  poll.start();
  QTest::mouseClick(f->B_Visualiza, Qt::LeftButton);
}

TEST_F(Telas, Pesquisa) {
  TF_PesquisaGlobal5 pg;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (!pg.isVisible()) return;
    poll.stop();
    Salva(&pg, "pesquisa");
    SalvaZoom(&pg, QRect(0, 0, 540, 110), "pesquisa_topo");
    SalvaMenu(pg.PopupMenu1, "pesquisa_menu");
    SalvaMenu(pg.PopupMenu2, "pesquisa_menu2");
    pg.B_CancelaClick();
  });
  poll.start();
  pg.Open("SELECT codigo_entidade \"Código\", nome \"Nome\" FROM zovek_ven.entidade", 1, 2, 1, pgWordSearch);
}

TEST_F(Telas, PesquisasAntigas) {
  TF_PesquisaGlobal2 pg2;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (!pg2.isVisible()) return;
    poll.stop();
    Salva(&pg2, "pesquisa2");
    pg2.B_CancelaClick();
  });
  poll.start();
  pg2.Open("SELECT codigo_entidade \"Código\", nome \"Nome\" FROM zovek_ven.entidade", 1, 2, 1, pgWordSearch);

  TF_PesquisaGlobal pg;
  pg.Query.SetDatabaseName("Data_Base");
  pg.Query.SetSQL({"SELECT codigo_entidade \"Código\", nome \"Nome\" FROM zovek_ven.entidade",
                   "WHERE nome LIKE :WordSearch"});
  pg.WordSearch = true;
  pg.ResultField = 1;
  QTimer poll1;
  poll1.setInterval(10);
  QObject::connect(&poll1, &QTimer::timeout, [&] {
    if (!pg.isVisible()) return;
    poll1.stop();
    Salva(&pg, "pesquisa1");
    pg.B_CancelaClick();
  });
  poll1.start();
  pg.Open();
}

TEST_F(Telas, TodasAsEmpresas) {
  TF_RComissoesCompra* f = Abre();
  Digita(f->edEmpresa, "0");
  f->AdrockDateTimeEdit2->Clear();
  f->AdrockDateTimeEdit1->setFocus();
  Salva(f, "comissoes_todas");
}

TEST_F(Telas, FormasBase) {
  TF_Consult_Form5 c;
  c.show();
  Salva(&c, "consulta");
  SalvaMenu(c.PopupMenu3, "consulta_menu");
  TF_Print_Form5 p;
  p.show();
  Salva(&p, "impressao");
}

}  // namespace
