#pragma once
// The driver "ORACLE": a connection is an empty SQLite main database (a file
// of the server folder, in memory for a memory server) with every schema
// attached under its own name.

#include "db/Driver.h"
#include "db/Embedded.h"

namespace db::embedded {

class EmbeddedDriver : public Driver {
 public:
  std::unique_ptr<DriverConnection> Connect(const QStringList& params) override;
};

}  // namespace db::embedded
