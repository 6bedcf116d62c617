// Language dispatcher, per-form texts, the localizer's file and the widget
// pack's units loader.

#include "ui/Translation.h"
#include "ui/UnitsLoader.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

// Covers the translation pieces. LangDispatcher keeps the active language as a 1-based index into
// its names and signals when it changes. FormTranslation holds texts per component and per
// language and applies them to the form's widgets whenever its dispatcher changes. The Localizer
// singleton loads an INI-style file with one section per language and checks who controls the file
// before reading it. UnitsLoader runs registered initialisations and finalisations, each once.
// Localizer is shared across the process, so LocalizerFile clears it in TearDown.
TEST(LangDispatcher, NamesTheActiveLanguageAndSignalsOnlyChanges) {
  ui::LangDispatcher d;
  d.SetLangNames({"Portuguese", "Spanish", "English"});
  int changes = 0;
  QObject::connect(&d, &ui::LangDispatcher::LanguageChanged, [&](int) { ++changes; });
  // A new dispatcher starts at 1, the first name.
  EXPECT_EQ(d.ActiveLanguage(), 1);
  EXPECT_EQ(d.Language(), "Portuguese");
  d.SetActiveLanguage(3);
  // Setting the same language twice signals only once.
  d.SetActiveLanguage(3);
  EXPECT_EQ(d.Language(), "English");
  EXPECT_EQ(changes, 1);
  // An index past the three names gives an empty name.
  d.SetActiveLanguage(9);
  EXPECT_EQ(d.Language(), "");
}

// Each widget is named to match a text added below; parenting them to form makes form delete them.
struct TranslatedForm {
  QWidget form;
  QPushButton* button = new QPushButton("Visualizar", &form);
  QLabel* label = new QLabel("Empresa", &form);
  QComboBox* combo = new QComboBox(&form);
  ui::FormTranslation* tr = new ui::FormTranslation(&form);
  TranslatedForm() {
    form.setObjectName("F_Teste");
    button->setObjectName("B_Visualiza");
    label->setObjectName("Label4");
    combo->setObjectName("RdgTipo");
    combo->addItems({"Analítico", "Sintético"});
    tr->Add("F_Teste", ui::TextKind::Caption, {"Relatório", "Informe", "Report"});
    tr->Add("B_Visualiza", ui::TextKind::Caption, {"Visualizar", "Visualizar", "Preview"});
    tr->Add("B_Visualiza", ui::TextKind::Hint, {"Visualiza o relatório", "Visualiza el informe", "Previews the report"});
    tr->Add("Label4", ui::TextKind::Caption, {"Empresa", "Empresa", "Company"});
    // An item text holds one entry per combo item, separated by line breaks.
    tr->Add("RdgTipo", ui::TextKind::Item, {"Analítico\nSintético", "Analítico\nSintético", "Detailed\nSummary"});
    tr->Add("NoSuchComponent", ui::TextKind::Caption, {"a", "b", "c"});
    // Constants are read by key through Const and are never applied to widgets.
    tr->AddConst("msgSemDados", {"Não há dados", "No hay datos", "No data"});
  }
};

TEST(FormTranslation, FollowsItsDispatcherAcrossEveryKind) {
  TranslatedForm f;
  ui::LangDispatcher d;
  d.SetLangNames({"Portuguese", "Spanish", "English"});
  d.SetActiveLanguage(3);
  f.tr->Attach(&d);  // takes the dispatcher's language at once
  EXPECT_EQ(f.form.windowTitle(), "Report");
  EXPECT_EQ(f.button->text(), "Preview");
  EXPECT_EQ(f.button->toolTip(), "Previews the report");
  EXPECT_EQ(f.label->text(), "Company");
  // Item 1 takes the second line of "Detailed\nSummary".
  EXPECT_EQ(f.combo->itemText(1), "Summary");
  EXPECT_EQ(f.tr->Const("msgSemDados"), "No data");
  d.SetActiveLanguage(2);
  EXPECT_EQ(f.form.windowTitle(), "Informe");
  EXPECT_EQ(f.tr->Text("B_Visualiza", ui::TextKind::Hint), "Visualiza el informe");
  EXPECT_EQ(f.tr->ActiveLanguage(), 2);
}

TEST(FormTranslation, OutlivesItsDispatcher) {
  TranslatedForm f;
  {
    ui::LangDispatcher d;
    // The dispatcher is destroyed at the end of this block, yet Apply still works after it.
    f.tr->Attach(&d);
  }
  f.tr->Apply(3);
  EXPECT_EQ(f.button->text(), "Preview");
  // An unknown constant gives an empty string.
  EXPECT_EQ(f.tr->Const("unknown"), "");
}

