#pragma once
// The temporary files an output file is written into before it is put in
// place: unnamed while they are written where the file system allows, else
// listed so that a signal ending the process leaves none behind.

#include <QString>

#include <sys/types.h>

#include "file/Export.h"

namespace file {

// A new empty file in folder (a descriptor; target names the file it
// stands in for), its owner's alone from the first instant: an unnamed
// file (O_TMPFILE) where the file system offers one, which a process that
// dies leaves nowhere; else one named ".NAME.XXXXXX", registered for
// RemoveTemporaryFiles. path gets the name it has, or gets when linked.
// newMode gets the mode a new file of the process would have (0666 less
// the umask; the umask itself is never changed). named tells which it is.
// -1 with errno set when none can be made. The file is locked (an open file
// description's lock) for as long as the process holds fd, so a run that
// finds it with no lock knows its writer is gone.
FILE_API int CreateTemporary(int folder, const QString& target, QString& path, mode_t& newMode, bool& named);
// Gives an unnamed temporary file fd the name path has in folder,
// registered as a named one; false with errno set when it cannot.
FILE_API bool LinkTemporary(int fd, int folder, const QString& path);
// name cut by whole characters so that, with room bytes more, it is a name
// the file system of folder takes: a hidden name made from a target's name
// fits wherever the target's own does.
FILE_API QString NameCutToFit(int folder, const QString& name, qsizetype room);
// Forgets a temporary file that was renamed or removed.
FILE_API void UnregisterTemporary(const QString& path);
// Removes what runs killed outright (SIGKILL, a power cut where the file
// system keeps names) left in folder for target: each ".NAME.XXXXXX" that
// is a regular file of this user's with no other name and that no process
// holds locked. Another run's file being written is held, and left.
FILE_API void ClearDeadTemporaries(int folder, const QString& target);
// Removes every temporary file still being written. Async-signal-safe: a
// signal handler calls it before the process ends.
FILE_API void RemoveTemporaryFiles();

}  // namespace file
