// Exports to spreadsheet and PDF against a test server: typed cells, opening
// the file, refusals of files that cannot be written, the export dialog.

#include "tests/support/Xlsx.h"
#include "tests/support/Pdf.h"
#include "forms/C_Print_Form5.h"
#include "forms/U_RelatorioExportar.h"
#include "tests/support/TestServer.h"

#include "datamodule/U_Datamodule_Library.h"
#include "ui/Messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Export : ::testing::Test {
  server::TestServer srv;
  db::Database database;
  db::Query q;
  QTemporaryDir dir;
  std::vector<ui::MessageRequest> asked;
  ui::MsgResult answer = ui::MsgResult::No;
  std::vector<QString> opened;  // what the launcher was asked to open
  bool desktopWorks = false, officeWorks = false;

  void SetUp() override {
    srv.Script(
        "CREATE TABLE zovek.exp_lote (codigo VARCHAR2(10), valor NUMBER(15,2), qtde INTEGER, data DATE, moeda TEXT);"
        "INSERT INTO zovek.exp_lote VALUES ('007', 1234.5, 10, '2026-03-02 00:00:00', '12,50');"
        "INSERT INTO zovek.exp_lote VALUES ('010', NULL, 3, '2026-03-03 14:30:00', '0,99')");
    database.SetDatabaseName("Exp_Base");
    database.SetDriverName("ORACLE");
    database.Params() = srv.Params();
    q.SetDatabaseName("Exp_Base");
    q.SetSQLText("select codigo, valor, qtde, data, moeda from zovek.exp_lote order by codigo");
    q.Open();
    ui::Messages::SetResponder([this](const ui::MessageRequest& r) {
      asked.push_back(r);
      return r.buttons == ui::MsgButtons::Ok ? ui::MsgResult::Ok : answer;
    });
    sheet::SetLauncher({[this](const QString& f) {
                          opened.push_back("desktop:" + f);
                          return desktopWorks;
                        },
                        [this](const QString& program, const QStringList& args) {
                          opened.push_back(program + " " + args.join(' '));
                          return officeWorks;
                        }});
  }
  void TearDown() override {
    ui::Messages::SetResponder({});
    sheet::SetLauncher({});
  }
  QString Path(const QString& name) const { return dir.filePath(name); }
};

}  // namespace

TEST_F(Export, SpreadsheetHasTypedCellsAndAnEmptySecondSheet) {
  TF_Print_Form5 form;
  const QString file = Path("lotes.xlsx");
  ASSERT_EQ(q.FieldByName("VALOR").DataType(), db::FieldType::Float);
  form.exportar_excel2(q, file);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].kind, ui::MsgKind::Confirmation);
  EXPECT_EQ(asked[0].caption, QString::fromUtf8(".:: Processo Concluído ::."));
  EXPECT_EQ(asked[0].text, QString::fromUtf8("Exportação concluída! \r\nDeseja visualizar a planilha?"));
  EXPECT_TRUE(opened.empty());  // answered No

  EXPECT_EQ(xlsx::SheetNames(file), (QStringList{QString::fromUtf8("Relatório"), "Sheet2"}));
  const QString xml = xlsx::Part(file, "xl/worksheets/sheet1.xml");
  // The header row holds the fields' display names.
  EXPECT_EQ(xlsx::Text(file, xml, "A1"), q.Fields(0).DisplayLabel());
  EXPECT_EQ(xlsx::Text(file, xml, "E1"), q.Fields(4).DisplayLabel());
  EXPECT_EQ(xlsx::Text(file, xml, "A1").toUpper(), "CODIGO");
  EXPECT_EQ(xlsx::Text(file, xml, "A2"), "007");  // a code stays text
  EXPECT_TRUE(xlsx::CellXml(xml, "B2").contains("<v>1234.5</v>"));
  EXPECT_TRUE(xlsx::CellXml(xml, "C2").contains("<v>10</v>"));
  EXPECT_TRUE(xlsx::CellXml(xml, "D2").contains("<v>46083</v>"));
  EXPECT_TRUE(xlsx::CellXml(xml, "D3").contains("<v>46084.6041"));
  EXPECT_EQ(xlsx::Text(file, xml, "E2"), "12,50");  // money as text
  EXPECT_TRUE(xlsx::CellXml(xml, "B3").isEmpty());  // an empty value stays empty
  EXPECT_TRUE(xlsx::Part(file, "xl/worksheets/sheet2.xml").contains("<sheetData/>"));

  // Again from the same form: the workbook grows by one more empty sheet.
  form.exportar_excel2(q, file);
  EXPECT_EQ(xlsx::SheetNames(file).size(), 3);
  EXPECT_EQ(xlsx::Text(file, xlsx::Part(file, "xl/worksheets/sheet1.xml"), "A3"), "010");
}

