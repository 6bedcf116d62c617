#pragma once
// The reasons the output files give for a file that cannot be written, each
// an English text under a key, "%1" ... standing for its parts (a path, a
// user, a mode, the system's words). The files' rules word every reason
// through this table, so a screen that speaks another language can say the
// same reason in it (TranslatedReason); the system's own words stay as the
// system gives them.

#include <QString>
#include <QStringList>

#include <functional>

#include "file/Export.h"

namespace file {

FILE_API QStringList ReasonKeys();
FILE_API QString ReasonTemplate(const QString& key);  // the English text; empty for no key
// The reason under key with its parts put in.
FILE_API QString Reason(const char* key, const QStringList& parts = {});
// reason said in another language: when it is one of the table's reasons
// (as Reason gives it), translated(key) gives that language's text for it,
// with the same parts; a reason that is none of them, or a key with no
// text there (empty), is kept as it is.
FILE_API QString TranslatedReason(const QString& reason, const std::function<QString(const QString& key)>& translated);

}  // namespace file
