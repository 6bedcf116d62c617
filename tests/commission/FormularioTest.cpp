// The report form driven like a user: fields typed and left, F3, Visualiza
// and Imprime, with the server's data worked out by hand.

#include "tests/commission/FormFixture.h"

#include "reports/ConsultasComissoes.h"
#include "base/FormDrive.h"
#include "db/Db.h"

#include <QAbstractButton>
#include <QMetaMethod>
#include <QRadioButton>

#include <QProcess>

#include <limits>
#include <string>

using namespace comissoes_teste;

namespace {

class Formulario : public FormDb {
 public:
  // The March purchases of both companies, and a second line of company 1.
  void SetUp() override {
    FormDb::SetUp();
    ComprasDeMarco();
    Linha(12, 1, "ABATE BUBALINOS");
  }
  const QDate inicio{2026, 3, 1}, fim{2026, 3, 31};
};

TEST_F(Formulario, OpensWithTheCurrentCompanyTodayAndItsFirstLine) {
  TF_RComissoesCompra* f = Abre();
  EXPECT_EQ(f->windowTitle(), QString("Relatório de Comissões sobre Compra  Matéria-Prima"));
  EXPECT_EQ(f->edEmpresa->Value(), 1);
  EXPECT_EQ(f->Edit2->Value(), 0);
  EXPECT_EQ(f->AdrockDateTimeEdit1->Date(), QDate::currentDate());
  EXPECT_EQ(f->AdrockDateTimeEdit2->Date(), QDate::currentDate());
  EXPECT_EQ(f->lblEmpresa->text(), "< Todas >");  // design caption until the field is left
  EXPECT_EQ(f->lbassessor->text(), "< Todos >");
  ASSERT_EQ(f->DBLookupComboBox2->count(), 2);
  EXPECT_EQ(f->DBLookupComboBox2->currentText(), "ABATE BOVINOS");
  EXPECT_EQ(f->RdgTipoItemIndex(), 0);
  EXPECT_EQ(f->focusWidget(), f->edEmpresa);
  for (const char* name : {"edEmpresa", "Edit2", "AdrockDateTimeEdit1", "AdrockDateTimeEdit2", "DBLookupComboBox2",
                           "RdgTipo", "b_empresa", "b_Assessor", "B_Visualiza", "B_Imprime", "lblEmpresa", "lbassessor"})
    EXPECT_TRUE(f->findChild<QWidget*>(name)) << name;
}

// The host's headless report drives the form and its preview by the names of
// base/FormDrive.h: each is there, of the kind the host sets it as.
TEST_F(Formulario, AnswersToEachNameTheHostDrivesItBy) {
  namespace names = base::form_drive;
  TF_RComissoesCompra* f = Abre();
  EXPECT_EQ(f->objectName(), QString(names::kReportForm));
  const QWidget* fields[] = {f->edEmpresa, f->Edit2, f->AdrockDateTimeEdit1, f->AdrockDateTimeEdit2,
                             f->DBLookupComboBox2, f->RdgTipo};
  ASSERT_EQ(std::size(fields), std::size(names::kFields));
  for (size_t i = 0; i < std::size(fields); ++i)
    EXPECT_EQ(f->findChild<QWidget*>(names::kFields[i]), fields[i]) << names::kFields[i];
  EXPECT_EQ(f->RdgTipo->findChildren<QRadioButton*>().size(), 2);
  EXPECT_TRUE(qobject_cast<QAbstractButton*>(f->findChild<QObject*>(names::kVisualiza))) << names::kVisualiza;

  auto* preview = ui::CreateForm<TF_Preview>();
  EXPECT_EQ(preview->objectName(), QString(names::kPreview));
  const int save = preview->metaObject()->indexOfMethod(names::kSaveAsPdfSignature);
  ASSERT_GE(save, 0) << names::kSaveAsPdfSignature;
  EXPECT_EQ(preview->metaObject()->method(save).name(), QByteArray(names::kSaveAsPdf));
  EXPECT_EQ(preview->metaObject()->method(save).returnMetaType(), QMetaType::fromType<bool>());
  delete preview;
}

TEST_F(Formulario, FilterCaptionsButtonsAndNamesDoNotOverlap) {
  TF_RComissoesCompra* f = Abre();
  EXPECT_EQ(f->b_empresa->geometry(), QRect(173, 75, 23, 22));
  EXPECT_EQ(f->b_Assessor->geometry(), QRect(173, 99, 23, 22));
  const std::pair<QWidget*, QWidget*> vizinhos[] = {
      {f->Label4, f->edEmpresa},         {f->b_empresa, f->lblEmpresa},
      {f->Label7, f->Edit2},             {f->b_Assessor, f->lbassessor},
      {f->Label2, f->AdrockDateTimeEdit1}, {f->Label20, f->DBLookupComboBox2}};
  for (const auto& [a, b] : vizinhos) {
    EXPECT_FALSE(a->geometry().intersects(b->geometry())) << a->objectName().toStdString();
    EXPECT_GE(a->x(), 0) << a->objectName().toStdString();
  }
}

TEST_F(Formulario, LeavingTheCompanyFieldNamesItAndReloadsItsLines) {
  TF_RComissoesCompra* f = Abre();
  Digita(f->edEmpresa, "2");
  f->Edit2->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(f->lblEmpresa->text(), "FRIGORIFICO DOIS");
  ASSERT_EQ(f->DBLookupComboBox2->count(), 1);
  EXPECT_EQ(f->DBLookupComboBox2->currentText(), "ABATE DOIS");

  Digita(f->edEmpresa, "0");
  f->Edit2->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(f->lblEmpresa->text(), "< Todas >");
  EXPECT_EQ(f->DBLookupComboBox2->count(), 0);

  Digita(f->edEmpresa, "77");
  f->Edit2->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(f->lblEmpresa->text(), "");
  EXPECT_TRUE(Mensagens().isEmpty());

  // Unchanged code: the first line is chosen again.
  Digita(f->edEmpresa, "1");
  f->Edit2->setFocus(Qt::TabFocusReason);
  f->DBLookupComboBox2->setCurrentIndex(1);
  emit f->DBLookupComboBox2->activated(1);
  EXPECT_EQ(f->Q_LinhaProducao.FieldByName("DESCRICAO").AsString(), "ABATE BUBALINOS");
  f->edEmpresa->setFocus(Qt::TabFocusReason);
  f->Edit2->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(f->DBLookupComboBox2->currentText(), "ABATE BOVINOS");
  EXPECT_EQ(f->Q_LinhaProducao.FieldByName("DESCRICAO").AsString(), "ABATE BOVINOS");
}

TEST_F(Formulario, AdvisorField) {
  TF_RComissoesCompra* f = Abre();
  Digita(f->Edit2, "10");
  f->AdrockDateTimeEdit1->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(f->lbassessor->text(), "ASSESSOR DEZ");
  EXPECT_TRUE(Mensagens().isEmpty());

  Digita(f->Edit2, "20");  // an owner, not an advisor: the field takes any entity
  f->AdrockDateTimeEdit1->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(f->lbassessor->text(), "PECUARISTA A");

  Digita(f->Edit2, "4242");
  f->AdrockDateTimeEdit1->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(ui::Messages::Log().size(), 1u);
  EXPECT_EQ(ui::Messages::Log()[0].text, QString("Assessor Inválido!"));
  EXPECT_EQ(ui::Messages::Log()[0].kind, ui::MsgKind::Information);
  EXPECT_EQ(f->lbassessor->text(), "");
  EXPECT_EQ(f->focusWidget(), f->Edit2);

  Digita(f->Edit2, "0");
  f->AdrockDateTimeEdit1->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(f->lbassessor->text(), "< Todos >");
}

TEST_F(Formulario, CodesBeyondTheDatabasesCodesMatchNothingAndReachTheStatementsAsTheyStand) {
  // What a code cut or wrapped to 32 bits would find.
  Insert("zovek_fis.empresa", {{"codigo_empresa", std::numeric_limits<int>::min()}, {"razao_social", "EMPRESA MINIMA"}});
  Insert("zovek_fis.empresa", {{"codigo_empresa", 12}, {"razao_social", "EMPRESA DOZE"}});
  Entidade(900, std::numeric_limits<int>::min(), "ENTIDADE MINIMA");
  Entidade(901, 12, "ENTIDADE DOZE");
  TF_RComissoesCompra* f = Abre();
  struct Caso {
    const char* digitado;  // typed, or null: the lookup's answer
    double codigo;
  } casos[] = {
      {"4294967308", 4294967308.0},  // 2^32 + 12
      {"2147483648", 2147483648.0},
      {nullptr, 99999999999.0},
      {nullptr, -2147483649.0},
      {nullptr, 1e300},
  };
  // The code typed and left with Tab, or brought by the lookup (F3).
  auto entra = [&](auto* campo, QWidget* seguinte, const Caso& c) {
    if (c.digitado) {
      Digita(campo, c.digitado);
      seguinte->setFocus(Qt::TabFocusReason);
    } else {
      respostaPesquisa = c.codigo;
      campo->setFocus(Qt::TabFocusReason);
      QTest::keyClick(campo, Qt::Key_F3);
    }
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.codigo));
    ui::Messages::ClearLog();
    entra(f->edEmpresa, f->Edit2, c);
    EXPECT_EQ(double(f->edEmpresa->Value()), c.codigo);
    EXPECT_EQ(f->lblEmpresa->text(), "");
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_EQ(f->Q_LinhaProducao.ParamByName("codigo_empresa").Value().toDouble(), c.codigo);

