#pragma once
// A private PostgreSQL cluster for one process, reached through psqlODBC:
// initdb into a temporary folder owned by an unprivileged user, a free port
// on 127.0.0.1, the data sources in a temporary odbc.ini. It touches no
// cluster it did not make and removes its folder at the end. Failing to
// start is an error, never a skip.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

namespace pgtest {

// Found at configure (tests/support/CMakeLists.txt).
inline const char* kBin = PG_BIN;
inline const char* kDriver = PSQLODBC_DRIVER;
// The name the cluster's odbcinst.ini registers it under.
inline const char* kDriverName = "ZovekPg";

// A port nobody listens on now.
inline int FreePort() {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t n = sizeof a;
  getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
  close(s);
  return ntohs(a.sin_port);
}

class Cluster {
 public:
  // Starts the cluster; throws with the server's log when it cannot.
  Cluster() {
    char tmpl[] = "/tmp/zovek-pg-XXXXXX";
    if (!mkdtemp(tmpl)) throw std::runtime_error("cannot make a temporary folder");
    dir_ = QString::fromLatin1(tmpl);
    // The server refuses to run as root: it runs as nobody, in a folder nobody owns.
    if (geteuid() == 0) {
      const passwd* pw = getpwnam("nobody");
      if (!pw) throw std::runtime_error("no user 'nobody' to run the server as");
      user_ = "nobody";
      if (chown(tmpl, pw->pw_uid, pw->pw_gid) != 0) throw std::runtime_error("cannot give the folder to nobody");
    }
    chmod(tmpl, 0700);
    port_ = FreePort();
    Run(QStringLiteral("%1/initdb -D %2/data -A trust -U zovek --no-sync -E UTF8 --locale=C.UTF-8 > %2/initdb.log 2>&1")
            .arg(kBin, dir_), "initdb");
    Start();
    WriteOdbcIni();
  }
  ~Cluster() {
    const int pid = Pid();
    if (pid > 0) {
      kill(pid, SIGQUIT);  // immediate shutdown: the data goes with the folder
      WaitGone(pid);
    }
    QDir(dir_).removeRecursively();
  }
  Cluster(const Cluster&) = delete;
  Cluster& operator=(const Cluster&) = delete;

  int Port() const { return port_; }
  QString Folder() const { return dir_; }
  // The postmaster's process id, from its pid file; 0 when it is not running.
  int Pid() const {
    QFile f(dir_ + QStringLiteral("/data/postmaster.pid"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    return QByteArray(f.readLine()).trimmed().toInt();
  }

  void Start() {
    Run(QStringLiteral("%1/pg_ctl -D %2/data -l %2/server.log -w -t 60 -o \"-F -p %3 -h 127.0.0.1 -k %2\" start > "
                       "%2/pg_ctl.log 2>&1")
            .arg(kBin, dir_)
            .arg(port_),
        "pg_ctl start");
  }
  // Stops the server by its process id (fast shutdown: sessions are cut off)
  // and waits until it is gone.
  void Stop() {
    const int pid = Pid();
    if (pid <= 0) throw std::runtime_error("the server is not running");
    kill(pid, SIGINT);
    WaitGone(pid);
  }
  void Restart() {
    Stop();
    Start();
  }

  // A connection string through psqlODBC, registered as kDriverName, to the cluster's database.
  QString ConnectionString(const QString& extra = {}) const {
    return QStringLiteral("DRIVER={%1};Servername=127.0.0.1;Port=%2;Database=postgres;Username=zovek%3")
        .arg(QLatin1String(kDriverName))
        .arg(port_)
        .arg(extra.isEmpty() ? QString() : QLatin1Char(';') + extra);
  }

  QString Log() const {
    QString out;
    for (const char* name : {"initdb.log", "pg_ctl.log", "server.log"}) {
      QFile f(dir_ + QLatin1Char('/') + QLatin1String(name));
      if (f.open(QIODevice::ReadOnly)) out += QStringLiteral("--- %1\n").arg(QLatin1String(name)) + QString::fromUtf8(f.readAll());
    }
    return out;
  }

 private:
  void Run(const QString& command, const char* what) {
    const QString line = user_.isEmpty() ? command
                                         : QStringLiteral("runuser -u %1 -- sh -c '%2'").arg(user_, command);
    const int rc = std::system(line.toLocal8Bit().constData());
    if (rc != 0)
      throw std::runtime_error(std::string(what) + " failed (" + std::to_string(rc) + "):\n" + Log().toStdString());
  }
  static void WaitGone(int pid) {
    for (int i = 0; i < 600 && kill(pid, 0) == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  void WriteOdbcIni() {
    QFile inst(dir_ + QStringLiteral("/odbcinst.ini"));
    inst.open(QIODevice::WriteOnly);
    inst.write(QStringLiteral("[%1]\nDriver=%2\n").arg(QLatin1String(kDriverName), QLatin1String(kDriver)).toUtf8());
    QFile ini(dir_ + QStringLiteral("/odbc.ini"));
    ini.open(QIODevice::WriteOnly);
    const QString common = QStringLiteral("Driver=%2\nServername=127.0.0.1\nPort=%1\nDatabase=postgres\nUsername=zovek\n").arg(port_).arg(QLatin1String(kDriverName));
    // zovek_pg reads a result whole at once; zovek_pg_cursor in steps of 100 rows.
    ini.write((QStringLiteral("[zovek_pg]\n") + common + QStringLiteral("\n[zovek_pg_cursor]\n") + common +
               QStringLiteral("UseDeclareFetch=1\nFetch=100\n"))
                  .toUtf8());
    ini.close();
    inst.close();
    setenv("ODBCSYSINI", dir_.toLocal8Bit().constData(), 1);
    setenv("ODBCINI", (dir_ + QStringLiteral("/odbc.ini")).toLocal8Bit().constData(), 1);
  }

  QString dir_;
  QString user_;
  int port_ = 0;
};

}  // namespace pgtest
