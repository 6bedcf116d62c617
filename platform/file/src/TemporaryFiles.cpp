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
#include <unistd.h>

#include <atomic>
#include <cerrno>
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

int CreateTemporary(const QString& target, QString& path, mode_t& newMode) {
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
    // Read and write: a target with other hard links is copied from it.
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

}  // namespace file
