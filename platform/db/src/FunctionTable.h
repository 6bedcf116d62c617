#pragma once
// The one table of the functions the server runs: Oracle's, each with the
// counts of arguments it takes, how its result's type follows from its
// arguments and what runs it, and the server's own that the rewriter writes
// (ora_*). The typer, the refusal of what is not Oracle's (RuleOracleOnly)
// and the functions installed on each connection (OracleFunctions) read it.

#include <QString>

#include <span>

namespace db::oracle {

// How a function's result type follows from its arguments.
enum class Result {
  Number,
  Text,
  Date,
  DateOrNumber,  // a date for a date, a number otherwise (TRUNC, ROUND)
  First,         // the first argument's
  FirstTwo,      // the first of the first two that is not the NULL literal (NVL)
  Second,        // the first of the second and third that is not the NULL literal (NVL2)
  All,           // the first of all that is not the NULL literal (COALESCE)
  Decode,        // the first result's; text when it is the NULL literal
  Coded,         // ora_decode's: its codes open with it
  Cast,          // the type named after AS
  Difference,    // ora_sub's: a number for two dates, a date otherwise
};

// What runs a function.
enum class Runs {
  // SQLite's namesake, which answers as Oracle's (SUM and AVG: the server's
  // decimal ones under their names, DecimalAggregates.cpp)
  Sqlite,
  Server,    // OracleFunctions.cpp installs one of this name for each count of arguments the server runs
  Rewriter,  // the rewriter writes it out (as one of the server's own, or SQLite's with a guard)
  Own,       // the server's own, which only the rewriter writes (ora_*); installed as Server's
};

struct Function {
  const char* name;  // lower case
  // Arguments: at least min; Oracle takes up to oracleMax and the server
  // runs up to max (-1: any number).
  int min, oracleMax, max;
  Result result;
  Runs runs;
  // The arguments that take a date, one letter each from the first: D a
  // date (text read in the session's format, a number Oracle's error), .
  // as given.
  const char* dates = "";
};

std::span<const Function> Functions();
// The entry for a lower-case name, or nullptr.
const Function* FindFunction(const QString& name);

}  // namespace db::oracle
