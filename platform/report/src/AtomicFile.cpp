// The temporary file is the output file library's; the report writer's
// small writes are gathered here into large ones.

#include "report/AtomicFile.h"

#include "file/OutputFile.h"
#include "file/OutputRoad.h"
#include "file/PathWalk.h"
#include "file/Reasons.h"
#include "file/TemporaryFiles.h"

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

QString FileError::ReasonIn(const std::function<QString(const QString& key)>& translated) const {
  return file::TranslatedReason(Reason(), translated);
}

void AtomicFile::Adopt(const QString& path, int fd) {
  std::lock_guard g(adoptedLock);
  Adopted()[file::PathWalk::Absolute(path)] = fd;
}

void AtomicFile::Forget(const QString& path) {
  std::lock_guard g(adoptedLock);
  Adopted().erase(file::PathWalk::Absolute(path));
}

QString AtomicFile::SharedFolderRefusal(const QString& path) {
  // By the names as the kernel takes them: ".." from where a link led.
  const QString absolute = file::PathWalk::Absolute(path);
  const QString up = QFileInfo(absolute).path();
  struct stat folder {}, file {};
  if (::stat(QFile::encodeName(up).constData(), &folder) != 0) return {};
  if (::lstat(QFile::encodeName(absolute).constData(), &file) != 0) return {};
  if (!file::OutputFile::PlantedByAnother(folder, file)) return {};
  return file::Reason("owned-in-shared", {up});
}

AtomicFile::AtomicFile(const QString& target, file::OutputRoad::Check check)
    : target_(file::PathWalk::Absolute(target)), check_(std::move(check)) {}

AtomicFile::~AtomicFile() { Discard(); }


void AtomicFile::Refuse(const QString& why, int error) {
  if (error_ != 0) return;
  error_ = error;
  reason_ = why;
  setErrorString(why);
}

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
    // Its maker walked to it; the road's own reasons are still asked.
    if (const QString why = file::OutputRoad::Before(target_, check_); !why.isEmpty()) {
      Refuse(why, EPERM);
      return false;
    }
    adopted_ = true;
    fd_ = ::fcntl(adopted, F_DUPFD_CLOEXEC, 0);
    if (fd_ < 0 || ::ftruncate(fd_, 0) != 0 || ::lseek(fd_, 0, SEEK_SET) != 0) {
      Fail(errno);
      return false;
    }
    return QIODevice::open(WriteOnly | Unbuffered);
  }
  adopted_ = false;
  // Every rule of the program's output files: what the name leads to, whose
  // links are followed, and a name swapped while the file is written.
  try {
    out_ = std::make_unique<file::OutputRoad>(target_, [this]() -> QString {
      if (check_)
        if (QString why = check_(); !why.isEmpty()) return why;
      return SharedFolderRefusal(target_);
    });
  } catch (const file::WriteError& e) {
    Refuse(e.Reason(), EPERM);
    return false;
  }
  temp_ = out_->TempPath();
  if ((fd_ = ::fcntl(out_->Descriptor(), F_DUPFD_CLOEXEC, 0)) < 0) {
    Fail(errno);
    out_.reset();
    temp_.clear();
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
  // The target may have changed while the file was written.
  if (error_ == 0) {
    if (const QString why = SharedFolderRefusal(target_); !why.isEmpty()) Refuse(why, EPERM);
  }
  if (::close(fd_) != 0 && error_ == 0) Fail(errno);
  fd_ = -1;
  if (error_ == 0) {
    try {
      out_->Commit();
    } catch (const file::WriteError& e) {
      Refuse(e.Reason(), EIO);
    }
  }
  if (error_ != 0) {
    Discard();
    return false;
  }
  out_.reset();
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
  if (out_) out_->Discard();
  out_.reset();
  temp_.clear();
}

}  // namespace report
