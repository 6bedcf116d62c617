#pragma once
// Opening of the purchase-commission report from the host: a new form each
// time, modal after a check of the server's clock against the local one, or
// modeless without it.

#include <QDateTime>

#include <functional>

class TF_RComissoesCompra;

// The body of the export Ex_F_RComissoesCompra.
void AbreRelatorioComissoes(bool modal);

// Modal: warns and destroys the form when the clocks differ by more than
// three hours, else shows it modally and destroys it. Modeless: shows it and
// returns; closing only hides it.
void ExibeRelatorioComissoes(TF_RComissoesCompra* form, bool modal);

// Exactly three hours apart still agree.
bool RelogiosConferem(const QDateTime& servidor, const QDateTime& local);

// Tests: the clocks the check reads (empty: the server's and the computer's).
void DefineRelogios(std::function<QDateTime()> servidor, std::function<QDateTime()> local);
