#pragma once
// Demo data: plants, advisors of every commission kind, owners, orders,
// slaughter batches, priced lines and settlements, deterministic from a seed.

#include "server/Server.h"

struct sqlite3;

namespace server {

// Fills a server whose schema exists, in one transaction.
DemoStats GenerateDemo(sqlite3* db, const DemoOptions& options);

// A small Windows bitmap (24 bits) for a company logo.
QByteArray LogoBitmap(int width, int height, quint32 colour, int stripes);

}  // namespace server
