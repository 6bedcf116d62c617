// The clocks compare as wall-clock days and fractions, so a daylight-saving
// change does not move the three-hour tolerance.

#include "shell/ExibeRelatorioComissoes.h"

#include "datamodule/UnidadeGlobais.h"
#include "reports/U_RComissoesCompra.h"

#include "ui/Form.h"
#include "ui/Messages.h"

namespace {

// 0.125 day, counted in milliseconds so that exactly three hours compares exactly.
constexpr qint64 kTolerancia = 3LL * 60 * 60 * 1000;

std::function<QDateTime()> g_servidor, g_local;

}  // namespace

bool RelogiosConferem(const QDateTime& servidor, const QDateTime& local) {
  // The two values as the platform counts them, days and fractions of the
  // wall clock: across a daylight-saving change three hours on the clock
  // are three hours here, whatever elapsed in UTC.
  const qint64 dias = servidor.date().toJulianDay() - local.date().toJulianDay();
  const qint64 diferenca =
      dias * 86400000 + (servidor.time().msecsSinceStartOfDay() - local.time().msecsSinceStartOfDay());
  return diferenca <= kTolerancia && diferenca >= -kTolerancia;
}

void DefineRelogios(std::function<QDateTime()> servidor, std::function<QDateTime()> local) {
  g_servidor = std::move(servidor);
  g_local = std::move(local);
}

void ExibeRelatorioComissoes(TF_RComissoesCompra* form, bool modal) {
  // Both clocks are read in both modes, the server's first.
  const QDateTime servidor = g_servidor ? g_servidor() : DataServidor();
  const QDateTime local = g_local ? g_local() : QDateTime::currentDateTime();
  if (!modal) {
    // The host's message loop serves the form; closing it never ends that loop.
    form->setAttribute(Qt::WA_QuitOnClose, false);
    form->Show();
    return;
  }
  if (!RelogiosConferem(servidor, local)) {
    ui::Messages::Show(ui::MsgKind::Warning,
                       QStringLiteral("Data/hora do servidor é muito diferente do computador local."),
                       ui::MsgButtons::Ok);
    delete form;
    return;
  }
  try {
    form->ShowModal();
  } catch (...) {
    delete form;
    throw;
  }
  delete form;
}

void AbreRelatorioComissoes(bool modal) {
  F_RComissoesCompra = ui::CreateForm<TF_RComissoesCompra>();
  ExibeRelatorioComissoes(F_RComissoesCompra, modal);
}
