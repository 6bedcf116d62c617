// Another process on a server folder, for the tests of several hosts on one
// folder:
//   server_peer hold <file> read|exclusive   holds the lock until killed
//   server_peer host <folder>                connects as a host does and
//                                            writes a session row
// "ready" on stdout says the lock is held; a host's failure goes to stderr
// with exit status 1.

#include "server/Server.h"

#include "db/Driver.h"

#include <QString>

#include <sqlite3.h>

#include <cstdio>
#include <cstring>

#include <unistd.h>

namespace {

int Hold(const char* file, const char* how) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file, &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) return 2;
  // A reader keeps its SHARED lock while its transaction is open; an
  // exclusive writer keeps everyone out.
  const bool read = std::strcmp(how, "read") == 0;
  const char* sql = read ? "BEGIN; SELECT count(*) FROM sqlite_master;" : "BEGIN EXCLUSIVE;";
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
    std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
    return 2;
  }
  std::printf("ready\n");
  std::fflush(stdout);
  for (;;) ::pause();
}

int Host(const char* folder) {
  try {
    auto c = server::Connect(QString::fromLocal8Bit(folder));
    c->Execute(QStringLiteral("INSERT INTO zovek.zovek_session (name, c_value) VALUES ('peer', 'started')"), {});
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "hold") == 0) return Hold(argv[2], argv[3]);
  if (argc == 3 && std::strcmp(argv[1], "host") == 0) return Host(argv[2]);
  std::fprintf(stderr, "usage: server_peer hold <file> read|exclusive | host <folder>\n");
  return 2;
}
