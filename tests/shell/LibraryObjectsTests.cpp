// What the real plug-in sets up at load and takes down again: the load-time
// objects and the service units' registrations.

#include "tests/shell/PluginFixture.h"

#include "soap/RegistrationLog.h"
#include "ui/Application.h"
#include "ui/Messages.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// Adds nothing to the fixture. Its TearDown releases the plug-in if a test leaves it loaded.
class LibraryObjects : public PluginFixture {};

// The five load-time objects by class, as they are alive now.
std::map<std::string, QObject*> loadTimeObjects() {
  // Keyed by class name, so two objects of one class count once and emplace keeps the first of
  // them.
  std::map<std::string, QObject*> found;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    const std::string cls = w->metaObject()->className();
    if (cls == "TF_PesquisaGlobal" || cls == "TF_PesquisaGlobal2" || cls == "TF_PesquisaGlobal5" || cls == "TF_Erro")
      found.emplace(cls, w);
  }
  // The data module is not a top-level widget, so it is found by object name among the owner's
  // direct children.
  if (QObject* dm = ui::Application::Instance().Owner()->findChild<QObject*>(QStringLiteral("DataModule_Library"),
                                                                             Qt::FindDirectChildrenOnly))
    found.emplace(dm->metaObject()->className(), dm);
  return found;
}

TEST_F(LibraryObjects, LoadCreatesTheFiveObjectsHiddenAndLibExitFreesThemInOrder) {
  plugin.Load();
  const auto objects = loadTimeObjects();
  // Asserted, because the destruction order checked below needs all five objects.
  ASSERT_EQ(objects.size(), 5u);
  std::vector<std::string> freed;
  for (const auto& [cls, o] : objects) {
    if (o->isWidgetType()) {
      EXPECT_FALSE(static_cast<QWidget*>(o)->isVisible()) << cls;
    }
    // Records each class name as its object is destroyed. The name is copied into the lambda, and
    // freed outlives every emission.
    QObject::connect(o, &QObject::destroyed, [&freed, name = cls] { freed.push_back(name); });
  }
  // The data module's class name differs from its object name, DataModule_Library.
  EXPECT_EQ(objects.count("TDataModule_Library"), 1u);
  plugin.LibExit();
  // The map iterates in alphabetical order, so this order comes only from the destroyed signals,
  // that is, from the order in which LibExit frees the objects.
  EXPECT_EQ(freed, (std::vector<std::string>{"TF_PesquisaGlobal", "TF_PesquisaGlobal2", "TF_PesquisaGlobal5",
                                             "TF_Erro", "TDataModule_Library"}));
  EXPECT_TRUE(loadTimeObjects().empty());
  // A second LibExit must free nothing and must not fail, so freed stays at five.
  plugin.LibExit();  // finds nothing left to free
  EXPECT_EQ(freed.size(), 5u);
  // SetUp cleared the log, so load and exit together must post no message.
  EXPECT_TRUE(ui::Messages::Log().empty());
}

// The log keeps this order; a unit with no SOAP service (UDeDadosParaJSON)
// registers nothing and is absent from it.
const std::vector<std::string> kLoadOrder = {
    "WS_CEP",       "WSIntegracaoRavex",      "WSIntegracaoSafeTrace", "InvoiceCareServices1", "WSCargas",
    "WSNFe",        "WSCTe",                  "WSMDFe",                "WS_MDE",               "U_RoterizacaoVisilogWS",
    "ApisulLogProd", "WS_PamCard",            "UDeDadosParaJSON",      "U_AverbacaoSeguroATM", "ApisulLog",
};

TEST_F(LibraryObjects, ServiceUnitsRegisterInTheLibrarysLoadOrderAndUnregisterAtUnload) {
  plugin.Load();
  const std::vector<std::string> units = soap::RegistrationLog::Instance().units();
  // at moves past each unit it finds, so the log must be a subsequence of kLoadOrder. For example,
  // WS_CEP, WSNFe, WSCargas fails at WSCargas, and a repeated unit fails too.
  auto at = kLoadOrder.begin();
  for (const auto& u : units) {
    at = std::find(at, kLoadOrder.end(), u);
    ASSERT_NE(at, kLoadOrder.end()) << u << " out of order in " << ::testing::PrintToString(units);
    ++at;
  }
  // Order alone allows missing units, so these eleven must also each be present, while WSNFe,
  // WSCTe and WSMDFe may be absent.
  for (const char* soapUnit : {"WS_CEP", "WSIntegracaoRavex", "WSIntegracaoSafeTrace", "InvoiceCareServices1",
                               "WSCargas", "WS_MDE", "U_RoterizacaoVisilogWS", "ApisulLogProd", "WS_PamCard",
                               "U_AverbacaoSeguroATM", "ApisulLog"})
    EXPECT_NE(std::find(units.begin(), units.end(), soapUnit), units.end()) << soapUnit;
  plugin.LibExit();
  plugin.Unload();
  // LibExit followed by dlclose must leave no registration behind.
  EXPECT_TRUE(soap::RegistrationLog::Instance().units().empty());
}

}  // namespace
