#pragma once
// The connection's parameter lines, "NAME=value", read one way by the
// database and every driver: the name is compared without regard to case or
// surrounding blanks, the value is everything after the first '=' as written
// (a password keeps its blanks; callers trim what is a name), the first line
// of a name wins, and a line without '=' names nothing.

#include <QString>
#include <QStringList>
#include <QStringView>

namespace db::params {

// Splits a line at its first '='; false when it has none.
bool Split(const QString& line, QStringView* name = nullptr, QStringView* value = nullptr);

// The value of the first line named name; a null string and *found false when none.
QString Value(const QStringList& lines, QStringView name, bool* found = nullptr);

// Drivers refuse a line without '=' (blank lines included).
void RequireNamed(const QStringList& lines);

}  // namespace db::params
