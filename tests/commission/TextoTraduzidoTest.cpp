// The report's statements as the embedded server runs them: the translator's
// text of each, against the committed copy, so that a change of a dialect rule
// that touches them shows as a diff of the statement it touches.

#include "platform/db/src/OracleTranslator.h"
#include "reports/ConsultasComissoes.h"
#include "tests/support/ConsultasPorRamo.h"
#include "tests/support/LineDiff.h"

#include <QFile>

#include <gtest/gtest.h>

namespace cc = consultas_comissoes;

namespace {

// Every statement with its name, as the copy lists them.
QString Traduzidos() {
  db::oracle::Names names;
  // The server's functions these statements call.
  names.isFunction = [](const QString& n) {
    return n == QLatin1String("zovek.pkg_zovek.get_empresa") || n == QLatin1String("zovek.permissao_empresa");
  };
  names.isProcedure = [](const QString&) { return false; };
  // The schema's DATE columns, by name.
  names.isDateColumn = [](const QString& n) { return n == QLatin1String("data"); };
  const std::pair<const char*, QStringList> statements[] = {
      {"LinhaProducao", cc::LinhaProducao()},
      {"Relatorio", cc::Relatorio()},
      {"Sintetico", cc::Sintetico()},
      {"PesquisaEmpresa", {cc::PesquisaEmpresa()}},
      {"PesquisaAssessor", {cc::PesquisaAssessor()}},
      {"ComissoesPorMetodo", cc::ComissoesPorMetodo()},
      {"por_ramo::Relatorio", cc::por_ramo::Relatorio()},
      {"por_ramo::Sintetico", cc::por_ramo::Sintetico()},
  };
  QString out;
  for (const auto& [name, sql] : statements)
    out += QStringLiteral("== %1\n").arg(QLatin1String(name)) +
           db::oracle::Translate(sql.join('\n'), names, {"data_inicial", "data_final"}).sql + '\n';
  return out;
}

TEST(TextoTraduzido, EachStatementAsTheCommittedCopy) {
  QFile f(QStringLiteral(TRANSLATED_STATEMENTS));
  const QString now = Traduzidos();
  if (qEnvironmentVariableIsSet("UPDATE_TRANSLATED_STATEMENTS")) {
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(now.toUtf8());
    GTEST_SKIP() << "rewrote " << TRANSLATED_STATEMENTS;
  }
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << TRANSLATED_STATEMENTS;
  const std::string copy = f.readAll().toStdString();
  EXPECT_EQ(copy, now.toStdString()) << linediff::unified(copy, now.toStdString(), "committed copy", "now")
                                     << "\nA change you meant: UPDATE_TRANSLATED_STATEMENTS=1 takes it.";
}

}  // namespace
