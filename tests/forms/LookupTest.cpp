// The lookup dialogs against the in-memory server.

#include "forms/C_Consult_Form5.h"
#include "forms/C_PesquisaGlobal.h"
#include "forms/C_PesquisaGlobal2.h"
#include "forms/C_PesquisaGlobal5.h"

#include "tests/forms/Modal.h"

#include "tests/support/TestServer.h"
#include "ui/Messages.h"

#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Six people; one without a name, one with a lower-case accented name.
const char* kPessoas =
    "CREATE TABLE zovek.pessoa_teste (codigo INTEGER, nome TEXT, cidade TEXT);"
    "INSERT INTO zovek.pessoa_teste VALUES (1, 'JOÃO DA SILVA', 'CAMPO GRANDE');"
    "INSERT INTO zovek.pessoa_teste VALUES (2, 'MARIA SOUZA', 'DOURADOS');"
    "INSERT INTO zovek.pessoa_teste VALUES (3, 'JOSÉ PEREIRA', 'CAMPO GRANDE');"
    "INSERT INTO zovek.pessoa_teste VALUES (4, NULL, 'NAVIRAÍ');"
    "INSERT INTO zovek.pessoa_teste VALUES (5, 'joão lima', 'DOURADOS');"
    "INSERT INTO zovek.pessoa_teste VALUES (6, 'ANA COSTA', 'BONITO');";
const QString kSelect = "SELECT codigo \"Código\", nome \"Nome\", cidade \"Cidade\" FROM zovek.pessoa_teste";
const QString kSelectRowid = "SELECT ROWID, codigo \"Código\", nome \"Nome\" FROM zovek.pessoa_teste";

class LookupDb : public ::testing::Test {
 protected:
  void SetUp() override {
    server.Script(kPessoas);
    database = std::make_unique<db::Database>();
    database->SetDatabaseName("Data_Base");
    database->SetDriverName("ORACLE");
    database->SetLoginPrompt(false);
    database->Params() = server.Params();
    ui::Messages::ClearLog();
    ui::Messages::SetResponder([](const ui::MessageRequest&) { return ui::MsgResult::Ok; });
    ui::Application::Instance().SetOnException([this](QObject*, std::exception_ptr e) {
      failures << ui::ExceptionMessage(e);
    });
    hook = db::Engine::Instance().AddStatementHook([this](const QString& sql) { statements << sql; });
  }
  void TearDown() override {
    db::Engine::Instance().RemoveStatementHook(hook);
    ui::Application::Instance().SetOnException({});
    ui::Messages::SetResponder({});
    pg5.reset();
    pg2.reset();
    pg.reset();
    database.reset();
  }
  // Types into the search box and presses Enter there.
  static void Search(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->setText(text);
    QTest::keyClick(box, Qt::Key_Return);
  }
  static QString Current(db::Query& q, int field) { return q.Fields(field).AsString(); }

  server::TestServer server;
  std::unique_ptr<db::Database> database;
  std::unique_ptr<TF_PesquisaGlobal5> pg5 = std::make_unique<TF_PesquisaGlobal5>();
  std::unique_ptr<TF_PesquisaGlobal2> pg2 = std::make_unique<TF_PesquisaGlobal2>();
  std::unique_ptr<TF_PesquisaGlobal> pg = std::make_unique<TF_PesquisaGlobal>();
  QStringList failures, statements;
  int hook = -1;
};

// ------------------------------------------------------------------ PG5 --

TEST_F(LookupDb, OpenWrapsTheStatementAndCancelReturnsNull) {
  QStringList sql;
  WhenActive(pg5.get(), [&] {
    sql = pg5->Query.SQL();
    EXPECT_EQ(pg5->ComboBox1->count(), 3);
    EXPECT_EQ(pg5->ComboBox1->currentText(), "Nome");
    EXPECT_EQ(pg5->ComboBox2->currentText(), "Iniciado");
    EXPECT_EQ(QApplication::focusWidget(), pg5->Word_Search);
    EXPECT_FALSE(pg5->Panel1->isHidden());
    QTest::keyClick(pg5->Word_Search, Qt::Key_Escape);
  });
  EXPECT_TRUE(pg5->Open(kSelect, 1, 2, 1, pgWordSearch, " Nome ").isNull());
  EXPECT_EQ(sql, (QStringList{"SELECT * FROM (", kSelect, ")", "/* Clausula WHERE */", "/* Clausula ORDER BY */",
                              "ORDER BY \"Nome\""}));
  EXPECT_FALSE(pg5->Query.Active());
}

