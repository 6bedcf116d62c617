#pragma once
// Every failure of the engine, a driver or the server.

#include "db/Export.h"

#include <QString>

#include <stdexcept>

namespace db {

class DB_API Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
  QString Message() const { return QString::fromUtf8(what()); }
};

}  // namespace db