TEST_F(Export, OpeningFallsBackToLibreOfficeThenWarns) {
  TF_Print_Form5 form;
  const QString file = Path("abre.xlsx");
  answer = ui::MsgResult::Yes;
  form.exportar_excel2(q, file);
  ASSERT_EQ(asked.size(), 2u);
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], "desktop:" + file);
  EXPECT_TRUE(opened[1].startsWith("soffice --calc "));
  EXPECT_TRUE(opened[1].endsWith(file));  // the path is one argument, no shell in between
  EXPECT_EQ(asked[1].kind, ui::MsgKind::Warning);
  EXPECT_EQ(asked[1].caption, QString::fromUtf8(".:: Advertência ::."));
  EXPECT_EQ(asked[1].text, QString::fromUtf8("Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\r\n"
                                             "Verifique se algum destes softwares estão instalado!"));
  asked.clear();
  opened.clear();
  officeWorks = true;
  form.exportar_excel2(q, file);
  EXPECT_EQ(opened.size(), 2u);
  EXPECT_EQ(asked.size(), 1u);  // no warning
  asked.clear();
  opened.clear();
  desktopWorks = true;
  form.exportar_excel2(q, file);
  EXPECT_EQ(opened.size(), 1u);
}

TEST_F(Export, SpreadsheetFailureShowsItsMessage) {
  TF_Print_Form5 form;
  form.exportar_excel2(q, "/nonexistent-folder/x.xlsx");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].kind, ui::MsgKind::Information);
  EXPECT_EQ(asked[0].text, "Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice.");
}

TEST_F(Export, EveryExportRefusesAFileItCannotWriteAndSaysWhy) {
  report::Report rel;
  rel.AddBand(report::BandType::Detail, 5).AddField("c", "CODIGO", {0, 0, 20, 4});
  rel.SetDataPipeline(q);
  const QString missing = "/nonexistent-folder/x";
  const QString folder = dir.path();
  answer = ui::MsgResult::Yes;  // overwrite what is there (the folder)
  struct Case {
    const char* what;
    std::function<void(TF_Print_Form5&)> run;
    QString says;  // the failure's text; empty: the spreadsheet writer's own message box
  };
  const Case cases[] = {
      {"pdf, no such folder", [&](TF_Print_Form5& f) { f.exportar_pdf(rel, missing + ".pdf"); },
       "Cannot write the file " + missing + ".pdf: its folder does not exist"},
      {"pdf, a folder", [&](TF_Print_Form5& f) { f.exportar_pdf(rel, folder); },
       "Cannot write the file " + folder + ": it is a folder"},
      {"automation, no such folder", [&](TF_Print_Form5& f) { f.exportar_excel(q, missing + ".xlsx", 0); },
       "Cannot write the file " + missing + ".xlsx: its folder does not exist"},
      {"spreadsheet writer, a folder", [&](TF_Print_Form5& f) { f.exportar_excel2(q, folder); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TF_Print_Form5 form;
    asked.clear();
    QString failure;
    try {
      c.run(form);
    } catch (const std::exception& e) {
      failure = QString::fromUtf8(e.what());
    }
    EXPECT_EQ(failure, c.says);
    // Never a success message for a file that was not written.
    for (const auto& a : asked) EXPECT_FALSE(a.text.contains(QString::fromUtf8("sucesso")) || a.text.contains("concluída"));
    if (c.says.isEmpty()) {
      ASSERT_EQ(asked.size(), 1u);
      EXPECT_TRUE(asked[0].text.startsWith("Erro ao Gerar Arquivo!"));
    }
    EXPECT_FALSE(QFileInfo::exists("/nonexistent-folder"));
    EXPECT_TRUE(QDir(folder).isEmpty());
  }
}

TEST_F(Export, AutomationExportReadsFloatsBackAsNumbersUnderTheLocale) {
  // pt_BR (set for these tests): a float's text has a decimal comma.
  ASSERT_EQ(QLocale().decimalPoint(), ",");
  TF_Print_Form5 form;
  const QString file = Path("floats.xlsx");
  form.exportar_excel(q, file, 0);
  const QString xml = xlsx::Part(file, "xl/worksheets/sheet1.xml");
  EXPECT_TRUE(xlsx::CellXml(xml, "B2").contains("<v>1234.5</v>")) << xlsx::CellXml(xml, "B2").toStdString();
  EXPECT_FALSE(xlsx::CellXml(xml, "B2").contains("t=\"s\""));
}

TEST_F(Export, PdfAsksBeforeOverwriting) {
  TF_Print_Form5 form;
  report::Report rel;
  rel.AddBand(report::BandType::Detail, 5).AddField("c", "CODIGO", {0, 0, 20, 4});
  rel.SetDataPipeline(q);
  const QString file = Path("rel.pdf");
  {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old");
  }
  answer = ui::MsgResult::No;
  form.exportar_pdf(rel, file);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].kind, ui::MsgKind::Warning);
  EXPECT_EQ(asked[0].text, QString::fromUtf8("O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?"));
  EXPECT_EQ(QFileInfo(file).size(), 3);
  answer = ui::MsgResult::Yes;
  form.exportar_pdf(rel, file);
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(asked[2].text, QString::fromUtf8("Relatório exportado com sucesso"));
  EXPECT_EQ(rel.DeviceType(), "PDFFile");
  EXPECT_TRUE(pdf::Text(file).contains("007"));
}

