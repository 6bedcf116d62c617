// The INI file is read again only when its path, size or time changes; each
// value is taken as written, so a password keeps its own characters.

#include "db/Settings.h"

#include "db/Db.h"

#include "file/PathWalk.h"

#include <QDir>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <fcntl.h>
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

// A key that holds a password, in any of its spellings.
bool HoldsPassword(const QString& key) {
  QString k = key.trimmed().toUpper();
  k.replace(QLatin1Char('_'), QLatin1Char(' '));
  if (k.startsWith(QLatin1String("ZOVEK "))) k = k.mid(6);
  return k == QLatin1String("PASSWORD") || k == QLatin1String("ROLE PASSWORD");
}

// The settings decide where the programs connect and as whom, so a file
// another user could have written or swapped is refused, as ssh refuses such
// a configuration file: the file, every symbolic link and every folder on
// the way to it must be the user's own or root's, and neither the file nor
// a folder may be written by group or others (a sticky folder of root's or
// the user's, as /tmp, excepted). The walk (file::PathWalk) reaches it from
// "/" through folder descriptors, and the file read is the one judged.
SettingsFile ReadSettingsFile(const QString& path) {
  SettingsFile out;
  out.path = path;
  const QFileInfo info(path);
  out.modified = info.lastModified();
  out.changed = info.metadataChangeTime();
  out.size = info.exists() ? info.size() : -1;
  const QString head = QStringLiteral("The settings file '%1' ").arg(path);
  const QString tail = QStringLiteral(": not read");
  auto cannot = [&](int e) {
    out.error = QStringLiteral("Cannot read the settings file '%1': %2").arg(path, SysError(e));
    return out;
  };
  const file::PathWalk walk(path, file::PathWalk::Rule::Read);
  switch (walk.Problem()) {
    case file::PathWalk::Fault::None:
      break;
    case file::PathWalk::Fault::Missing:
      return out;  // not set
    case file::PathWalk::Fault::Failed:
      return cannot(walk.Error());
    case file::PathWalk::Fault::SystemFs:
      out.error = head + QStringLiteral("is a file under %1").arg(walk.FaultAt()) + tail;
      return out;
    default:
      out.error = head + walk.Reason() + tail;
      return out;
  }
  if (!walk.Exists()) return out;
  if (const QString fs = file::PathWalk::SystemFsOf(walk.Folder()); !fs.isEmpty()) {
    out.error = head + QStringLiteral("is a file under %1").arg(fs) + tail;
    return out;
  }
  // Opened without waiting (a FIFO would wait for a writer) and read only
  // when what was opened is a regular file.
  const int fd = ::openat(walk.Folder(), walk.Name().constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    // A socket cannot be opened at all: say what it is all the same.
    if (!S_ISREG(walk.Entry().st_mode)) {
      out.error = head + QStringLiteral("is %1, not a regular file").arg(Kind(walk.Entry().st_mode)) + tail;
      return out;
    }
    return errno == ENOENT ? out : cannot(errno);
  }
  struct Close {
    int fd;
    ~Close() { ::close(fd); }
  } close{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) return cannot(errno);
  if (!S_ISREG(st.st_mode)) {
    out.error = head + QStringLiteral("is %1, not a regular file").arg(Kind(st.st_mode)) + tail;
    return out;
  }
  if (const QString why = file::PathWalk::FileReason(st); !why.isEmpty()) {
    out.error = head + why + tail;
    if (st.st_mode & 022) out.error += QStringLiteral("; make it its owner's alone: chmod go-w %1").arg(path);
    return out;
  }
  if (qint64(st.st_size) > kSettingsFileLimit) {
    out.error = head + QStringLiteral("is larger than %1 bytes").arg(kSettingsFileLimit) + tail;
    return out;
  }
  // One byte past the limit tells a file that grew while it was read.
  QByteArray bytes;
  char chunk[65536];
  while (bytes.size() <= kSettingsFileLimit) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return cannot(errno);
    if (n == 0) break;
    bytes.append(chunk, n);
  }
  if (bytes.size() > kSettingsFileLimit) {
    out.error = head + QStringLiteral("is larger than %1 bytes").arg(kSettingsFileLimit) + tail;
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
  // As ssh refuses a private key that others can read.
  if (st.st_mode & 044) {
    for (const auto& [key, value] : out.entries) {
      if (!HoldsPassword(key)) continue;
      out.entries.clear();
      out.error = head + QStringLiteral("holds a password and may be read by other users (mode %1)")
                             .arg(st.st_mode & 07777, 4, 8, QLatin1Char('0')) +
                  tail + QStringLiteral("; make it its owner's alone: chmod 600 %1").arg(path);
      return out;
    }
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
