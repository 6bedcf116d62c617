// The INI file is read again only when its path, size or time changes; each
// value is taken as written, so a password keeps its own characters.

#include "db/Settings.h"

#include "db/Db.h"

#include <QDir>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <tuple>
#include <utility>
#include <vector>

namespace db {

namespace {

// A settings file holds a few lines; anything past this is not one.
constexpr qint64 kSettingsFileLimit = 1024 * 1024;

// The file's "KEY=value" lines in order, read once per file: a value is the
// text after the first '=' as written (blanks around it trimmed), never
// decoded, so ',' ';' '"' and "@Variant(" are a password's own characters.
struct SettingsFile {
  QString path;
  QDateTime modified;
  QDateTime changed;  // owner or mode
  qint64 size = -1;
  QString error;  // why the file was refused; empty when it was read or is absent
  std::vector<std::pair<QString, QString>> entries;
};

// What a file that is no regular file is, for the refusal.
QString Kind(mode_t mode) {
  if (S_ISDIR(mode)) return QStringLiteral("a folder");
  if (S_ISFIFO(mode)) return QStringLiteral("a FIFO (named pipe)");
  if (S_ISCHR(mode) || S_ISBLK(mode)) return QStringLiteral("a device");
  if (S_ISSOCK(mode)) return QStringLiteral("a socket");
  return QStringLiteral("not a regular file");
}

QString SysError(int e) { return QString::fromLocal8Bit(std::strerror(e)); }

QString UserName(uid_t uid) {
  const passwd* pw = ::getpwuid(uid);
  return pw ? QString::fromLocal8Bit(pw->pw_name) : QString::number(uid);
}

// The settings decide where the programs connect and as whom, so a file
// another user could have written or swapped is refused, as ssh refuses such
// a configuration file: the file, every symbolic link and every folder on
// the way to it must be the user's own or root's, and neither the file nor
// a folder may be written by group or others (a sticky folder of root's,
// as /tmp, excepted). opened is the file as it was opened.
QString UntrustedReason(const QString& path, const struct stat& opened) {
  const uid_t me = ::geteuid();
  const QString head = QStringLiteral("The settings file '%1' ").arg(path);
  const QString tail = QStringLiteral(": not read");
  if (opened.st_uid != me && opened.st_uid != 0)
    return head + QStringLiteral("belongs to another user, %1").arg(UserName(opened.st_uid)) + tail;
  if (opened.st_mode & 022)
    return head + QStringLiteral("may be written by other users (mode %1)").arg(opened.st_mode & 07777, 4, 8, QLatin1Char('0')) +
           tail + QStringLiteral("; make it its owner's alone: chmod go-w %1").arg(path);
  auto folderReason = [&](const QString& folder, const struct stat& st) -> QString {
    if (st.st_uid != me && st.st_uid != 0)
      return head + QStringLiteral("lies in the folder %1 of another user, %2").arg(folder, UserName(st.st_uid)) + tail;
    if ((st.st_mode & 022) && !((st.st_mode & S_ISVTX) && st.st_uid == 0))
      return head + QStringLiteral("lies in the folder %1, which other users may write (mode %2)")
                        .arg(folder)
                        .arg(st.st_mode & 07777, 4, 8, QLatin1Char('0')) +
             tail;
    return {};
  };
  QStringList todo = QDir::cleanPath(QFileInfo(path).absoluteFilePath()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
  QString at = QStringLiteral("/");
  struct stat st {};
  if (::stat("/", &st) != 0) return head + SysError(errno) + tail;
  if (QString why = folderReason(at, st); !why.isEmpty()) return why;
  for (int links = 0; !todo.isEmpty();) {
    const QString part = todo.takeFirst();
    if (part == QLatin1String(".")) continue;
    if (part == QLatin1String("..")) {  // a folder already passed
      at = QFileInfo(at).path();
      continue;
    }
    const QString next = at == QLatin1String("/") ? at + part : at + QLatin1Char('/') + part;
    if (::lstat(QFile::encodeName(next).constData(), &st) != 0) return head + SysError(errno) + tail;
    if (S_ISLNK(st.st_mode)) {
      if (st.st_uid != me && st.st_uid != 0)
        return head + QStringLiteral("is reached through %1, a symbolic link of another user, %2").arg(next, UserName(st.st_uid)) +
               tail;
      if (++links > 40) return head + SysError(ELOOP) + tail;
      QByteArray to(4096, '\0');
      const ssize_t n = ::readlink(QFile::encodeName(next).constData(), to.data(), size_t(to.size()));
      if (n < 0) return head + SysError(errno) + tail;
      to.truncate(int(n));
      const QString target = QFile::decodeName(to);
      if (target.startsWith(QLatin1Char('/'))) at = QStringLiteral("/");
      todo = target.split(QLatin1Char('/'), Qt::SkipEmptyParts) + todo;
      continue;
    }
    if (S_ISDIR(st.st_mode)) {
      if (QString why = folderReason(next, st); !why.isEmpty()) return why;
      at = next;
      continue;
    }
    // The file itself: the one that was opened, not one put in its place since.
    if (!todo.isEmpty()) return head + SysError(ENOTDIR) + tail;
    if (st.st_dev != opened.st_dev || st.st_ino != opened.st_ino)
      return head + QStringLiteral("changed while it was read") + tail;
  }
  return {};
}

SettingsFile ReadSettingsFile(const QString& path) {
  SettingsFile out;
  out.path = path;
  const QFileInfo info(path);
  out.modified = info.lastModified();
  out.changed = info.metadataChangeTime();
  out.size = info.exists() ? info.size() : -1;
  // Opened without waiting (a FIFO would wait for a writer) and read only
  // when what was opened is a regular file.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    const int e = errno;
    if (e == ENOENT) return out;
    // A socket cannot be opened at all: say what it is all the same.
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
      out.error = QStringLiteral("The settings file '%1' is %2, not a regular file: not read").arg(path, Kind(st.st_mode));
      return out;
    }
    errno = e;
    out.error = QStringLiteral("Cannot read the settings file '%1': %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    return out;
  }
  struct Close {
    int fd;
    ~Close() { ::close(fd); }
  } close{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    out.error = QStringLiteral("Cannot read the settings file '%1': %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    return out;
  }
  if (!S_ISREG(st.st_mode)) {
    out.error = QStringLiteral("The settings file '%1' is %2, not a regular file: not read").arg(path, Kind(st.st_mode));
    return out;
  }
  if (const QString why = UntrustedReason(path, st); !why.isEmpty()) {
    out.error = why;
    return out;
  }
  if (qint64(st.st_size) > kSettingsFileLimit) {
    out.error = QStringLiteral("The settings file '%1' is larger than %2 bytes: not read")
                    .arg(path)
                    .arg(kSettingsFileLimit);
    return out;
  }
  // One byte past the limit tells a file that grew while it was read.
  QByteArray bytes;
  char chunk[65536];
  while (bytes.size() <= kSettingsFileLimit) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      out.error = QStringLiteral("Cannot read the settings file '%1': %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
      return out;
    }
    if (n == 0) break;
    bytes.append(chunk, n);
  }
  if (bytes.size() > kSettingsFileLimit) {
    out.error = QStringLiteral("The settings file '%1' is larger than %2 bytes: not read")
                    .arg(path)
                    .arg(kSettingsFileLimit);
    return out;
  }
  for (QByteArray line : bytes.split('\n')) {
    if (line.endsWith('\r')) line.chop(1);
    const QString text = QString::fromUtf8(line);
    const QString bare = text.trimmed();
    if (bare.isEmpty() || bare.startsWith(QLatin1Char(';')) || bare.startsWith(QLatin1Char('#')) ||
        bare.startsWith(QLatin1Char('[')))
      continue;
    const qsizetype eq = text.indexOf(QLatin1Char('='));
    if (eq <= 0) continue;
    out.entries.emplace_back(text.left(eq).trimmed(), text.mid(eq + 1).trimmed());
  }
  return out;
}

// The file named now, read again only when ZOVEK_CONFIG names another or
// the file changed; looked up under the lock, as another thread may replace it.
template <typename Lookup>
auto WithCurrentFile(const QString& path, Lookup lookup) {
  static std::mutex lock;
  static SettingsFile* cached = nullptr;
  std::lock_guard g(lock);
  const QFileInfo info(path);
  const qint64 size = info.exists() ? info.size() : -1;
  if (!cached || cached->path != path || cached->size != size || cached->modified != info.lastModified() ||
      cached->changed != info.metadataChangeTime()) {
    auto* next = new SettingsFile(ReadSettingsFile(path));
    delete cached;
    cached = next;
  }
  return lookup(*cached);
}

}  // namespace

QString SettingVariable(const QString& key) {
  QString v = key.trimmed().toUpper();
  v.replace(' ', '_');
  return v.startsWith(QLatin1String("ZOVEK_")) ? v : QStringLiteral("ZOVEK_") + v;
}

QString Setting(const QString& key, bool* found) {
  const QByteArray var = SettingVariable(key).toUtf8();
  if (qEnvironmentVariableIsSet(var.constData())) {
    if (found) *found = true;
    return qEnvironmentVariable(var.constData());
  }
  QString path = qEnvironmentVariable("ZOVEK_CONFIG");
  if (path.isEmpty()) path = QDir::homePath() + QStringLiteral("/.config/zovek/zovek.ini");
  // The file may spell the key as written, with underscores, or in the variable's form.
  QString plain = key.trimmed();
  if (plain.toUpper().startsWith(QLatin1String("ZOVEK_"))) plain = plain.mid(6);
  QString under = plain;
  under.replace(' ', '_');
  QString spaced = plain;
  spaced.replace('_', ' ');
  const QString variable = QString::fromUtf8(var);
  const auto [error, hit, value] = WithCurrentFile(path, [&](const SettingsFile& file) {
    for (const auto& [k, v] : file.entries)
      if (k.compare(spaced, Qt::CaseInsensitive) == 0 || k.compare(under, Qt::CaseInsensitive) == 0 ||
          k.compare(variable, Qt::CaseInsensitive) == 0)
        return std::tuple(file.error, true, v);
    return std::tuple(file.error, false, QString());
  });
  if (!error.isEmpty()) throw Error(error);
  if (found) *found = hit;
  return value;
}

}  // namespace db