    entra(f->Edit2, f->AdrockDateTimeEdit1, c);
    EXPECT_EQ(Mensagens(), QStringList{"Assessor Inválido!"});
    EXPECT_EQ(f->lbassessor->text(), "");
    EXPECT_EQ(f->focusWidget(), f->Edit2);
    Digita(f->Edit2, "0");
    f->AdrockDateTimeEdit1->setFocus(Qt::TabFocusReason);
  }
  // The codes that fit are looked up as before.
  Digita(f->edEmpresa, "12");
  f->Edit2->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(f->lblEmpresa->text(), "EMPRESA DOZE");
  respostaPesquisa = double(std::numeric_limits<int>::min());
  f->Edit2->setFocus(Qt::TabFocusReason);
  QTest::keyClick(f->Edit2, Qt::Key_F3);
  EXPECT_EQ(f->lbassessor->text(), "ENTIDADE MINIMA");
}

TEST_F(Formulario, NamesFromTheDatabaseShowAsPlainText) {
  const QString empresa = QStringLiteral("<h1>FRIGO</h1> & <b>CIA</b>");
  const QString assessor = QStringLiteral("<font size=7>JOSE</font> <i>DA SILVA</i>");
  Insert("zovek_fis.empresa", {{"codigo_empresa", 5}, {"razao_social", empresa}});
  Entidade(902, 55, assessor);
  TF_RComissoesCompra* f = Abre();
  Digita(f->edEmpresa, "5");
  Digita(f->Edit2, "55");
  f->AdrockDateTimeEdit1->setFocus(Qt::TabFocusReason);
  const std::pair<QLabel*, QString> rotulos[] = {{f->lblEmpresa, empresa}, {f->lbassessor, assessor}};
  for (const auto& [rotulo, nome] : rotulos) {
    SCOPED_TRACE(rotulo->objectName().toStdString());
    EXPECT_EQ(rotulo->text(), nome);
    // Every character drawn on one line of the label's own font, markup and all.
    const QSize hint = rotulo->sizeHint();
    EXPECT_LT(hint.height(), rotulo->fontMetrics().height() * 3 / 2);
    EXPECT_GE(hint.width(), rotulo->fontMetrics().horizontalAdvance(nome));
  }
}

