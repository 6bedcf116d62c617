// The plug-in is loaded by its absolute path, never through the library search
// path, and refused unless it has all three exports.

#include "host/PluginLibrary.h"

#include "host/HostMessages.h"

#include "file/PathWalk.h"

#include <QFileInfo>

#include <QFile>

#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

namespace {

// An exception the plug-in throws is freed by the plug-in's code (its type's
// inline destructor is the plug-in's copy): held past dlclose it would run
// unmapped code. The caller gets the host's copy of its message instead.
template <class Call>
void intoTheHost(Call&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    throw std::runtime_error(e.what());
  } catch (...) {
    throw std::runtime_error("unknown failure in the plug-in");
  }
}

// Why a shared object the loader could take from the plug-in's folder (at
// folderPath, held as folder) could be another user's code; empty when none
// could. The loader takes the plug-in's libraries and theirs by name from
// that folder ($ORIGIN) and, before it, from folders below it
// (glibc-hwcaps/x86-64-v3, tls/x86_64/x86_64): each folder there must be
// one no other user may make names in, each file named as a shared object
// one no other user may change, and a link must lead to such.
QString foreignLibraryBeside(int folder, const QString& folderPath, int depth = 0) {
  const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* list = fd >= 0 ? ::fdopendir(fd) : nullptr;
  if (!list) {
    if (fd >= 0) ::close(fd);
    return QStringLiteral("would take libraries from the folder %1, which cannot be read: %2")
        .arg(folderPath, QString::fromLocal8Bit(std::strerror(errno)));
  }
  QString why;
  while (why.isEmpty()) {
    const dirent* e = ::readdir(list);
    if (!e) break;
    const QByteArray name(e->d_name);
    if (name == "." || name == "..") continue;
    const bool library = name.endsWith(".so") || name.contains(".so.");
    struct stat st {};
    if (::fstatat(folder, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!library && !S_ISDIR(st.st_mode) && !S_ISLNK(st.st_mode)) continue;
    const QString path = folderPath + QLatin1Char('/') + QFile::decodeName(name);
    if (S_ISREG(st.st_mode)) {
      if (const QString r = file::PathWalk::FileReason(st); !r.isEmpty())
        why = QStringLiteral("would take the library %1 from its folder, which %2").arg(path, r);
      continue;
    }
    // A folder, or a link: where it leads, on a way no other user may change.
    const file::PathWalk at(path, file::PathWalk::Rule::Read);
    if (!at.Ok()) {
      // A link to nothing gives the loader nothing.
      if (at.Problem() != file::PathWalk::Fault::Missing)
        why = (library ? QStringLiteral("would take the library %1 from its folder, which %2")
                       : QStringLiteral("would take libraries from %1, which %2"))
                  .arg(path, at.Reason());
      continue;
    }
    if (!at.Exists()) continue;
    const struct stat& led = at.Entry();
    if (S_ISDIR(led.st_mode)) {
      if (depth >= 3) continue;  // deeper than the loader looks
      if (file::PathWalk::OthersMayMakeNames(led))
        why = QStringLiteral("would take libraries from the folder %1, where other users may make names (owner %2, mode %3)")
                  .arg(path, file::PathWalk::UserName(led.st_uid))
                  .arg(led.st_mode & 07777, 4, 8, QLatin1Char('0'));
      else
        why = foreignLibraryBeside(at.EntryFd(), path, depth + 1);
    } else if (library) {
      if (const QString r = file::PathWalk::FileReason(led); !r.isEmpty())
        why = QStringLiteral("would take the library %1 from its folder, which %2").arg(path, r);
    }
  }
  ::closedir(list);
  return why;
}

}  // namespace

PluginLibrary::~PluginLibrary() { Unload(); }

void PluginLibrary::Load(const QString& path) {
  if (handle_) throw std::runtime_error("the plug-in is loaded already");
  if (!QFileInfo(path).isFile())
    throw HostError({QStringLiteral("plugin-missing"), {path}});
  // Code that runs as this user: the settings files' rule, for the file and
  // every folder and link on the way, which then no other user can change
  // between the check and the load.
  const file::PathWalk walk(file::PathWalk::Absolute(path), file::PathWalk::Rule::Read);
  auto refuse = [&](const QString& why) {
    return std::runtime_error(QStringLiteral("The plug-in %1 is not loaded: it %2").arg(path, why).toStdString());
  };
  if (!walk.Ok()) throw refuse(walk.Reason());
  if (!walk.Exists() || !S_ISREG(walk.Entry().st_mode)) throw HostError({QStringLiteral("plugin-missing"), {path}});
  if (const QString why = file::PathWalk::FileReason(walk.Entry()); !why.isEmpty())
    throw refuse(why + (walk.Entry().st_mode & 022 ? QStringLiteral("; make it its owner's alone: chmod go-w %1").arg(path)
                                                    : QString()));
  // Its folder is the $ORIGIN the loader takes the plug-in's libraries
  // from, and theirs: there no other user may make a name, sticky or not.
  struct stat folder {};
  if (::fstat(walk.Folder(), &folder) != 0 || file::PathWalk::OthersMayMakeNames(folder))
    throw refuse(QStringLiteral("lies in the folder %1, where other users may make names (mode %2): the libraries it "
                                "loads from its own folder could be theirs")
                     .arg(walk.FolderPath())
                     .arg(folder.st_mode & 07777, 4, 8, QLatin1Char('0')));
  if (const QString why = foreignLibraryBeside(walk.Folder(), walk.FolderPath()); !why.isEmpty()) throw refuse(why);
  // The file checked is the file loaded: a bare name would go through the
  // library search path instead.
  void* h = dlopen(QFile::encodeName(walk.Path()).constData(), RTLD_NOW | RTLD_LOCAL);
  if (!h) throw std::runtime_error(QStringLiteral("Cannot load the plug-in %1: %2").arg(path, QString::fromLocal8Bit(dlerror())).toStdString());
  auto sym = [&](const char* name) {
    void* p = dlsym(h, name);
    if (!p) {
      dlclose(h);
      throw std::runtime_error(QStringLiteral("The plug-in %1 has no export %2").arg(path, QLatin1String(name)).toStdString());
    }
    return p;
  };
  dbsync_ = reinterpret_cast<void (*)(void*, void*, void*)>(sym("DBSync"));
  ex_ = reinterpret_cast<void (*)(void*, unsigned char)>(sym("Ex_F_RComissoesCompra"));
  libexit_ = reinterpret_cast<void (*)()>(sym("LibExit"));
  handle_ = h;
  path_ = path;
}

void PluginLibrary::Unload() {
  if (!handle_) return;
  dlclose(handle_);
  handle_ = nullptr;
  dbsync_ = nullptr;
  ex_ = nullptr;
  libexit_ = nullptr;
}

void PluginLibrary::DBSync(void* handle) {
  if (!dbsync_) throw std::runtime_error("the plug-in is not loaded");
  intoTheHost([&] { dbsync_(nullptr, handle, nullptr); });
}

void PluginLibrary::Ex_F_RComissoesCompra(bool modal) {
  if (!ex_) throw std::runtime_error("the plug-in is not loaded");
  intoTheHost([&] { ex_(nullptr, modal ? 1 : 0); });
}

void PluginLibrary::LibExit() {
  if (libexit_) intoTheHost(libexit_);
}
