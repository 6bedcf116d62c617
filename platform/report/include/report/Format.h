#pragma once
// The display formats of numbers, dates and sums.

#include "db/DecimalSum.h"
#include "report/Export.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace report {

// Display formats of the layouts: "#,0;-#,0", "#,0.00;-#,0.00" (sections for
// positive;negative;zero) and "dd/mm/yyyy hh:nn", with the default QLocale's
// separators. An empty format gives the plain text of the value.
REPORT_API QString FormatFloat(const QString& format, double value);
REPORT_API QString FormatDateTime(const QString& format, const QDateTime& value);
REPORT_API QString FormatValue(const QString& format, const QVariant& value);
// An exact sum in a display format, rounded half away from zero from its
// decimal value (a total of 435116.415 shows 435.116,42); an empty format
// gives the plain text of its nearest float.
REPORT_API QString FormatSum(const QString& format, const db::DecimalSum& sum);
// The short date format of dates shown without a display format, in Qt's
// letters ("dd/MM/yyyy" unless set); the library hands over its own.
REPORT_API void SetShortDateFormat(const QString& fmt);
REPORT_API QString ShortDateFormat();

}  // namespace report
