// The host's command line and its headless drive of the report form.

#include "host/HostOptions.h"
#include "host/PluginLibrary.h"
#include "host/ReportRun.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The first call mixes both option spellings, "--name value" and "--name=value" (as in
// --language=2), and both date forms. It checks that the layout word becomes a number, with
// sintetico giving 1, and that Requested() is true once report fields and --saida are given.
TEST(HostOptions, ParsesTheReportOptions) {
  QString message;
  const auto o = ParseHostOptions({"--database", "/d", "--language=2", "--empresa", "3", "--assessor", "17",
                                   "--data-inicial", "01/02/2025", "--data-final", "2025-02-28", "--linha", "4",
                                   "--layout", "sintetico", "--saida", "r.pdf"},
                                  message);
  // ASSERT stops the test when the parse fails, so the dereferences below never touch an empty
  // result, and the streamed message shows why it failed.
  ASSERT_TRUE(o) << message.toStdString();
  EXPECT_EQ(o->databaseFolder, "/d");
  EXPECT_EQ(o->language, 2);
  EXPECT_EQ(*o->report.empresa, 3);
  EXPECT_EQ(*o->report.assessor, 17);
  EXPECT_EQ(*o->report.dataInicial, QDate(2025, 2, 1));
  EXPECT_EQ(*o->report.dataFinal, QDate(2025, 2, 28));
  EXPECT_EQ(*o->report.linha, 4);
  EXPECT_EQ(*o->report.layout, 1);
  EXPECT_EQ(o->report.saida, "r.pdf");
  EXPECT_TRUE(o->report.Requested());
  // The accents are the words' own.
  for (const auto& [word, layout] : {std::pair{"analítico", 0}, std::pair{"sintético", 1}}) {
    // Each accented spelling must give the same layout number as its plain form, analítico 0 and
    // sintético 1. --saida is passed each time because a report option without it is refused.
    const auto accented = ParseHostOptions({"--layout", word, "--saida", "r.pdf"}, message);
    ASSERT_TRUE(accented) << message.toStdString();
    EXPECT_EQ(*accented->report.layout, layout);
  }
}

TEST(HostOptions, RefusesBadInputWithAMessage) {
  // The cases cover these faults: a language out of range (4), a missing value, a non-number, an
  // impossible date (31 February), an unknown layout word and an unknown option. They also cover
  // any capitalised layout, accented or not, a report option without --saida, empty values, and an
  // empty --plugin= value.
  const std::vector<QStringList> bad{{"--language", "4"},       {"--language"},
                                     {"--empresa", "x"},        {"--data-inicial", "31/02/2025", "--saida", "a.pdf"},
                                     {"--layout", "resumo"},    {"--frobnicate"},
                                     {"--layout", "Sintetico", "--saida", "a.pdf"},
                                     {"--layout", "ANALITICO", "--saida", "a.pdf"},
                                     {"--layout", "Sintético", "--saida", "a.pdf"},
                                     {"--empresa", "1"},  // a report without --saida
                                     {"--saida", ""},
                                     {"--database", ""},
                                     {"--plugin=", "--headless"}};
  // Each refusal must fail the parse and also carry the usage text, so no bad input gives a bare
  // error.
  for (const QStringList& args : bad) {
    QString message;
    EXPECT_FALSE(ParseHostOptions(args, message)) << args.join(' ').toStdString();
    EXPECT_TRUE(message.contains("usage:")) << args.join(' ').toStdString();
  }
  QString message;
  // An empty command line parses, with language 1 and no report requested.
  const auto plain = ParseHostOptions({}, message);
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->language, 1);
  EXPECT_FALSE(plain->report.Requested());
}

