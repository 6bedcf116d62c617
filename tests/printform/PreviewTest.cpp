// The preview form with real keys: paging, the page box, zoom, printing and
// closing, and long reports laid out while the window keeps answering.

#include "forms/C_Print_Form5.h"
#include "forms/U_Preview.h"
#include "datamodule/U_Datamodule_Library.h"

#include "report/Viewer.h"
#include "tests/support/Pdf.h"
#include "ui/Messages.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPrinter>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>

#include "tests/support/NoFonts.h"
#include "tests/support/SmallDisk.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>

namespace {

// Forty numbered lines a page, five pages.
std::unique_ptr<report::Report> FivePages() {
  auto r = std::make_unique<report::Report>();
  r->Page().SetMargins(10, 10, 10, 10);
  r->AddBand(report::BandType::PageHeader, 10).AddLabel("t", QString::fromUtf8("Relação"), {0, 0, 100, 6}, {"Arial", 14, true});
  r->AddBand(report::BandType::Detail, 6.5).AddField("n", "N", {0, 0, 30, 5}, {"Arial", 9});
  r->AddBand(report::BandType::PageFooter, 5).AddSystemVariable("p", report::SystemVariable::PageNumber, {170, 0, 20, 4});
  auto t = std::make_shared<report::TableSource>(QStringList{"N"});
  for (int i = 1; i <= 200; ++i) t->AddRow({i});
  r->SetDataSource(t);
  return r;
}

struct PreviewForm : ::testing::Test {
  std::unique_ptr<report::Report> rel = FivePages();
  TF_Preview* f = nullptr;
  std::vector<QString> failures;
  void SetUp() override {
    ui::Application::Instance().SetOnException([this](QObject*, std::exception_ptr e) {
      failures.push_back(ui::ExceptionMessage(e));
    });
  }
  void TearDown() override {
    ui::Application::Instance().SetOnException({});
    report::Report::SetPrintDialogHook({});
  }
  // Runs steps while the window is shown modally, then closes it.
  void Run(std::function<void()> steps) {
    f = ui::CreateForm<TF_Preview>();
    bool ran = false;
    QTimer::singleShot(0, [&] {
      EXPECT_TRUE(QTest::qWaitFor([&] { return f->Executed(); }, 5000));
      (void)QTest::qWaitForWindowActive(f);
      steps();
      ran = true;
      if (f->isVisible()) f->Close();
    });
    f->Execute(*rel);
    EXPECT_TRUE(ran);
    delete f;
  }
  void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(f->NumEdit1, Qt::Key(key), mods);
  }
  report::Viewer& V() { return *f->ppViewer1; }
  int Bottom() { return V().VerticalRange() - V().VisibleHeight(); }
};

}  // namespace

TEST_F(PreviewForm, PagesAppearWithoutUserAction) {
  Run([&] {
    EXPECT_EQ(V().PageCount(), 5);
    EXPECT_EQ(V().AbsolutePageNo(), 1);
    EXPECT_TRUE(f->NumEdit1->hasFocus());
    EXPECT_EQ(f->L_Status->text(), QString::fromUtf8("Página 1 de 5"));
    EXPECT_EQ(f->AdrockComboBox1->currentText(), QString::fromUtf8("Largura da Página"));
    EXPECT_EQ(V().Zoom(), report::ZoomSetting::PageWidth);
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Visualização"));
  });
  EXPECT_TRUE(failures.empty());
}

TEST_F(PreviewForm, PageBoxEnterGoesToTheTypedPage) {
  Run([&] {
    f->NumEdit1->selectAll();
    QTest::keyClicks(f->NumEdit1, "3");
    Key(Qt::Key_Return);
    EXPECT_EQ(V().AbsolutePageNo(), 3);
    EXPECT_EQ(f->NumEdit1->Value(), 3);
    EXPECT_EQ(f->L_Status->text(), QString::fromUtf8("Página 3 de 5"));
    SCOPED_TRACE("the buttons");
    f->SpeedButton6->Click();
    EXPECT_EQ(V().AbsolutePageNo(), 5);
    EXPECT_EQ(f->NumEdit1->Value(), 5);
    f->SpeedButton4->Click();
    EXPECT_EQ(V().AbsolutePageNo(), 4);
    f->SpeedButton3->Click();
    f->SpeedButton5->Click();
    EXPECT_EQ(V().AbsolutePageNo(), 2);
  });
}

