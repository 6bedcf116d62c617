#pragma once

// A full disk of 20 KiB (or the size asked for): a tmpfs mounted over a folder
// (we run as root in CI), or where mounting is refused a file-size limit
// (RLIMIT_FSIZE) of the same size, either set here for this process or handed
// to a child through Limit().

#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <locale.h>
#include <sys/mount.h>
#include <sys/resource.h>

class SmallDisk {
 public:
  enum class Fallback { ForAChild, ForThisProcess };

  explicit SmallDisk(const QString& path, Fallback fallback = Fallback::ForAChild, rlim_t bytes = 20 * 1024)
      : path_(QFile::encodeName(path)), bytes_(bytes) {
    QDir().mkpath(path);
    const QByteArray options = "size=" + QByteArray::number(qulonglong(bytes)) + ",mode=0755";
    mounted_ = ::mount("tmpfs", path_.constData(), "tmpfs", 0, options.constData()) == 0;
    if (!mounted_ && fallback == Fallback::ForThisProcess) {
      ::getrlimit(RLIMIT_FSIZE, &old_);
      ::signal(SIGXFSZ, SIG_IGN);
      const rlimit rl{bytes_, old_.rlim_max};
      ::setrlimit(RLIMIT_FSIZE, &rl);
      limited_ = true;
    }
  }
  ~SmallDisk() {
    if (mounted_) ::umount2(path_.constData(), MNT_DETACH);
    if (limited_) ::setrlimit(RLIMIT_FSIZE, &old_);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  // The file-size limit a child process should run under.
  rlim_t Limit() const { return mounted_ ? RLIM_INFINITY : bytes_; }
  bool Mounted() const { return mounted_; }

  // The system's words for the failure in the environment's message language,
  // as a program that sets its locale from the environment (every Qt program)
  // says them.
  QString Reason() const {
    const int error = mounted_ ? ENOSPC : EFBIG;
    const locale_t env = ::newlocale(LC_MESSAGES_MASK | LC_CTYPE_MASK, "", locale_t(0));
    const QString text = QString::fromLocal8Bit(env ? ::strerror_l(error, env) : std::strerror(error));
    if (env) ::freelocale(env);
    return text;
  }

 private:
  QByteArray path_;
  rlim_t bytes_;
  bool mounted_ = false;
  bool limited_ = false;
  rlimit old_{};
};