TEST_F(Export, AutomationExportWritesLookalikeNumbersAsNumbers) {
  TF_Print_Form5 form;
  const QString file = Path("auto.xlsx");
  form.exportar_excel(q, file, 0);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].text, QString::fromUtf8("Relatório exportado com sucesso"));
  const QString xml = xlsx::Part(file, "xl/worksheets/sheet1.xml");
  EXPECT_EQ(xlsx::Text(file, xml, "A1"), q.Fields(0).DisplayLabel());
  EXPECT_TRUE(xlsx::CellXml(xml, "A2").contains("<v>7</v>"));      // "007" converts to a number
  EXPECT_TRUE(xlsx::CellXml(xml, "E2").contains("<v>12.5</v>"));   // "12,50" too, with the locale's comma
  // An empty query: no header row at all.
  db::Query empty;
  empty.SetDatabaseName("Exp_Base");
  empty.SetSQLText("select codigo from zovek.exp_lote where 1 = 0");
  empty.Open();
  const QString none = Path("none.xlsx");
  form.exportar_excel(empty, none, 0);
  EXPECT_TRUE(xlsx::Part(none, "xl/worksheets/sheet1.xml").contains("<sheetData/>"));
  // Column limit, and No to overwriting.
  answer = ui::MsgResult::No;
  asked.clear();
  form.exportar_excel(q, file, 2);
  EXPECT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].kind, ui::MsgKind::Warning);
}

TEST_F(Export, DialogChoosesFormatAndPath) {
  auto* dlg = ui::CreateForm<TF_RelatorioExportar>();
  report::Report rel;
  rel.AddBand(report::BandType::Detail, 5).AddField("c", "CODIGO", {0, 0, 20, 4});
  rel.SetDataPipeline(q);
  dlg->Q_Registro = &q;
  dlg->ppRelatorio = &rel;
  dlg->Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(dlg));
  EXPECT_EQ(dlg->Caption(), "Exportar");
  EXPECT_EQ(dlg->B_Localiza->Caption(), "&Salvar");
  EXPECT_EQ(dlg->cxComboFormaExportar->currentText(), "Excel");
  EXPECT_NE(F_Print_Form5, nullptr);

  // Empty path.
  dlg->B_Localiza->Click();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].text, QString::fromUtf8("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!"));
  EXPECT_TRUE(dlg->caminho->hasFocus());

  // PDF with a name typed without extension in the save dialog: "xlsx" then ".pdf".
  const QString typed = Path("relatorio");
  dlg->SaveDialog1 = [&](QString& name) {
    name = typed;
    return true;
  };
  dlg->cxComboFormaExportar->setCurrentText("PDF");
  dlg->b_arquivo->Click();
  EXPECT_EQ(dlg->caminho->text(), typed + ".xlsx");
  dlg->B_Localiza->Click();
  EXPECT_TRUE(QFile::exists(typed + ".xlsx.pdf"));
  EXPECT_TRUE(dlg->isVisible());  // the dialog stays open

  // Excel: the path exactly as typed.
  dlg->cxComboFormaExportar->setCurrentText("Excel");
  dlg->caminho->setText(Path("planilha"));
  dlg->B_Localiza->Click();
  EXPECT_TRUE(QFile::exists(Path("planilha")));

  // A typed text that is no item exports PDF.
  dlg->cxComboFormaExportar->setCurrentText("Planilha");
  dlg->caminho->setText(Path("outro"));
  dlg->B_Localiza->Click();
  EXPECT_TRUE(QFile::exists(Path("outro.pdf")));
  delete dlg;
}