TEST_F(Formulario, F3OpensTheLookupsAndTakesTheirAnswer) {
  TF_RComissoesCompra* f = Abre();
  respostaPesquisa = 2;
  QTest::keyClick(f->edEmpresa, Qt::Key_F3);
  ASSERT_EQ(pesquisas.size(), 1);
  EXPECT_EQ(pesquisas[0], consultas_comissoes::PesquisaEmpresa());
  EXPECT_EQ(f->edEmpresa->Value(), 2);
  EXPECT_EQ(f->lblEmpresa->text(), "FRIGORIFICO DOIS");
  EXPECT_EQ(f->DBLookupComboBox2->currentText(), "ABATE DOIS");

  f->Edit2->setFocus(Qt::TabFocusReason);
  respostaPesquisa = 10;
  QTest::keyClick(f->Edit2, Qt::Key_F3);
  ASSERT_EQ(pesquisas.size(), 2);
  EXPECT_TRUE(pesquisas[1].contains("zovek_pec.ordem_compra_gado"));
  EXPECT_EQ(f->lbassessor->text(), "ASSESSOR DEZ");

  respostaPesquisa = QVariant();  // cancelled: nothing changes
  QTest::keyClick(f->Edit2, Qt::Key_F3);
  EXPECT_EQ(f->Edit2->Value(), 10);
  QTest::keyClick(f->Edit2, Qt::Key_F2);
  EXPECT_EQ(pesquisas.size(), 3);
}