// A page number past any page the viewer can count goes to the last page, not
// wrapped to a negative one (the first page).
TEST_F(PreviewForm, PageBoxBeyondTheIntRangeGoesToTheLastPage) {
  Run([&] {
    for (long double v : {99999999999.0L, 1e30L}) {
      SCOPED_TRACE(double(v));
      f->NumEdit1->SetValue(v);
      Key(Qt::Key_Return);
      EXPECT_EQ(V().AbsolutePageNo(), 5);
    }
    f->NumEdit1->SetValue(-99999999999.0L);
    Key(Qt::Key_Return);
    EXPECT_EQ(V().AbsolutePageNo(), 1);
  });
}

TEST_F(PreviewForm, PageUpAndDownAtTheEnds) {
  Run([&] {
    ASSERT_GT(Bottom(), 0);
    // Page Up at the top of the first page: its bottom.
    Key(Qt::Key_PageUp);
    EXPECT_EQ(V().AbsolutePageNo(), 1);
    EXPECT_EQ(V().VerticalPosition(), Bottom());
    // Page Down at the bottom: next page, at its top.
    Key(Qt::Key_PageDown);
    EXPECT_EQ(V().AbsolutePageNo(), 2);
    EXPECT_EQ(V().VerticalPosition(), 0);
    Key(Qt::Key_PageDown);
    EXPECT_EQ(V().VerticalPosition(), qMin(Bottom(), 10 * V().VerticalIncrement()));
    // Page Down at the bottom of the last page keeps the page and scrolls back to the top.
    Key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(V().AbsolutePageNo(), 5);
    Key(Qt::Key_End);
    EXPECT_EQ(V().VerticalPosition(), Bottom());
    Key(Qt::Key_PageDown);
    EXPECT_EQ(V().AbsolutePageNo(), 5);
    EXPECT_EQ(V().VerticalPosition(), 0);
    Key(Qt::Key_Down);
    EXPECT_EQ(V().VerticalPosition(), V().VerticalIncrement());
    Key(Qt::Key_Up);
    EXPECT_EQ(V().VerticalPosition(), 0);
  });
}

