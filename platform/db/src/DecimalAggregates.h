#pragma once
// SUM and AVG of the embedded server, adding exactly in decimal as Oracle's
// NUMBER does (db::DecimalSum), in place of SQLite's binary ones.

struct sqlite3;

namespace db::embedded {

// On one connection, as aggregates and as window functions; whole numbers
// alone still sum to a whole number, and an overflow of 64 bits is an error.
void InstallDecimalAggregates(sqlite3* db);

}  // namespace db::embedded