TEST_F(Formulario, AdvisorLookupListsEveryAdvisorOnce) {
  auto q = Consulta({consultas_comissoes::PesquisaAssessor()});
  q->Open();
  QStringList nomes;
  for (const auto& r : Linhas(*q)) nomes << r["NOME"].toString();
  nomes.sort();
  EXPECT_EQ(nomes, QStringList({"ASSESSOR DEZ", "ASSESSOR NOVE"}));
}

TEST_F(Formulario, DateValidations) {
  struct Caso {
    QDate inicio, fim;
    const char* mensagem;
  };
  const Caso casos[] = {
      {QDate(), QDate(2026, 3, 31), "Data Inicial ou Data Final Inválida!"},
      {QDate(2026, 3, 1), QDate(), "Data Inicial ou Data Final Inválida!"},
      {QDate(2026, 3, 2), QDate(2026, 3, 1), "Data Inicial não pode ser maior que a Data Final!"},
  };
  TF_RComissoesCompra* f = Abre();
  for (const Caso& c : casos) {
    ui::Messages::ClearLog();
    Datas(f, c.inicio, c.fim);
    EXPECT_FALSE(Visualiza());
    ASSERT_EQ(ui::Messages::Log().size(), 1u);
    EXPECT_EQ(ui::Messages::Log()[0].text, QString::fromUtf8(c.mensagem));
    EXPECT_EQ(ui::Messages::Log()[0].kind, ui::MsgKind::Error);
    EXPECT_FALSE(f->Q_Relatorio.Active());
  }
  // A half-typed date is no date either.
  ui::Messages::ClearLog();
  Datas(f, inicio, fim);
  Digita(f->AdrockDateTimeEdit1, "0103");
  EXPECT_FALSE(Visualiza());
  EXPECT_EQ(Mensagens(), QStringList({"Data Inicial ou Data Final Inválida!"}));
}