class LocalizerFile : public ::testing::Test {
 protected:
  void TearDown() override { ui::Localizer::Instance().Clear(); }
  // Each call overwrites the same file, so a test can change the content and load again.
  QString Write(const QByteArray& content) {
    const QString path = dir.filePath("traducaodevexpress.ini");
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
    return path;
  }
  QTemporaryDir dir;
};

TEST_F(LocalizerFile, KeepsSectionsInFileOrderAndClampsTheIndex) {
  ui::Localizer& l = ui::Localizer::Instance();
  // Comment lines, blank lines, CR LF endings and spaces around '=' are all accepted; the escape
  // \n in a value becomes a real line break.
  l.LoadFromFile(Write("; built-in texts of the controls\n"
                       "[English]\nsdxGridNoData = <No data to display>\n\n"
                       "[Portuguese]\r\nsdxGridNoData=<Nenhum dado>\r\nsMultiline=a\\nb\r\n"
                       "[Spanish]\nsdxGridNoData=<Sin datos>\n"));
  EXPECT_EQ(l.Languages(), (QStringList{"English", "Portuguese", "Spanish"}));
  EXPECT_FALSE(l.Active()) << "loading leaves it inactive";
  l.SetLanguageIndex(1);
  l.SetActive(true);
  EXPECT_EQ(l.Text("sdxGridNoData", "builtin"), "<Nenhum dado>");
  EXPECT_EQ(l.Text("sMultiline", ""), "a\nb");
  EXPECT_EQ(l.Text("missing", "builtin"), "builtin");
  // Three sections, so 7 clamps to the last index, 2.
  l.SetLanguageIndex(7);
  EXPECT_EQ(l.LanguageIndex(), 2);
  l.SetActive(false);
  // Once inactive, the localizer gives back the built-in text.
  EXPECT_EQ(l.Text("sdxGridNoData", "builtin"), "builtin");
}

TEST_F(LocalizerFile, SingleLanguageFileHoldsIndexOneAtZero) {
  ui::Localizer& l = ui::Localizer::Instance();
  l.LoadFromFile(Write("[Portuguese]\nk=v\n"));
  l.SetLanguageIndex(1);
  // With one section, index 1 clamps to 0.
  EXPECT_EQ(l.LanguageIndex(), 0);
}

TEST_F(LocalizerFile, FileThatCannotBeReadRaisesAndLeavesItEmptyAndInactive) {
  ui::Localizer& l = ui::Localizer::Instance();
  // A good file, loaded and activated first, shows that a failed load also empties and deactivates
  // the localizer.
  l.LoadFromFile(Write("[A]\nk=v\n"));
  l.SetActive(true);
  const std::vector<std::pair<const char*, QByteArray>> bad{
      {"key outside a section", "k=v\n[A]\n"},
      {"line without '='", "[A]\njust words\n"},
      {"not UTF-8", "[A]\nk=\xff\xfe\n"},
      {"repeated section", "[A]\n[A]\n"},
  };
  for (const auto& [what, content] : bad) {
    EXPECT_THROW(l.LoadFromFile(Write(content)), std::exception) << what;
    EXPECT_FALSE(l.Active()) << what;
    EXPECT_TRUE(l.Languages().isEmpty()) << what;
  }
  QDir(dir.path()).mkdir("a-folder.ini");
  EXPECT_THROW(l.LoadFromFile(dir.filePath("a-folder.ini")), std::exception);
  EXPECT_THROW(l.LoadFromFile(dir.filePath("missing.ini")), std::exception);
}

