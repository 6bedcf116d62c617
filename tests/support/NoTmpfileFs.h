#pragma once

// A file system without unnamed files (O_TMPFILE), where an output file's
// temporary file is named from its first instant: a FUSE mount (bindfs, from
// ./dev's packages) of a folder of root's, open to other users. Not mounted
// where bindfs or /dev/fuse is missing, or where the mount offers O_TMPFILE
// after all.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class NoTmpfileFs {
 public:
  explicit NoTmpfileFs(const QString& under) : back_(under + "/back"), mount_(under + "/mnt") {
    QDir().mkpath(back_);
    QDir().mkpath(mount_);
    ::chmod(QFile::encodeName(back_).constData(), 0755);
    if (::access("/dev/fuse", R_OK | W_OK) != 0) return;
    mounted_ = QProcess::execute("bindfs", {"-o", "allow_other", back_, mount_}) == 0;
    if (!mounted_) return;
    const int fd = ::open(QFile::encodeName(mount_).constData(), O_TMPFILE | O_RDWR, 0600);
    if (fd >= 0) {
      ::close(fd);
      offersTmpfile_ = true;
    }
  }
  ~NoTmpfileFs() {
    if (mounted_) QProcess::execute("fusermount", {"-u", "-z", mount_});
  }
  NoTmpfileFs(const NoTmpfileFs&) = delete;
  NoTmpfileFs& operator=(const NoTmpfileFs&) = delete;

  bool Mounted() const { return mounted_ && !offersTmpfile_; }
  static const char* Why() { return "no bindfs or /dev/fuse, or the mount offers O_TMPFILE: apt-get install bindfs"; }
  QString Path() const { return mount_; }

 private:
  QString back_, mount_;
  bool mounted_ = false;
  bool offersTmpfile_ = false;
};
