#pragma once
// The machine's wall clock as the database gives dates: the local date and
// time, without a zone (held as UTC, like every date read from a server).

#include <QDateTime>

namespace test_support {

inline QDateTime WallClockNow() {
  const QDateTime local = QDateTime::currentDateTime();
  return QDateTime(local.date(), local.time(), Qt::UTC);
}

}  // namespace test_support
