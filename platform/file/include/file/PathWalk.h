#pragma once
// The one road to every file the program reads for its settings or loads,
// and to every file it writes: from "/", one name at a time, each looked up
// once in the folder descriptor held from the step before (openat with
// O_NOFOLLOW), so a folder or link renamed or swapped meanwhile cannot lead
// the walk elsewhere. A symbolic link is followed only when it is the
// process user's or root's. A folder is gone through only when no other user
// may rename its names: its owner is the user or root and neither group nor
// others may write it, or it is a sticky folder of the user's or root's (the
// kernel's rule: there only a name's owner renames it).
//
// Rule::Read asks the same of the folder that holds the last name (settings,
// translation file, plug-in: ssh's rule for its files), and refuses a last
// name with other hard links where other users may make names (a sticky
// folder); Rule::Write leaves that folder to the output file's own rules for
// its target. Nothing on /proc or /sys is reached. ".." is taken from the
// folder the walk holds, after the links that led there, as the kernel does.

#include <QByteArray>
#include <QList>
#include <QString>

#include <sys/stat.h>
#include <sys/types.h>

#include "file/Export.h"

namespace file {

class FILE_API PathWalk {
 public:
  enum class Rule { Read, Write };
  enum class Fault {
    None,
    Missing,          // a folder on the way does not exist (FaultAt: the last name's folder)
    NotAFolder,       // a name on the way is no folder (FaultAt)
    LinkOfAnother,    // FaultAt: the link, LinkTarget, Owner, Shared
    FolderOfAnother,  // FaultAt: the folder, Owner
    FolderOthersMayWrite,  // FaultAt: the folder, Mode
    SystemFs,         // FaultAt: "/proc" or "/sys"; Logical the path it leads to
    HardLinked,       // Read: the file has other names and FaultAt, its folder, lets other users make names
    Failed,           // Error: the system's error; FaultAt: the name, when one is to blame
  };

  PathWalk(const QString& path, Rule rule);
  ~PathWalk();
  PathWalk(const PathWalk&) = delete;
  PathWalk& operator=(const PathWalk&) = delete;

  Fault Problem() const { return fault_; }
  bool Ok() const { return fault_ == Fault::None; }
  QString FaultAt() const { return at_; }
  QString LinkTarget() const { return linkTarget_; }
  uid_t Owner() const { return owner_; }
  mode_t Mode() const { return mode_; }
  int Error() const { return error_; }
  bool Shared() const { return shared_; }
  // The path after the links the walk went through; whether it went through any.
  QString Logical() const { return logical_; }
  bool ThroughLinks() const { return links_ > 0; }
  // What the fault is, said of the file: "lies in the folder F of another
  // user, U", "is reached through L, a symbolic link of another user, U" ...
  QString Reason() const;

  // The folder holding the last name (an O_PATH descriptor, this walk's
  // until taken); -1 after a fault.
  int Folder() const { return folder_; }
  int TakeFolder();
  QString FolderPath() const { return folderPath_; }  // physical
  // Never a link; "." only for "/" itself. A path that ends in "/", "." or
  // ".." names a folder (it must be one), by its name in the folder above.
  QByteArray Name() const { return name_; }
  QString Path() const;                              // FolderPath()/Name()
  // The last name as the walk opened it (O_PATH, this walk's until taken);
  // -1 when it does not exist.
  int EntryFd() const { return entryFd_; }
  int TakeEntry();
  bool Exists() const { return exists_; }
  const struct stat& Entry() const { return entry_; }  // the last name, when it exists

  // ssh's rule for a file that decides what runs: the user's or root's,
  // written by its owner alone. Empty when st passes, else why not
  // ("belongs to another user, U"; "may be written by other users (mode M)").
  static QString FileReason(const struct stat& st);
  static QString UserName(uid_t uid);
  // path made absolute from the working folder as the kernel would take it:
  // "." and ".." left for the walk, never taken against the names.
  static QString Absolute(const QString& path);
  // Whether a user other than this one and root may rename names in a folder.
  static bool OthersMayWrite(const struct stat& folder);
  // Whether such a user may make names in it (a sticky folder included): a
  // file there with other hard links may be their name for a file of ours.
  static bool OthersMayMakeNames(const struct stat& folder);
  // "/proc" or "/sys" when fd lies on one of the kernel's own file systems.
  static QString SystemFsOf(int fd);

 private:
  class Chain;  // the folders from "/", each held open
  void walk(const QByteArray& path, Rule rule);
  // One name of the path; false when the walk ends there.
  bool step(Chain& chain, QList<QByteArray>& rest, Rule rule);
  // Whether the walk may go on from the folder dir (no other user may rename its names).
  bool mayPass(const Chain& chain, const struct stat& dir);
  void notThere(const Chain& chain, const QByteArray& name, QList<QByteArray>& rest, int error);
  bool followLink(Chain& chain, int fd, const struct stat& st, const struct stat& dir, const QByteArray& name,
                  QList<QByteArray>& rest);
  void endOn(const Chain& chain, int fd, const struct stat& st, const struct stat& dir, const QByteArray& name, Rule rule);
  void endOnTop(Chain& chain);
  void fail(Fault f, const QByteArray& at);
  void failed(int error, const QByteArray& at);

  Fault fault_ = Fault::None;
  QString at_, linkTarget_, logical_, folderPath_;
  uid_t owner_ = 0;
  mode_t mode_ = 0;
  int error_ = 0;
  bool shared_ = false;
  int links_ = 0;
  int folder_ = -1;
  int entryFd_ = -1;
  QByteArray name_;
  bool exists_ = false;
  struct stat entry_ {};
};

}  // namespace file
