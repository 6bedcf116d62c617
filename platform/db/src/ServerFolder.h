#pragma once
// A server folder opened once: the folder a connection checked is the one
// it reads. Every file SQLite opens in it (schema files, journals, the
// super-journal) is opened through the folder's descriptor, under the
// folder's real path as its name, so that a journal names the same files in
// every process that opens the folder. Each folder has a SQLite VFS of its
// own, so that the names a journal and a super-journal hold of each other,
// written when the folder had another path (moved, or a copy), are still
// found in this folder, and never in another.

#include <QByteArray>
#include <QString>

#include <sys/types.h>

#include <functional>
#include <memory>

namespace db::embedded {

class ServerFolder {
 public:
  // Walks path with file::PathWalk's rule for what is read, each name opened
  // relative to the folder before and checked as it is: a symbolic link
  // another user owns (neither this user nor root), or a folder on the way
  // another user may write (unless it is sticky and root's or this user's),
  // is refused naming it, as is a path that is no folder or lies on /proc or
  // /sys. The folder kept is the one the walk opened. Raises db::Error, its
  // paths as shown gives them.
  static std::shared_ptr<ServerFolder> Open(const QString& path, const std::function<QString(const QString&)>& shown);
  ~ServerFolder();
  ServerFolder(const ServerFolder&) = delete;
  ServerFolder& operator=(const ServerFolder&) = delete;

  // The name SQLite is given for a file of the folder: the folder's real
  // path and the file's name. Files of that name are opened through the
  // descriptor while this folder is open.
  QByteArray FileName(const char* file) const { return real_ + '/' + file; }
  // The SQLite VFS that opens them so, registered while this folder is open.
  const char* Vfs() const;
  // "name (uid N)", as the messages of the folder's way name an owner.
  static QString OwnerName(uid_t uid);
  int Fd() const { return fd_; }
  // The file of the folder that a name SQLite takes from a journal or a
  // super-journal stands for (one that another path of the folder gave
  // included); empty for a name the folder does not hold, which is never
  // opened or removed.
  QByteArray NameInFolder(const char* name) const;
  // The super-journal a journal (open, a regular file) names, as SQLite
  // reads it from the journal's end; empty when it names none.
  static QByteArray SuperJournalOf(int journal);
  QByteArray RealPath() const { return real_; }

  struct Layer;

 private:
  ServerFolder(int fd, QByteArray real);
  int fd_;
  QByteArray real_;
  std::unique_ptr<Layer> layer_;
};

}  // namespace db::embedded
