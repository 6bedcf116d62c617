#include "host/ReportFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <fcntl.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace {

constexpr long kProcMagic = 0x9fa0;
constexpr long kSysfsMagic = 0x62656572;

QByteArray enc(const QString& p) { return QFile::encodeName(p); }
QString sysError(int e) { return QString::fromLocal8Bit(std::strerror(e)); }

// "/proc" or "/sys" when folder lies on one of the kernel's own file systems.
QString systemFs(const QString& folder) {
  struct statfs fs {};
  if (::statfs(enc(folder).constData(), &fs) != 0) return {};
  if (long(fs.f_type) == kProcMagic) return QStringLiteral("/proc");
  if (long(fs.f_type) == kSysfsMagic) return QStringLiteral("/sys");
  return {};
}

mode_t processUmask() {
  const mode_t m = ::umask(0);
  ::umask(m);
  return m;
}

bool writeAll(int fd, const char* data, qint64 size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size_t(size));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= n;
  }
  return true;
}

}  // namespace

ReportFile::ReportFile(QString path) : shown_(QFileInfo(path).absoluteFilePath()) {}

ReportFile::~ReportFile() { Discard(); }

ReportFile::Resolved ReportFile::resolve() const {
  Resolved r;
  auto refuse = [&](const QString& why) {
    r.why = QStringLiteral("Cannot write %1: %2").arg(shown_, why);
    return r;
  };
  QString p = QDir::cleanPath(shown_);
  for (int hop = 0;; ++hop) {
    if (hop > 40) return refuse(QStringLiteral("too many symbolic links"));
    const QString folder = QFileInfo(p).absolutePath();
    // Checked on every hop: /dev/stdout leads through /proc/self/fd.
    if (const QString fs = systemFs(folder); !fs.isEmpty())
      return refuse(p == shown_ ? QStringLiteral("it is a file under %1").arg(fs)
                                : QStringLiteral("it leads to %1, a file under %2").arg(p, fs));
    struct stat st {};
    if (::lstat(enc(p).constData(), &st) != 0) {
      if (errno != ENOENT && errno != ENOTDIR) return refuse(sysError(errno));
      const QFileInfo f(folder);
      if (!f.exists()) return refuse(QStringLiteral("the folder %1 does not exist").arg(folder));
      if (!f.isDir()) return refuse(QStringLiteral("%1 is not a folder").arg(folder));
    } else if (S_ISLNK(st.st_mode)) {
      const QByteArray link = enc(p);
      QByteArray to(4096, '\0');
      const ssize_t n = ::readlink(link.constData(), to.data(), size_t(to.size()));
      if (n < 0) return refuse(sysError(errno));
      to.truncate(int(n));
      p = QDir::cleanPath(QDir(folder).absoluteFilePath(QFile::decodeName(to)));
      continue;
    } else if (S_ISDIR(st.st_mode)) {
      return refuse(QStringLiteral("it is a folder"));
    } else if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) {
      return refuse(QStringLiteral("it is a device"));
    } else if (S_ISFIFO(st.st_mode)) {
      return refuse(QStringLiteral("it is a FIFO (named pipe)"));
    } else if (S_ISSOCK(st.st_mode)) {
      return refuse(QStringLiteral("it is a socket"));
    } else if (!S_ISREG(st.st_mode)) {
      return refuse(QStringLiteral("it is not a regular file"));
    } else {
      if (::access(enc(p).constData(), W_OK) != 0)
        return refuse(errno == EACCES ? QStringLiteral("the file is read-only") : sysError(errno));
      r.exists = true;
      r.st = st;
    }
    // The temporary file is made in the target's folder and renamed there.
    if (::access(enc(folder).constData(), W_OK | X_OK) != 0) return refuse(sysError(errno));
    r.target = p;
    return r;
  }
}

QString ReportFile::Refusal() const { return resolve().why; }

QString ReportFile::Begin(QString& why) {
  Discard();
  const Resolved r = resolve();
  if (!r.why.isEmpty()) {
    why = r.why;
    return {};
  }
  const QFileInfo target(r.target);
  QTemporaryFile temp(target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX"));
  temp.setAutoRemove(false);
  if (!temp.open()) {
    why = QStringLiteral("Cannot write %1: no temporary file beside it: %2").arg(shown_, temp.errorString());
    return {};
  }
  temp_ = temp.fileName();
  temp.close();
  return temp_;
}

void ReportFile::Discard() {
  if (temp_.isEmpty()) return;
  QFile::remove(temp_);
  temp_.clear();
}

bool ReportFile::copyInPlace(const Resolved& r, QString& why) {
  QFile from(temp_);
  if (!from.open(QIODevice::ReadOnly)) {
    why = QStringLiteral("Cannot write %1: %2").arg(shown_, from.errorString());
    return false;
  }
  const int fd = ::open(enc(r.target).constData(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) {
    why = QStringLiteral("Cannot write %1: %2").arg(shown_, sysError(errno));
    return false;
  }
  auto fail = [&](int e) {
    why = QStringLiteral("Cannot write %1: %2").arg(shown_, sysError(e));
    ::close(fd);
    return false;
  };
  const qint64 size = from.size();
  // Space first: a full disk is found before the old report is touched.
  if (size > 0) {
    const int e = ::posix_fallocate(fd, 0, off_t(size));
    if (e != 0 && e != EOPNOTSUPP && e != EINVAL) return fail(e);
  }
  QByteArray chunk;
  while (!(chunk = from.read(1 << 20)).isEmpty())
    if (!writeAll(fd, chunk.constData(), chunk.size())) return fail(errno);
  if (::ftruncate(fd, off_t(size)) != 0 || ::fsync(fd) != 0) return fail(errno);
  if (::close(fd) != 0) {
    why = QStringLiteral("Cannot write %1: %2").arg(shown_, sysError(errno));
    return false;
  }
  return true;
}

bool ReportFile::Commit(QString& why) {
  if (temp_.isEmpty()) {
    why = QStringLiteral("Cannot write %1: nothing was written").arg(shown_);
    return false;
  }
  // The target may have changed while the report ran.
  const Resolved r = resolve();
  bool ok = r.why.isEmpty();
  if (!ok) why = r.why;
  if (ok && r.exists && r.st.st_nlink > 1) {
    ok = copyInPlace(r, why);
  } else if (ok) {
    const QByteArray t = enc(temp_);
    if (r.exists) {
      // Best effort: only root may give the file to another owner.
      if (::chown(t.constData(), r.st.st_uid, r.st.st_gid) != 0) (void)::chown(t.constData(), uid_t(-1), r.st.st_gid);
      ::chmod(t.constData(), r.st.st_mode & 07777);
    } else {
      ::chmod(t.constData(), 0666 & ~processUmask());
    }
    if (::rename(t.constData(), enc(r.target).constData()) != 0) {
      why = QStringLiteral("Cannot write %1: %2").arg(shown_, sysError(errno));
      ok = false;
    } else {
      temp_.clear();
    }
  }
  Discard();
  return ok;
}