TEST_F(PreviewForm, CtrlHomeGoesFirstCtrlShiftHomeOnlyScrolls) {
  Run([&] {
    V().LastPage();
    V().SetVerticalPosition(Bottom());
    Key(Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(V().AbsolutePageNo(), 5);
    EXPECT_EQ(V().VerticalPosition(), 0);
    Key(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(V().AbsolutePageNo(), 1);
  });
}

TEST_F(PreviewForm, ZoomEntries) {
  Run([&] {
    auto choose = [&](const QString& entry) {
      f->AdrockComboBox1->setCurrentText(entry);
      return V().PixelsPerMm();
    };
    const double normal = choose("Tamanho Normal");
    EXPECT_EQ(V().Zoom(), report::ZoomSetting::Percentage);
    choose("50%");
    EXPECT_EQ(V().ZoomPercentage(), 50);
    EXPECT_DOUBLE_EQ(choose("100%"), normal);
    EXPECT_NEAR(choose("150%"), 1.5 * normal, 1e-9);
    EXPECT_NEAR(choose("10%"), 0.1 * normal, 1e-9);
    choose(QString::fromUtf8("Página Inteira"));
    EXPECT_EQ(V().Zoom(), report::ZoomSetting::WholePage);
    choose(QString::fromUtf8("Largura da Página"));
    EXPECT_EQ(V().Zoom(), report::ZoomSetting::PageWidth);
    EXPECT_TRUE(f->NumEdit1->hasFocus());  // the focus goes back to the page box
  });
}

TEST_F(PreviewForm, CtrlPPrintsAndEscCloses) {
  int printed = 0;
  report::Report::SetPrintDialogHook([&](QPrinter&) {
    ++printed;
    return false;  // cancelled in the dialog
  });
  Run([&] {
    QTest::keyClick(f->NumEdit1, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(printed, 1);
    f->B_Imprime->Click();
    EXPECT_EQ(printed, 2);
    QTest::keyClick(f->NumEdit1, Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
  });
}

// ------------------------------------------------- a long report, shown as it goes

namespace {

// Rows that take a while to read, so that laying the pages out takes many
// turns of the event loop on any machine.
struct SlowRows : report::TableSource {
  using TableSource::TableSource;
  QVariant ValueAt(int row, int i) const override {
    QElapsedTimer t;
    t.start();
    while (t.nsecsElapsed() < 100000) {
    }
    return TableSource::ValueAt(row, i);
  }
};

// One numbered row a page.
std::unique_ptr<report::Report> PageARow(int pages, bool slow = false) {
  auto r = std::make_unique<report::Report>();
  r->AddBand(report::BandType::PageHeader, 10).AddLabel("t", "Linhas", {0, 0, 100, 6}, {"Arial", 14, true});
  r->AddBand(report::BandType::Detail, 250).AddField("n", "N", {0, 0, 30, 5}, {"Arial", 9});
  r->AddBand(report::BandType::PageFooter, 5).AddSystemVariable("p", report::SystemVariable::PageNumber, {170, 0, 20, 4});
  auto t = slow ? std::make_shared<SlowRows>(QStringList{"N"}) : std::make_shared<report::TableSource>(QStringList{"N"});
  for (int i = 1; i <= pages; ++i) t->AddRow({i});
  r->SetDataSource(t);
  return r;
}

struct LongPreview : PreviewForm {
  static constexpr int kPages = 10000;
  std::unique_ptr<report::Report> longo = PageARow(kPages, true);
  // Shows the preview of longo; at runs once the window is up, while the
  // pages are still being laid out.
  void Show(std::function<void()> at) {
    f = ui::CreateForm<TF_Preview>();
    bool ran = false;
    QTimer::singleShot(0, [&] {
      ASSERT_TRUE(QTest::qWaitFor([&] { return V().PageCount() > 0; }, 5000));
      (void)QTest::qWaitForWindowActive(f);
      at();
      ran = true;
    });
    f->Execute(*longo);
    EXPECT_TRUE(ran);
  }
};

}  // namespace

TEST_F(LongPreview, PageOneShowsAndTheWindowWorksWhileTheRestIsLaidOut) {
  int seenWhileGenerating = 0;
  Show([&] {
    ASSERT_TRUE(V().Generating());
    EXPECT_FALSE(f->Executed());
    EXPECT_EQ(V().AbsolutePageNo(), 1);
    EXPECT_TRUE(f->L_Status->text().startsWith(QString::fromUtf8("Gerando página"))) << f->L_Status->text().toStdString();
    // More pages come while the window takes keys: next page, scrolling.
    const int first = V().PageCount();
    ASSERT_TRUE(QTest::qWaitFor([&] { return V().PageCount() > first + 1; }, 5000));
    Key(Qt::Key_End, Qt::ControlModifier);
    seenWhileGenerating = V().AbsolutePageNo();
    EXPECT_GT(seenWhileGenerating, 1);
    EXPECT_LE(seenWhileGenerating, V().PageCount());
    Key(Qt::Key_Down);
    EXPECT_EQ(V().VerticalPosition(), V().VerticalIncrement());
    EXPECT_TRUE(V().Generating());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !V().Generating(); }, 60000));
    EXPECT_TRUE(f->Executed());
    EXPECT_EQ(V().PageCount(), kPages);
    EXPECT_EQ(f->L_Status->text(), QString::fromUtf8("Página %1 de %2").arg(seenWhileGenerating).arg(kPages));
    f->Close();
  });
  EXPECT_TRUE(failures.empty());
  ASSERT_TRUE(longo->LastDocument());
  EXPECT_EQ(longo->LastDocument()->PageCount(), kPages);
  delete f;
}

TEST_F(LongPreview, EscOrTheCloseBoxStopTheGenerationAndTheNextShowingCompletes) {
  struct Case {
    const char* name;
    std::function<void(LongPreview&)> stop;
  };
  const Case cases[] = {
      {"Esc", [](LongPreview& t) { t.Key(Qt::Key_Escape); }},
      {"close box", [](LongPreview& t) { t.f->close(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    longo = PageARow(kPages, true);
    Show([&] {
      ASSERT_TRUE(V().Generating());
      c.stop(*this);
      EXPECT_FALSE(f->isVisible());
    });
    // Stopped at once, nothing half-done left: no pages, no document.
    EXPECT_FALSE(V().Generating());
    EXPECT_EQ(V().PageCount(), 0);
    EXPECT_EQ(V().GetDocument(), nullptr);
    EXPECT_EQ(longo->LastDocument(), nullptr);
    EXPECT_FALSE(f->Executed());
    delete f;

    // Shown again, it lays out every page.
    Show([&] {
      ASSERT_TRUE(QTest::qWaitFor([&] { return f->Executed(); }, 60000));
      f->Close();
    });
    ASSERT_TRUE(longo->LastDocument());
    EXPECT_EQ(longo->LastDocument()->PageCount(), kPages);
    delete f;
  }
  EXPECT_TRUE(failures.empty());
}

TEST_F(LongPreview, SavingAsPdfWaitsForEveryPage) {
  longo = PageARow(300);
  QTemporaryDir dir;
  bool saved = false;
  Show([&] {
    saved = f->SaveAsPdf(dir.filePath("longo.pdf"));
    EXPECT_FALSE(V().Generating());
    f->Close();
  });
  EXPECT_TRUE(saved);
  EXPECT_EQ(pdf::Pages(dir.filePath("longo.pdf")), 300);
  delete f;
}

// A failure after page 1 reaches the exception handler, through the guard,
// and leaves nothing standing; the next first focus tries again.
TEST_F(LongPreview, AFailureWhileLayingOutGoesToTheHandler) {
  struct Falha : report::TableSource {
    using TableSource::TableSource;
    QVariant ValueAt(int row, int i) const override {
      if (row == 5000 && quebra) throw std::runtime_error("linha ilegível");
      return TableSource::ValueAt(row, i);
    }
    bool quebra = true;
  };
  auto t = std::make_shared<Falha>(QStringList{"N"});
  for (int i = 1; i <= 8000; ++i) t->AddRow({i});
  longo->SetDataSource(t);
  Show([&] {
    ASSERT_TRUE(QTest::qWaitFor([&] { return !V().Generating(); }, 60000));
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0], QString::fromUtf8("linha ilegível"));
    EXPECT_FALSE(f->Executed());
    EXPECT_EQ(V().PageCount(), 0);
    t->quebra = false;
    f->NumEdit1Enter();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f->Executed(); }, 60000));
    EXPECT_EQ(V().PageCount(), 8000);
    f->Close();
  });
  delete f;
}

