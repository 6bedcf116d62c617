// The target is checked on every link it goes through, and an existing file
// is overwritten in place only after the space is known, with signals held.

#include "file/OutputFile.h"

#include "file/TemporaryFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>  // renameat2
#include <cstring>
#include <utility>

namespace file {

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

OutputFile::OutputFile(QString path) : shown_(QFileInfo(path).absoluteFilePath()) {}

QString OutputFile::ForbiddenReason(const QString&, const struct stat*) const { return {}; }

bool OutputFile::PlantedByAnother(const struct stat& folder, const struct stat& file) {
  return (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH) && file.st_uid != ::geteuid() &&
         file.st_uid != folder.st_uid;
}

OutputFile::~OutputFile() { Discard(); }

OutputFile::Resolved OutputFile::resolve() const {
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
      // The kernel's rule for links in sticky folders, in every folder: only
      // the user's own links and root's are followed.
      if (st.st_uid != ::geteuid() && st.st_uid != 0) {
        struct stat dir {};
        if (::stat(enc(folder).constData(), &dir) == 0 && (dir.st_mode & S_ISVTX) && (dir.st_mode & S_IWOTH))
          return refuse(QStringLiteral("%1 is a symbolic link to %2 that another user made in the shared folder %3")
                            .arg(p, next, folder));
        return refuse(QStringLiteral("%1 is a symbolic link to %2 that another user made").arg(p, next));
      }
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
      struct stat dir {};
      if (::stat(enc(folder).constData(), &dir) == 0 && PlantedByAnother(dir, st))
        return refuse(QStringLiteral("%1 belongs to another user in the shared folder %2").arg(p, folder));
      if (::access(enc(p).constData(), W_OK) != 0)
        return refuse(errno == EACCES ? QStringLiteral("the file is read-only") : sysError(errno));
      r.exists = true;
      r.st = st;
    }
    if (const QString why = ForbiddenReason(p, r.exists ? &r.st : nullptr); !why.isEmpty()) return refuse(why);
    // The temporary file is made in the target's folder and renamed there.
    if (::access(enc(folder).constData(), W_OK | X_OK) != 0) return refuse(sysError(errno));
    r.target = p;
    return r;
  }
}

const QString& OutputFile::note(const QString& why) const {
  const QString prefix = QStringLiteral("Cannot write %1: ").arg(shown_);
  reason_ = why.startsWith(prefix) ? why.mid(prefix.size()) : why;
  return why;
}

QString OutputFile::Refusal() const { return note(resolve().why); }

QString OutputFile::Begin(QString& why) {
  reason_.clear();
  const QString temp = start(why);
  if (temp.isEmpty()) note(why);
  return temp;
}