// A date typed the short way, over the date a box shows, as a clerk does:
// into the box by Tab (all selected) or with the caret at its start, then
// Enter. A part typed short is the whole part, a two-digit year is this
// century's; a text that is no date leaves the box without one.
TEST_F(Formulario, DatesTypedTheShortWayAreTheDatesTheySay) {
  struct Caso {
    const char* antes;
    const char* digitado;
    QDate data;          // invalid: no date
    const char* mostra;  // the box's text afterwards
  };
  const Caso casos[] = {
      {"16/12/2026", "31/1/26", QDate(2026, 1, 31), "31/01/2026"},
      {"16/12/2026", "31/01/2026", QDate(2026, 1, 31), "31/01/2026"},
      {"16/12/2026", "1/8/2026", QDate(2026, 8, 1), "01/08/2026"},
      {"16/12/2026", "01082026", QDate(2026, 8, 1), "01/08/2026"},
      {"28/02/2026", "1/1/26", QDate(2026, 1, 1), "01/01/2026"},
      {"16/12/2026", "5/3/9", QDate(2009, 3, 5), "05/03/2009"},
      {"16/12/2026", "31/12/99", QDate(1999, 12, 31), "31/12/1999"},
      {"16/12/2026", "31/02/2026", QDate(), "31/02/2026"},
      {"16/12/2026", "32/1/26", QDate(), "32/01/2026"},
      {"16/12/2026", "1/13/26", QDate(), "01/13/2026"},
      {"16/12/2026", "1/1/202", QDate(), "01/01/202"},
  };
  TF_RComissoesCompra* f = Abre();
  for (const bool porTab : {true, false}) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(porTab ? "Tab, " : "caret at the start, ") + c.digitado);
      ui::DateEdit* box = f->AdrockDateTimeEdit1;
      box->SetDate(QDate::fromString(QString::fromLatin1(c.antes), "dd/MM/yyyy"));
      f->AdrockDateTimeEdit2->SetDate(QDate(2026, 12, 31));
      box->setFocus(Qt::TabFocusReason);
      QApplication::processEvents();
      if (!porTab) QTest::keyClick(box, Qt::Key_Home);
      QTest::keyClicks(box, QString::fromLatin1(c.digitado));
      QTest::keyClick(box, Qt::Key_Return);
      EXPECT_FALSE(box->hasFocus());
      EXPECT_EQ(box->Date(), c.data);
      EXPECT_EQ(box->text().trimmed(), QString::fromLatin1(c.mostra));
      if (!c.data.isValid()) {
        ui::Messages::ClearLog();
        EXPECT_FALSE(Visualiza());
        EXPECT_EQ(Mensagens(), QStringList({"Data Inicial ou Data Final Inválida!"}));
      }
    }
  }
  // The period typed is the one the statement gets.
  ui::Messages::ClearLog();
  Digita(f->AdrockDateTimeEdit1, "1/8/26");
  QTest::keyClick(f->AdrockDateTimeEdit1, Qt::Key_Return);
  Digita(f->AdrockDateTimeEdit2, "31/12/26");
  QTest::keyClick(f->AdrockDateTimeEdit2, Qt::Key_Return);
  EXPECT_FALSE(Visualiza());  // no rows in the period
  EXPECT_EQ(Mensagens(), QStringList({"Não há dados para a Impressão do Relatório! "}));
  EXPECT_EQ(f->Q_Relatorio.ParamByName("data_inicial").Value().toDateTime().date(), QDate(2026, 8, 1));
  EXPECT_EQ(f->Q_Relatorio.ParamByName("data_final").Value().toDateTime().date(), QDate(2026, 12, 31));
}

