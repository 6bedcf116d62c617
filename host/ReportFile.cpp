// The target is checked on every link it goes through, and an existing file
// is overwritten in place only after the space is known, with signals held.

#include "host/ReportFile.h"

#include "report/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <signal.h>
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

// The signals that end a run are held while a file is overwritten in place.
struct HoldSignals {
  HoldSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (int s : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&set, s);
    pthread_sigmask(SIG_BLOCK, &set, &old);
  }
  ~HoldSignals() { pthread_sigmask(SIG_SETMASK, &old, nullptr); }
  sigset_t old;
};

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

ReportFile::ReportFile(QString path, QString databaseFolder)
    : shown_(QFileInfo(path).absoluteFilePath()),
      database_(databaseFolder.isEmpty() ? QString() : QFileInfo(databaseFolder).absoluteFilePath()) {}

QString ReportFile::databaseReason(const QString& target, const struct stat* st) const {
  if (database_.isEmpty()) return {};
  const QDir dir(database_);
  const QString name = QFileInfo(target).fileName();
  struct stat folder {}, here {};
  const bool inFolder = ::stat(enc(database_).constData(), &folder) == 0 &&
                        ::stat(enc(QFileInfo(target).absolutePath()).constData(), &here) == 0 &&
                        folder.st_dev == here.st_dev && folder.st_ino == here.st_ino;
  const QStringList files = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
  // The same file, by its name, a link or another hard link.
  for (const QString& file : files) {
    struct stat f {};
    if (st && ::stat(enc(dir.filePath(file)).constData(), &f) == 0 && f.st_dev == st->st_dev && f.st_ino == st->st_ino)
      return QStringLiteral("it is %1, a file of the open database").arg(dir.filePath(file));
  }
  // A journal that is not there now would be read as the database's own.
  for (const QString& file : files) {
    if (inFolder && file.endsWith(QLatin1String(".db")) &&
        (name == file + QLatin1String("-journal") || name == file + QLatin1String("-wal") ||
         name == file + QLatin1String("-shm")))
      return QStringLiteral("it is %1, a journal of the open database").arg(dir.filePath(name));
  }
  return {};
}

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
      const QString next = QDir::cleanPath(QDir(folder).absoluteFilePath(QFile::decodeName(to)));
      struct stat dir {};
      if (::stat(enc(folder).constData(), &dir) == 0 && (dir.st_mode & S_ISVTX) && (dir.st_mode & S_IWOTH) &&
          st.st_uid != ::geteuid() && st.st_uid != dir.st_uid)
        return refuse(QStringLiteral("%1 is a symbolic link to %2 that another user made in the shared folder %3")
                          .arg(p, next, folder));
      p = next;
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
    if (const QString why = databaseReason(p, r.exists ? &r.st : nullptr); !why.isEmpty()) return refuse(why);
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
  QString path;
  const int fd = report::AtomicFile::CreateTemporary(r.target, path, newMode_);
  if (fd < 0) {
    why = QStringLiteral("Cannot write %1: no temporary file beside it: %2").arg(shown_, sysError(errno));
    return {};
  }
  ::close(fd);
  temp_ = path;
  return temp_;
}

void ReportFile::Discard() {
  if (temp_.isEmpty()) return;
  QFile::remove(temp_);
  report::AtomicFile::Unregister(temp_);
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
    // A signal may not leave the target half overwritten.
    const HoldSignals hold;
    ok = copyInPlace(r, why);
  } else if (ok) {
    const QByteArray t = enc(temp_);
    if (r.exists) {
      // Best effort: only root may give the file to another owner.
      if (::chown(t.constData(), r.st.st_uid, r.st.st_gid) != 0) (void)::chown(t.constData(), uid_t(-1), r.st.st_gid);
      ::chmod(t.constData(), r.st.st_mode & 07777);
    } else {
      ::chmod(t.constData(), newMode_);
    }
    if (::rename(t.constData(), enc(r.target).constData()) != 0) {
      why = QStringLiteral("Cannot write %1: %2").arg(shown_, sysError(errno));
      ok = false;
    } else {
      report::AtomicFile::Unregister(temp_);
      temp_.clear();
    }
  }
  Discard();
  return ok;
}
