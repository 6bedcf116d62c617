#pragma once

// Another local user (nobody, 65534, no other groups) watching a folder: the moment
// a name matching a pattern appears there, it runs a shell command in that
// folder ("mkdir -m 0777 NEW", "ln -s /root/folder NEW"), once, as a user
// racing root's program would. Stopped when it goes.

#include <QProcess>
#include <QString>
#include <QStringList>

#include <grp.h>
#include <unistd.h>

class RacingUser {
 public:
  RacingUser(const QString& folder, const QString& pattern, const QString& command) {
    // Globbing and [ are the shell's own: each round costs no process.
    static const char kScript[] =
        "cd \"$1\" || exit 2; echo ready; "
        "while :; do for f in $2; do if [ -e \"$f\" ]; then eval \"$3\"; exit $?; fi; done; done";
    // The shell itself is the child (runuser would leave it behind when killed).
    p_.setChildProcessModifier([] {
      if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(99);
    });
    p_.start("/bin/sh", {"-c", kScript, "sh", folder, pattern, command});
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
  // Whether it saw the name and its command succeeded.
  bool Acted() {
    p_.waitForFinished(5000);
    return p_.state() == QProcess::NotRunning && p_.exitStatus() == QProcess::NormalExit && p_.exitCode() == 0;
  }

 private:
  QProcess p_;
  bool ready_ = false;
};