TEST_F(Formulario, NoRowsIsANotice) {
  TF_RComissoesCompra* f = Abre();
  Datas(f, QDate(2026, 4, 1), QDate(2026, 4, 30));
  EXPECT_FALSE(Visualiza());
  EXPECT_EQ(Mensagens(), QStringList({"Não há dados para a Impressão do Relatório! "}));
  ASSERT_FALSE(ui::Messages::Log().empty());
  EXPECT_EQ(ui::Messages::Log()[0].kind, ui::MsgKind::Information);
  EXPECT_TRUE(f->Q_Relatorio.Active());  // stays open until the next run
  // An owner's code passes the field and then finds nothing.
  ui::Messages::ClearLog();
  Datas(f, inicio, fim);
  Digita(f->Edit2, "20");
  f->AdrockDateTimeEdit1->setFocus(Qt::TabFocusReason);
  EXPECT_FALSE(Visualiza());
  EXPECT_EQ(Mensagens(), QStringList({"Não há dados para a Impressão do Relatório! "}));
}

TEST_F(Formulario, VisualizaWithAnInvalidAdvisorInTheFocusedFieldShowsNoReport) {
  TF_RComissoesCompra* f = Abre();
  Datas(f, inicio, fim);
  Digita(f->Edit2, "4242");
  EXPECT_FALSE(Visualiza());
  EXPECT_EQ(Mensagens(), QStringList({"Assessor Inválido!"}));
  EXPECT_FALSE(f->BotaoClicadoAtivo());
  // The next click works once the field holds a valid code.
  Digita(f->Edit2, "9");
  ui::Messages::ClearLog();
  EXPECT_TRUE(Visualiza());
  EXPECT_TRUE(Mensagens().isEmpty());
}

TEST_F(Formulario, VisualizaPreviewsOneDayAndNeverPrints) {
  TF_RComissoesCompra* f = Abre();
  Datas(f, QDate(2026, 3, 10), QDate(2026, 3, 10));
  auto paginas = Visualiza();
  ASSERT_TRUE(paginas);
  ASSERT_EQ(paginas->size(), 1u);
  const QString texto = paginas->at(0).join("\n");
  EXPECT_TRUE(texto.contains("10/03/2026  a  10/03/2026"));
  EXPECT_TRUE(texto.contains("FRIGORIFICO UM"));
  EXPECT_TRUE(texto.contains("ABATE BOVINOS"));
  EXPECT_TRUE(texto.contains("153,00"));  // 120.00 + 33.00
  EXPECT_FALSE(texto.contains("< Todas >"));
  EXPECT_EQ(impressoes, 0);
  EXPECT_FALSE(f->Q_Relatorio.Active());
}

TEST_F(Formulario, ImprimePrintsWithoutPreview) {
  TF_RComissoesCompra* f = Abre();
  Datas(f, inicio, fim);
  f->RdgTipoSintetico->setChecked(true);
  bool previewed = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (F_Preview) {
      previewed = true;
      F_Preview->B_SairClick();
    }
  });
  poll.start(10);
  QTest::mouseClick(f->B_Imprime, Qt::LeftButton);
  poll.stop();
  EXPECT_FALSE(previewed);
  EXPECT_EQ(impressoes, 1);
  EXPECT_TRUE(QFile::exists(pdf()));
  EXPECT_FALSE(f->Q_Sintetico.Active());
}

// A printer that does not start, from Imprime and from the preview's print
// button: the error says so in the interface language.
TEST_F(Formulario, APrinterThatDoesNotStartIsSaidInTheInterfaceLanguage) {
  // The print dialog's answer: the system's printer, which takes no job here.
  report::Report::SetPrintDialogHook([this](QPrinter& p) {
    ++impressoes;
    p.setOutputFormat(QPrinter::NativeFormat);
    p.setPrinterName(QStringLiteral("no-such-printer"));
    return true;
  });
  TF_RComissoesCompra* f = Abre();
  Datas(f, inicio, fim);
  const char* const ditos[] = {"Não foi possível iniciar a impressora.", "No se pudo iniciar la impresora.",
                               "The printer could not be started."};
  for (const bool daPrevia : {false, true}) {
    for (const int idioma : {1, 2, 3}) {
      SCOPED_TRACE(std::string(daPrevia ? "the preview's print button" : "Imprime") + ", language " +
                   std::to_string(idioma));
      DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(idioma);
      f->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(f));
      ui::Messages::ClearLog();
      impressoes = 0;
      QTimer poll;
      QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!F_Preview || !F_Preview->Executed() || !F_Preview->ppViewer1->GetDocument()) return;
        poll.stop();
        // As the button's click runs: through the guard.
        ui::Application::Instance().Guard(F_Preview->B_Imprime, [] { F_Preview->B_Imprime->Click(); });
        F_Preview->B_SairClick();
      });
      if (daPrevia) poll.start(10);
      QTest::mouseClick(daPrevia ? f->B_Visualiza : f->B_Imprime, Qt::LeftButton);
      poll.stop();
      QApplication::processEvents();
      EXPECT_EQ(impressoes, 1);
      EXPECT_EQ(Mensagens(), QStringList{QString::fromUtf8(ditos[idioma - 1])});
    }
  }
  DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(1);
}