TEST(HostOptions, SaysWhatIsWrongWithAnOption) {
  struct Case {
    QStringList args;
    QString says;
  };
  // Each message must begin with the exact wording of the first fault. An unknown option alone
  // lists the accepted options, and a near miss such as --linhas for --linha is still unknown. A
  // flag given a value is refused. The whole-number check refuses decimals, exponents and words
  // alike.
  const Case cases[] = {
      {{"--headles"}, "unknown option --headles; the options are --database, --plugin, --language"},
      {{"--headles", "--saida", "x.pdf"}, "unknown option --headles"},
      {{"--saida=x.pdf", "--linhas", "1"}, "unknown option --linhas"},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"--assessor", "1.5", "--saida", "x.pdf"}, "--assessor takes a whole number, not '1.5'"},
      {{"--empresa", "1e3", "--saida", "x.pdf"}, "--empresa takes a whole number, not '1e3'"},
      {{"--linha", "nan", "--saida", "x.pdf"}, "--linha takes a whole number, not 'nan'"},
      {{"--assessor"}, "--assessor needs a value"},
      {{"--layout", "Sintetico", "--saida", "x.pdf"}, "--layout takes analitico or sintetico"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    QString message;
    EXPECT_FALSE(ParseHostOptions(c.args, message));
    EXPECT_TRUE(message.startsWith(c.says)) << message.toStdString();
    EXPECT_TRUE(message.contains("usage:"));
  }
  QString message;
  // A sign and surrounding spaces are accepted, so "-0" reads as 0 and " 12 " as 12.
  const auto o = ParseHostOptions({"--assessor", "-0", "--empresa", " 12 ", "--saida", "x.pdf"}, message);
  ASSERT_TRUE(o) << message.toStdString();
  EXPECT_EQ(*o->report.assessor, 0);
  EXPECT_EQ(*o->report.empresa, 12);
  // A report asked for runs without a window, whatever the display.
  EXPECT_TRUE(RunsHeadless(*o));
}

TEST(HostOptions, AnOptionGivenTwiceIsRefused) {
  // A repeat is refused whether it is written with a space, with '=', or as a bare flag given
  // twice.
  const std::vector<QStringList> twice{{"--empresa", "1", "--empresa", "2", "--saida", "x.pdf"},
                                       {"--saida", "a.pdf", "--saida=b.pdf"},
                                       {"--database", "/a", "--database", "/b"},
                                       {"--headless", "--headless"}};
  for (const QStringList& args : twice) {
    SCOPED_TRACE(args.join(' ').toStdString());
    QString message;
    EXPECT_FALSE(ParseHostOptions(args, message));
    // section('=', 0, 0) keeps only the text before any '=', so the expected prefix is the bare
    // option name, for example "--empresa is given more than once".
    EXPECT_TRUE(message.startsWith(args.first().section('=', 0, 0) + " is given more than once")) << message.toStdString();
  }
}

// Both forms of a date are taken, and both are said to be.
TEST(HostOptions, DatesAreTakenAsDayMonthYearOrIso) {
  QString message;
  // 01/08/2026 is read day first, giving 1 August, while 2026-08-31 is read as ISO.
  const auto o = ParseHostOptions({"--data-inicial", "01/08/2026", "--data-final", "2026-08-31", "--saida", "x.pdf"}, message);
  ASSERT_TRUE(o) << message.toStdString();
  EXPECT_EQ(*o->report.dataInicial, QDate(2026, 8, 1));
  EXPECT_EQ(*o->report.dataFinal, QDate(2026, 8, 31));
  EXPECT_TRUE(HostUsage().contains("YYYY-MM-DD"));
  // Read day first, 08/31/2026 would need month 31, so it is refused rather than reread as
  // month/day.
  EXPECT_FALSE(ParseHostOptions({"--data-inicial", "08/31/2026", "--saida", "x.pdf"}, message));
  EXPECT_TRUE(message.startsWith("--data-inicial takes a date DD/MM/YYYY (or YYYY-MM-DD), not '08/31/2026'"))
      << message.toStdString();
}

// The file checked is the file loaded, not one the library search path finds.
TEST(PluginLibrary, ABareNameLoadsTheFileOfTheCurrentFolder) {
  QTemporaryDir dir;
  // The copy goes into a new temporary folder, and the current folder is switched there. The bare
  // name can then only succeed if the loader looks in the current folder.
  ASSERT_TRUE(QFile::copy(FAKE_PLUGIN, dir.filePath("libfake_report.so")));
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(dir.path()));
  PluginLibrary plugin;
  QString failure;
  // Load signals failure by throwing, and the exception is caught here. This lets the current
  // folder be restored before any assertion can end the test and leave later tests in a folder
  // that QTemporaryDir deletes.
  try {
    plugin.Load("libfake_report.so");
  } catch (const std::exception& e) {
    failure = QString::fromUtf8(e.what());
  }
  QDir::setCurrent(before);
  EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
  EXPECT_TRUE(plugin.Loaded());
  plugin.Unload();
}

