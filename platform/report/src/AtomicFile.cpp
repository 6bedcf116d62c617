// Temporary files are listed in fixed slots so that a signal handler can
// remove them without locking or allocating.

#include "report/AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>

namespace report {

namespace {

// The temporary files being written, for a signal handler to remove: plain
// slots, since a handler may neither lock nor allocate.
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

QString SysError(int e) { return QString::fromLocal8Bit(std::strerror(e)); }

// Adopted descriptors by absolute path; few, and only on the UI thread.
std::mutex adoptedLock;
std::map<QString, int>& Adopted() {
  static std::map<QString, int>* m = new std::map<QString, int>;
  return *m;
}

int AdoptedFd(const QString& path) {
  std::lock_guard g(adoptedLock);
  const auto it = Adopted().find(path);
  return it == Adopted().end() ? -1 : it->second;
}

}  // namespace

void AtomicFile::Adopt(const QString& path, int fd) {
  std::lock_guard g(adoptedLock);
  Adopted()[QFileInfo(path).absoluteFilePath()] = fd;
}

void AtomicFile::Forget(const QString& path) {
  std::lock_guard g(adoptedLock);
  Adopted().erase(QFileInfo(path).absoluteFilePath());
}

QString AtomicFile::SharedFolderRefusal(const QString& path) {
  const QFileInfo info(path);
  struct stat folder {}, file {};
  if (::stat(QFile::encodeName(info.absolutePath()).constData(), &folder) != 0) return {};
  if (::lstat(QFile::encodeName(info.absoluteFilePath()).constData(), &file) != 0) return {};
  if (!PlantedByAnother(folder, file)) return {};
  return QStringLiteral("another user owns it in the shared folder %1").arg(info.absolutePath());
}

bool AtomicFile::PlantedByAnother(const struct stat& folder, const struct stat& file) {
  return (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH) && file.st_uid != ::geteuid() &&
         file.st_uid != folder.st_uid;
}

void RemoveTemporaryFiles() {
  for (Slot& s : temporaries)
    if (s.state.load() == 2) ::unlink(s.path);
}

void AtomicFile::Unregister(const QString& path) {
  const QByteArray p = QFile::encodeName(path);
  for (Slot& s : temporaries) {
    if (s.state.load() != 2 || std::strcmp(s.path, p.constData()) != 0) continue;
    s.state.store(0);
    return;
  }
}

int AtomicFile::CreateTemporary(const QString& target, QString& path, mode_t& newMode) {
  const QFileInfo info(target);
  const QString stem = info.absolutePath() + QStringLiteral("/.") + info.fileName() + QLatin1Char('.');
  static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  for (int attempt = 0; attempt < 100; ++attempt) {
    QString name = stem;
    for (int i = 0; i < 6; ++i) name += QLatin1Char(kChars[QRandomGenerator::global()->bounded(62)]);
    const QByteArray p = QFile::encodeName(name);
    // Registered before a signal can end the process with the file there.
    sigset_t all, old;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &old);
    struct Unblock {
      sigset_t* set;
      ~Unblock() { pthread_sigmask(SIG_SETMASK, set, nullptr); }
    } unblock{&old};
    // Created as any new file of the process would be, so that its mode says
    // what the umask makes of 0666; then closed to others while it is written.
    // Read and write: the host copies its report from it into a hard-linked target.
    const int fd = ::open(p.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return -1;
    }
    struct stat st {};
    newMode = ::fstat(fd, &st) == 0 ? (st.st_mode & 0777) : 0644;
    if (::fchmod(fd, 0600) != 0) {
      const int e = errno;
      ::close(fd);
      ::unlink(p.constData());
      errno = e;
      return -1;
    }
    Register(p);
    path = name;
    return fd;
  }
  errno = EEXIST;
  return -1;
}

AtomicFile::AtomicFile(const QString& target) : target_(QFileInfo(target).absoluteFilePath()) {}

AtomicFile::~AtomicFile() { Discard(); }

void AtomicFile::Fail(int error) {
  if (error_ != 0) return;
  error_ = error;
  reason_ = SysError(error);
  setErrorString(reason_);
}

