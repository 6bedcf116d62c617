#pragma once
// The temporary files an output file is written into before it is put in
// place, listed so that a signal ending the process leaves none behind.

#include <QString>

#include <sys/types.h>

#include "file/Export.h"

namespace file {

// A new empty file beside target, named ".NAME.XXXXXX", readable by its
// owner only while it is written; registered for RemoveTemporaryFiles.
// newMode gets the mode a new file of the process would have (the umask
// applied by the kernel, the umask itself is never changed). -1 with errno
// set when none can be made.
FILE_API int CreateTemporary(const QString& target, QString& path, mode_t& newMode);
// Forgets a temporary file that was renamed or removed.
FILE_API void UnregisterTemporary(const QString& path);
// Removes every temporary file still being written. Async-signal-safe: a
// signal handler calls it before the process ends.
FILE_API void RemoveTemporaryFiles();

}  // namespace file