// The page box is as wide as the report's page count asks: the last page's
// number shows whole, and any page number can be typed.
TEST_F(LongPreview, ThePageBoxHoldsEveryPageNumber) {
  longo = PageARow(17457);
  Show([&] {
    ASSERT_TRUE(QTest::qWaitFor([&] { return f->Executed(); }, 60000));
    TNumEdit* box = f->NumEdit1;
    auto go = [&](const QString& typed) {
      box->setFocus();
      box->selectAll();
      QTest::keyClicks(box, typed);
      Key(Qt::Key_Return);
    };
    go("12345");
    EXPECT_EQ(box->text(), "12345");
    EXPECT_EQ(V().AbsolutePageNo(), 12345);
    go("17457");
    EXPECT_EQ(V().AbsolutePageNo(), 17457);
    // Unfocused, the box paints the number with separators: it fits too.
    f->AdrockComboBox1->setFocus();
    QApplication::processEvents();
    QStyleOptionFrame opt;
    opt.initFrom(box);
    opt.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box);
    const QRect inner = box->style()->subElementRect(QStyle::SE_LineEditContents, &opt, box);
    EXPECT_EQ(box->DisplayText(), TNumEdit::SeparatedText(17457, 0));
    EXPECT_LE(box->fontMetrics().horizontalAdvance(box->DisplayText()), inner.width() - 2 * 2);
    // A sixth digit is more than any page number: refused.
    go("123456");
    EXPECT_EQ(box->text().size(), 5);
    f->Close();
  });
  delete f;
}

// ------------------------------------------- print to file on a full disk

namespace {

// A disk of 20 KiB: a tmpfs the test mounts (as root); where none can be
// mounted, a file-size limit of the same size for this process.
}  // namespace

// The preview's Imprime and the form's, printing to a file the dialog names
// on a full disk: the system's message box says so, the old file stays, and
// nothing is left beside it.
TEST_F(PreviewForm, PrintToFileOnAFullDiskSaysSoAndKeepsTheOldFile) {
  QTemporaryDir dir;
  const QString folder = dir.filePath("disk");
  rel = PageARow(80);  // well above 20 KiB as a PDF
  for (const char* road : {"preview", "form"}) {
    SCOPED_TRACE(road);
    const SmallDisk disk(folder, SmallDisk::Fallback::ForThisProcess);
    const QString pdf = QDir(folder).filePath("r.pdf");
    {
      QFile old(pdf);
      ASSERT_TRUE(old.open(QIODevice::WriteOnly));
      old.write("old");
    }
    report::Report::SetPrintDialogHook([&](QPrinter& p) {
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(pdf);
      return true;
    });
    std::vector<ui::MessageRequest> asked;
    ui::Messages::SetResponder([&](const ui::MessageRequest& r) {
      asked.push_back(r);
      return ui::MsgResult::Ok;
    });
    if (QLatin1String(road) == "preview") {
      Run([&] { f->B_Imprime->Click(); });
    } else {
      TF_Print_Form5* form = ui::CreateForm<TF_Print_Form5>();
      form->Imprime(*rel);
      delete form;
    }
    ui::Messages::SetResponder({});
    EXPECT_TRUE(failures.empty()) << (failures.empty() ? "" : failures[0].toStdString());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].kind, ui::MsgKind::Error);
    EXPECT_EQ(asked[0].text, QString::fromUtf8("Não foi possível gravar o arquivo %1:\r\n%2").arg(pdf, disk.Reason()));
    QFile old(pdf);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"r.pdf"});
  }
}

