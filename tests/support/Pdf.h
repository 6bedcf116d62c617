#pragma once
// Reads back a PDF the tests wrote, through poppler-utils.
#include <QString>
#include <QStringList>

namespace pdf {

// What pdftotext prints for the file ("-layout", "-f 1 -l 1", a crop box:
// any of its options before the file). Throws when the tool fails or hangs,
// so a test reports that rather than comparing against empty text.
QString Text(const QString& file, const QStringList& options = {});

// The page count pdfinfo gives; throws like Text.
int Pages(const QString& file);

}  // namespace pdf