// The settings files' rule: a translation file another user owns or may
// write, or one reached through a folder of theirs, is refused saying why;
// root's own file, by its name or root's link, is read.
TEST_F(LocalizerFile, AFileAnotherUserControlsIsRefusedSayingWhy) {
  // Only root can chown files to kNobody to play the other user.
  ASSERT_EQ(::geteuid(), 0u) << "the suite runs as root; nobody plays the other user";
  constexpr uid_t kNobody = 65534;
  ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
  // Makes a file holding the one section A, with the given owner and mode.
  auto file = [&](const QString& name, uid_t owner, mode_t mode) {
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[A]\nk=planted\n");
    f.close();
    EXPECT_EQ(::chown(QFile::encodeName(path).constData(), owner, owner), 0);
    EXPECT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
    return path;
  };
  auto link = [&](const QString& to, const QString& name) {
    const QString path = dir.filePath(name);
    EXPECT_TRUE(QFile::link(to, path));
    return path;
  };
  const QString nobodys = dir.filePath("nobodys");
  ASSERT_TRUE(QDir().mkpath(nobodys));
  ASSERT_EQ(::chown(QFile::encodeName(nobodys).constData(), kNobody, kNobody), 0);
  const QString theirs = file("theirs.ini", kNobody, 0644);
  const QString open = file("open.ini", 0, 0666);
  const QString group = file("group.ini", 0, 0664);
  const QString inTheirFolder = file("nobodys/mine.ini", 0, 0644);
  const QString mine = file("mine.ini", 0, 0644);
  // Another name of root's file where others may make names (nobody's
  // with fs.protected_hardlinks=0); a link of root's, then "..".
  const QString shared = dir.filePath("tmp");
  ASSERT_TRUE(QDir().mkpath(shared));
  // Mode 01777 makes the folder writable by everyone, with the sticky bit set.
  ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
  // A second name for root's mine.ini inside that folder; its extra link count is what gets it
  // refused.
  ASSERT_EQ(::link(QFile::encodeName(mine).constData(), QFile::encodeName(shared + "/hard.ini").constData()), 0);
  ASSERT_TRUE(QDir().mkpath(dir.filePath("a/b")));
  const QString up = file("a/up.ini", 0, 0644);
  // Path l/../up.ini follows l to a/b first and then goes up to a, so it reaches a/up.ini, which
  // is read.
  const QString rootsLink = link(dir.filePath("a/b"), "l");
  const struct {
    QString path;
    QString says;  // empty: read
  } cases[] = {
      {shared + "/hard.ini", "it has other hard links, in the folder " + shared + " where other users may make names"},
      {rootsLink + "/../up.ini", {}},
      {up + "/", "it is reached through " + up + ", which is not a folder"},
      {theirs, "it belongs to another user, nobody"},
      {open, "it may be written by other users (mode 0666); make it its owner's alone: chmod go-w " + open},
      {group, "it may be written by other users (mode 0664); make it its owner's alone: chmod go-w " + group},
      {link(theirs, "to-theirs.ini"), "it belongs to another user, nobody"},
      {inTheirFolder, "it lies in the folder " + nobodys + " of another user, nobody"},
      {mine, {}},
      {link(mine, "to-mine.ini"), {}},
  };
  ui::Localizer& l = ui::Localizer::Instance();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    QString error;
    try {
      l.LoadFromFile(c.path);
    } catch (const std::exception& e) {
      error = QString::fromUtf8(e.what());
    }
    if (c.says.isEmpty()) {
      EXPECT_EQ(error, QString());
      EXPECT_EQ(l.Languages(), QStringList{"A"});
    } else {
      // Always the same prefix and the path as given, then the reason.
      EXPECT_EQ(error, "Cannot read translation file " + c.path + ": " + c.says);
      EXPECT_TRUE(l.Languages().isEmpty());
    }
  }
}

// A file past the limit is refused before it is read whole; one at the limit loads.
TEST_F(LocalizerFile, FileLargerThanTheLimitCannotBeRead) {
  ui::Localizer& l = ui::Localizer::Instance();
  const QByteArray head = "[A]\nk=v\n; ";
  // head is 10 bytes; adding the filler and the final newline makes exactly
  // kMaxTranslationFileSize bytes.
  const QByteArray atLimit = head + QByteArray(ui::kMaxTranslationFileSize - head.size() - 1, 'x') + "\n";
  ASSERT_EQ(atLimit.size(), ui::kMaxTranslationFileSize);
  l.LoadFromFile(Write(atLimit));
  EXPECT_EQ(l.Languages(), QStringList{"A"});
  // Five more bytes put the file past the limit.
  const QString path = Write(atLimit + "k2=w\n");
  try {
    l.LoadFromFile(path);
    FAIL() << "a file past the limit was read";
  } catch (const std::exception& e) {
    EXPECT_EQ(QString::fromUtf8(e.what()), "Cannot read translation file " + path + ": larger than 4 MiB");
  }
  EXPECT_FALSE(l.Active());
  EXPECT_TRUE(l.Languages().isEmpty());
}

TEST(UnitsLoader, RunsInitialisationsInOrderAndFinalisationsInReverseOnce) {
  ui::UnitsLoader& loader = ui::UnitsLoader::Instance();
  std::vector<std::string> trace;
  // One unit with both steps, one with only an initialisation, one with only a finalisation; a
  // null step is skipped.
  loader.AddUnit([&] { trace.push_back("init a"); }, [&] { trace.push_back("fin a"); });
  loader.AddUnit([&] { trace.push_back("init b"); }, nullptr);
  loader.AddUnit(nullptr, [&] { trace.push_back("fin c"); });
  ui::dxInitialize();
  ui::dxInitialize();
  EXPECT_TRUE(loader.FinalizationPending());
  try {
    // CheckFinalized throws while finalisations are still pending.
    loader.CheckFinalized();
    ADD_FAILURE() << "no complaint with finalisations pending";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Need call dxFinalize before free library!");
  }
  ui::dxFinalize();
  ui::dxFinalize();
  EXPECT_NO_THROW(loader.CheckFinalized());
  // Initialisations run a, then b, in registration order; finalisations run in reverse, c then a.
  // Each step runs once despite the repeated calls.
  EXPECT_EQ(trace, (std::vector<std::string>{"init a", "init b", "fin c", "fin a"}));
}

}  // namespace