// The form's print to a file that cannot be written: the box says why in the
// interface language, the reason's parts (paths) as they stand.
TEST_F(PreviewForm, AFileThatCannotBeWrittenIsSaidWhollyInTheInterfaceLanguage) {
  QTemporaryDir dir;
  const QString missing = dir.filePath("nenhuma/r.pdf");
  struct Caso {
    QString alvo;
    const char* motivo[3];
  };
  const Caso casos[] = {
      {"/dev/full", {"é um dispositivo", "es un dispositivo", "it is a device"}},
      {dir.path(), {"é uma pasta", "es una carpeta", "it is a folder"}},
      {missing, {"a pasta dele não existe", "su carpeta no existe", "its folder does not exist"}},
      {dir.path() + "/r.pdf/",
       {"a pasta %1/r.pdf não existe", "la carpeta %1/r.pdf no existe", "the folder %1/r.pdf does not exist"}},
      {"/proc/self/environ", {"é um arquivo em /proc", "es un archivo en /proc", "it is a file under /proc"}},
  };
  const char* const kCaixa[] = {"Não foi possível gravar o arquivo %1:\r\n%2", "No se pudo grabar el archivo %1:\r\n%2",
                                "Could not write the file %1:\r\n%2"};
  for (int idioma = 1; idioma <= 3; ++idioma) {
    DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(idioma);
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.alvo.toStdString() + " " + std::to_string(idioma));
      report::Report::SetPrintDialogHook([&](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(c.alvo);
        return true;
      });
      std::vector<ui::MessageRequest> asked;
      ui::Messages::SetResponder([&](const ui::MessageRequest& r) {
        asked.push_back(r);
        return ui::MsgResult::Ok;
      });
      TF_Print_Form5* form = ui::CreateForm<TF_Print_Form5>();
      form->Imprime(*rel);
      delete form;
      ui::Messages::SetResponder({});
      ASSERT_EQ(asked.size(), 1u);
      const QString motivo = QString::fromUtf8(c.motivo[idioma - 1]).replace("%1", dir.path());
      EXPECT_EQ(asked[0].text.toStdString(),
                QString::fromUtf8(kCaixa[idioma - 1]).arg(c.alvo, motivo).toStdString());
    }
  }
  report::Report::SetPrintDialogHook({});
  DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(1);
  EXPECT_TRUE(failures.empty()) << (failures.empty() ? "" : failures[0].toStdString());
}

// ---------------------------------------------------- a machine without fonts

// Where no installed font draws the layouts' family the texts would be
// missing: the preview says which family and package, and print to file (from
// the preview and from the form) and the save as PDF write nothing.
TEST(PreviewWithoutFonts, WithoutFontsThePreviewSaysSoAndNoPrintOrSaveWritesAFile) {
  QTemporaryDir dir;
  for (const char* name : {"impresso.pdf", "salvo.pdf"}) {
    QFile old(dir.filePath(name));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
  }
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  const QString fonts = NoFontsConfiguration(dir.path());
  env.insert(fonts.section('=', 0, 0), fonts.section('=', 1));
  env.insert("QT_QPA_PLATFORM", "offscreen");
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(NO_FONTS_CHILD, {dir.path()});
  ASSERT_TRUE(child.waitForFinished(120000));
  const QString said = QString::fromUtf8(child.readAll());
  EXPECT_EQ(child.exitCode(), 0) << said.toStdString();
  const QString reason = "no installed font draws the family Arial, so its text would not be printed; install the "
                         "package fonts-liberation";
  const QString printed = dir.filePath("impresso.pdf");
  for (const QString& line :
       {QString::fromUtf8("status: Página 1 de 5 · sem fonte para a família Arial: os textos não aparecem; instale o "
                          "pacote fonts-liberation"),
        QString::fromUtf8("box: Não foi possível gravar o arquivo %1:\r\nnenhuma fonte instalada desenha a família "
                          "Arial, então os textos dela não seriam impressos; instale o pacote fonts-liberation")
            .arg(printed),
        QStringLiteral("saved: 0"),
        QStringLiteral("failure: Cannot write the file %1: %2").arg(dir.filePath("salvo.pdf"), reason)})
    EXPECT_TRUE(said.contains(line)) << line.toStdString() << "\n" << said.toStdString();
  EXPECT_EQ(said.count("box: "), 2) << said.toStdString();  // the preview's print and the form's
  for (const char* name : {"impresso.pdf", "salvo.pdf"}) {
    QFile old(dir.filePath(name));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old") << name;
  }
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList({"impresso.pdf", "no-fonts.conf", "salvo.pdf"}));
}

