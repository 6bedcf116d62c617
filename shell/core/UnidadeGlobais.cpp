#include "shell/core/UnidadeGlobais.h"

#include "db/Db.h"

#include <QStringList>

bool FormularioCriado = false;
QString NomeFormularioAtivo;

const std::array<const char*, 12> NomesMeses{"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                             "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};

namespace {

std::unique_ptr<db::Query> newQuery(const QString& databaseName = QStringLiteral("Data_Base")) {
  auto q = std::make_unique<db::Query>();
  q->SetDatabaseName(databaseName);
  return q;
}

// Upper case in the letters a to z only, as the reports expect.
QString upperAscii(QString s) {
  for (QChar& c : s)
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 'a' + 'A');
  return s;
}

const char* pictureFormat(const QByteArray& b) {
  if (b.startsWith("BM")) return "BMP";
  if (b.startsWith("\x89PNG\r\n\x1a\n")) return "PNG";
  if (b.startsWith("\xFF\xD8\xFF")) return "JPEG";
  return nullptr;
}

}  // namespace

QString NomeEmpresa(double codigo_empresa) {
  if (codigo_empresa <= 0) return QStringLiteral("<Todas>");
  auto q = newQuery();
  q->SetSQLText(QStringLiteral("select RAZAO_SOCIAL NOME from ZOVEK_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"));
  q->ParamByName(QStringLiteral("empresa")).SetAsFloat(codigo_empresa);
  q->Open();
  return q->IsEmpty() ? QString() : upperAscii(q->FieldByName(QStringLiteral("NOME")).AsString());
}

std::unique_ptr<QImage> LogotipoEmpresa() {
  try {
    auto q = newQuery();
    q->SetSQL({QStringLiteral("SELECT LOGOTIPO FROM ZOVEK_FIS.EMPRESA"),
               QStringLiteral(" WHERE CODIGO_EMPRESA = ZOVEK.PKG_ZOVEK.GET_EMPRESA")});
    q->Open();
    if (q->IsEmpty()) return nullptr;
    db::Field& f = q->FieldByName(QStringLiteral("LOGOTIPO"));
    if (f.IsNull()) return nullptr;
    const QByteArray bytes = f.AsBytes();
    const char* format = pictureFormat(bytes);
    if (!format) return nullptr;
    auto image = std::make_unique<QImage>();
    if (!image->loadFromData(bytes, format) || image->isNull()) return nullptr;
    return image;
  } catch (...) {
    // A logo is optional: the report prints without it.
    return nullptr;
  }
}

QString UsuarioBanco() {
  auto q = newQuery();
  q->SetSQLText(QStringLiteral("select user \"USER\" from dual"));
  q->Open();
  return q->FieldByName(QStringLiteral("USER")).AsString();
}

QVariant BuscaCampo(const QString& tabela, const QString& campo, const QString& chave, const QString& filtro,
                    const QVariant& valor) {
  auto q = newQuery();
  QStringList sql{QStringLiteral("SELECT ") + campo + QStringLiteral(" FROM ") + tabela + QStringLiteral(" WHERE ") +
                  chave + QStringLiteral(" = :1")};
  if (!filtro.isEmpty()) sql << QStringLiteral("AND (") + filtro + QStringLiteral(")");
  q->SetSQL(sql);
  q->ParamByName(QStringLiteral("1")).SetAsString(valor.toString());
  q->Open();
  if (q->IsEmpty()) return {};
  return q->Fields(0).Value();
}

QVariant EmpresaAtual() {
  auto q = newQuery();
  q->SetSQLText(QStringLiteral("select ZOVEK.PKG_ZOVEK.Get_Empresa EMPRESA from dual"));
  q->Open();
  return QVariant(static_cast<int>(q->FieldByName(QStringLiteral("EMPRESA")).AsInteger()));
}

QDateTime DataServidor() {
  auto q = newQuery();
  q->SetSQLText(QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL"));
  q->Open();
  return q->FieldByName(QStringLiteral("Data")).AsDateTime();
}

void LeParametrosSessao(QString& linhas) {
  auto q = newQuery(QStringLiteral("data_base"));
  QStringList lista;
  q->SetSQLText(QStringLiteral("select * from zovek.zovek_session where name like '*BDE*%' order by n_value"));
  q->Open();
  for (q->First(); !q->Eof(); q->Next()) {
    QString nome = q->FieldByName(QStringLiteral("name")).AsString();
    nome.remove(QStringLiteral("*BDE*"), Qt::CaseSensitive);
    lista << nome + QLatin1Char('=') + q->FieldByName(QStringLiteral("c_value")).AsString();
  }
  QString texto;
  for (const QString& l : lista) texto += l + QStringLiteral("\r\n");
  linhas = texto;
  q->Close();
  q->SetSQLText(QStringLiteral("delete zovek.zovek_session where name like '*BDE*%'"));
  q->ExecSQL();
}

namespace unidade_globais {
void Finalization() {
  NomeFormularioAtivo.clear();
}
}  // namespace unidade_globais
