#pragma once
// Where a create puts a new server folder: the folder that receives it is
// held open from the walk that checked it (the folders missing on the way
// made there, 0755), the server is made in a folder of its own beside the
// target, and moved into place by the descriptors held, never by a path. A
// target that another user made meanwhile is refused, and nothing of the
// server is left in it.

#include "db/Export.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sys/stat.h>

namespace db::embedded {

class DB_API ServerPlace {
 public:
  // The target as CreateTarget takes it; raises db::Error as it does, and
  // for a folder on the way that cannot be made.
  explicit ServerPlace(const QString& given);
  ~ServerPlace();  // removes the staging folder when it is still there
  ServerPlace(const ServerPlace&) = delete;
  ServerPlace& operator=(const ServerPlace&) = delete;

  QString Target() const { return target_; }
  // The target as it was when the place was taken: an existing one is held
  // open (a folder), and Finish fills that folder.
  bool TargetExists() const { return exists_; }
  const struct stat& TargetStat() const { return targetStat_; }

  // The staging folder ".NAME.new-XXXXXX", 0700, and its path; NAME cut so
  // that the name fits wherever the target's does.
  void MakeStaging();
  QString Staging() const { return staging_; }

  // files (names in the staging folder) synced, then the folder, then moved
  // into place: a new target by a rename that replaces nothing, an existing
  // one by hard links that replace nothing; the folder that receives them
  // synced after. required are the files whose link must succeed.
  void Finish(const QStringList& files, const QStringList& required);

 private:
  void fill(int into, const QString& shown, const QStringList& files, const QStringList& required);
  void removeStaging();

  QString target_;
  QByteArray name_;      // the target's name in the parent folder
  QString parentPath_;
  int parentFd_ = -1;    // O_PATH
  bool exists_ = false;
  int targetFd_ = -1;    // O_RDONLY, an existing target that is a folder
  struct stat targetStat_ {};
  QByteArray stagingName_;
  QString staging_;
  int stagingFd_ = -1;   // O_RDONLY
};

}  // namespace db::embedded