// The form's Imprime of a long report: pages drawn in steps while the window
// repaints and says how far it is; Esc or the close box stops it, and the
// file printed to is left as it was.
TEST_F(PreviewForm, TheFormsImprimeGoesInStepsAndEscOrTheCloseBoxStopsIt) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("r.pdf");
  auto longo = PageARow(3000);
  report::Report::SetPrintDialogHook([&](QPrinter& p) {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(pdf);
    return true;
  });
  for (const char* como : {"Esc", "close box"}) {
    SCOPED_TRACE(como);
    {
      QFile old(pdf);
      ASSERT_TRUE(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
      old.write("old");
    }
    QPointer<TF_Print_Form5> form = ui::CreateForm<TF_Print_Form5>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    struct Pinturas : QObject {
      int n = 0;
      bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++n;
        return false;
      }
    } pinturas;
    form->installEventFilter(&pinturas);
    QString visto;
    bool parou = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (parou || !form || !form->L_Ocupado || !form->L_Ocupado->isVisible()) return;
      const QString t = form->L_Ocupado->text();
      if (!t.startsWith(QString::fromUtf8("Imprimindo página "))) return;
      if (visto.isEmpty()) {
        visto = t;
        pinturas.n = 0;
        form->update();  // painted only if the event loop runs meanwhile
        return;
      }
      if (pinturas.n == 0) return;
      parou = true;
      if (QLatin1String(como) == "Esc") QTest::keyClick(form, Qt::Key_Escape);
      else form->close();
    });
    poll.start(10);
    EXPECT_THROW(form->Imprime(*longo), ui::SilentAbort);
    poll.stop();
    EXPECT_TRUE(parou);
    const QRegularExpressionMatch m =
        QRegularExpression(QString::fromUtf8("^Imprimindo página (\\d+) de 3000")).match(visto);
    EXPECT_TRUE(m.hasMatch()) << visto.toStdString();
    if (form) {
      ASSERT_TRUE(form->L_Ocupado) << "the busy line never came";
      EXPECT_FALSE(form->L_Ocupado->isVisible());
    }
    QFile old(pdf);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"r.pdf"});
    // Esc leaves the form; a close closes it in the same go.
    QApplication::processEvents();
    if (QLatin1String(como) == "Esc") {
      ASSERT_TRUE(form);
      EXPECT_TRUE(form->isVisible());
    } else {
      EXPECT_TRUE(!form || !form->isVisible());
    }
    if (form) {
      form->removeEventFilter(&pinturas);
      delete form;
    }
  }
  EXPECT_TRUE(failures.empty());
}

// Esc during the form's Imprime of a long report: the form says how far it
// is and then that the print was stopped, both in the interface language,
// and, printing to a file,
// that the old file is kept; the next print that ends takes the notice away.
TEST_F(PreviewForm, AStoppedPrintSaysSoOnTheForm) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("r.pdf");
  auto longo = PageARow(3000);
  auto lento = PageARow(3000, true);  // laid out slowly enough to stop
  report::Report::SetPrintDialogHook([&](QPrinter& p) {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(pdf);
    return true;
  });
  struct Caso {
    int idioma;
    const char* etapa;  // the busy line Esc is pressed on
    const char* linha;  // the whole of that line
    const char* aviso;
  };
  const Caso casos[] = {
      {1, "Imprimindo página ", "^Imprimindo página \\d+ de 3000 \\(Esc interrompe\\)$",
       "Impressão interrompida; o arquivo anterior foi mantido."},
      {2, "Imprimiendo página ", "^Imprimiendo página \\d+ de 3000 \\(Esc interrumpe\\)$",
       "Impresión interrumpida; se mantuvo el archivo anterior."},
      {3, "Printing page ", "^Printing page \\d+ of 3000 \\(Esc stops\\)$", "Printing stopped; the previous file was kept."},
      {1, "Gerando página ", "^Gerando página \\d+ \\(Esc interrompe\\)$", "Impressão interrompida."},
      {2, "Generando página ", "^Generando página \\d+ \\(Esc interrumpe\\)$", "Impresión interrumpida."},
      {3, "Generating page ", "^Generating page \\d+ \\(Esc stops\\)$", "Printing stopped."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.etapa) + std::to_string(c.idioma));
    DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(c.idioma);
    {
      QFile old(pdf);
      ASSERT_TRUE(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
      old.write("old");
    }
    TF_Print_Form5* form = ui::CreateForm<TF_Print_Form5>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    bool parou = false;
    QString visto;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (parou || !form->L_Ocupado || !form->L_Ocupado->isVisible()) return;
      visto = form->L_Ocupado->text();
      if (!visto.startsWith(QString::fromUtf8(c.etapa))) return;
      parou = true;
      QTest::keyClick(form, Qt::Key_Escape);
    });
    poll.start(5);
    const bool gerando = !QString::fromUtf8(c.linha).contains("3000");
    EXPECT_THROW(form->Imprime(gerando ? *lento : *longo), ui::SilentAbort);
    poll.stop();
    ASSERT_TRUE(parou) << "last busy line: " << visto.toStdString();
    EXPECT_TRUE(QRegularExpression(QString::fromUtf8(c.linha)).match(visto).hasMatch()) << visto.toStdString();
    auto* aviso = form->findChild<QLabel*>("L_Interrompido");
    ASSERT_TRUE(aviso);
    EXPECT_TRUE(aviso->isVisible());
    EXPECT_EQ(aviso->text(), QString::fromUtf8(c.aviso));
    ASSERT_TRUE(form->L_Ocupado) << "the busy line never came";
    EXPECT_FALSE(form->L_Ocupado->isVisible());
    QFile old(pdf);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old");
    // A print that ends leaves no notice of the one before.
    form->Imprime(*rel);
    EXPECT_FALSE(aviso->isVisible());
    delete form;
  }
  DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(1);
  EXPECT_TRUE(failures.empty());
}

