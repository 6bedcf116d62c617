// The real host on a machine without fonts: it says so at start-up, on both
// of its channels, before anything else runs and before any window opens.

#include "tests/host/DemoSuite.h"
#include "tests/support/NoFonts.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

class HostFonts : public DemoSuite {};

TEST_F(HostFonts, WithoutFontsTheMissingFamiliesAndTheirPackageAreSaidAtStartUp) {
  QTemporaryDir scratch;
  struct Caso {
    const char* nome;
    QStringList env;
    bool nota;
  } casos[] = {
      {"no font at all", {NoFontsConfiguration(scratch.path())}, true},
      {"the machine's fonts", {}, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("QT_QPA_PLATFORM", "offscreen");
    e.insert("ZOVEK_CONFIG", "/nonexistent/zovek.ini");
    for (const QString& kv : c.env) e.insert(kv.section('=', 0, 0), kv.section('=', 1));
    p.setProcessEnvironment(e);
    p.start(QStringLiteral(HOST_BINARY), {"--headless", "--database", Demo()});
    ASSERT_TRUE(p.waitForFinished(120000));
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(p.readAllStandardError());
    EXPECT_EQ(p.exitCode(), 0) << err.toStdString();
    for (const QString& canal : {out, err}) {
      SCOPED_TRACE(canal.toStdString());
      const qsizetype nota = canal.indexOf("no installed font draws the families MS Sans Serif, Tahoma, Arial, Times New Roman");
      EXPECT_EQ(nota >= 0, c.nota);
      EXPECT_EQ(canal.contains("install the Debian package fonts-liberation"), c.nota);
    }
    // First, before the session, the plug-in and any window.
    if (c.nota) {
      EXPECT_TRUE(out.startsWith("no installed font draws")) << out.toStdString();
      EXPECT_TRUE(err.contains(QRegularExpression("^zovek-host: no installed font draws",
                                                  QRegularExpression::MultilineOption)))
          << err.toStdString();
    }
    EXPECT_TRUE(out.contains("Connected to")) << out.toStdString();
  }
}

}  // namespace
