// The marker-line rewrites of sort and filter as tables of statement texts
// before and after, and the search predicate's bound value.

#include "forms/ClausulasSql.h"

#include <gtest/gtest.h>

namespace {

const QString W = "/* Clausula WHERE */";
const QString O = "/* Clausula ORDER BY */";

struct OrdemCase {
  const char* name;
  QStringList before;
  QString field;
  QStringList after;
};

TEST(ClausulasSql, SortRewrites) {
  const OrdemCase cases[] = {
      {"no marker gains both markers", {"SELECT a, b", "FROM t"}, "a", {"SELECT a, b", "FROM t", W, O, "ORDER BY \"a\""}},
      {"second click replaces only the sort lines",
       {"SELECT a, b", "FROM t", W, O, "ORDER BY \"a\""},
       "b",
       {"SELECT a, b", "FROM t", W, O, "ORDER BY \"b\""}},
      {"only the last of several markers counts",
       {"SELECT 1 " + O, "FROM t", O, "ORDER BY x", "-- trailing"},
       "Nome",
       {"SELECT 1 " + O, "FROM t", O, "ORDER BY \"Nome\""}},
      {"a marker on the first line counts", {O + " SELECT a FROM t"}, "a", {O, "ORDER BY \"a\""}},
      {"inner double quotes are doubled", {"SELECT 1", W, O}, "Nome \"X\"", {"SELECT 1", W, O, "ORDER BY \"Nome \"\"X\"\"\""}},
      {"marker text is case-sensitive", {"select 1", "/* clausula order by */"}, "a",
       {"select 1", "/* clausula order by */", W, O, "ORDER BY \"a\""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SubstituiOrdem(c.before, c.field), c.after);
  }
}

TEST(ClausulasSql, FilterRewritesKeepTheCallersTextAndTheSort) {
  // The caller's statement mentions both markers; the wrapper's come later.
  const QStringList wrapper{"SELECT * FROM (", "SELECT 1 \"A\" FROM dual /* Clausula WHERE */ /* Clausula ORDER BY */", ")",
                            W, O, "ORDER BY \"A\""};
  const QStringList once = SubstituiFiltro(wrapper, "WHERE \"A\" = :ValorPesquisa");
  EXPECT_EQ(once, (QStringList{wrapper[0], wrapper[1], ")", W, "WHERE \"A\" = :ValorPesquisa", O, "ORDER BY \"A\""}));
  const QStringList twice = SubstituiFiltro(once, "WHERE \"A\" LIKE :ValorPesquisa");
  EXPECT_EQ(twice, (QStringList{wrapper[0], wrapper[1], ")", W, "WHERE \"A\" LIKE :ValorPesquisa", O, "ORDER BY \"A\""}));
  // A sort after a search keeps the filter; a search after a sort keeps the sort.
  const QStringList sorted = SubstituiOrdem(twice, "B");
  EXPECT_EQ(sorted.mid(3), (QStringList{W, "WHERE \"A\" LIKE :ValorPesquisa", O, "ORDER BY \"B\""}));
  EXPECT_EQ(SubstituiFiltro(sorted, "WHERE x").mid(3), (QStringList{W, "WHERE x", O, "ORDER BY \"B\""}));
}

struct PredicadoCase {
  const char* op;
  const char* value;
  const char* text;
  const char* bound;
};

TEST(ClausulasSql, PredicateBindsTheTrimmedValueAndNeverJoinsIt) {
  const PredicadoCase cases[] = {
      {"Contendo", " ab ", "LIKE :ValorPesquisa", "%ab%"},
      {"Iniciado", "ab", "LIKE :ValorPesquisa", "ab%"},
      {"Finalizado", "ab", "LIKE :ValorPesquisa", "%ab"},
      {"Iniciado", "", "LIKE :ValorPesquisa", "%"},
      {"=", "x' OR '1'='1", "= :ValorPesquisa", "x' OR '1'='1"},
      {"<>", "5", "<> :ValorPesquisa", "5"},
      {">=", "5", ">= :ValorPesquisa", "5"},
      {"contendo", "ab", "contendo :ValorPesquisa", "ab"},  // compared exactly, case included
      {"", "ab", ":ValorPesquisa", "ab"},
      // The blank and the control characters go at either end; other spaces stay.
      {"=", "\t\x01 ab\x1f\r\n", "= :ValorPesquisa", "ab"},
      {"Iniciado", "\u00a0ab\u00a0", "LIKE :ValorPesquisa", "\u00a0ab\u00a0%"},
      {"=", "\u3000ab\u2003", "= :ValorPesquisa", "\u3000ab\u2003"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.op);
    const Comparacao k = MontaPredicado(c.op, c.value);
    EXPECT_EQ(k.texto, QString(c.text));
    EXPECT_EQ(k.valor, QString::fromUtf8(c.bound));
  }
}

TEST(ClausulasSql, SearchColumnFollowsTheCaseModeAndQuotesTheField) {
  struct {
    ModoCaixa modo;
    const char* campo;
    const char* coluna;
    const char* valor;
  } const cases[] = {
      {ModoCaixa::Identico, "NOME", "\"NOME\"", "joão"},
      {ModoCaixa::Maiusculas, "NOME", "Upper(\"NOME\")", "JOãO"},
      {ModoCaixa::Minusculas, "NOME", "Lower(\"NOME\")", "joão"},
      {ModoCaixa::Identico, "A\"B", "\"A\"\"B\"", "joão"},  // a quote in the name stays inside the identifier
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.coluna);
    const CondicaoPesquisa p = ColunaPesquisa(c.campo, QString::fromUtf8("joão"), c.modo);
    EXPECT_EQ(p.coluna, QString(c.coluna));
    EXPECT_EQ(p.valor, QString::fromUtf8(c.valor));
  }
}

TEST(ClausulasSql, CaseFoldingTouchesAsciiLettersOnly) {
  EXPECT_EQ(MaiusculasAscii(QString::fromUtf8("joão 1_%")), QString::fromUtf8("JOãO 1_%"));
  EXPECT_EQ(MinusculasAscii(QString::fromUtf8("JOÃO Ç")), QString::fromUtf8("joÃo Ç"));
}

}  // namespace

