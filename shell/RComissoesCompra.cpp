// Units initialise in link order at load and finalise in reverse at unload, a
// failing finalisation reported and passed; DBSync adopts the host's connection.

#include "shell/RComissoesCompra.h"

#include "shell/MascaraPontoFlutuante.h"
#include "datamodule/PastaExecutavel.h"
#include "datamodule/U_Datamodule_Library.h"
#include "datamodule/UnidadeGlobais.h"

#include "base/Printable.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/Messages.h"
#include "ui/Translation.h"
#include "ui/UnitsLoader.h"

#include "report/Report.h"

#include "forms/C_PesquisaGlobal.h"
#include "forms/C_PesquisaGlobal2.h"
#include "forms/C_PesquisaGlobal5.h"
#include "shell/ExibeRelatorioComissoes.h"
#include "services/units/ServiceUnits.h"
#include "shell/U_Erro.h"

#include <QCoreApplication>
#include <QEvent>
#include <QRegularExpression>

#include <cstdio>
#include <exception>
#include <map>
#include <optional>

namespace biblioteca {
namespace {

// ---- platform units ------------------------------------------------------

// The application object's unit: a fresh object state at load; at unload
// every form still alive (a modeless report) goes, and no handler may point
// into code that is about to be unmapped.
void formsInitialization() {
  ui::Application& app = ui::Application::Instance();
  app.SetOnException(nullptr);
  app.Owner();
}
void formsFinalization() {
  ui::Application& app = ui::Application::Instance();
  app.SetOnException(nullptr);
  app.DestroyOwned();
  if (QCoreApplication::instance()) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The localizer belongs to the widget pack: its texts are a pack unit's,
// finalised by dxFinalize.
void localizerInitialization() {
  ui::UnitsLoader::Instance().AddUnit(nullptr, [] { ui::Localizer::Instance().Clear(); });
}

// The units loader's own unload check. Unloading cannot be refused here, so
// the message is shown and the pending finalisations still run: nothing of
// the pack outlives the library's code.
void unitsLoaderFinalization() {
  try {
    ui::UnitsLoader::Instance().CheckFinalized();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", qPrintable(base::Printable(e.what())));
    ui::Messages::Show(ui::MsgKind::Error, QString::fromUtf8(e.what()));
    ui::dxFinalize();
  }
}

// ---- the library's own units ---------------------------------------------

void unidadeGlobaisFinalization() { unidade_globais::Finalization(); }

const std::vector<base::UnitEntry>& ownUnits() {
  static const std::vector<base::UnitEntry> units{
      {"UnidadeGlobais", nullptr, unidadeGlobaisFinalization},
      {"PastaExecutavel", pasta_executavel::Initialization, pasta_executavel::Finalization},
      {"MascaraPontoFlutuante", mascara_ponto_flutuante::Initialization, nullptr},
  };
  return units;
}

std::vector<base::UnitEntry> buildUnits() {
  std::vector<base::UnitEntry> units{
      {"Forms", formsInitialization, formsFinalization},
      {"dxCore", nullptr, unitsLoaderFinalization},
      {"cxLocalizer", localizerInitialization, nullptr},
  };
  for (const auto& u : ServiceUnits()) units.push_back(u);
  for (const auto& u : ownUnits()) units.push_back(u);
  return units;
}

size_t g_initialized = 0;  // units whose initialisation ran, from the front

// The message boxes are the host's too: what they said before the library's
// forms translated them is what they say again after LibExit.
struct LegendasCaixas {
  std::map<ui::MsgKind, QString> titulos;
  std::map<ui::MsgButton, QString> botoes;
};
std::optional<LegendasCaixas> g_legendasAnteriores;

LegendasCaixas legendasAtuais() {
  LegendasCaixas l;
  for (ui::MsgKind k : {ui::MsgKind::Information, ui::MsgKind::Warning, ui::MsgKind::Error, ui::MsgKind::Confirmation})
    l.titulos[k] = ui::Messages::StandardCaption(k);
  for (ui::MsgButton b : {ui::MsgButton::Yes, ui::MsgButton::No, ui::MsgButton::Ok, ui::MsgButton::Cancel,
                          ui::MsgButton::Abort, ui::MsgButton::Retry, ui::MsgButton::Ignore, ui::MsgButton::All,
                          ui::MsgButton::NoToAll, ui::MsgButton::YesToAll, ui::MsgButton::Help})
    l.botoes[b] = ui::Messages::ButtonCaption(b);
  return l;
}

void restauraLegendas() {
  if (!g_legendasAnteriores) return;
  for (const auto& [k, t] : g_legendasAnteriores->titulos) ui::Messages::SetStandardCaption(k, t);
  for (const auto& [b, t] : g_legendasAnteriores->botoes) ui::Messages::SetButtonCaption(b, t);
  g_legendasAnteriores.reset();
}

template <class T>
void destroy(T*& global) {
  T* o = global;
  global = nullptr;
  delete o;
}

}  // namespace

const std::vector<base::UnitEntry>& Units() {
  static const std::vector<base::UnitEntry> units = buildUnits();
  return units;
}

void Load() {
  const auto& units = Units();
  for (g_initialized = 0; g_initialized < units.size(); ++g_initialized)
    if (units[g_initialized].initialization) units[g_initialized].initialization();
  IniciaBiblioteca();
}

void Unload() {
  const auto& units = Units();
  while (g_initialized > 0) {
    const base::UnitEntry& u = units[--g_initialized];
    if (!u.finalization) continue;
    try {
      u.finalization();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "Unit %s: %s\n", u.name, qPrintable(base::Printable(e.what())));
    } catch (...) {
      std::fprintf(stderr, "Unit %s: unknown failure at unload\n", u.name);
    }
  }
}

void IniciaBiblioteca() {
  g_legendasAnteriores = legendasAtuais();
  ui::UnitsLoader::Instance().Initialize();
  F_PesquisaGlobal = ui::CreateForm<TF_PesquisaGlobal>();
  F_PesquisaGlobal2 = ui::CreateForm<TF_PesquisaGlobal2>();
  F_PesquisaGlobal5 = ui::CreateForm<TF_PesquisaGlobal5>();
  F_Erro = ui::CreateForm<TF_Erro>();
  ui::Application& app = ui::Application::Instance();
  DataModule_Library = new TDataModule_Library(app.Owner());
  app.Own(DataModule_Library);
  app.Guard(DataModule_Library, [] { DataModule_Library->DataModuleCreate(); });
  app.SetShortDateFormat(QStringLiteral("dd/mm/yyyy"));
  report::SetShortDateFormat(app.ShortDateFormat());
}

void DBSync(void* handle) {
  if (!DataModule_Library) throw std::logic_error("DBSync called after LibExit: the library has been released");
  ui::Application& app = ui::Application::Instance();
  if (!app.HandleAllocated()) app.CreateHandle();
  app.SetOnException([](QObject* sender, std::exception_ptr e) {
    // LibExit frees the dialog; a failure after it still gets a box.
    if (F_Erro)
      F_Erro->Translate(sender, e);
    else
      ui::Messages::Show(ui::MsgKind::Error, ui::ExceptionMessage(e));
  });
  db::Database& db = DataModule_Library->Database1;
  db.CloseDataSets();
  db.Close();
  db.SetHandle(handle);
  QString linhas;
  LeParametrosSessao(linhas);
  db.SetHandle(nullptr);
  // As the platform's parameter text: CR LF, a lone CR and a lone LF each end a line.
  QStringList params = linhas.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
  if (!params.isEmpty() && params.last().isEmpty()) params.removeLast();
  db.Params() = params;
  db.SetHandle(handle);
  bool ok = false;
  int language = db.ParamValue(QStringLiteral("LANGUAGE")).toInt(&ok, 10);
  // The translated forms carry three languages; anything else is Portuguese.
  if (!ok || language < 1 || language > 3) language = 1;
  DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(language);
}

void Ex_F_RComissoesCompra(bool modal) { AbreRelatorioComissoes(modal); }

void LibExit() {
  destroy(F_PesquisaGlobal);
  destroy(F_PesquisaGlobal2);
  destroy(F_PesquisaGlobal5);
  destroy(F_Erro);
  destroy(DataModule_Library);
  ui::dxFinalize();
  restauraLegendas();
}

}  // namespace biblioteca
