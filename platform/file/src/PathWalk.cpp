// Each name is opened once (O_PATH, O_NOFOLLOW) in the folder held from the
// step before and judged by what was opened, never by a second lookup.

#include "file/PathWalk.h"

#include <QDir>
#include <QFile>
#include <QList>

#include <fcntl.h>
#include <pwd.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <vector>

namespace file {

namespace {

constexpr long kProcSuperMagic = 0x9fa0;
constexpr long kSysfsSuperMagic = 0x62656572;
constexpr int kMaxLinks = 40;

bool trusted(uid_t uid) { return uid == ::geteuid() || uid == 0; }

// The names of a path; one that ends in "/" (or "/.") ends in "." too, so
// that its last name must be a folder, as the kernel has it.
QList<QByteArray> components(const QByteArray& path) {
  QList<QByteArray> out;
  for (const QByteArray& c : path.split('/'))
    if (!c.isEmpty() && c != ".") out << c;
  if (path.endsWith('/') || path == "." || path.endsWith("/.")) out << ".";
  return out;
}

QString octal(mode_t mode) { return QStringLiteral("%1").arg(mode & 07777, 4, 8, QLatin1Char('0')); }

QString dec(const QByteArray& b) { return QFile::decodeName(b); }

QByteArray joined(const QByteArray& head, const QList<QByteArray>& rest) {
  QByteArray p = head;
  for (const QByteArray& r : rest) p += (p.endsWith('/') ? "" : "/") + r;
  return p;
}

}  // namespace

// The physical chain of folders from "/", each held open.
class PathWalk::Chain {
 public:
  Chain() { fds_.push_back(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC)); }
  ~Chain() {
    for (int fd : fds_)
      if (fd >= 0) ::close(fd);
  }
  bool Valid() const { return fds_.front() >= 0; }
  bool AtRoot() const { return fds_.size() == 1; }
  QByteArray LastName() const { return names_.empty() ? QByteArray() : names_.back(); }
  int Top() const { return fds_.back(); }
  QByteArray Path() const {
    QByteArray p;
    for (const QByteArray& n : names_) p += '/' + n;
    return p.isEmpty() ? QByteArray("/") : p;
  }
  QByteArray Child(const QByteArray& name) const { return names_.empty() ? '/' + name : Path() + '/' + name; }
  void Push(int fd, const QByteArray& name) {
    fds_.push_back(fd);
    names_.push_back(name);
  }
  void Up() {
    if (fds_.size() == 1) return;
    ::close(fds_.back());
    fds_.pop_back();
    names_.pop_back();
  }
  void ToRoot() {
    while (fds_.size() > 1) Up();
  }
  // The top folder, a descriptor of its own.
  int Dup() const { return ::fcntl(Top(), F_DUPFD_CLOEXEC, 0); }

 private:
  std::vector<int> fds_;
  std::vector<QByteArray> names_;
};

QString PathWalk::UserName(uid_t uid) {
  struct passwd pw {}, *found = nullptr;
  char buffer[4096];
  if (::getpwuid_r(uid, &pw, buffer, sizeof buffer, &found) == 0 && found) return QString::fromLocal8Bit(found->pw_name);
  return QString::number(uid);
}

