// Each parameter name of the report's statements with the filter value it takes.

#include "reports/FiltroComissoes.h"

#include "db/Db.h"

#include <QDateTime>

#include <iterator>

namespace consultas_comissoes {
namespace {

struct Parametro {
  const char* nome;
  QVariant (*valor)(const Filtro&);
};

QVariant data(const QDate& d) { return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant(); }

const Parametro kParametros[] = {
    {"empresa", [](const Filtro& f) { return QVariant(f.empresa); }},
    {"codigo_empresa", [](const Filtro& f) { return QVariant(f.empresa); }},  // the company whose lines are listed
    {"data_inicial", [](const Filtro& f) { return data(f.inicio); }},
    {"data_final", [](const Filtro& f) { return data(f.fim); }},
    {"entidade", [](const Filtro& f) { return QVariant(f.entidade); }},
    {"id_linha_producao", [](const Filtro& f) { return QVariant(f.linha); }},
};

}  // namespace

QVariant Valor(const Filtro& f, const QString& nome) {
  for (const Parametro& p : kParametros) {
    if (nome.compare(QLatin1String(p.nome), Qt::CaseInsensitive) != 0) continue;
    const QVariant v = p.valor(f);
    if (v.isNull()) throw db::Error(QStringLiteral("The report's filter has no date for the parameter :") + nome);
    return v;
  }
  throw db::Error(QStringLiteral("The report's filter has no value for the parameter :") + nome);
}

void Filtra(db::Query& q, const Filtro& f) {
  for (int i = 0; i < q.ParamCount(); ++i) {
    db::Param& p = q.Params(i);
    const QVariant v = Valor(f, p.Name());
    if (v.typeId() == QMetaType::QDateTime) p.SetAsDateTime(v.toDateTime());
    else p.SetAsFloat(v.toDouble());
  }
}

}  // namespace consultas_comissoes
