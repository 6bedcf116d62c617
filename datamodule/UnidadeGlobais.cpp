// Each routine runs its own query; the session rows read from the host are
// refused when they name a driver file or a file data source.

#include "datamodule/UnidadeGlobais.h"

#include "db/Db.h"

#include <QRegularExpression>
#include <QStringList>

#include <utility>
#include <vector>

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

// The KEY=value attributes of an ODBC connection string; a value may be
// braced ({...}, "}}" for a brace inside it).
std::vector<std::pair<QString, QString>> connectionAttributes(const QString& s) {
  std::vector<std::pair<QString, QString>> out;
  const qsizetype n = s.size();
  qsizetype i = 0;
  while (i < n) {
    qsizetype j = i;
    while (j < n && s[j] != QLatin1Char('=') && s[j] != QLatin1Char(';')) ++j;
    const QString key = s.mid(i, j - i).trimmed();
    if (j >= n || s[j] == QLatin1Char(';')) {
      i = j + 1;
      continue;
    }
    qsizetype k = j + 1;
    while (k < n && s[k].isSpace()) ++k;
    QString value;
    if (k < n && s[k] == QLatin1Char('{')) {
      for (++k; k < n; ++k) {
        if (s[k] == QLatin1Char('}')) {
          if (k + 1 < n && s[k + 1] == QLatin1Char('}')) {
            value += QLatin1Char('}');
            ++k;
            continue;
          }
          ++k;
          break;
        }
        value += s[k];
      }
      while (k < n && s[k] != QLatin1Char(';')) ++k;
    } else {
      qsizetype e = k;
      while (e < n && s[e] != QLatin1Char(';')) ++e;
      value = s.mid(k, e - k).trimmed();
      k = e;
    }
    out.emplace_back(key, value);
    i = k + 1;
  }
  return out;
}

// A driver named by its file: a path, or a library's file name (the driver
// manager loads a name it does not find registered as a library).
bool namesDriverFile(const QString& driver) {
  static const QRegularExpression library(QStringLiteral("\\.so(\\.|$)"), QRegularExpression::CaseInsensitiveOption);
  return driver.contains(QLatin1Char('/')) || driver.contains(QLatin1Char('\\')) || library.match(driver).hasMatch();
}

// Session rows are the host's parameters, not a way to load code into this
// process: a driver must be one the ODBC configuration registers, so a row
// that names a driver file or a file data source is refused.
void recusaDriverPorArquivo(const QString& parametro, const QString& valor) {
  // A password is no connection string (it reaches the driver braced) and is never shown.
  if (parametro.trimmed().compare(QLatin1String("PASSWORD"), Qt::CaseInsensitive) == 0) return;
  for (const auto& [key, value] : connectionAttributes(valor)) {
    if (key.compare(QLatin1String("DRIVER"), Qt::CaseInsensitive) == 0 && namesDriverFile(value))
      throw db::Error(QStringLiteral("Session parameter %1 names an ODBC driver by its file (%2=%3): only a driver "
                                     "registered in odbcinst.ini is taken; the session parameters were not taken")
                          .arg(parametro, key, value));
    if (key.compare(QLatin1String("FILEDSN"), Qt::CaseInsensitive) == 0)
      throw db::Error(QStringLiteral("Session parameter %1 names a file data source (%2=%3): a data source from "
                                     "session rows must be a DSN of the ODBC configuration; the session parameters "
                                     "were not taken")
                          .arg(parametro, key, value));
  }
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
    const QString valor = q->FieldByName(QStringLiteral("c_value")).AsString();
    recusaDriverPorArquivo(nome, valor);
    lista << nome + QLatin1Char('=') + valor;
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