#include "forms/C_PesquisaGlobal.h"

namespace {

struct OrdenadoCase {
  const char* name;
  const char* text;  // lines ended by CR LF
  const char* field;
  const char* expected;
};

TEST(OrdenaGridPorColuna, TextRewrites) {
  const OrdenadoCase cases[] = {
      {"no where, no order: ascending", "SELECT a FROM t\r\n", "a",
       "SELECT a FROM t\r\n order by \"a\" ASC /* ORDER ASC */"},
      {"where without order keeps the condition, trimmed, on the same line", "SELECT a FROM t\r\nWHERE  x = 1 \r\n", "a",
       "SELECT a FROM t\r\n where x = 1 order by \"a\" ASC /* ORDER ASC */"},
      {"an order on the clicked column without direction is dropped",
       "SELECT a FROM t WHERE x = :WordSearch order by \"a\"\r\n", "a", "SELECT a FROM t  where x = :WordSearch"},
      {"ascending turns descending", "SELECT a FROM t order by \"a\" ASC /* ORDER ASC */\r\n", "a",
       "SELECT a FROM t  order by \"a\" DESC /* ORDER DESC */"},
      {"descending turns ascending", "SELECT a FROM t order by \"a\" DESC /* ORDER DESC */\r\n", "a",
       "SELECT a FROM t  order by \"a\" ASC /* ORDER ASC */"},
      {"another column starts ascending", "SELECT a, b FROM t order by \"a\" ASC /* ORDER ASC */\r\n", "b",
       "SELECT a, b FROM t  order by \"b\" ASC /* ORDER ASC */"},
      {"quotes in the name are doubled", "SELECT 1 FROM t\r\n", "x\"y", "SELECT 1 FROM t\r\n order by \"x\"\"y\" ASC /* ORDER ASC */"},
      // 'İ' lower-cases to two characters: positions must come from the text itself.
      {"a letter that lower-cases longer before the keywords", "SELECT 'İİ' a FROM t WHERE x = 1 ORDER BY \"a\"\r\n", "a",
       "SELECT 'İİ' a FROM t  where x = 1"},
      {"upper-case keywords after such a letter", "SELECT 'İ' a FROM t WHERE x = 1\r\n", "a",
       "SELECT 'İ' a FROM t  where x = 1 order by \"a\" ASC /* ORDER ASC */"},
      // The trim takes the blank and the control characters, and no other space.
      {"control characters around the condition go", "SELECT a FROM t\r\nWHERE \x01\x1f x = 1\t\x01\x7f\x01\r\n", "a",
       "SELECT a FROM t\r\n where x = 1\t\x01\x7f order by \"a\" ASC /* ORDER ASC */"},
      {"a no-break space around the condition stays", "SELECT a FROM t\r\nWHERE \u00a0x = 1\u00a0\r\n", "a",
       "SELECT a FROM t\r\n where \u00a0x = 1\u00a0 order by \"a\" ASC /* ORDER ASC */"},
      {"other scripts' spaces stay", "SELECT a FROM t WHERE \u3000x = 1\u2003 order by \"b\"\r\n", "a",
       "SELECT a FROM t  where \u3000x = 1\u2003 order by \"a\" ASC /* ORDER ASC */"},
      {"a condition of blanks and controls only", "SELECT a FROM t WHERE \x02 \x03 order by \"b\"\r\n", "a",
       "SELECT a FROM t  where  order by \"a\" ASC /* ORDER ASC */"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TextoOrdenado(QString::fromUtf8(c.text), QString::fromUtf8(c.field)), QString::fromUtf8(c.expected));
  }
}

TEST(OrdenaGridPorColuna, AGridWithoutAQueryIsLeftAlone) {
  OrdenaGridPorColuna(nullptr, 0);
  ui::DataGrid grid;
  OrdenaGridPorColuna(&grid, 0);
  EXPECT_EQ(grid.Query(), nullptr);
}

}  // namespace
