#pragma once
// The report form over an in-memory server: the data module's "Data_Base"
// connects by itself to the test server, message boxes are answered and
// recorded, the lookup dialog and the print dialog are stood in for.

#include "tests/commission/ComissoesFixture.h"

#include "datamodule/U_Datamodule_Library.h"
#include "forms/U_Preview.h"
#include "reports/U_RComissoesCompra.h"

#include "report/Report.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/Messages.h"

#include <QApplication>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

namespace comissoes_teste {

class FormDb : public ComissoesDb {
 public:
  void SetUp() override {
    ComissoesDb::SetUp();
    DataModule_Library = new TDataModule_Library();
    QStringList params = srv.Params();
    params << "DEFAULT COMPANY=1";
    DataModule_Library->Database1.Params() = params;
    ui::Messages::ClearLog();
    ui::Messages::SetResponder([](const ui::MessageRequest&) { return ui::MsgResult::Ok; });
    report::Report::SetPrintDialogHook([this](QPrinter& p) {
      ++impressoes;
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(pdf());
      return true;
    });
  }
  void TearDown() override {
    if (form) delete form;
    report::Report::SetPrintDialogHook(nullptr);
    ui::Messages::SetResponder(nullptr);
    delete DataModule_Library;
    DataModule_Library = nullptr;
    ComissoesDb::TearDown();
  }

  // One advisor paid by value and one purchase of theirs on the 10th of March
  // 2026: enough for a report of one page.
  void UmaCompra() {
    Tipo t;
    t.metodo = "V";
    Assessor(500, t);
    Adiciona(Compra{});
  }

  // A shown report form, as the user sees it after opening.
  TF_RComissoesCompra* Abre() {
    form = ui::CreateForm<TF_RComissoesCompra>();
    form->Pesquisa = [this](const QString& sql) {
      pesquisas << sql;
      return respostaPesquisa;
    };
    form->Show();
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form));
    return form;
  }

  // Types into a field the way a user does: focus it and replace its text.
  // The field keeps the focus: its exit runs when something takes the focus
  // (Tab, a click elsewhere, Visualiza's guard).
  static void Digita(QWidget* w, const QString& text) {
    // The user clicks into the form first (after a preview it is no longer active).
    w->window()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w->window()));
    w->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_Delete);
    QTest::keyClicks(w, text);
  }
  static void Datas(TF_RComissoesCompra* f, const QDate& inicio, const QDate& fim) {
    f->AdrockDateTimeEdit1->SetDate(inicio);
    f->AdrockDateTimeEdit2->SetDate(fim);
  }

  // Clicks Visualiza; returns the preview's page texts (empty: no preview).
  std::optional<std::vector<QStringList>> Visualiza() {
    std::optional<std::vector<QStringList>> paginas;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (!F_Preview || !F_Preview->Executed()) return;
      auto doc = F_Preview->ppViewer1->GetDocument();
      if (!doc) return;
      paginas.emplace();
      for (int i = 0; i < doc->PageCount(); ++i) paginas->push_back(doc->PageTexts(i));
      F_Preview->B_SairClick();
    });
    poll.start();
    QTest::mouseClick(form->B_Visualiza, Qt::LeftButton);
    poll.stop();
    QApplication::processEvents();
    return paginas;
  }

  QStringList Mensagens() const {
    QStringList out;
    for (const auto& m : ui::Messages::Log()) out << m.text;
    return out;
  }

  QString pdf() const { return dir.filePath("relatorio.pdf"); }

  TF_RComissoesCompra* form = nullptr;
  QStringList pesquisas;
  QVariant respostaPesquisa;
  int impressoes = 0;
  QTemporaryDir dir;
};

}  // namespace comissoes_teste
