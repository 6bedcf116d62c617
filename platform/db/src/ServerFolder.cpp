// The walk that opens a server folder, and the SQLite VFS ("unix" with
// another way to open names) that reads the folder through its descriptor.

#include "platform/db/src/ServerFolder.h"

#include "db/Db.h"

#include <QFile>
#include <QList>

#include <sqlite3.h>

#include <atomic>
#include <climits>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace db::embedded {

namespace {

// ------------------------------------------------------------------ walk --

QString userName(uid_t uid) {
  struct passwd pw {}, *found = nullptr;
  char buffer[4096];
  if (::getpwuid_r(uid, &pw, buffer, sizeof buffer, &found) == 0 && found)
    return QStringLiteral("%1 (uid %2)").arg(QString::fromLocal8Bit(found->pw_name)).arg(uid);
  return QStringLiteral("uid %1").arg(uid);
}

bool trusted(uid_t uid) { return uid == ::geteuid() || uid == 0; }

// Whether a user other than this one and root may add, rename or remove
// names in the folder. In a sticky folder of root's or this user's, only a
// name's owner may rename it.
bool othersMayWrite(const struct stat& st) {
  if ((st.st_mode & S_ISVTX) && trusted(st.st_uid)) return false;
  if (!trusted(st.st_uid)) return true;  // its owner may give itself the right
  return (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

QList<QByteArray> components(const QByteArray& path) {
  QList<QByteArray> out;
  for (const QByteArray& c : path.split('/'))
    if (!c.isEmpty() && c != ".") out << c;
  return out;
}

// The physical chain of folders from "/", each held open.
class Chain {
 public:
  Chain() { push(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC), {}); }
  ~Chain() {
    for (int fd : fds_) ::close(fd);
  }
  int Top() const { return fds_.back(); }
  QString Path() const {
    QByteArray p;
    for (const QByteArray& n : names_) p += '/' + n;
    return QFile::decodeName(p.isEmpty() ? QByteArray("/") : p);
  }
  void push(int fd, const QByteArray& name) {
    fds_.push_back(fd);
    if (fds_.size() > 1) names_.push_back(name);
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
  int Release() {
    const int fd = fds_.back();
    fds_.pop_back();
    return fd;
  }

 private:
  std::vector<int> fds_;
  std::vector<QByteArray> names_;
};

// ------------------------------------------------------------------- VFS --

// The open folders by real path; each path's descriptors are one folder.
std::mutex g_lock;
std::map<QByteArray, std::vector<int>> g_folders;
sqlite3_vfs* g_unix = nullptr;

// Room behind the "unix" file for the name it is opened by, which it keeps
// a pointer to: four NULs before (SQLite looks back for them), three after.
constexpr int kNameRoom = PATH_MAX + 8;

// The names a journal and a super-journal hold of each other: a
// super-journal, "server.db-mj" and nine characters, and a journal of a
// file of the folder.
bool namedInAJournal(int dir, const char* base) {
  static constexpr char kSuper[] = "server.db-mj";
  const size_t n = std::strlen(base);
  if (n == sizeof kSuper - 1 + 9 && std::strncmp(base, kSuper, sizeof kSuper - 1) == 0) return true;
  static constexpr char kJournal[] = "-journal";
  if (n <= sizeof kJournal - 1 || std::strcmp(base + n - (sizeof kJournal - 1), kJournal) != 0) return false;
  const std::string file(base, n - (sizeof kJournal - 1));
  struct stat st {};
  return ::fstatat(dir, file.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

struct ServerFolder::Layer {
  sqlite3_vfs vfs;  // first: SQLite hands its address back
  const ServerFolder* folder;
  char name[48];

  static const ServerFolder& Of(sqlite3_vfs* v) { return *reinterpret_cast<Layer*>(v)->folder; }

  // "/proc/self/fd/N/FILE" for a name "REAL/FILE" of the folder, or for a
  // journal's or super-journal's name that another path of it gave.
  static bool Mapped(const ServerFolder& f, const char* name, char* out, size_t size, const char** base = nullptr) {
    if (!name) return false;
    const char* slash = std::strrchr(name, '/');
    if (!slash || slash == name || !slash[1]) return false;
    const bool here = QByteArray::fromRawData(name, int(slash - name)) == f.real_;
    if (!here && !namedInAJournal(f.fd_, slash + 1)) return false;
    const int n = std::snprintf(out, size, "/proc/self/fd/%d/%s", f.fd_, slash + 1);
    if (base) *base = slash + 1;
    return n > 0 && size_t(n) < size;
  }

  static int Open(sqlite3_vfs* v, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    const ServerFolder& f = Of(v);
    char* room = reinterpret_cast<char*>(file) + g_unix->szOsFile;
    std::memset(room, 0, kNameRoom);
    const char* base = nullptr;
    if (!Mapped(f, name, room + 4, kNameRoom - 8, &base)) return g_unix->xOpen(g_unix, name, file, flags, outFlags);
    // Every file in the folder is a regular file: a FIFO would hold the
    // open until someone writes it, a device is no database.
    struct stat st {};
    if (::fstatat(f.fd_, base, &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(st.st_mode)) return SQLITE_CANTOPEN;
    if ((flags & SQLITE_OPEN_SUPER_JOURNAL) && (flags & SQLITE_OPEN_CREATE)) {
      // Owner-only like the rest (SQLite would make it 0644): made here, and
      // only opened by SQLite, as exclusively as it would have made it.
      const int fd = ::openat(f.fd_, base, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
      if (fd < 0) return SQLITE_CANTOPEN;
      ::close(fd);
      flags &= ~SQLITE_OPEN_EXCLUSIVE;
    }
    return g_unix->xOpen(g_unix, room + 4, file, flags & ~SQLITE_OPEN_URI, outFlags);
  }

  static int Delete(sqlite3_vfs* v, const char* name, int syncDir) {
    char mapped[kNameRoom];
    return g_unix->xDelete(g_unix, Mapped(Of(v), name, mapped, sizeof mapped) ? mapped : name, syncDir);
  }

  static int Access(sqlite3_vfs* v, const char* name, int flags, int* result) {
    char mapped[kNameRoom];
    return g_unix->xAccess(g_unix, Mapped(Of(v), name, mapped, sizeof mapped) ? mapped : name, flags, result);
  }

  // A name in the folder is already whole and free of links (SQLite's own
  // would follow every link in it by name).
  static int FullPathname(sqlite3_vfs* v, const char* name, int size, char* out) {
    char mapped[kNameRoom];
    if (Mapped(Of(v), name, mapped, sizeof mapped)) {
      if (int(std::strlen(name)) >= size) return SQLITE_CANTOPEN;
      std::strcpy(out, name);
      return SQLITE_OK;
    }
    return g_unix->xFullPathname(g_unix, name, size, out);
  }
};

namespace {
}  // namespace

ServerFolder::ServerFolder(int fd, QByteArray real) : fd_(fd), real_(std::move(real)), layer_(new Layer{}) {
  static std::once_flag once;
  std::call_once(once, [] { g_unix = sqlite3_vfs_find("unix"); });
  static std::atomic<unsigned> next{0};
  std::snprintf(layer_->name, sizeof layer_->name, "zovek-folder-%u", next++);
  layer_->folder = this;
  sqlite3_vfs& v = layer_->vfs;
  v = *g_unix;
  v.pNext = nullptr;
  v.zName = layer_->name;
  v.szOsFile = g_unix->szOsFile + kNameRoom;
  v.xOpen = Layer::Open;
  v.xDelete = Layer::Delete;
  v.xAccess = Layer::Access;
  v.xFullPathname = Layer::FullPathname;
  sqlite3_vfs_register(&v, 0);
}

const char* ServerFolder::Vfs() const { return layer_->name; }

std::shared_ptr<ServerFolder> ServerFolder::Open(const QString& given, const std::function<QString(const QString&)>& shown) {
  const QString path = shown(given);
  QByteArray p = QFile::encodeName(given);
  if (!p.startsWith('/')) {
    char cwd[PATH_MAX];
    if (!::getcwd(cwd, sizeof cwd)) throw Error(QStringLiteral("Server folder '%1' cannot be opened").arg(path));
    p = QByteArray(cwd) + '/' + p;
  }
  Chain chain;
  QList<QByteArray> rest = components(p);
  int links = 0;
  while (!rest.isEmpty()) {
    const QByteArray name = rest.takeFirst();
    if (name == "..") {
      chain.Up();
      continue;
    }
    struct stat dir {};
    if (::fstat(chain.Top(), &dir) != 0 || othersMayWrite(dir))
      throw Error(QStringLiteral("The server folder %1 lies in %2, a folder another user may write (owner %3, mode %4): "
                                 "not opened")
                      .arg(path, shown(chain.Path()), userName(dir.st_uid))
                      .arg(dir.st_mode & 07777, 4, 8, QLatin1Char('0')));
    const int fd = ::openat(chain.Top(), name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) throw Error(QStringLiteral("Server folder '%1' does not exist").arg(path));
    struct stat st {};
    ::fstat(fd, &st);
    if (S_ISLNK(st.st_mode)) {
      const QString at = shown(chain.Path() + (chain.Path().endsWith('/') ? "" : "/") + QFile::decodeName(name));
      if (!trusted(st.st_uid)) {
        ::close(fd);
        throw Error(QStringLiteral("The server folder %1 is reached through the symbolic link %2, which another user "
                                   "owns, %3: not opened")
                        .arg(path, at, userName(st.st_uid)));
      }
      char target[PATH_MAX];
      const ssize_t n = ::readlinkat(fd, "", target, sizeof target);
      ::close(fd);
      if (n <= 0 || n >= ssize_t(sizeof target) || ++links > 40)
        throw Error(QStringLiteral("Server folder '%1' cannot be opened: the link %2 cannot be followed").arg(path, at));
      const QByteArray to(target, int(n));
      if (to.startsWith('/')) chain.ToRoot();
      rest = components(to) + rest;
      continue;
    }
    if (!S_ISDIR(st.st_mode)) {
      ::close(fd);
      throw Error(QStringLiteral("Server folder '%1' is not a folder").arg(path));
    }
    chain.push(fd, name);
  }
  const QString real = chain.Path();
  const int fd = chain.Release();
  struct stat mine {};
  ::fstat(fd, &mine);
  std::lock_guard g(g_lock);
  std::vector<int>& open = g_folders[QFile::encodeName(real)];
  if (!open.empty()) {
    struct stat first {};
    ::fstat(open.front(), &first);
    if (first.st_dev != mine.st_dev || first.st_ino != mine.st_ino) {
      ::close(fd);
      throw Error(QStringLiteral("Server folder '%1' was replaced while this process has it open: not opened").arg(path));
    }
  }
  open.push_back(fd);
  return std::shared_ptr<ServerFolder>(new ServerFolder(fd, QFile::encodeName(real)));
}

ServerFolder::~ServerFolder() {
  sqlite3_vfs_unregister(&layer_->vfs);
  {
    std::lock_guard g(g_lock);
    auto it = g_folders.find(real_);
    if (it != g_folders.end()) {
      std::erase(it->second, fd_);
      if (it->second.empty()) g_folders.erase(it);
    }
  }
  ::close(fd_);
}

}  // namespace db::embedded