bool AtomicFile::open(OpenMode mode) {
  if (isOpen() || (mode & ReadOnly) || !(mode & WriteOnly)) return false;
  Discard();
  error_ = 0;
  reason_.clear();
  written_ = 0;
  buffer_.clear();
  buffer_.reserve(kBuffer);
  if (const int adopted = AdoptedFd(target_); adopted >= 0) {
    adopted_ = true;
    fd_ = ::fcntl(adopted, F_DUPFD_CLOEXEC, 0);
    if (fd_ < 0 || ::ftruncate(fd_, 0) != 0 || ::lseek(fd_, 0, SEEK_SET) != 0) {
      Fail(errno);
      return false;
    }
    return QIODevice::open(WriteOnly | Unbuffered);
  }
  adopted_ = false;
  if (const QString why = SharedFolderRefusal(target_); !why.isEmpty()) {
    error_ = EPERM;
    reason_ = why;
    setErrorString(why);
    return false;
  }
  fd_ = CreateTemporary(target_, temp_, newMode_);
  if (fd_ < 0) {
    Fail(errno);
    return false;
  }
  return QIODevice::open(WriteOnly | Unbuffered);
}

bool AtomicFile::Flush() {
  const char* data = buffer_.constData();
  qint64 left = buffer_.size();
  while (left > 0 && error_ == 0) {
    const ssize_t n = ::write(fd_, data, size_t(left));
    if (n < 0) {
      if (errno != EINTR) Fail(errno);
      continue;
    }
    if (n == 0) {
      Fail(ENOSPC);
      break;
    }
    data += n;
    left -= n;
    written_ += n;
  }
  buffer_.clear();
  return error_ == 0;
}

qint64 AtomicFile::writeData(const char* data, qint64 size) {
  if (fd_ < 0 || error_ != 0) return -1;
  // The PDF writer writes in small pieces: they go to the file in large ones.
  buffer_.append(data, size);
  if (buffer_.size() >= kBuffer && !Flush()) return -1;
  return size;
}

bool AtomicFile::Commit() {
  if (fd_ < 0) {
    if (error_ == 0) Fail(EBADF);
    Discard();
    return false;
  }
  QIODevice::close();
  Flush();
  if (error_ == 0 && ::fsync(fd_) != 0) Fail(errno);
  if (error_ == 0) {
    // A write that the file system took but did not keep shows here.
    struct stat st {};
    if (::fstat(fd_, &st) != 0) Fail(errno);
    else if (qint64(st.st_size) != written_) Fail(EIO);
  }
  if (adopted_) {
    // Its maker puts it in place.
    if (::close(fd_) != 0 && error_ == 0) Fail(errno);
    fd_ = -1;
    return error_ == 0;
  }
  const QByteArray t = QFile::encodeName(temp_);
  const QByteArray to = QFile::encodeName(target_);
  // The target may have changed while the file was written.
  if (error_ == 0) {
    if (const QString why = SharedFolderRefusal(target_); !why.isEmpty()) {
      error_ = EPERM;
      reason_ = why;
      setErrorString(why);
    }
  }
  if (error_ == 0) {
    struct stat old {};
    if (::stat(to.constData(), &old) == 0) {
      // Best effort: only root may give the file to another owner.
      if (::fchown(fd_, old.st_uid, old.st_gid) != 0) (void)::fchown(fd_, uid_t(-1), old.st_gid);
      if (::fchmod(fd_, old.st_mode & 07777) != 0) Fail(errno);
    } else if (::fchmod(fd_, newMode_) != 0) {
      Fail(errno);
    }
  }
  if (::close(fd_) != 0 && error_ == 0) Fail(errno);
  fd_ = -1;
  if (error_ == 0 && ::rename(t.constData(), to.constData()) != 0) Fail(errno);
  if (error_ != 0) {
    Discard();
    return false;
  }
  Unregister(temp_);
  temp_.clear();
  return true;
}

void AtomicFile::Discard() {
  if (isOpen()) QIODevice::close();
  buffer_.clear();
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (temp_.isEmpty()) return;
  ::unlink(QFile::encodeName(temp_).constData());
  Unregister(temp_);
  temp_.clear();
}

}  // namespace report
