#include "RComissoesCompra.h"

#include "MascaraPontoFlutuante.h"
#include "PastaExecutavel.h"
#include "U_Datamodule_Library.h"
#include "UnidadeGlobais.h"

#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/Messages.h"
#include "ui/Translation.h"
#include "ui/UnitsLoader.h"

#if defined(HAVE_SERVICES_TRANSPORT) && __has_include("services/transport/TransportUnits.h")
#include "services/transport/TransportUnits.h"
#define WITH_TRANSPORT 1
#endif
#if defined(HAVE_SERVICES_OTHER) && __has_include("services/other/OtherUnits.h")
#include "services/other/OtherUnits.h"
#define WITH_OTHER 1
#endif
#if defined(HAVE_PESQUISA_GLOBAL) && __has_include("C_PesquisaGlobal.h")
#include "C_PesquisaGlobal.h"
#define WITH_PESQUISA 1
#endif
#if defined(HAVE_PESQUISA_GLOBAL2) && __has_include("C_PesquisaGlobal2.h")
#include "C_PesquisaGlobal2.h"
#define WITH_PESQUISA2 1
#endif
#if defined(HAVE_PESQUISA_GLOBAL5) && __has_include("C_PesquisaGlobal5.h")
#include "C_PesquisaGlobal5.h"
#define WITH_PESQUISA5 1
#endif
#if defined(HAVE_U_ERRO) && __has_include("U_Erro.h")
#include "U_Erro.h"
#define WITH_ERRO 1
#endif
#if defined(HAVE_EXIBE_RELATORIO) && __has_include("ExibeRelatorioComissoes.h")
#include "ExibeRelatorioComissoes.h"
#define WITH_RELATORIO 1
#endif

#include <QCoreApplication>
#include <QEvent>

#include <cstdio>
#include <exception>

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
    std::fprintf(stderr, "%s\n", e.what());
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
#ifdef WITH_TRANSPORT
  for (const auto& u : TransportServiceUnits()) units.push_back(u);
#endif
#ifdef WITH_OTHER
  for (const auto& u : OtherServiceUnits()) units.push_back(u);
#endif
  for (const auto& u : ownUnits()) units.push_back(u);
  return units;
}

size_t g_initialized = 0;  // units whose initialisation ran, from the front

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
      std::fprintf(stderr, "Unit %s: %s\n", u.name, e.what());
    } catch (...) {
      std::fprintf(stderr, "Unit %s: unknown failure at unload\n", u.name);
    }
  }
}

void IniciaBiblioteca() {
  ui::UnitsLoader::Instance().Initialize();
#ifdef WITH_PESQUISA
  F_PesquisaGlobal = ui::CreateForm<TF_PesquisaGlobal>();
#else
  // Lookup dialog TF_PesquisaGlobal: created here once it is part of the library.
#endif
#ifdef WITH_PESQUISA2
  F_PesquisaGlobal2 = ui::CreateForm<TF_PesquisaGlobal2>();
#else
  // Lookup dialog TF_PesquisaGlobal2: created here once it is part of the library.
#endif
#ifdef WITH_PESQUISA5
  F_PesquisaGlobal5 = ui::CreateForm<TF_PesquisaGlobal5>();
#else
  // Lookup dialog TF_PesquisaGlobal5: created here once it is part of the library.
#endif
#ifdef WITH_ERRO
  F_Erro = ui::CreateForm<TF_Erro>();
#else
  // Error dialog TF_Erro: created here once it is part of the library.
#endif
  ui::Application& app = ui::Application::Instance();
  DataModule_Library = new TDataModule_Library(app.Owner());
  app.Own(DataModule_Library);
  app.Guard(DataModule_Library, [] { DataModule_Library->DataModuleCreate(); });
  app.SetShortDateFormat(QStringLiteral("dd/mm/yyyy"));
}

void DBSync(void* handle) {
  if (!DataModule_Library) throw std::logic_error("DBSync called after LibExit: the library has been released");
  ui::Application& app = ui::Application::Instance();
  if (!app.HandleAllocated()) app.CreateHandle();
#ifdef WITH_ERRO
  app.SetOnException([](QObject* sender, std::exception_ptr e) {
    if (F_Erro)
      F_Erro->Translate(sender, e);
    else
      ui::Messages::Show(ui::MsgKind::Error, ui::ExceptionMessage(e));
  });
#else
  // Until the error dialog is part of the library: the plain error box.
  app.SetOnException([](QObject*, std::exception_ptr e) {
    ui::Messages::Show(ui::MsgKind::Error, ui::ExceptionMessage(e));
  });
#endif
  db::Database& db = DataModule_Library->Database1;
  db.CloseDataSets();
  db.Close();
  db.SetHandle(handle);
  QString linhas;
  LeParametrosSessao(linhas);
  db.SetHandle(nullptr);
  QStringList params = linhas.split(QStringLiteral("\r\n"));
  if (!params.isEmpty() && params.last().isEmpty()) params.removeLast();
  db.Params() = params;
  db.SetHandle(handle);
  bool ok = false;
  int language = db.ParamValue(QStringLiteral("LANGUAGE")).toInt(&ok, 10);
  // The translated forms carry three languages; anything else is Portuguese.
  if (!ok || language < 1 || language > 3) language = 1;
  DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(language);
}

void Ex_F_RComissoesCompra(bool modal) {
#ifdef WITH_RELATORIO
  AbreRelatorioComissoes(modal);
#else
  (void)modal;
  throw std::runtime_error("The purchase-commission report is not available in this build of the library");
#endif
}

void LibExit() {
#ifdef WITH_PESQUISA
  destroy(F_PesquisaGlobal);
#endif
#ifdef WITH_PESQUISA2
  destroy(F_PesquisaGlobal2);
#endif
#ifdef WITH_PESQUISA5
  destroy(F_PesquisaGlobal5);
#endif
#ifdef WITH_ERRO
  destroy(F_Erro);
#endif
  destroy(DataModule_Library);
  ui::dxFinalize();
}

}  // namespace biblioteca