struct Outcome {
  const char* name;
  const char* text;
  int op;  // 1-based in the dialog's operator list
  const char* mode;
  bool closes;
  int rows;  // rows left in the grid when it stays open
};

TEST_F(LookupDb, SearchOutcomes) {
  const Outcome cases[] = {
      {"none found", "XYZ", 1, "M", false, 0},
      {"one found accepts at once", "MARIA", 1, "M", true, 1},
      {"two found leave the choice", "JO", 1, "M", false, 3},
      {"empty text matches every named row", "", 1, "M", false, 5},
      {"ends with", "COSTA", 2, "M", true, 1},
      {"contains", "A", 3, "M", false, 5},
      {"identical finds the lower-case name", "joão", 1, "I", true, 1},
      {"equality", "ANA COSTA", 4, "I", true, 1},
      {"the user's quote stays a value", "x' OR '1'='1", 4, "I", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    statements.clear();
    bool open = false;
    int rows = -1;
    QVariant current;
    QWidget* focus = nullptr;
    WhenActive(pg5.get(), [&] {
      pg5->ComboBox2->setCurrentIndex(c.op - 1);
      (QString(c.mode) == "M" ? pg5->RadioMaiuscula : pg5->RadioIdentico)->setChecked(true);
      Search(pg5->Word_Search, QString::fromUtf8(c.text));
      open = pg5->isVisible();
      if (!open) return;
      rows = pg5->Query.Active() ? pg5->Query.RecordCount() : -1;
      focus = QApplication::focusWidget();
      current = pg5->Query.IsEmpty() ? QVariant() : pg5->Query.Fields(0).Value();
      pg5->B_OK->Click();
    });
    const QVariant result = pg5->Open(kSelect, 1, 2, 1, pgWordSearch);
    EXPECT_EQ(open, !c.closes);
    EXPECT_TRUE(failures.isEmpty()) << failures.join("; ").toStdString();
    if (c.closes) {
      EXPECT_FALSE(result.isNull());
    } else {
      EXPECT_EQ(rows, c.rows);
      EXPECT_EQ(focus, pg5->Word_Search);
      // OK on what is left returns its current row: the first, or Null.
      EXPECT_EQ(result, current);
    }
    for (const QString& s : statements)
      if (!QString(c.text).isEmpty()) {
        EXPECT_FALSE(s.contains(QString::fromUtf8(c.text))) << s.toStdString();
      }
  }
}

TEST_F(LookupDb, SearchFromTheBoxMenuMovesToTheGridUnlessTwoRowsWereFound) {
  QWidget* afterTwo = nullptr;
  QWidget* afterNone = nullptr;
  WhenActive(pg5.get(), [&] {
    pg5->Word_Search->setFocus();
    pg5->Word_Search->setText("JO");
    pg5->Localizar1->trigger();
    afterTwo = QApplication::focusWidget();
    pg5->Word_Search->setFocus();
    pg5->Word_Search->setText("XYZ");
    pg5->Localizar1->trigger();
    afterNone = QApplication::focusWidget();
    pg5->B_Cancela->Click();
  });
  pg5->Open(kSelect, 1, 2, 1, pgWordSearch);
  EXPECT_EQ(afterTwo, pg5->Word_Search);
  EXPECT_EQ(afterNone, pg5->DBGrid1);
}

TEST_F(LookupDb, OneRowFoundReturnsItsResultField) {
  WhenActive(pg5.get(), [&] { Search(pg5->Word_Search, "maria"); });
  EXPECT_EQ(pg5->Open(kSelect, 1, 2, 1, pgWordSearch).toInt(), 2);
  WhenActive(pg5.get(), [&] { Search(pg5->Word_Search, "maria"); });
  EXPECT_EQ(pg5->Open(kSelect, 3, 2, 1, pgWordSearch).toString(), "DOURADOS");
}

TEST_F(LookupDb, CaseModesBindTheFoldedValue) {
  WhenActive(pg5.get(), [&] {
    Search(pg5->Word_Search, QString::fromUtf8("joão"));
    EXPECT_EQ(pg5->Query.ParamByName("ValorPesquisa").Value().toString(), QString::fromUtf8("JOãO%"));
    EXPECT_TRUE(pg5->Query.SQL().contains("WHERE Upper(\"Nome\") LIKE :ValorPesquisa"));
    pg5->RadioMinuscula->setChecked(true);
    Search(pg5->Word_Search, QString::fromUtf8("JOÃO"));
    EXPECT_EQ(pg5->Query.ParamByName("ValorPesquisa").Value().toString(), QString::fromUtf8("joÃo%"));
    EXPECT_TRUE(pg5->Query.SQL().contains("WHERE Lower(\"Nome\") LIKE :ValorPesquisa"));
    pg5->B_Cancela->Click();
  });
  pg5->Open(kSelect, 1, 2, 1, pgWordSearch);
}

TEST_F(LookupDb, RowidIsHiddenUnlistedAndStillCounted) {
  int hidden = -1;
  QString preselected;
  QStringList listed;
  WhenActive(pg5.get(), [&] {
    for (int i = 0; i < pg5->ComboBox1->count(); ++i) listed << pg5->ComboBox1->itemText(i);
    preselected = pg5->ComboBox1->currentText();
    hidden = pg5->DBGrid1->ColumnVisible(0) ? 0 : 1;
    // Hidden after a search as well.
    pg5->ComboBox1->setCurrentIndex(1);
    pg5->ComboBox2->setCurrentIndex(2);
    Search(pg5->Word_Search, "A");
    EXPECT_FALSE(pg5->DBGrid1->ColumnVisible(0));
    pg5->B_OK->Click();
  });
  const QVariant r = pg5->Open(kSelectRowid, 2, 2, 1, pgWordSearch);
  EXPECT_EQ(listed, (QStringList{"Código", "Nome"}));
  EXPECT_EQ(preselected, "Código");
  EXPECT_EQ(hidden, 1);
  EXPECT_FALSE(r.isNull());  // ResultField 2 is "Código": ROWID counts

  // A default that designates ROWID itself selects nothing.
  WhenActive(pg5.get(), [&] {
    preselected = QString::number(pg5->ComboBox1->currentIndex());
    pg5->B_Cancela->Click();
  });
  pg5->Open(kSelectRowid, 1, 1, 1, pgWordSearch);
  EXPECT_EQ(preselected, "-1");
}

TEST_F(LookupDb, TitleClickSortsTheFilteredRowsAndASearchKeepsTheSort) {
  QStringList names;
  WhenActive(pg5.get(), [&] {
    pg5->ComboBox1->setCurrentIndex(2);  // "Cidade"
    Search(pg5->Word_Search, "DOURADOS");
    pg5->DBGrid1->OnTitleClick(0);  // "Código"
    pg5->DBGrid1->OnTitleClick(1);  // "Nome"
    for (pg5->Query.First(); !pg5->Query.Eof(); pg5->Query.Next()) names << Current(pg5->Query, 1);
    const QStringList sql = pg5->Query.SQL();
    EXPECT_EQ(sql.mid(3), (QStringList{"/* Clausula WHERE */", "WHERE Upper(\"Cidade\") LIKE :ValorPesquisa",
                                       "/* Clausula ORDER BY */", "ORDER BY \"Nome\""}));
    pg5->ComboBox1->setCurrentIndex(0);
    pg5->ComboBox2->setCurrentIndex(6);  // ">"
    Search(pg5->Word_Search, "0");
    EXPECT_EQ(pg5->Query.SQL().last(), "ORDER BY \"Nome\"");
    pg5->B_Cancela->Click();
  });
  pg5->Open(kSelect, 1, 2, 1, pgWordSearch);
  EXPECT_EQ(names, (QStringList{"MARIA SOUZA", QString::fromUtf8("joão lima")}));
}

TEST_F(LookupDb, ARejectedSearchGoesToTheHandlerAndTheDialogStaysUsable) {
  int rowsAfterFailure = -1;
  QVariant result;
  WhenActive(pg5.get(), [&] {
    pg5->ComboBox2->setCurrentIndex(-1);  // no operator: the server rejects the condition
    Search(pg5->Word_Search, "MARIA");
    EXPECT_TRUE(pg5->isVisible());
    EXPECT_FALSE(pg5->Query.Active());
    rowsAfterFailure = pg5->DBGrid1->model()->rowCount();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    pg5->ComboBox2->setCurrentIndex(0);
    Search(pg5->Word_Search, "MARIA");
  });
  result = pg5->Open(kSelect, 1, 2, 1, pgWordSearch);
  EXPECT_EQ(failures.size(), 1);
  EXPECT_EQ(rowsAfterFailure, 0);
  EXPECT_EQ(result.toInt(), 2);
}

TEST_F(LookupDb, AFailingStatementRaisesOutOfOpenBeforeTheDialogShows) {
  bool shown = false;
  WhenActive(pg5.get(), [&] {
    shown = true;
    pg5->B_Cancela->Click();
  }, 300);
  EXPECT_THROW(pg5->Open("SELECT nada FROM zovek.nao_existe", 1, 1, 1, pgWordSearch), db::Error);
  QTest::qWait(350);
  EXPECT_FALSE(shown);
}

TEST_F(LookupDb, SingleStyleHidesTheSearchAndReturnsTheCurrentRow) {
  bool panelHidden = false, searchEnabled = true;
  QWidget* focus = nullptr;
  WhenActive(pg5.get(), [&] {
    panelHidden = pg5->Panel1->isHidden();
    searchEnabled = pg5->Pesquisar1->isEnabled();
    focus = QApplication::focusWidget();
    QTest::keyClick(pg5->DBGrid1, Qt::Key_F3);  // disabled: no search
    const QRect cell = pg5->DBGrid1->visualRect(pg5->DBGrid1->model()->index(1, 1));
    QTest::mouseClick(pg5->DBGrid1->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(pg5->DBGrid1->viewport(), Qt::LeftButton, {}, cell.center());
  });
  const QVariant r = pg5->Open(kSelect + " ORDER BY codigo", 1, 2, 1, pgSingle);
  EXPECT_TRUE(panelHidden);
  EXPECT_FALSE(searchEnabled);
  EXPECT_EQ(focus, pg5->DBGrid1);
  EXPECT_EQ(r.toInt(), 2);
}

struct KeyCase {
  const char* name;
  Qt::Key key;
  bool inGrid;
  bool accepted;
};

TEST_F(LookupDb, DecidedKeys) {
  const KeyCase cases[] = {
      {"Enter in the grid accepts", Qt::Key_Return, true, true},
      {"Esc in the grid cancels", Qt::Key_Escape, true, false},
      {"Esc in the search box cancels", Qt::Key_Escape, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WhenActive(pg5.get(), [&] {
      QWidget* w = c.inGrid ? static_cast<QWidget*>(pg5->DBGrid1) : pg5->Word_Search;
      w->setFocus();
      QTest::keyClick(w, c.key);
    });
    const QVariant r = pg5->Open(kSelect + " ORDER BY codigo", 1, 2, 1, pgWordSearch);
    EXPECT_EQ(r.isNull(), !c.accepted);
    if (c.accepted) {
      EXPECT_EQ(r.toInt(), 1);
    }
  }
  // F3 searches with what the box holds, even from the grid.
  WhenActive(pg5.get(), [&] {
    pg5->Word_Search->setText("ANA");
    pg5->DBGrid1->setFocus();
    QTest::keyClick(pg5->DBGrid1, Qt::Key_F3);
  });
  EXPECT_EQ(pg5->Open(kSelect, 1, 2, 1, pgWordSearch).toInt(), 6);
}

TEST_F(LookupDb, SearchTextCaseModeAndButtonStateCarryOver) {
  WhenActive(pg5.get(), [&] {
    pg5->RadioIdentico->setChecked(true);
    pg5->Word_Search->setText("JO");
    EXPECT_TRUE(pg5->B_Localiza->isEnabled());
    pg5->B_Cancela->Click();
  });
  pg5->Open(kSelect, 1, 2, 1, pgWordSearch);
  WhenActive(pg5.get(), [&] {
    EXPECT_EQ(pg5->Word_Search->selectedText(), "JO");
    EXPECT_TRUE(pg5->RadioIdentico->isChecked());
    EXPECT_EQ(pg5->Query.SQL().size(), 5);  // no filter of the earlier use
    pg5->Word_Search->clear();
    EXPECT_FALSE(pg5->B_Localiza->isEnabled());
    pg5->B_Cancela->Click();
  });
  pg5->Open(kSelect, 1, 2, 1, pgWordSearch);
}

// ------------------------------------------------------------------ PG2 --

TEST_F(LookupDb, OlderDialogKeepsOneRowOpenAndAcceptsWithEnterInTheGrid) {
  QString op;
  QStringList listed;
  bool stillOpen = false;
  QWidget* focus = nullptr;
  WhenActive(pg2.get(), [&] {
    op = pg2->ComboBox2->currentText();
    for (int i = 0; i < pg2->ComboBox1->count(); ++i) listed << pg2->ComboBox1->itemText(i);
    EXPECT_TRUE(pg2->DBGrid1->ColumnVisible(0));
    pg2->ComboBox1->setCurrentIndex(2);
    Search(pg2->Word_Search, "MARIA");
    stillOpen = pg2->isVisible();
    focus = QApplication::focusWidget();
    EXPECT_EQ(pg2->Query.RecordCount(), 1);
    pg2->DBGrid1->setFocus();
    QTest::keyClick(pg2->DBGrid1, Qt::Key_Return);
  });
  const QVariant r = pg2->Open(kSelectRowid, 2, 3, 1, pgWordSearch);
  EXPECT_EQ(op, "Contendo");
  EXPECT_EQ(listed.size(), 3);
  EXPECT_EQ(listed.first().toUpper(), "ROWID");
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(focus, pg2->Word_Search);
  EXPECT_EQ(r.toInt(), 2);
}

// ------------------------------------------------------------------- PG --

const QString kPgText =
    "SELECT codigo \"Código\", nome \"Nome\", cidade \"Cidade\" FROM zovek.pessoa_teste "
    "WHERE Upper(nome) LIKE :WordSearch";

TEST_F(LookupDb, OldestDialogFillsWordSearchAndKeepsTheAcceptedRow) {
  pg->Query.SetSQL({kPgText + " order by \"Código\""});
  pg->ResultField = 2;
  pg->WordSearch = true;
  QString bound;
  WhenActive(pg.get(), [&] {
    EXPECT_EQ(pg->Query.ParamByName("WordSearch").Value().toString(), "%%");
    EXPECT_EQ(pg->Query.RecordCount(), 5);
    pg->RadioButton2->setChecked(true);
    pg->Word_Search->setText("ab ");
    pg->B_Pesquisa->Click();
    bound = pg->Query.ParamByName("WordSearch").Value().toString();
    pg->Word_Search->setText("mar");
    pg->B_Pesquisa->Click();
    pg->B_OK->Click();
  });
  EXPECT_EQ(pg->Open().toString(), "MARIA SOUZA");
  EXPECT_EQ(bound, "AB%");
  EXPECT_EQ(pg->GetResults(1).toInt(), 2);
  EXPECT_EQ(pg->GetResults(3).toString(), "DOURADOS");
  EXPECT_TRUE(pg->GetResults(4).isNull());

  // Cancel leaves the earlier row's values.
  WhenActive(pg.get(), [&] {
    EXPECT_TRUE(pg->Word_Search->text().isEmpty());
    EXPECT_TRUE(pg->RadioButton2->isChecked());
    pg->B_Cancela->Click();
  });
  EXPECT_TRUE(pg->Open().isNull());
  EXPECT_EQ(pg->GetResults(1).toInt(), 2);
}

TEST_F(LookupDb, OldestDialogWithoutWordSearchKeepsTheCallersValue) {
  pg->Query.SetSQL({kPgText});
  pg->Query.ParamByName("WordSearch").SetAsString("JO%");
  pg->ResultField = 1;
  pg->WordSearch = false;
  WhenActive(pg.get(), [&] {
    EXPECT_TRUE(pg->Panel1->isHidden());
    EXPECT_FALSE(pg->Pesquisar1->isEnabled());
    EXPECT_EQ(pg->Query.RecordCount(), 3);
    pg->B_Cancela->Click();
  });
  pg->Open();
  EXPECT_EQ(pg->Query.ParamByName("WordSearch").Value().toString(), "JO%");
}

TEST_F(LookupDb, OldestDialogTogglesTheSortAndRecoversFromABadText) {
  pg->Query.SetSQL({kPgText, "order by \"Nome\""});
  pg->ResultField = 1;
  pg->WordSearch = true;
  QStringList firsts;
  WhenActive(pg.get(), [&] {
    for (int i = 0; i < 3; ++i) {
      ui::Application::Instance().Guard(nullptr, [&] { OrdenaGridPorColuna(pg->DBGrid1, 0); });
      pg->Query.First();
      firsts << Current(pg->Query, 0);
    }
    EXPECT_EQ(pg->Query.ParamByName("WordSearch").Value().toString(), "%%");
    pg->B_Cancela->Click();
  });
  pg->Open();
  EXPECT_EQ(firsts, (QStringList{"1", "6", "1"}));

  // "where" inside an alias splits the text in the wrong place.
  pg->Query.SetSQL({"SELECT nome \"Somewhere\", codigo \"Código\" FROM zovek.pessoa_teste WHERE nome LIKE :WordSearch"});
  QStringList before, after;
  WhenActive(pg.get(), [&] {
    before = pg->Query.SQL();
    ui::Application::Instance().Guard(nullptr, [&] { pg->DBGrid1->OnTitleClick(1); });
    after = pg->Query.SQL();
    EXPECT_TRUE(pg->Query.Active());
    pg->B_Cancela->Click();
  });
  pg->Open();
  ASSERT_EQ(ui::Messages::Log().size(), 1u);
  EXPECT_EQ(ui::Messages::Log()[0].text, "Erro no filtro!");
  EXPECT_EQ(ui::Messages::Log()[0].kind, ui::MsgKind::Error);
  EXPECT_EQ(after.join("").remove("\r\n"), before.join(""));
  EXPECT_TRUE(failures.isEmpty());
}

// ------------------------------------------------- base forms over a grid --

TEST_F(LookupDb, EnterInAGridStepsTheColumnWrapsAndStillReachesTheGrid) {
  db::Query q;  // outlives the grid
  TF_Consult_Form5 form;
  auto* layout = new QVBoxLayout(form.ClientArea());
  q.SetDatabaseName("Data_Base");
  q.SetSQL({kSelect});
  auto* grid = new ui::DataGrid(form.ClientArea(), "Grid");
  layout->addWidget(grid);
  grid->SetQuery(&q);
  q.Open();
  int enters = 0;
  grid->OnKeyDown = [&](QKeyEvent* e) {
    enters += e->key() == Qt::Key_Return;
    return false;
  };
  form.Show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  grid->setFocus();
  std::vector<int> columns;
  for (int i = 0; i < 4; ++i) {
    QTest::keyClick(grid, Qt::Key_Return);
    columns.push_back(grid->SelectedIndex());
  }
  EXPECT_EQ(columns, (std::vector<int>{1, 2, 0, 1}));
  EXPECT_EQ(enters, 4);
  EXPECT_EQ(QApplication::focusWidget(), grid);

  // The title click rewrites the marker lines and keeps the rows.
  form.CliqueTitulo(grid, 1);
  EXPECT_EQ(q.SQL().mid(1), (QStringList{"/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"Nome\""}));
  q.First();
  EXPECT_EQ(Current(q, 1), "ANA COSTA");
  form.CliqueTitulo(grid, 0);
  EXPECT_EQ(q.SQL().size(), 4);
  grid->SetQuery(nullptr);
}

}  // namespace
