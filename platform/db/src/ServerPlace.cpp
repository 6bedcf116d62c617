// Every step after the walk is taken in the folders the walk held open:
// openat, mkdirat, linkat, renameat2, never a path looked up again.

#include "db/ServerPlace.h"

#include "db/Embedded.h"
#include "db/Error.h"
#include "file/PathWalk.h"
#include "file/TemporaryFiles.h"
#include "platform/db/src/ServerFolder.h"
#include "platform/db/src/SqlTokenizer.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace db::embedded {

namespace {

QString why(int e) { return QString::fromLocal8Bit(std::strerror(e)); }

QString parentOf(const QString& path) {
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

// An O_RDONLY descriptor of the folder name in dir, when it is a folder.
int openFolder(int dir, const char* name) {
  return ::openat(dir, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// The folder at path held open (O_PATH) from the walk that checked it; the
// folders missing on the way are made in the folder held before them, 0755
// whatever the umask (only their owner writes them).
int holdFolder(const QString& path, const QString& shown, int depth = 0) {
  auto refuse = [&](const QString& reason) {
    return Error(QStringLiteral("Cannot create server folder '%1': %2; nothing was written").arg(shown, reason));
  };
  for (int round = 0; round < 3; ++round) {
    file::PathWalk walk(path, file::PathWalk::Rule::Read);
    if (walk.Problem() == file::PathWalk::Fault::Missing && depth < 64) {
      ::close(holdFolder(parentOf(path), shown, depth + 1));
      continue;
    }
    if (!walk.Ok()) throw refuse(QStringLiteral("it ") + walk.Reason());
    if (walk.Exists()) {
      const struct stat& st = walk.Entry();
      if (!S_ISDIR(st.st_mode))
        throw refuse(QStringLiteral("%1 is not a folder").arg(sql::MaskKeyedSecrets(walk.Path())));
      // Made by another meanwhile, or never the user's: the walk would not
      // go through it.
      if (file::PathWalk::OthersMayWrite(st))
        throw refuse(QStringLiteral("it lies in %1, a folder another user may write (owner %2, mode %3)")
                         .arg(sql::MaskKeyedSecrets(walk.Path()), ServerFolder::OwnerName(st.st_uid))
                         .arg(st.st_mode & 07777, 4, 8, QLatin1Char('0')));
      return walk.TakeEntry();
    }
    if (::mkdirat(walk.Folder(), walk.Name().constData(), 0700) == 0) {
      const int made = openFolder(walk.Folder(), walk.Name().constData());
      if (made >= 0) {
        ::fchmod(made, 0755);
        ::close(made);
      }
    } else if (errno != EEXIST) {
      throw Error(QStringLiteral("Cannot create server folder '%1': %2").arg(shown, why(errno)));
    }
  }
  throw Error(QStringLiteral("Cannot create server folder '%1': %2 keeps changing").arg(shown, sql::MaskKeyedSecrets(path)));
}

void sync(int fd, const QString& shown) {
  if (::fsync(fd) != 0) throw Error(QStringLiteral("Cannot write '%1' to disk: %2").arg(shown, why(errno)));
}

void syncIn(int dir, const QString& name, const QString& shown) {
  const int fd = ::openat(dir, QFile::encodeName(name).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) throw Error(QStringLiteral("Cannot write '%1' to disk: %2").arg(shown, why(errno)));
  const int e = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  if (e) throw Error(QStringLiteral("Cannot write '%1' to disk: %2").arg(shown, why(e)));
}

QString joined(const QString& folder, const QString& name) {
  return folder == QLatin1String("/") ? folder + name : folder + QLatin1Char('/') + name;
}

}  // namespace

ServerPlace::ServerPlace(const QString& given) : target_(CreateTarget(given)) {
  const QString shown = sql::MaskKeyedSecrets(given);
  parentPath_ = parentOf(target_);
  name_ = QFile::encodeName(target_.mid(parentPath_.size() + (parentPath_ == QLatin1String("/") ? 0 : 1)));
  if (name_.isEmpty()) name_ = ".";  // "/" itself: a folder that exists
  parentFd_ = holdFolder(parentPath_, shown);
  struct stat st {};
  if (::fstatat(parentFd_, name_.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) return;
  exists_ = true;
  targetStat_ = st;
  if (!S_ISDIR(st.st_mode)) return;  // the caller refuses it
  targetFd_ = openFolder(parentFd_, name_.constData());
  struct stat held {};
  if (targetFd_ < 0 || ::fstat(targetFd_, &held) != 0 || held.st_ino != st.st_ino || held.st_dev != st.st_dev) {
    if (targetFd_ >= 0) ::close(targetFd_);
    ::close(parentFd_);
    throw Error(QStringLiteral("Cannot create server folder '%1': it changed while it was looked at; nothing was written")
                    .arg(shown));
  }
  targetStat_ = held;
}

ServerPlace::~ServerPlace() {
  removeStaging();
  if (targetFd_ >= 0) ::close(targetFd_);
  if (parentFd_ >= 0) ::close(parentFd_);
}

void ServerPlace::MakeStaging() {
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  static constexpr char kTail[] = ".new-";
  static constexpr int kRandom = 6;
  // The name cut so the staging folder's fits wherever the target's does.
  const QByteArray stem =
      '.' + QFile::encodeName(file::NameCutToFit(parentFd_, QFile::decodeName(name_), 1 + int(sizeof kTail - 1) + kRandom)) +
      kTail;
  for (int tries = 0; tries < 100; ++tries) {
    QByteArray name = stem;
    for (int i = 0; i < kRandom; ++i) name += kLetters[QRandomGenerator::system()->bounded(int(sizeof kLetters - 1))];
    if (::mkdirat(parentFd_, name.constData(), 0700) != 0) {
      if (errno == EEXIST) continue;
      throw Error(QStringLiteral("Cannot create server folder '%1': %2").arg(target_, why(errno)));
    }
    stagingName_ = name;
    staging_ = joined(parentPath_, QFile::decodeName(name));
    stagingFd_ = openFolder(parentFd_, name.constData());
    // The owner's alone, whatever the umask: the folder 0700.
    if (stagingFd_ < 0 || ::fchmod(stagingFd_, 0700) != 0)
      throw Error(QStringLiteral("Cannot create server folder '%1': %2").arg(target_, why(errno)));
    return;
  }
  throw Error(QStringLiteral("Cannot create server folder '%1': %2").arg(target_, why(EEXIST)));
}

void ServerPlace::removeStaging() {
  if (stagingFd_ < 0) return;
  if (const int fd = ::fcntl(stagingFd_, F_DUPFD_CLOEXEC, 0); fd >= 0) {
    if (DIR* d = ::fdopendir(fd)) {
      QList<QByteArray> names;
      while (const dirent* e = ::readdir(d))
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) names << e->d_name;
      ::closedir(d);
      for (const QByteArray& n : names) ::unlinkat(stagingFd_, n.constData(), 0);
    } else {
      ::close(fd);
    }
  }
  ::close(stagingFd_);
  stagingFd_ = -1;
  if (!stagingName_.isEmpty()) ::unlinkat(parentFd_, stagingName_.constData(), AT_REMOVEDIR);
  stagingName_.clear();
}

// The files linked into the folder into; a link that fails for a required
// file takes the others back out. link never replaces a file.
void ServerPlace::fill(int into, const QString& shown, const QStringList& files, const QStringList& required) {
  QList<QByteArray> linked;
  for (const QString& f : files) {
    const QByteArray n = QFile::encodeName(f);
    if (::linkat(stagingFd_, n.constData(), into, n.constData(), 0) == 0) {
      linked << n;
      continue;
    }
    if (!required.contains(f)) continue;  // a main database that is there already stays
    const int e = errno;
    for (const QByteArray& m : linked) ::unlinkat(into, m.constData(), 0);
    throw Error(QStringLiteral("Cannot create schema file '%1': %2").arg(joined(shown, f), why(e)));
  }
}

void ServerPlace::Finish(const QStringList& files, const QStringList& required) {
  for (const QString& f : files) syncIn(stagingFd_, f, joined(staging_, f));
  sync(stagingFd_, staging_);
  auto syncParent = [&] {
    const int fd = ::openat(parentFd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) throw Error(QStringLiteral("Cannot write '%1' to disk: %2").arg(parentPath_, why(errno)));
    try {
      sync(fd, parentPath_);
    } catch (...) {
      ::close(fd);
      throw;
    }
    ::close(fd);
  };
  if (targetFd_ >= 0) {
    fill(targetFd_, target_, files, required);
    sync(targetFd_, target_);
    return;
  }
  auto appeared = [&] {
    return Error(QStringLiteral("Cannot create server folder '%1': it appeared while the server was made; nothing was written")
                     .arg(target_));
  };
  if (::renameat2(parentFd_, stagingName_.constData(), parentFd_, name_.constData(), RENAME_NOREPLACE) == 0) {
    ::close(stagingFd_);
    stagingFd_ = -1;
    stagingName_.clear();
    syncParent();
    return;
  }
  const int e = errno;
  if (e == EEXIST) throw appeared();
  if (e != EINVAL && e != ENOSYS) throw Error(QStringLiteral("Cannot create server folder '%1': %2").arg(target_, why(e)));
  // A file system without a rename that replaces nothing: the target made
  // here (mkdir replaces nothing either), then filled as an existing one.
  if (::mkdirat(parentFd_, name_.constData(), 0700) != 0) {
    if (errno == EEXIST) throw appeared();
    throw Error(QStringLiteral("Cannot create server folder '%1': %2").arg(target_, why(errno)));
  }
  const int made = openFolder(parentFd_, name_.constData());
  try {
    if (made < 0 || ::fchmod(made, 0700) != 0)
      throw Error(QStringLiteral("Cannot create server folder '%1': %2").arg(target_, why(errno)));
    fill(made, target_, files, files);
    sync(made, target_);
    syncParent();
  } catch (...) {
    if (made >= 0) ::close(made);
    ::unlinkat(parentFd_, name_.constData(), AT_REMOVEDIR);
    throw;
  }
  ::close(made);
}

}  // namespace db::embedded