TEST_F(Formulario, AllCompaniesShowTodasOverTheCompanyAndTheLine) {
  TF_RComissoesCompra* f = Abre();
  Datas(f, inicio, fim);
  Digita(f->edEmpresa, "0");
  auto paginas = Visualiza();
  ASSERT_TRUE(paginas);
  QString texto = paginas->at(0).join("\n");
  EXPECT_EQ(texto.count("< Todas >"), 2);
  EXPECT_TRUE(texto.contains("10 - ASSESSOR DEZ"));  // the other company's rows too
  EXPECT_TRUE(texto.contains("213,00"));             // 120 + 33 + 60

  f->RdgTipoSintetico->setChecked(true);
  paginas = Visualiza();
  ASSERT_TRUE(paginas);
  texto = paginas->at(0).join("\n");
  EXPECT_EQ(texto.count("< Todas >"), 1);  // no overlay for the line here

  // Back to one company: its name and line, no "< Todas >".
  Digita(f->edEmpresa, "1");
  f->RdgTipoAnalitico->setChecked(true);
  paginas = Visualiza();
  ASSERT_TRUE(paginas);
  texto = paginas->at(0).join("\n");
  EXPECT_FALSE(texto.contains("< Todas >"));
  EXPECT_TRUE(texto.contains("ABATE BOVINOS"));
}

TEST_F(Formulario, TheLogoIsFetchedOncePerForm) {
  int fetches = 0;
  const int hook = db::Engine::Instance().AddStatementHook([&](const QString& sql) {
    if (sql.contains("logotipo", Qt::CaseInsensitive)) ++fetches;
  });
  TF_RComissoesCompra* f = Abre();
  Datas(f, inicio, fim);
  EXPECT_TRUE(Visualiza());
  EXPECT_TRUE(Visualiza());
  f->RdgTipoSintetico->setChecked(true);
  EXPECT_TRUE(Visualiza());
  EXPECT_TRUE(Visualiza());
  db::Engine::Instance().RemoveStatementHook(hook);
  EXPECT_EQ(fetches, 2);  // once for each layout's image
}

TEST_F(Formulario, ASecondClickWhileTheFirstRunsIsIgnored) {
  TF_RComissoesCompra* f = Abre();
  Datas(f, inicio, fim);
  int nested = 0;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (!F_Preview || !F_Preview->Executed()) return;
    // The preview is up: Visualiza again does nothing.
    ui::Application::Instance().Guard(f, [&] { f->B_Visualiza->Click(); });
    ui::Application::Instance().Guard(f, [&] { f->B_Imprime->Click(); });
    nested = F_Preview ? 1 : 0;
    F_Preview->B_SairClick();
  });
  poll.start(10);
  ui::Application::Instance().Guard(f, [&] { f->B_Visualiza->Click(); });
  poll.stop();
  EXPECT_EQ(nested, 1);
  EXPECT_EQ(impressoes, 0);
  EXPECT_FALSE(f->BotaoClicadoAtivo());
}

}  // namespace