// The preview's print command on a long report, to a file: the status line
// says how far the print is in the interface language, and Esc or the close
// box stops it (the old file kept, byte for byte, and said so); Esc does not
// close the window then, and the notice stays after the page's status until
// the next print. Pressed while the pages are still being laid out,
// the wait for them stops the same way, before anything is printed.
TEST_F(PreviewForm, ThePreviewsPrintGoesInStepsAndEscOrTheCloseBoxStopsIt) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("r.pdf");
  const QByteArray antigo("%PDF-1.4 old file\n\x01\x02\xff", 21);
  report::Report::SetPrintDialogHook([&](QPrinter& p) {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(pdf);
    return true;
  });
  struct Caso {
    int idioma;
    bool fechar;        // the close box instead of Esc
    bool lento;         // pages still being laid out when the print is asked
    const char* etapa;  // the status line the stop comes on
    const char* linha;  // the whole of that line
    const char* aviso;  // the status line afterwards (Esc)
    const char* pagina = "Página 1 de 3000";  // the page text before it, when the pages were all laid out
  };
  const Caso casos[] = {
      {1, false, false, "Imprimindo página ", "^Imprimindo página (\\d+) de 3000 \\(Esc interrompe\\)$",
       "Impressão interrompida; o arquivo anterior foi mantido."},
      {2, false, false, "Imprimiendo página ", "^Imprimiendo página (\\d+) de 3000 \\(Esc interrumpe\\)$",
       "Impresión interrumpida; se mantuvo el archivo anterior."},
      {3, false, false, "Printing page ", "^Printing page (\\d+) of 3000 \\(Esc stops\\)$",
       "Printing stopped; the previous file was kept.", "Page 1 of 3000"},
      {1, true, false, "Imprimindo página ", "^Imprimindo página (\\d+) de 3000 \\(Esc interrompe\\)$", nullptr},
      {1, false, true, "Gerando página ", "^Gerando página (\\d+)$", "Impressão interrompida."},
      {2, false, true, "Generando página ", "^Generando página (\\d+)$", "Impresión interrumpida."},
      {3, false, true, "Generating page ", "^Generating page (\\d+)$", "Printing stopped."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.etapa) + std::to_string(c.idioma) + (c.fechar ? " close box" : " Esc"));
    DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(c.idioma);
    {
      QFile old(pdf);
      ASSERT_TRUE(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
      old.write(antigo);
    }
    rel = PageARow(c.lento ? 10000 : 3000, c.lento);
    f = ui::CreateForm<TF_Preview>();
    QString visto;
    QStringList linhas;  // the distinct status lines of the print
    bool parou = false;
    bool visivelDepois = false;
    QString depois;
    QString reimpresso;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      const QString t = f->L_Status->text();
      if (!t.startsWith(QString::fromUtf8(c.etapa))) return;
      if (linhas.isEmpty() || linhas.back() != t) linhas << t;
      if (parou || linhas.size() < 3) return;  // stopped once the line has moved
      visto = t;
      parou = true;
      if (c.fechar) f->close();
      else QTest::keyClick(f->NumEdit1, Qt::Key_Escape);
    });
    QTimer::singleShot(0, [&] {
      ASSERT_TRUE(QTest::qWaitFor([&] { return V().PageCount() > 0; }, 5000));
      (void)QTest::qWaitForWindowActive(f);
      if (!c.lento) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return f->Executed(); }, 60000));
      }
      poll.start(5);
      f->B_Imprime->Click();
      poll.stop();
      QApplication::processEvents();
      visivelDepois = f->isVisible();
      depois = f->L_Status->text();
      if (!c.fechar && !c.lento && c.idioma == 1) {
        // The next print that ends takes the notice away.
        f->B_Imprime->Click();
        reimpresso = f->L_Status->text();
      }
      if (f->isVisible()) f->Close();
    });
    f->Execute(*rel);
    delete f;
    f = nullptr;
    ASSERT_TRUE(parou) << "status lines: " << linhas.join(" | ").toStdString();
    EXPECT_TRUE(QRegularExpression(QString::fromUtf8(c.linha)).match(visto).hasMatch()) << visto.toStdString();
    // The line moved: each one a later page than the one before.
    int antes = 0;
    for (const QString& l : linhas) {
      const QRegularExpressionMatch m = QRegularExpression(QString::fromUtf8(c.linha)).match(l);
      ASSERT_TRUE(m.hasMatch()) << l.toStdString();
      EXPECT_GT(m.captured(1).toInt(), antes) << linhas.join(" | ").toStdString();
      antes = m.captured(1).toInt();
    }
    if (c.fechar) {
      EXPECT_FALSE(visivelDepois);
    } else {
      EXPECT_TRUE(visivelDepois);
      // The page's status, then the notice; the pages still come meanwhile.
      EXPECT_TRUE(depois.endsWith(QStringLiteral(" · ") + QString::fromUtf8(c.aviso))) << depois.toStdString();
      // Every part of the line in the interface language.
      if (c.lento) {
        EXPECT_TRUE(QRegularExpression(QString::fromUtf8(c.linha).chopped(1) + " · ").match(depois).hasMatch())
            << depois.toStdString();
      } else {
        EXPECT_EQ(depois, QString::fromUtf8(c.pagina) + " · " + QString::fromUtf8(c.aviso));
      }
    }
    QFile old(pdf);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    if (reimpresso.isEmpty()) {
      EXPECT_EQ(old.readAll(), antigo);
    } else {
      EXPECT_EQ(reimpresso, QString::fromUtf8("Página 1 de 3000"));
      EXPECT_TRUE(old.readAll().startsWith("%PDF-1.4\n"));
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"r.pdf"});
  }
  DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(1);
  EXPECT_TRUE(failures.empty()) << (failures.empty() ? "" : failures[0].toStdString());
}