// The dialog's Salvar typed and clicked: a PDF it cannot write is said in
// the interface language, reason too, and the path stays to be mended.
TEST_F(Export, TheDialogSaysAFileItCannotWriteInTheInterfaceLanguage) {
  auto* dlg = ui::CreateForm<TF_RelatorioExportar>();
  report::Report rel;
  rel.AddBand(report::BandType::Detail, 5).AddField("c", "CODIGO", {0, 0, 20, 4});
  rel.SetDataPipeline(q);
  dlg->Q_Registro = &q;
  dlg->ppRelatorio = &rel;
  dlg->Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(dlg));
  dlg->cxComboFormaExportar->setCurrentText("PDF");
  ASSERT_TRUE(QDir(dir.path()).mkdir("pasta.pdf"));
  answer = ui::MsgResult::Yes;  // over what is there
  const char* const abertura[] = {"Não foi possível gravar o arquivo %1:\r\n%2", "No se pudo grabar el archivo %1:\r\n%2",
                                  "Could not write the file %1:\r\n%2"};
  struct Caso {
    QString caminho;
    const char* motivo[3];
  };
  const Caso casos[] = {
      {"/nonexistent-folder/x", {"a pasta dele não existe", "su carpeta no existe", "its folder does not exist"}},
      {Path("pasta"), {"é uma pasta", "es una carpeta", "it is a folder"}},
  };
  for (const int idioma : {1, 2, 3}) {
    DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(idioma);
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::to_string(idioma) + ", " + c.caminho.toStdString());
      dlg->caminho->setFocus(Qt::MouseFocusReason);
      dlg->caminho->clear();
      QTest::keyClicks(dlg->caminho, c.caminho);
      asked.clear();
      QTest::mouseClick(dlg->B_Localiza, Qt::LeftButton);
      ASSERT_FALSE(asked.empty());
      EXPECT_EQ(asked.back().kind, ui::MsgKind::Error);
      const QString arquivo = c.caminho + ".pdf";
      EXPECT_EQ(asked.back().text,
                QString::fromUtf8(abertura[idioma - 1]).arg(arquivo, QString::fromUtf8(c.motivo[idioma - 1])))
          << asked.back().text.toStdString();
      EXPECT_TRUE(dlg->isVisible());
      EXPECT_TRUE(dlg->caminho->hasFocus());
      EXPECT_EQ(dlg->caminho->text(), c.caminho);
    }
  }
  DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(1);
  delete dlg;
}

TEST_F(Export, ReportReadsTypedValuesFromAQuery) {
  report::Report rel;
  auto& det = rel.AddBand(report::BandType::Detail, 5);
  det.AddField("c", "CODIGO", {0, 0, 20, 4});
  det.AddField("d", "DATA", {30, 0, 20, 4}).SetDisplayFormat("dd/mm/yyyy");
  det.AddField("v", "VALOR", {60, 0, 20, 4}).SetDisplayFormat("#,0.00;-#,0.00");
  det.AddField("q", "qtde", {90, 0, 20, 4}).SetDisplayFormat("#,0;-#,0");
  rel.AddBand(report::BandType::Summary, 5).AddSum("s", "VALOR", {60, 0, 20, 4}).SetDisplayFormat("#,0.00;-#,0.00");
  rel.SetDataPipeline(q);
  auto doc = rel.Generate();
  EXPECT_EQ(doc->PageTexts(0), (QStringList{"007", "02/03/2026", "1.234,50", "10", "010", "03/03/2026", "3", "1.234,50"}));
}