QString OutputFile::start(QString& why) {
  Discard();
  const Resolved r = resolve();
  if (!r.why.isEmpty()) {
    why = r.why;
    return {};
  }
  auto fail = [&](const QString& what, int e) {
    why = QStringLiteral("Cannot write %1: %2: %3").arg(shown_, what, sysError(e));
    Discard();
    return QString();
  };
  // The folder is held too: every later step names the file within it.
  const QString folder = QFileInfo(r.target).absolutePath();
  folder_ = ::open(enc(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_ < 0) return fail(QStringLiteral("cannot open its folder %1").arg(folder), errno);
  QString path;
  fd_ = CreateTemporary(r.target, path, newMode_);
  if (fd_ < 0) return fail(QStringLiteral("no temporary file beside it"), errno);
  temp_ = path;
  if (::fstat(fd_, &made_) != 0) return fail(QStringLiteral("no temporary file beside it"), errno);
  if (!namesTemp(enc(QFileInfo(temp_).fileName())))
    return fail(QStringLiteral("the folder %1 changed while the temporary file was made").arg(folder), EAGAIN);
  return temp_;
}

qint64 OutputFile::Written() const {
  struct stat st {};
  if (fd_ < 0 || ::fstat(fd_, &st) != 0) return -1;
  return qint64(st.st_size);
}

bool OutputFile::namesTemp(const QByteArray& name) const {
  struct stat st {};
  return folder_ >= 0 && ::fstatat(folder_, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
         st.st_dev == made_.st_dev && st.st_ino == made_.st_ino;
}

void OutputFile::Discard() {
  if (!temp_.isEmpty()) {
    // Only the file this run made: another may stand under its name now.
    const QByteArray name = enc(QFileInfo(temp_).fileName());
    if (fd_ >= 0 && namesTemp(name)) ::unlinkat(folder_, name.constData(), 0);
    UnregisterTemporary(temp_);
    temp_.clear();
  }
  if (fd_ >= 0) ::close(fd_);
  if (folder_ >= 0) ::close(folder_);
  fd_ = folder_ = -1;
}

bool OutputFile::copyInPlace(const Resolved& r, QString& why) {
  const int fd = ::open(enc(r.target).constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    why = QStringLiteral("Cannot write %1: %2").arg(shown_, sysError(errno));
    return false;
  }
  auto fail = [&](int e) {
    why = QStringLiteral("Cannot write %1: %2").arg(shown_, sysError(e));
    ::close(fd);
    return false;
  };
  // The file that was judged, not one put under its name since.
  struct stat st {};
  if (::fstat(fd, &st) != 0) return fail(errno);
  if (st.st_dev != r.st.st_dev || st.st_ino != r.st.st_ino) {
    why = QStringLiteral("Cannot write %1: it was replaced while the report was written").arg(shown_);
    ::close(fd);
    return false;
  }
  const qint64 size = Written();
  if (size < 0) return fail(EBADF);
  // Space first: a full disk is found before the old report is touched.
  if (size > 0) {
    const int e = ::posix_fallocate(fd, 0, off_t(size));
    if (e != 0 && e != EOPNOTSUPP && e != EINVAL) return fail(e);
  }
  QByteArray chunk(1 << 20, Qt::Uninitialized);
  for (off_t at = 0; at < off_t(size);) {
    const ssize_t n = ::pread(fd_, chunk.data(), size_t(chunk.size()), at);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail(errno);
    if (n == 0) return fail(EIO);
    if (!writeAll(fd, chunk.constData(), n)) return fail(errno);
    at += n;
  }
  if (::ftruncate(fd, off_t(size)) != 0 || ::fsync(fd) != 0) return fail(errno);
  if (::close(fd) != 0) {
    why = QStringLiteral("Cannot write %1: %2").arg(shown_, sysError(errno));
    return false;
  }
  return true;
}

bool OutputFile::putInPlace(const Resolved& r, QString& why, int attempt) {
  const QByteArray tempName = enc(QFileInfo(temp_).fileName());
  const QByteArray targetName = enc(QFileInfo(r.target).fileName());
  auto fail = [&](const QString& what) {
    why = QStringLiteral("Cannot write %1: %2").arg(shown_, what);
    return false;
  };
  const QString swapped = QStringLiteral("the temporary file %1 was replaced while the report was written").arg(temp_);
  // The target must still lie in the folder the file was made in.
  struct stat held {}, now {};
  if (::fstat(folder_, &held) != 0 || ::stat(enc(QFileInfo(r.target).absolutePath()).constData(), &now) != 0 ||
      held.st_dev != now.st_dev || held.st_ino != now.st_ino)
    return fail(QStringLiteral("its folder changed while the report was written"));
  // Owner and mode on the descriptor: never on whatever the name leads to.
  if (r.exists) {
    // Best effort: only root may give the file to another owner.
    if (::fchown(fd_, r.st.st_uid, r.st.st_gid) != 0) (void)::fchown(fd_, uid_t(-1), r.st.st_gid);
    if (::fchmod(fd_, r.st.st_mode & 07777) != 0) return fail(sysError(errno));
  } else if (::fchmod(fd_, newMode_) != 0) {
    return fail(sysError(errno));
  }
  if (::fsync(fd_) != 0) return fail(sysError(errno));
  if (!namesTemp(tempName)) return fail(swapped);
  // Swapped with the old target, which can be put back when the name turns
  // out to have been replaced in the meantime; a new one never replaces
  // what appeared under its name.
  bool exchanged = false;
  int rc = ::renameat2(folder_, tempName.constData(), folder_, targetName.constData(),
                       r.exists ? RENAME_EXCHANGE : RENAME_NOREPLACE);
  if (rc == 0) {
    exchanged = r.exists;
  } else if (errno == EINVAL || errno == ENOSYS || errno == ENOTSUP) {
    // A file system without them.
    rc = ::renameat(folder_, tempName.constData(), folder_, targetName.constData());
  }
  if (rc != 0 && errno == EEXIST && attempt < 3) {
    // Another writer's file came first (several runs on one target): it is
    // judged as any target and replaced, as a rename would.
    const Resolved again = resolve();
    if (!again.why.isEmpty()) return fail(again.why.mid(QStringLiteral("Cannot write %1: ").arg(shown_).size()));
    if (again.target != r.target || !again.exists || again.st.st_nlink > 1)
      return fail(QStringLiteral("it appeared while the report was written"));
    return putInPlace(again, why, attempt + 1);
  }
  if (rc != 0) return fail(errno == EEXIST ? QStringLiteral("it appeared while the report was written") : sysError(errno));
  auto putBack = [&] { ::renameat2(folder_, tempName.constData(), folder_, targetName.constData(), RENAME_EXCHANGE); };
  if (!namesTemp(targetName)) {
    if (exchanged) putBack();
    return fail(swapped);
  }
  if (exchanged) {
    // What the target name held, under the temporary name now: the old
    // target, or what another writer put there since it was judged (another
    // run's file). Gone as a rename would drop it; a folder made there
    // meanwhile gets its name back.
    struct stat old {};
    if (::fstatat(folder_, tempName.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(old.st_mode)) {
      putBack();
      return fail(QStringLiteral("it turned into a folder while the report was written"));
    }
    ::unlinkat(folder_, tempName.constData(), 0);
  }
  UnregisterTemporary(temp_);
  temp_.clear();
  return true;
}

bool OutputFile::Commit(QString& why) {
  reason_.clear();
  const bool ok = finish(why);
  if (!ok) note(why);
  return ok;
}

bool OutputFile::finish(QString& why) {
  if (temp_.isEmpty() || fd_ < 0) {
    why = QStringLiteral("Cannot write %1: nothing was written").arg(shown_);
    return false;
  }
  bool ok = true;
  // Still the file this run made: its own, with no other name.
  struct stat st {};
  if (::fstat(fd_, &st) != 0) {
    why = QStringLiteral("Cannot write %1: %2").arg(shown_, sysError(errno));
    ok = false;
  } else if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || st.st_nlink != 1 || !namesTemp(enc(QFileInfo(temp_).fileName()))) {
    why = QStringLiteral("Cannot write %1: the temporary file %2 was replaced while the report was written")
              .arg(shown_, temp_);
    ok = false;
  }
  // The target may have changed while the report ran.
  const Resolved r = ok ? resolve() : Resolved{};
  if (ok && !r.why.isEmpty()) {
    why = r.why;
    ok = false;
  }
  if (ok && r.exists && r.st.st_nlink > 1) {
    // A signal may not leave the target half overwritten.
    const HoldSignals hold;
    ok = copyInPlace(r, why);
  } else if (ok) {
    ok = putInPlace(r, why);
  }
  Discard();
  return ok;
}

}  // namespace file