TEST(PluginLibrary, MissingFileIsAClearFailure) {
  PluginLibrary plugin;
  try {
    // A path that does not exist must throw with a message naming that path. The library must stay
    // unloaded, and the entry point must throw when called.
    plugin.Load("/no/such/libRComissoesCompra.so");
    // FAIL() is reached only if Load returned without throwing.
    FAIL();
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Plug-in not found: /no/such/libRComissoesCompra.so");
  }
  EXPECT_FALSE(plugin.Loaded());
  EXPECT_THROW(plugin.Ex_F_RComissoesCompra(false), std::exception);
}

TEST(ReportRun, FillsTheFormByObjectNameAndSavesThePreview) {
  QTemporaryDir dir;
  PluginLibrary plugin;
  plugin.Load(FAKE_PLUGIN);
  ReportOptions o;
  o.empresa = 2;
  o.assessor = 15;
  o.dataInicial = QDate(2025, 1, 1);
  o.dataFinal = QDate(2025, 1, 31);
  o.linha = 7;
  o.layout = 1;
  o.saida = dir.filePath("comissoes.pdf");
  QStringList log;
  // The lambda captures by reference, so each change to o below applies to the next run. Each run
  // builds a fresh ReportRun against the same loaded plug-in. The log is cleared before each run,
  // so every check sees only that run's lines.
  auto run = [&] { return ReportRun(plugin, o, log).Go(); };
  EXPECT_TRUE(run()) << log.join('\n').toStdString();
  QFile values(dir.filePath("values.txt"));
  ASSERT_TRUE(values.open(QIODevice::ReadOnly));
  // values.txt, beside the output, records what the form's controls received. It shows that each
  // option reached its control, with layout 1 as tipo=1.
  EXPECT_EQ(values.readAll(), "empresa=2 assessor=15 inicio=2025-01-01 fim=2025-01-31 linha=7 tipo=1");
  QFile pdf(o.saida);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  // Only the first five bytes, the PDF header, are checked.
  EXPECT_TRUE(pdf.read(5) == "%PDF-");
  // A key that no item of the list has is refused, not ignored.
  o.linha = 99;
  log.clear();
  EXPECT_FALSE(run());
  EXPECT_TRUE(log.join('\n').contains("Cannot set DBLookupComboBox2 to 99")) << log.join('\n').toStdString();
  EXPECT_TRUE(log.join('\n').contains("company 2 has no production line 99; its lines are 3 (Bovinos), 7 (")) << log.join('\n').toStdString();
  // A window nobody asked for (the error dialog of a failure) is read and closed, never waited on.
  o.linha = 7;
  o.saida = dir.filePath("erro.pdf");
  log.clear();
  EXPECT_FALSE(run());
  EXPECT_TRUE(log.join('\n').contains("[Erro] Falha ao gravar o arquivo")) << log.join('\n').toStdString();
  // A file that fails to be written after the report ran is named with the
  // reason, not put down to the database; the older file stays as it was.
  o.saida = dir.filePath("cheio.pdf");
  {
    // The file is first given the content "old", so the check after the failed run shows it was
    // not truncated or replaced.
    QFile old(o.saida);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
  }
  log.clear();
  EXPECT_FALSE(run());
  EXPECT_TRUE(log.join('\n').contains("Cannot write the report to " + o.saida + ": No space left on device"))
      << log.join('\n').toStdString();
  EXPECT_FALSE(log.join('\n').contains("banco de dados")) << log.join('\n').toStdString();
  {
    QFile old(o.saida);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old");
  }
  // QDir::Hidden makes dot-named leftovers visible too, so this list proves that the failed write
  // left no temporary or partial file. The names come back in name order.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"cheio.pdf", "comissoes.pdf", "values.txt"}));
  // A file that cannot be written is refused before the form is driven.
  o.saida = "/nonexistent/dir/x.pdf";
  log.clear();
  EXPECT_FALSE(run());
  // The message names the missing parent folder, which is the given path with its last part
  // removed.
  EXPECT_TRUE(log.join('\n').contains("Cannot write /nonexistent/dir/x.pdf: the folder /nonexistent/dir does not exist"))
      << log.join('\n').toStdString();
  // LibExit is called while the library is still loaded, and only then does Unload release it.
  plugin.LibExit();
  plugin.Unload();
}

}  // namespace
