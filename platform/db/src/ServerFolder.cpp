// The walk that opens a server folder, and the SQLite VFS ("unix" with
// another way to open names) that reads the folder through its descriptor.

#include "platform/db/src/ServerFolder.h"

#include "db/Db.h"
#include "file/PathWalk.h"

#include <QFile>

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
#include <sys/stat.h>
#include <unistd.h>

namespace db::embedded {

namespace {

QString userName(uid_t uid) {
  const QString name = file::PathWalk::UserName(uid);
  return name == QString::number(uid) ? QStringLiteral("uid %1").arg(uid) : QStringLiteral("%1 (uid %2)").arg(name).arg(uid);
}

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
    if (!Mapped(f, name, room + 4, kNameRoom - 8, &base)) {
      // A journal's or super-journal's name outside the folder (a journal
      // names them by path): never opened, whatever it is.
      if (flags & SQLITE_OPEN_SUPER_JOURNAL) return SQLITE_CANTOPEN;
      return g_unix->xOpen(g_unix, name, file, flags, outFlags);
    }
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

  // Only the folder's own files are removed: a name outside it comes from
  // a journal.
  static int Delete(sqlite3_vfs* v, const char* name, int syncDir) {
    char mapped[kNameRoom];
    if (!Mapped(Of(v), name, mapped, sizeof mapped)) return SQLITE_IOERR_DELETE;
    return g_unix->xDelete(g_unix, mapped, syncDir);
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

QByteArray ServerFolder::NameInFolder(const char* name) const {
  char mapped[kNameRoom];
  const char* base = nullptr;
  return Layer::Mapped(*this, name, mapped, sizeof mapped, &base) ? QByteArray(base) : QByteArray();
}

QByteArray ServerFolder::SuperJournalOf(int journal) {
  // At the journal's end: the name, its length, its checksum (the sum of
  // its chars) and the journal's magic, as SQLite writes and reads them.
  static constexpr unsigned char kMagic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
  struct stat st {};
  if (::fstat(journal, &st) != 0 || st.st_size < 16) return {};
  unsigned char tail[16];
  if (::pread(journal, tail, sizeof tail, st.st_size - 16) != ssize_t(sizeof tail) ||
      std::memcmp(tail + 8, kMagic, sizeof kMagic) != 0)
    return {};
  auto be32 = [](const unsigned char* p) { return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | p[3]; };
  const quint32 length = be32(tail);
  quint32 sum = be32(tail + 4);
  if (length == 0 || length > quint32(g_unix ? g_unix->mxPathname : PATH_MAX) || length > st.st_size - 16) return {};
  QByteArray name(int(length), '\0');
  if (::pread(journal, name.data(), length, st.st_size - 16 - length) != ssize_t(length)) return {};
  for (const char c : name) sum -= quint32(c);
  if (sum != 0) return {};
  return QByteArray(name.constData());  // up to a NUL, as SQLite takes it
}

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

QString ServerFolder::OwnerName(uid_t uid) { return userName(uid); }

std::shared_ptr<ServerFolder> ServerFolder::Open(const QString& given, const std::function<QString(const QString&)>& shown) {
  const QString path = shown(given);
  // The one walk of every path the programs open (file::PathWalk), under the
  // rule for what they read: each folder on the way one no other user may
  // rename names in, each link the user's or root's.
  file::PathWalk walk(given, file::PathWalk::Rule::Read);
  using Fault = file::PathWalk::Fault;
  switch (walk.Problem()) {
    case Fault::None:
      break;
    case Fault::FolderOfAnother:
    case Fault::FolderOthersMayWrite:
      throw Error(QStringLiteral("The server folder %1 lies in %2, a folder another user may write (owner %3, mode %4): "
                                 "not opened")
                      .arg(path, shown(walk.FaultAt()), userName(walk.Owner()))
                      .arg(walk.Mode() & 07777, 4, 8, QLatin1Char('0')));
    case Fault::LinkOfAnother:
      throw Error(QStringLiteral("The server folder %1 is reached through the symbolic link %2, which another user "
                                 "owns, %3: not opened")
                      .arg(path, shown(walk.FaultAt()), userName(walk.Owner())));
    case Fault::Missing:
      throw Error(QStringLiteral("Server folder '%1' does not exist").arg(path));
    case Fault::NotAFolder:
    case Fault::HardLinked:  // a folder has no hard links
      throw Error(QStringLiteral("Server folder '%1' is not a folder").arg(path));
    case Fault::SystemFs:
      throw Error(QStringLiteral("The server folder %1 lies under %2: not opened").arg(path, walk.FaultAt()));
    case Fault::Failed:
      if (walk.Error() == ELOOP)
        throw Error(QStringLiteral("Server folder '%1' cannot be opened: the link %2 cannot be followed")
                        .arg(path, shown(walk.FaultAt())));
      throw Error(QStringLiteral("Server folder '%1' cannot be opened: %2")
                      .arg(path, QString::fromLocal8Bit(std::strerror(walk.Error()))));
  }
  if (!walk.Exists()) throw Error(QStringLiteral("Server folder '%1' does not exist").arg(path));
  if (!S_ISDIR(walk.Entry().st_mode)) throw Error(QStringLiteral("Server folder '%1' is not a folder").arg(path));
  if (const QString fs = file::PathWalk::SystemFsOf(walk.EntryFd()); !fs.isEmpty())
    throw Error(QStringLiteral("The server folder %1 lies under %2: not opened").arg(path, fs));
  // The folder the walk opened, never its name looked up again.
  const QString real = walk.Path();
  const int fd = walk.TakeEntry();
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
