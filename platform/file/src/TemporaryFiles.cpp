// Temporary files are listed in fixed slots so that a signal handler can
// remove them without locking or allocating.

#include "file/TemporaryFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <dirent.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

namespace file {

namespace {

constexpr int kSlots = 32;
constexpr size_t kPathMax = 4096;
struct Slot {
  std::atomic<int> state{0};  // 0 free, 1 being filled, 2 a file to remove
  char path[kPathMax];
};
Slot temporaries[kSlots];

void Register(const QByteArray& path) {
  if (size_t(path.size()) >= kPathMax) return;
  for (Slot& s : temporaries) {
    int expected = 0;
    if (!s.state.compare_exchange_strong(expected, 1)) continue;
    std::memcpy(s.path, path.constData(), size_t(path.size()) + 1);
    s.state.store(2);
    return;
  }
}

}  // namespace

void RemoveTemporaryFiles() {
  for (Slot& s : temporaries)
    if (s.state.load() == 2) ::unlink(s.path);
}

void UnregisterTemporary(const QString& path) {
  const QByteArray p = QFile::encodeName(path);
  for (Slot& s : temporaries) {
    if (s.state.load() != 2 || std::strcmp(s.path, p.constData()) != 0) continue;
    s.state.store(0);
    return;
  }
}

namespace {

// The umask, read without setting it (another thread's file would get the
// umask set meanwhile).
mode_t ProcessUmask() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (status.open(QIODevice::ReadOnly)) {
    for (const QByteArray& line : status.readAll().split('\n')) {
      if (!line.startsWith("Umask:")) continue;
      bool ok = false;
      const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
      if (ok) return mode_t(mask & 0777);
    }
  }
  return 022;
}

// Signals are held while a name is made and registered.
struct HoldAllSignals {
  HoldAllSignals() {
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &old);
  }
  ~HoldAllSignals() { pthread_sigmask(SIG_SETMASK, &old, nullptr); }
  sigset_t old;
};

constexpr int kRandomChars = 6;

QString RandomName(const QString& stem) {
  static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  QString name = stem;
  for (int i = 0; i < kRandomChars; ++i) name += QLatin1Char(kChars[QRandomGenerator::global()->bounded(62)]);
  return name;
}

}  // namespace

QString NameCutToFit(int folder, const QString& name, qsizetype room) {
  struct statfs fs {};
  const qsizetype max = ::fstatfs(folder, &fs) == 0 && fs.f_namelen > 0 ? qsizetype(fs.f_namelen) : NAME_MAX;
  QString cut = name;
  while (!cut.isEmpty() && QFile::encodeName(cut).size() + room > max)
    cut.chop(cut.size() >= 2 && cut.back().isLowSurrogate() ? 2 : 1);
  return cut;
}

namespace {

// The writer's lock on its temporary file: while it is held, no other run
// takes the file for a dead run's. EAGAIN when another holds it.
bool Hold(int fd) {
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

// ".NAME." of a temporary file in folder.
QString TemporaryStem(int folder, const QString& name) {
  return QLatin1Char('.') + NameCutToFit(folder, name, 2 + kRandomChars) + QLatin1Char('.');
}

bool TemporaryNameOf(const char* name, const QByteArray& stem) {
  const size_t n = std::strlen(name);
  if (n != size_t(stem.size()) + kRandomChars || std::strncmp(name, stem.constData(), size_t(stem.size())) != 0) return false;
  for (const char* c = name + stem.size(); *c; ++c)
    if (!((*c >= 'A' && *c <= 'Z') || (*c >= 'a' && *c <= 'z') || (*c >= '0' && *c <= '9'))) return false;
  return true;
}

}  // namespace

void ClearDeadTemporaries(int folder, const QString& target) {
  const QByteArray stem = QFile::encodeName(TemporaryStem(folder, QFileInfo(target).fileName()));
  const int d = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (d < 0) return;
  DIR* list = ::fdopendir(d);
  if (!list) {
    ::close(d);
    return;
  }
  while (const dirent* e = ::readdir(list)) {
    if (!TemporaryNameOf(e->d_name, stem)) continue;
    const int fd = ::openat(folder, e->d_name, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {}, named {};
    // Only a file that can be nobody else's doing, and whose writer is gone:
    // the lock taken here also keeps a writer that has just made it from
    // going on with it (it takes another name).
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_nlink == 1 && Hold(fd) &&
        ::fstatat(folder, e->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == st.st_dev &&
        named.st_ino == st.st_ino)
      ::unlinkat(folder, e->d_name, 0);
    ::close(fd);
  }
  ::closedir(list);
}

int CreateTemporary(int folder, const QString& target, QString& path, mode_t& newMode, bool& named) {
  const QFileInfo info(target);
  const QString stem = info.absolutePath() + QLatin1Char('/') + TemporaryStem(folder, info.fileName());
  newMode = 0666 & ~ProcessUmask();
  // Read and write: a target with other hard links is copied from it.
  const int unnamed = ::openat(folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (unnamed >= 0) {
    Hold(unnamed);  // before it ever has a name
    path = RandomName(stem);
    named = false;
    return unnamed;
  }
  if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL && errno != ENOENT) return -1;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const QString name = RandomName(stem);
    const QByteArray p = QFile::encodeName(name);
    const QByteArray inFolder = QFile::encodeName(QFileInfo(name).fileName());
    // Registered before a signal can end the process with the file there.
    const HoldAllSignals hold;
    const int fd = ::openat(folder, inFolder.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return -1;
    }
    if (!Hold(fd) && errno == EAGAIN) {
      // Another run took it for a dead run's in the instant before the
      // lock, and removes it.
      ::close(fd);
      continue;
    }
    Register(p);
    path = name;
    named = true;
    return fd;
  }
  errno = EEXIST;
  return -1;
}

bool LinkTemporary(int fd, int folder, const QString& path) {
  const QByteArray name = QFile::encodeName(QFileInfo(path).fileName());
  char proc[64];
  std::snprintf(proc, sizeof proc, "/proc/self/fd/%d", fd);
  const HoldAllSignals hold;
  // Through /proc a process without CAP_DAC_READ_SEARCH may link it too.
  int rc = ::linkat(AT_FDCWD, proc, folder, name.constData(), AT_SYMLINK_FOLLOW);
  if (rc != 0 && errno == ENOENT) rc = ::linkat(fd, "", folder, name.constData(), AT_EMPTY_PATH);
  if (rc != 0) return false;
  Register(QFile::encodeName(path));
  return true;
}

}  // namespace file