// A layout that fails while the preview's print waits for its pages: the
// wait ends first, so the failure reaches the handler where the user can
// answer it (keys reach a window again), no print starts and the old file
// is kept.
TEST_F(PreviewForm, AFailureWhileThePrintWaitsForThePagesIsShownAfterTheWait) {
  struct LentaComFalha : SlowRows {
    using SlowRows::SlowRows;
    QVariant ValueAt(int row, int i) const override {
      if (row == 3000) throw std::runtime_error("linha ilegível");
      return SlowRows::ValueAt(row, i);
    }
  };
  QTemporaryDir dir;
  const QString pdf = dir.filePath("r.pdf");
  {
    QFile old(pdf);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
  }
  int dialogos = 0;
  report::Report::SetPrintDialogHook([&](QPrinter& p) {
    ++dialogos;
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(pdf);
    return true;
  });
  QString digitado = "-";
  ui::Application::Instance().SetOnException([&](QObject*, std::exception_ptr e) {
    failures.push_back(ui::ExceptionMessage(e));
    QLineEdit resposta;
    resposta.show();
    QTest::keyClicks(&resposta, "ok");
    digitado = resposta.text();
  });
  rel = PageARow(10000, true);
  auto t = std::make_shared<LentaComFalha>(QStringList{"N"});
  for (int i = 1; i <= 10000; ++i) t->AddRow({i});
  rel->SetDataSource(t);
  f = ui::CreateForm<TF_Preview>();
  QTimer::singleShot(0, [&] {
    ASSERT_TRUE(QTest::qWaitFor([&] { return V().PageCount() > 0; }, 5000));
    (void)QTest::qWaitForWindowActive(f);
    ASSERT_TRUE(V().Generating());
    QTest::mouseClick(f->B_Imprime, Qt::LeftButton);
    EXPECT_FALSE(V().Generating());
    if (f->isVisible()) f->Close();
  });
  f->Execute(*rel);
  delete f;
  f = nullptr;
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0], QString::fromUtf8("linha ilegível"));
  EXPECT_EQ(digitado, "ok");
  EXPECT_EQ(dialogos, 0);
  QFile old(pdf);
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), "old");
}
