#pragma once
// QStrings printed as quoted text in the tests' failure messages (GoogleTest
// finds PrintTo beside the type).
#include <QString>

#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE
