// The database routines and the data module, linked in directly, on the
// host's connection adopted by the library's "Data_Base".

#include "tests/shell/HostSide.h"

#include "datamodule/U_Datamodule_Library.h"
#include "datamodule/UnidadeGlobais.h"
#include "tests/support/WallClock.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

namespace {

// Exercises the database routines linked into the test binary, with a TDataModule_Library whose
// Database1 adopts the HostSide server's handle. The fixture seeds companies 1 and 2, then clears
// the trace, so each test sees only the statements its own calls issue. The routines take no
// module argument but reach the module's database, which is why building the module in the fixture
// is enough. OwnConnection builds a module with no handle, to check the set-up a self-opened
// connection runs.
class Routines : public ::testing::Test {
 protected:
  Routines() {
    module.Database1.SetHandle(host.Handle());
    host.server.Exec("insert into zovek_fis.empresa (codigo_empresa, razao_social) values (1, 'Frigorífico abc')");
    host.server.Exec("insert into zovek_fis.empresa (codigo_empresa, razao_social) values (2, 'Matadouro Dois')");
    host.ClearTrace();
  }
  // Encodes a 4x3 red image in the named Qt format, giving real picture bytes for the logo column.
  static QByteArray Picture(const char* format) {
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
  }
  // Writes the logo through the host's server directly, not through the library.
  void SetLogo(int empresa, const QVariant& logo) {
    host.server.Exec("update zovek_fis.empresa set logotipo = :logo where codigo_empresa = :e",
                     {{"logo", logo}, {"e", empresa}});
  }

  HostSide host;
  TDataModule_Library module;
};

TEST_F(Routines, NomeEmpresaOfAllCompaniesNeverTouchesTheDatabase) {
  // 0, -1 and -0.5 all mean every company: the label comes back and no query runs.
  for (double code : {0.0, -1.0, -0.5}) EXPECT_EQ(NomeEmpresa(code), "<Todas>") << code;
  EXPECT_TRUE(host.Trace().isEmpty());
}

TEST_F(Routines, NomeEmpresaUpperCasesOnlyAtoZ) {
  // Only a to z are upper-cased, so the accented í stays as it is; the unknown code 99 gives an
  // empty string.
  EXPECT_EQ(NomeEmpresa(1), QString::fromUtf8("FRIGORíFICO ABC"));
  EXPECT_EQ(NomeEmpresa(2), "MATADOURO DOIS");
  EXPECT_EQ(NomeEmpresa(99), "");
  ASSERT_FALSE(host.Trace().isEmpty());
  EXPECT_EQ(host.Trace().first(), "select RAZAO_SOCIAL NOME from ZOVEK_FIS.EMPRESA WHERE Codigo_Empresa=:empresa");
}

TEST_F(Routines, BuscaCampoAddsTheFilterLineOnlyWhenGiven) {
  EXPECT_EQ(BuscaCampo("Zovek_Fis.Empresa", "Razao_Social", "Codigo_Empresa", "", 2).toString(), "Matadouro Dois");
  // The key is bound as :1, not inlined.
  EXPECT_EQ(host.Trace().last(), "SELECT Razao_Social FROM Zovek_Fis.Empresa WHERE Codigo_Empresa = :1");
  EXPECT_TRUE(BuscaCampo("Zovek_Fis.Empresa", "Razao_Social", "Codigo_Empresa", "Codigo_Empresa > 1", 1).isNull());
  // A non-empty filter goes on a new line after AND, in parentheses. Company 1 fails the filter,
  // so the result is null.
  EXPECT_EQ(host.Trace().last(),
            "SELECT Razao_Social FROM Zovek_Fis.Empresa WHERE Codigo_Empresa = :1\nAND (Codigo_Empresa > 1)");
  EXPECT_EQ(BuscaCampo("Zovek_Fis.Empresa", "Razao_Social", "Codigo_Empresa", "Codigo_Empresa > 1", 2).toString(),
            "Matadouro Dois");
  EXPECT_TRUE(BuscaCampo("Zovek_Fis.Empresa", "Razao_Social", "Codigo_Empresa", "", 42).isNull());
  EXPECT_TRUE(BuscaCampo("Zovek_Fis.Empresa", "Logotipo", "Codigo_Empresa", "", 2).isNull()) << "null column";
}

TEST_F(Routines, EmpresaAtualFollowsSetEmpresaAndReadsNullAsZero) {
  const QVariant none = EmpresaAtual();
  // With no company set, the result is an int 0, not a null QVariant.
  EXPECT_EQ(none.typeId(), QMetaType::Int);
  EXPECT_EQ(none.toInt(), 0);
  module.SetEmpresa(2);
  EXPECT_EQ(EmpresaAtual().toInt(), 2);
}

TEST_F(Routines, LogotipoEmpresaGivesNoneOnEveryFailure) {
  // Every failure gives null instead of throwing: no company, a null logo, bytes that are no
  // picture, a truncated bitmap, and no connection.
  EXPECT_EQ(LogotipoEmpresa(), nullptr) << "no current company";
  module.SetEmpresa(1);
  EXPECT_EQ(LogotipoEmpresa(), nullptr) << "null logo";
  SetLogo(1, QByteArray("not a picture at all"));
  EXPECT_EQ(LogotipoEmpresa(), nullptr);
  SetLogo(1, Picture("BMP").left(20));
  EXPECT_EQ(LogotipoEmpresa(), nullptr) << "truncated bitmap";
  module.Database1.SetHandle(nullptr);
  module.Database1.SetDriverName("NO SUCH DRIVER");
  EXPECT_EQ(LogotipoEmpresa(), nullptr) << "no connection";
}

TEST_F(Routines, LogotipoEmpresaReadsBitmapPngAndJpeg) {
  module.SetEmpresa(1);
  for (const char* format : {"BMP", "PNG", "JPEG"}) {
    SetLogo(1, Picture(format));
    auto logo = LogotipoEmpresa();
    ASSERT_NE(logo, nullptr) << format;
    // Each format decodes back to the 4x3 size that Picture made.
    EXPECT_EQ(logo->size(), QSize(4, 3)) << format;
  }
}

TEST_F(Routines, UsuarioBancoAndDataServidor) {
  EXPECT_EQ(UsuarioBanco(), "ZOVEK");
  const QDateTime server = DataServidor();
  // Within five seconds of the wall clock, with milliseconds dropped.
  EXPECT_LE(std::llabs(server.secsTo(test_support::WallClockNow())), 5);
  EXPECT_EQ(server.time().msec(), 0);
}

TEST_F(Routines, LeParametrosSessaoEndsEveryLineWithCrLf) {
  host.WriteRows({{"*BDE*USER NAME", "abc", 2}, {"*BDE*LANGUAGE", "3", 1}});
  QString linhas = "stale";
  // The argument is overwritten, not appended to. Each line ends in CR LF, and the rows are
  // deleted.
  LeParametrosSessao(linhas);
  EXPECT_EQ(linhas, "LANGUAGE=3\r\nUSER NAME=abc\r\n");
  EXPECT_EQ(host.RowCount(), 0);
  // The first call deleted the rows, so the second gives an empty string.
  LeParametrosSessao(linhas);
  EXPECT_EQ(linhas, "");
}

// Unlike LogotipoEmpresa, these routines throw when the connection cannot open.
TEST_F(Routines, DatabaseFailuresReachTheCaller) {
  module.Database1.SetHandle(nullptr);
  module.Database1.SetDriverName("NO SUCH DRIVER");
  EXPECT_THROW(UsuarioBanco(), std::exception);
  EXPECT_THROW(NomeEmpresa(1), std::exception);
  EXPECT_THROW(EmpresaAtual(), std::exception);
}

struct CompanyCase {
  const char* line;  // the DEFAULT COMPANY line, or null for none
  int company;
};

class OwnConnection : public ::testing::TestWithParam<CompanyCase> {};

// With no handle, EmpresaAtual opens its own connection. Calling it twice shows the set-up runs
// only on the first call.
TEST_P(OwnConnection, RunsRoleLanguageAndCompanyOnceInOrder) {
  HostSide host;
  TDataModule_Library module;
  module.Database1.Params() = host.server.Params();
  if (GetParam().line) module.Database1.Params() << GetParam().line;
  host.ClearTrace();
  EXPECT_EQ(EmpresaAtual().toInt(), GetParam().company);
  EXPECT_EQ(EmpresaAtual().toInt(), GetParam().company);
  const QStringList t = host.Trace();
  // Five statements for two calls: three set-up statements, then one Get_Empresa select per call.
  ASSERT_EQ(t.size(), 5) << t.join('\n').toStdString();
  EXPECT_TRUE(t.at(0).startsWith("SET ROLE ZOVEK_USER IDENTIFIED BY "));
  EXPECT_EQ(t.at(1), "BEGIN ZOVEK.SET_NLS_PARAMETERS; END;");
  EXPECT_EQ(t.at(2), "BEGIN ZOVEK.PKG_ZOVEK.SET_EMPRESA(:empresa); END;");
  EXPECT_EQ(t.at(3), "select ZOVEK.PKG_ZOVEK.Get_Empresa EMPRESA from dual");
}

// The name matches in any case. An empty value, letters, nan and the infinities all fall back to
// company 1.
INSTANTIATE_TEST_SUITE_P(DefaultCompany, OwnConnection,
                         ::testing::Values(CompanyCase{nullptr, 1}, CompanyCase{"DEFAULT COMPANY=", 1},
                                           CompanyCase{"DEFAULT COMPANY=abc", 1}, CompanyCase{"DEFAULT COMPANY=7", 7},
                                           CompanyCase{"default company=3", 3}, CompanyCase{"DEFAULT COMPANY=nan", 1},
                                           CompanyCase{"DEFAULT COMPANY=inf", 1},
                                           CompanyCase{"DEFAULT COMPANY=-INF", 1}));

TEST(DataModule, PublishesItsComponentsByName) {
  TDataModule_Library module;
  EXPECT_EQ(module.objectName(), "DataModule_Library");
  EXPECT_EQ(module.findChild<ui::LangDispatcher*>("siLangDispatcher_Main"), module.siLangDispatcher_Main);
  EXPECT_EQ(module.siLangDispatcher_Main->LangNames(), (QStringList{"Portuguese", "Spanish", "English"}));
  EXPECT_EQ(module.siLangDispatcher_Main->ActiveLanguage(), 1);
  EXPECT_EQ(module.Database1.DatabaseName(), "Data_Base");
  // "data_base" finds "Data_Base", so the session looks databases up regardless of case.
  EXPECT_EQ(db::Engine::Instance().DefaultSession().FindDatabase("data_base"), &module.Database1);
}

}  // namespace
