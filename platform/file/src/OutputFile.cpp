// The target is reached by one walk from "/" through folder descriptors
// (file::PathWalk); the temporary file is made, linked and renamed in the
// folder that walk held, and an existing file is overwritten in place only
// after the space is known, with signals held.

#include "file/OutputFile.h"

#include "file/PathWalk.h"
#include "file/Reasons.h"
#include "file/TemporaryFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>  // renameat2
#include <algorithm>
#include <cstring>
#include <utility>

namespace file {

namespace {

QByteArray enc(const QString& p) { return QFile::encodeName(p); }
QString sysError(int e) { return QString::fromLocal8Bit(std::strerror(e)); }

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

// Absolute as given: QFileInfo would take ".." against the name before it,
// where the kernel and the walk take it from where a link led.
OutputFile::OutputFile(QString path) : shown_(PathWalk::Absolute(path)) {}

QString OutputFile::ForbiddenReason(const QString&, const struct stat*) const { return {}; }

bool OutputFile::PlantedByAnother(const struct stat& folder, const struct stat& file) {
  return (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH) && file.st_uid != ::geteuid() &&
         file.st_uid != folder.st_uid;
}

OutputFile::~OutputFile() { Discard(); }

QString OutputFile::PlainReason(const QString& path) {
  QByteArray p = enc(PathWalk::Absolute(path));
  struct stat st {};
  if (::stat(p.constData(), &st) == 0 && S_ISDIR(st.st_mode)) return file::Reason("is-folder");
  while (p.size() > 1 && p.endsWith('/')) p.chop(1);
  // The folder by the names before the last one, never cleaned.
  const QByteArray up = p.left(std::max<qsizetype>(p.lastIndexOf('/'), 1));
  if (::stat(up.constData(), &st) != 0 || !S_ISDIR(st.st_mode)) return file::Reason("no-folder");
  if (::access(p.constData(), F_OK) == 0 && ::access(p.constData(), W_OK) != 0) return file::Reason("read-only");
  return {};
}

OutputFile::Resolved OutputFile::resolve(int* folder) const {
  Resolved r;
  auto refuse = [&](const QString& why) {
    r.why = QStringLiteral("Cannot write %1: %2").arg(shown_, why);
    return r;
  };
  // Every name from "/" through descriptors: the folder held at the end is
  // the one the path led to, whatever is renamed meanwhile.
  PathWalk walk(shown_, PathWalk::Rule::Write);
  switch (walk.Problem()) {
    case PathWalk::Fault::None:
      break;
    case PathWalk::Fault::SystemFs:
      // Checked on every folder: /dev/stdout leads through /proc/self/fd.
      return refuse(!walk.ThroughLinks() ? file::Reason("under-system", {walk.FaultAt()})
                                         : file::Reason("leads-to-system", {walk.Logical(), walk.FaultAt()}));
    case PathWalk::Fault::Missing:
      return refuse(file::Reason("folder-missing", {walk.FaultAt()}));
    case PathWalk::Fault::NotAFolder:
      return refuse(file::Reason("not-a-folder", {walk.FaultAt()}));
    case PathWalk::Fault::LinkOfAnother: {
      // The kernel's rule for links in sticky folders, in every folder and
      // on every name of the path: only the user's own links and root's.
      const QString link = walk.FaultAt();
      if (walk.Shared())
        return refuse(file::Reason("link-of-another-shared", {link, walk.LinkTarget(), QFileInfo(link).path()}));
      return refuse(file::Reason("link-of-another", {link, walk.LinkTarget()}));
    }
    case PathWalk::Fault::Failed:
      return refuse(walk.Error() == ELOOP ? file::Reason("too-many-links") : sysError(walk.Error()));
    case PathWalk::Fault::FolderOthersMayWrite:
      // A folder on the way that another user could swap for another.
      return refuse(file::Reason("folder-others-may-write",
                           {walk.FaultAt(), QStringLiteral("%1").arg(walk.Mode() & 07777, 4, 8, QLatin1Char('0'))}));
    case PathWalk::Fault::FolderOfAnother:
      return refuse(file::Reason("folder-of-another", {walk.FaultAt(), PathWalk::UserName(walk.Owner())}));
    default:
      return refuse(QStringLiteral("it ") + walk.Reason());
  }
  const QString p = walk.Path();
  struct stat dir {};
  if (::fstat(walk.Folder(), &dir) != 0) return refuse(sysError(errno));
  r.folderDev = dir.st_dev;
  r.folderIno = dir.st_ino;
  if (walk.Exists()) {
    const struct stat& st = walk.Entry();
    if (S_ISDIR(st.st_mode)) return refuse(file::Reason("is-folder"));
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return refuse(file::Reason("device"));
    if (S_ISFIFO(st.st_mode)) return refuse(file::Reason("fifo"));
    if (S_ISSOCK(st.st_mode)) return refuse(file::Reason("socket"));
    if (!S_ISREG(st.st_mode)) return refuse(file::Reason("not-regular"));
    if (PlantedByAnother(dir, st))
      return refuse(file::Reason("planted", {p, walk.FolderPath()}));
    // Written in place, every name would see the report: where another user
    // may make names, one of them may be theirs for a file of ours.
    if (st.st_nlink > 1 && PathWalk::OthersMayMakeNames(dir))
      return refuse(file::Reason("hard-links", {walk.FolderPath()}));
    if (::faccessat(walk.Folder(), walk.Name().constData(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0)
      return refuse(errno == EACCES ? file::Reason("read-only") : sysError(errno));
    r.exists = true;
    r.st = st;
  }
  if (const QString why = ForbiddenReason(p, r.exists ? &r.st : nullptr); !why.isEmpty()) return refuse(why);
  // The temporary file is made in the target's folder and renamed there.
  if (::access(enc(walk.FolderPath()).constData(), W_OK | X_OK) != 0) return refuse(sysError(errno));
  r.target = p;
  r.name = walk.Name();
  if (folder) *folder = walk.TakeFolder();
  return r;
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
  // The folder is held too: every later step names the file within it.
  const Resolved r = resolve(&folder_);
  if (!r.why.isEmpty()) {
    why = r.why;
    return {};
  }
  auto fail = [&](const QString& what) {
    why = QStringLiteral("Cannot write %1: %2").arg(shown_, what);
    Discard();
    return QString();
  };
  ClearDeadTemporaries(folder_, r.target);
  QString path;
  fd_ = CreateTemporary(folder_, r.target, path, newMode_, named_);
  if (fd_ < 0) return fail(file::Reason("no-temporary", {sysError(errno)}));
  temp_ = path;
  if (::fstat(fd_, &made_) != 0) return fail(file::Reason("no-temporary", {sysError(errno)}));
  if (named_ && !namesTemp(enc(QFileInfo(temp_).fileName())))
    return fail(file::Reason("folder-changed-at-start", {QFileInfo(r.target).path(), sysError(EAGAIN)}));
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
    if (named_ && fd_ >= 0 && namesTemp(name)) ::unlinkat(folder_, name.constData(), 0);
    if (named_) UnregisterTemporary(temp_);
    temp_.clear();
  }
  if (fd_ >= 0) ::close(fd_);
  if (folder_ >= 0) ::close(folder_);
  fd_ = folder_ = -1;
  named_ = false;
}

bool OutputFile::copyInPlace(const Resolved& r, QString& why) {
  // Never waits: a FIFO put under the name meanwhile is no reader's.
  const int fd = ::openat(folder_, r.name.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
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
    why = QStringLiteral("Cannot write %1: %2").arg(shown_, file::Reason("replaced"));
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
  const QByteArray targetName = r.name;
  auto fail = [&](const QString& what) {
    why = QStringLiteral("Cannot write %1: %2").arg(shown_, what);
    return false;
  };
  const QString swapped = file::Reason("temporary-replaced", {temp_});
  // The path, walked again, must still lead to the folder the file was made in.
  struct stat held {};
  if (::fstat(folder_, &held) != 0 || held.st_dev != r.folderDev || held.st_ino != r.folderIno)
    return fail(file::Reason("folder-changed"));
  // Owner and mode on the descriptor: never on whatever the name leads to.
  if (r.exists) {
    // Best effort: only root may give the file to another owner.
    if (::fchown(fd_, r.st.st_uid, r.st.st_gid) != 0) (void)::fchown(fd_, uid_t(-1), r.st.st_gid);
    if (::fchmod(fd_, r.st.st_mode & 07777) != 0) return fail(sysError(errno));
  } else if (::fchmod(fd_, newMode_) != 0) {
    return fail(sysError(errno));
  }
  if (::fsync(fd_) != 0) return fail(sysError(errno));
  // Whole, and with its mode: only now does it get a name.
  if (!named_) {
    if (!LinkTemporary(fd_, folder_, temp_)) return fail(sysError(errno));
    named_ = true;
  }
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
    if (again.target != r.target || again.folderDev != r.folderDev || again.folderIno != r.folderIno || !again.exists ||
        again.st.st_nlink > 1)
      return fail(file::Reason("appeared"));
    return putInPlace(again, why, attempt + 1);
  }
  if (rc != 0) return fail(errno == EEXIST ? file::Reason("appeared") : sysError(errno));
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
      return fail(file::Reason("turned-folder"));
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
    why = QStringLiteral("Cannot write %1: %2").arg(shown_, file::Reason("nothing-written"));
    return false;
  }
  bool ok = true;
  // Still the file this run made: its own, with no other name.
  struct stat st {};
  if (::fstat(fd_, &st) != 0) {
    why = QStringLiteral("Cannot write %1: %2").arg(shown_, sysError(errno));
    ok = false;
  } else if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || st.st_nlink != (named_ ? 1u : 0u) ||
             (named_ && !namesTemp(enc(QFileInfo(temp_).fileName())))) {
    why = QStringLiteral("Cannot write %1: %2").arg(shown_, file::Reason("temporary-replaced", {temp_}));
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
