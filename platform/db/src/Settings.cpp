// The INI file is read again only when its path, size or time changes; each
// value is taken as written, so a password keeps its own characters.

#include "db/Settings.h"

#include "db/Db.h"

#include <QDir>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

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

SettingsFile ReadSettingsFile(const QString& path) {
  SettingsFile out;
  out.path = path;
  const QFileInfo info(path);
  out.modified = info.lastModified();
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
  if (!cached || cached->path != path || cached->size != size || cached->modified != info.lastModified()) {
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