bool PathWalk::OthersMayWrite(const struct stat& st) {
  if ((st.st_mode & S_ISVTX) && trusted(st.st_uid)) return false;
  if (!trusted(st.st_uid)) return true;  // its owner may give itself the right
  return (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

bool PathWalk::OthersMayMakeNames(const struct stat& st) {
  return !trusted(st.st_uid) || (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

QString PathWalk::SystemFsOf(int fd) {
  struct statfs fs {};
  if (::fstatfs(fd, &fs) != 0) return {};
  if (long(fs.f_type) == kProcSuperMagic) return QStringLiteral("/proc");
  if (long(fs.f_type) == kSysfsSuperMagic) return QStringLiteral("/sys");
  return {};
}

QString PathWalk::FileReason(const struct stat& st) {
  if (!trusted(st.st_uid)) return QStringLiteral("belongs to another user, %1").arg(UserName(st.st_uid));
  if (st.st_mode & 022) return QStringLiteral("may be written by other users (mode %1)").arg(octal(st.st_mode));
  return {};
}

PathWalk::PathWalk(const QString& path, Rule rule) {
  QByteArray p = QFile::encodeName(path);
  if (!p.startsWith('/')) {
    char cwd[PATH_MAX];
    if (!::getcwd(cwd, sizeof cwd)) {
      fault_ = Fault::Failed;
      error_ = errno;
      return;
    }
    p = QByteArray(cwd) + '/' + p;
  }
  walk(p, rule);
}

PathWalk::~PathWalk() {
  if (folder_ >= 0) ::close(folder_);
  if (entryFd_ >= 0) ::close(entryFd_);
}

QString PathWalk::Absolute(const QString& path) {
  if (path.startsWith(QLatin1Char('/'))) return path;
  char cwd[PATH_MAX];
  if (!::getcwd(cwd, sizeof cwd)) return path;
  const QString here = QFile::decodeName(cwd);
  return path.isEmpty() ? here : here == QLatin1String("/") ? here + path : here + QLatin1Char('/') + path;
}

int PathWalk::TakeEntry() {
  const int fd = entryFd_;
  entryFd_ = -1;
  return fd;
}

int PathWalk::TakeFolder() {
  const int fd = folder_;
  folder_ = -1;
  return fd;
}

QString PathWalk::Path() const {
  if (name_ == ".") return folderPath_;
  return folderPath_ == QLatin1String("/") ? QLatin1Char('/') + dec(name_) : folderPath_ + QLatin1Char('/') + dec(name_);
}

void PathWalk::fail(Fault f, const QByteArray& at) {
  fault_ = f;
  at_ = dec(at);
}

void PathWalk::failed(int error, const QByteArray& at) {
  fault_ = Fault::Failed;
  error_ = error;
  at_ = dec(at);
}

void PathWalk::walk(const QByteArray& path, Rule rule) {
  Chain chain;
  if (!chain.Valid()) return failed(errno, {});
  QList<QByteArray> rest = components(path);
  if (rest.isEmpty()) rest << ".";
  while (!rest.isEmpty() && step(chain, rest, rule)) {
  }
}

bool PathWalk::step(Chain& chain, QList<QByteArray>& rest, Rule rule) {
  const QByteArray name = rest.takeFirst();
  // ".." is taken from the folder the walk holds, where links led, never
  // from the names given.
  if (name == "." || name == "..") {
    if (name == "..") chain.Up();
    if (rest.isEmpty()) endOnTop(chain);
    return true;
  }
  logical_ = dec(joined(chain.Child(name), rest));
  const bool last = rest.isEmpty();
  struct stat dir {};
  if (::fstat(chain.Top(), &dir) != 0) return failed(errno, {}), false;
  // Read: no other user may change a name in any folder on the way.
  if (rule == Rule::Read && !mayPass(chain, dir)) return false;
  const int fd = ::openat(chain.Top(), name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
  struct stat st {};
  if (fd < 0 || ::fstat(fd, &st) != 0) {
    const int e = errno;
    if (fd >= 0) ::close(fd);
    notThere(chain, name, rest, e);
    return false;
  }
  if (S_ISLNK(st.st_mode)) return followLink(chain, fd, st, dir, name, rest);
  if (S_ISDIR(st.st_mode) && !last) {
    // Write: the folders passed through hold their names for good; the
    // last one is the target's own business.
    if (rule == Rule::Write && !mayPass(chain, dir)) {
      ::close(fd);
      return false;
    }
    chain.Push(fd, name);
    if (const QString fs = SystemFsOf(fd); !fs.isEmpty()) return fail(Fault::SystemFs, fs.toUtf8()), false;
    return true;
  }
  if (!last) {
    ::close(fd);
    return fail(Fault::NotAFolder, chain.Child(name)), false;
  }
  endOn(chain, fd, st, dir, name, rule);
  return false;
}

bool PathWalk::mayPass(const Chain& chain, const struct stat& dir) {
  if (!OthersMayWrite(dir)) return true;
  owner_ = dir.st_uid;
  mode_ = dir.st_mode;
  fail(trusted(dir.st_uid) ? Fault::FolderOthersMayWrite : Fault::FolderOfAnother, chain.Path());
  return false;
}

void PathWalk::notThere(const Chain& chain, const QByteArray& name, QList<QByteArray>& rest, int error) {
  if (error == ENOENT && rest.isEmpty()) {
    // A new file: its folder is where it goes.
    folder_ = chain.Dup();
    folderPath_ = dec(chain.Path());
    name_ = name;
    return;
  }
  if (error == ENOENT) {
    rest.removeLast();
    return fail(Fault::Missing, joined(chain.Child(name), rest));
  }
  failed(error, chain.Child(name));
}

bool PathWalk::followLink(Chain& chain, int fd, const struct stat& st, const struct stat& dir, const QByteArray& name,
                          QList<QByteArray>& rest) {
  char to[PATH_MAX];
  const ssize_t n = ::readlinkat(fd, "", to, sizeof to);
  ::close(fd);
  if (n <= 0 || n >= ssize_t(sizeof to))
    return failed(n < 0 ? errno : n == 0 ? ENOENT : ENAMETOOLONG, chain.Child(name)), false;
  const QByteArray target(to, int(n));
  if (!trusted(st.st_uid)) {
    owner_ = st.st_uid;
    shared_ = (dir.st_mode & S_ISVTX) && (dir.st_mode & S_IWOTH);
    linkTarget_ = QDir::cleanPath(target.startsWith('/') ? dec(target) : dec(chain.Path() + '/' + target));
    return fail(Fault::LinkOfAnother, chain.Child(name)), false;
  }
  if (++links_ > kMaxLinks) return failed(ELOOP, chain.Child(name)), false;
  if (target.startsWith('/')) chain.ToRoot();
  rest = components(target) + rest;
  return true;
}

void PathWalk::endOn(const Chain& chain, int fd, const struct stat& st, const struct stat& dir, const QByteArray& name,
                     Rule rule) {
  if (rule == Rule::Read && !S_ISDIR(st.st_mode) && st.st_nlink > 1 && OthersMayMakeNames(dir)) {
    ::close(fd);
    return fail(Fault::HardLinked, chain.Path());
  }
  entryFd_ = fd;
  folder_ = chain.Dup();
  folderPath_ = dec(chain.Path());
  name_ = name;
  exists_ = true;
  entry_ = st;
}

// The walk ends on the folder it holds ("..", a trailing "/", a link to a
// folder): that folder is the last name, in the folder above it.
void PathWalk::endOnTop(Chain& chain) {
  if (::fstat(chain.Top(), &entry_) != 0) return failed(errno, {});
  entryFd_ = chain.Dup();
  exists_ = true;
  if (chain.AtRoot()) {
    name_ = ".";
  } else {
    name_ = chain.LastName();
    chain.Up();
  }
  folder_ = chain.Dup();
  folderPath_ = dec(chain.Path());
}

QString PathWalk::Reason() const {
  switch (fault_) {
    case Fault::None:
      return {};
    case Fault::Missing:
      return QStringLiteral("lies in the folder %1, which does not exist").arg(at_);
    case Fault::NotAFolder:
      return QStringLiteral("is reached through %1, which is not a folder").arg(at_);
    case Fault::LinkOfAnother:
      return QStringLiteral("is reached through %1, a symbolic link of another user, %2").arg(at_, UserName(owner_));
    case Fault::FolderOfAnother:
      return QStringLiteral("lies in the folder %1 of another user, %2").arg(at_, UserName(owner_));
    case Fault::FolderOthersMayWrite:
      return QStringLiteral("lies in the folder %1, which other users may write (mode %2)").arg(at_, octal(mode_));
    case Fault::SystemFs:
      return QStringLiteral("lies under %1").arg(at_);
    case Fault::HardLinked:
      return QStringLiteral("has other hard links, in the folder %1 where other users may make names").arg(at_);
    case Fault::Failed:
      return QStringLiteral("cannot be reached: %1").arg(QString::fromLocal8Bit(std::strerror(error_)));
  }
  return {};
}

}  // namespace file
