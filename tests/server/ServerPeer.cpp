// Another process on a server folder, for the tests of several hosts on one
// folder:
//   server_peer hold <file> read|exclusive   holds the lock until killed
//   server_peer hold <file> write <ms>       holds a write lock for ms
//   server_peer host <folder>                connects as a host does, writes
//                                            a session row and a row of zovek
//   server_peer block|transaction <folder>   writes over two schema files in
//                                            one block or one transaction
//   server_peer one-file <folder>            writes one file in a transaction
//   server_peer long-write <folder> <ms>     a transaction of many rows, its
//                                            commit ms after "ready"
//   server_peer open-transaction <folder>    a transaction that writes a row
//                                            of zovek_pec and stays open
//                                            until killed
// "ready" on stdout says the lock is held; a host's failure goes to stderr
// with exit status 1.

#include "server/Server.h"

#include "db/Driver.h"

#include <QString>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

namespace {

int Hold(const char* file, const char* how, int ms) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file, &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) return 2;
  // A reader keeps its SHARED lock while its transaction is open; an
  // exclusive writer keeps everyone out.
  const bool read = std::strcmp(how, "read") == 0;
  const char* sql = read                                ? "BEGIN; SELECT count(*) FROM sqlite_master;"
                    : std::strcmp(how, "write") == 0 ? "BEGIN IMMEDIATE;"
                                                        : "BEGIN EXCLUSIVE;";
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
    std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
    return 2;
  }
  std::printf("ready\n");
  std::fflush(stdout);
  if (ms > 0) {
    ::usleep(useconds_t(ms) * 1000);
    return 0;
  }
  for (;;) ::pause();
}

// The failed postings recorded (one schema file) and a row of zovek (another)
// with a session row, or the postings alone.
int Write(const char* how, const char* folder) {
  const bool oneFile = std::strcmp(how, "one-file") == 0;
  const QString steps =
      QStringLiteral(
          "insert into zovek_fis.inconsistencia_contabilizacao (codigo_empresa, data, chave, especie, documento, "
          "descricao_erro) "
          "select codigo_empresa, data, chave, especie, documento, descricao_erro from zovek_fis.contabilizacao_pendente; ") +
      (oneFile ? QString()
               : QStringLiteral("insert into zovek.usuario (usuario, nome) values ('BLK', 'blk'); "
                                "insert into zovek.zovek_session (name, n_value) values ('blk', 1);"));
  try {
    auto c = server::Connect(QString::fromLocal8Bit(folder));
    if (std::strcmp(how, "block") == 0) {
      c->Execute(QStringLiteral("BEGIN ") + steps + QStringLiteral(" END;"), {});
    } else {
      c->Execute(QStringLiteral("BEGIN TRANSACTION"), {});
      for (const QString& s : steps.split(';', Qt::SkipEmptyParts))
        if (!s.trimmed().isEmpty()) c->Execute(s, {});
      c->Execute(QStringLiteral("COMMIT"), {});
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}

// A long write: rows beyond what the page cache holds, then ms before the commit.
int LongWrite(const char* folder, int ms) {
  try {
    auto c = server::Connect(QString::fromLocal8Bit(folder));
    c->Execute(QStringLiteral("BEGIN TRANSACTION"), {});
    c->Execute(QStringLiteral("insert into zovek_fis.contabilizacao_pendente (codigo_empresa, descricao_erro) "
                              "with recursive n(i) as (select 1 union all select i + 1 from n where i < 3000) "
                              "select 1, rpad('x', 3000, 'y') from n"),
               {});
    std::printf("ready\n");
    std::fflush(stdout);
    ::usleep(useconds_t(ms) * 1000);
    c->Execute(QStringLiteral("COMMIT"), {});
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}

// Another host's transaction left open: it holds every schema file against other writes.
int OpenTransaction(const char* folder) {
  try {
    auto c = server::Connect(QString::fromLocal8Bit(folder));
    c->Execute(QStringLiteral("BEGIN TRANSACTION"), {});
    c->Execute(QStringLiteral("insert into zovek_pec.especie_comissao (id_especie_comissao, descricao) "
                              "values (-1, 'peer')"),
               {});
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) ::pause();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}

int Host(const char* folder) {
  try {
    auto c = server::Connect(QString::fromLocal8Bit(folder));
    c->Execute(QStringLiteral("INSERT INTO zovek.zovek_session (name, c_value) VALUES ('peer', 'started')"), {});
    // The session row is the connection's own; this one goes to the schema file.
    c->Execute(QStringLiteral("INSERT INTO zovek.usuario (usuario, nome) VALUES ('PEER-%1', 'peer')").arg(::getpid()), {});
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if ((argc == 4 || argc == 5) && std::strcmp(argv[1], "hold") == 0)
    return Hold(argv[2], argv[3], argc == 5 ? std::atoi(argv[4]) : 0);
  if (argc == 3 && (std::strcmp(argv[1], "block") == 0 || std::strcmp(argv[1], "transaction") == 0 ||
                    std::strcmp(argv[1], "one-file") == 0))
    return Write(argv[1], argv[2]);
  if (argc == 3 && std::strcmp(argv[1], "host") == 0) return Host(argv[2]);
  if (argc == 3 && std::strcmp(argv[1], "open-transaction") == 0) return OpenTransaction(argv[2]);
  if (argc == 4 && std::strcmp(argv[1], "long-write") == 0) return LongWrite(argv[2], std::atoi(argv[3]));
  std::fprintf(stderr, "usage: server_peer hold <file> read|exclusive | host <folder>\n");
  return 2;
}
