// The packages and procedures the library calls (company, NLS parameters,
// error messages, accounting inconsistencies) and the role it sets.

#include "server/src/Routines.h"

#include "server/Server.h"

#include "db/Db.h"
#include "db/Embedded.h"
#include "db/Settings.h"

#include <QUuid>

#include <mutex>

namespace server {

using db::embedded::RoutineContext;

namespace {
const QString kEmpresa = QStringLiteral("EMPRESA");
const QString kSessionId = QStringLiteral("SESSION ID");
}

QString DefaultErrorMessage(const QString& raw) {
  return QStringLiteral("Ocorreu um erro no banco de dados.\n%1").arg(raw);
}

void InstallRoutines() {
  static std::once_flag once;
  std::call_once(once, [] {
    using db::embedded::RegisterFunction;
    using db::embedded::RegisterProcedure;

    db::embedded::RegisterSchemas(Schemas());
    // The session table is each connection's own, as a session table is a
    // server session's: two hosts on one folder, or rows a crashed host
    // left, never mix, and writing it waits on no other host's transaction.
    db::embedded::RegisterPrivateTable(
        "ZOVEK.ZOVEK_SESSION", "name VARCHAR2(100) NOT NULL, c_value VARCHAR2(4000), n_value NUMBER");

    // The session's current company: null until set.
    // The connection's own session id for zovek_session, made at its first use.
    RegisterFunction("ZOVEK.ZOVEK_SESSION_ID", [](RoutineContext& c, const QVariantList&) {
      QVariant id = c.State(kSessionId);
      if (id.isNull()) {
        id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        c.SetState(kSessionId, id);
      }
      return id;
    });
    RegisterFunction("ZOVEK.PKG_ZOVEK.GET_EMPRESA",
                     [](RoutineContext& c, const QVariantList&) { return c.State(kEmpresa); });
    RegisterProcedure("ZOVEK.PKG_ZOVEK.SET_EMPRESA", [](RoutineContext& c, const QVariantList& a) {
      const QVariant v = a.value(0);
      c.SetState(kEmpresa, v.isNull() ? QVariant() : QVariant(v.toDouble()));
      return QVariant();
    });

    RegisterProcedure("ZOVEK.SET_NLS_PARAMETERS", [](RoutineContext& c, const QVariantList&) {
      c.SetState(db::embedded::kNlsDateFormat, QStringLiteral("DD/MM/YYYY"));
      return QVariant();
    });

    RegisterFunction("ZOVEK.PERMISSAO_EMPRESA", [](RoutineContext& c, const QVariantList& a) {
      if (a.value(0).isNull()) return QVariant(0);
      const QVariant n = c.Scalar(
          "SELECT count(*) FROM zovek.usuario_empresa WHERE upper(usuario) = ?1 AND codigo_empresa = ?2",
          {c.SessionUser(), a.value(0).toDouble()});
      return QVariant(n.toLongLong() > 0 ? 1 : 0);
    });

    RegisterFunction("ZOVEK.PKG_ERRO.MENSAGEM_ERRO", [](RoutineContext& c, const QVariantList& a) {
      const QVariant raw = a.value(0);
      if (raw.isNull()) return QVariant();
      const QString text = raw.toString();
      const QVariant hit = c.Scalar(
          "SELECT mensagem FROM zovek.mensagem_erro WHERE instr(?1, padrao) > 0 ORDER BY id_mensagem_erro LIMIT 1",
          {text});
      if (hit.isNull()) return QVariant(DefaultErrorMessage(text));
      return QVariant(hit.toString().replace(QLatin1String("{raw}"), text));
    });

    // A failed on-line posting leaves its pending entries; recording copies
    // them into the inconsistency list, clearing drops the pending state.
    RegisterProcedure("ZOVEK_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA",
                      [](RoutineContext& c, const QVariantList&) {
                        c.Exec(
                            "INSERT INTO zovek_fis.inconsistencia_contabilizacao "
                            "(codigo_empresa, data, chave, especie, documento, descricao_erro) "
                            "SELECT codigo_empresa, data, chave, especie, documento, descricao_erro "
                            "FROM zovek_fis.contabilizacao_pendente ORDER BY id_pendente");
                        return QVariant();
                      });
    RegisterProcedure("ZOVEK_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA",
                      [](RoutineContext& c, const QVariantList&) {
                        c.Exec("DELETE FROM zovek_fis.contabilizacao_pendente");
                        return QVariant();
                      });

    // The role's password is a setting; without one the role cannot be enabled.
    db::embedded::RegisterRole("ZOVEK_USER", [](const QString& password) {
      bool found = false;
      const QString expected = db::Setting(QStringLiteral("ROLE PASSWORD"), &found);
      return found && !expected.isEmpty() && password == expected;
    });
  });
}

}  // namespace server
