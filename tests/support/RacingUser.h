#pragma once

// Another local user (nobody, 65534, no other groups) watching a folder: the
// moment a name matching a pattern appears there, it runs a shell command in
// that folder ("mkdir -m 0777 NEW", "ln -s /root/folder NEW"), once, as a
// user racing root's program would. Its moment is sure: a process started
// with Holding()'s environment waits at its first sync below the folder
// (sync_trace's hold) until this user has acted. Stopped when it goes.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

class RacingUser {
 public:
  RacingUser(const QString& folder, const QString& pattern, const QString& command) : folder_(folder) {
    // Where it says it acted: a folder it may write.
    ::chmod(QFile::encodeName(signal_.path()).constData(), 0777);
    // Globbing and [ are the shell's own: each round costs no process.
    static const char kScript[] =
        "cd \"$1\" || exit 2; echo ready; "
        "while :; do for f in $2; do if [ -e \"$f\" ]; then eval \"$3\"; r=$?; touch \"$4\"; exit $r; fi; done; done";
    // The shell itself is the child (runuser would leave it behind when killed).
    p_.setChildProcessModifier([] {
      if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(99);
    });
    p_.start("/bin/sh", {"-c", kScript, "sh", folder, pattern, command, Acted_()});
    ready_ = p_.waitForStarted() && p_.waitForReadyRead(30000) && p_.readLine().trimmed() == "ready";
  }
  ~RacingUser() {
    if (p_.state() == QProcess::NotRunning) return;
    p_.kill();
    p_.waitForFinished();
  }
  RacingUser(const RacingUser&) = delete;
  RacingUser& operator=(const RacingUser&) = delete;

  bool Ready() const { return ready_; }
  // "NAME=VALUE" settings that hold a process under sync_trace (the
  // library's path) at its first sync below the folder until this user acted.
  QStringList Holding(const char* syncTrace) const {
    return {QStringLiteral("LD_PRELOAD=") + syncTrace,
            "ASAN_OPTIONS=" + QProcessEnvironment::systemEnvironment().value("ASAN_OPTIONS") +
                ":verify_asan_link_order=0",
            "SYNC_TRACE_DIR=" + QFileInfo(folder_).canonicalFilePath(), "SYNC_TRACE_HOLD=" + Acted_()};
  }
  // Whether it saw the name and its command succeeded.
  bool Acted() {
    p_.waitForFinished(5000);
    return p_.state() == QProcess::NotRunning && p_.exitStatus() == QProcess::NormalExit && p_.exitCode() == 0;
  }

 private:
  QString Acted_() const { return QDir(signal_.path()).filePath("acted"); }

  QString folder_;
  QTemporaryDir signal_;
  QProcess p_;
  bool ready_ = false;
};
