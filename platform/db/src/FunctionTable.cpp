// The functions the server runs, one row each: to add one, add its row here
// (and, when the server runs it itself, its implementation by the same name
// in OracleFunctions.cpp).

#include "platform/db/src/FunctionTable.h"

#include <QHash>

namespace db::oracle {

namespace {

using R = Result;
constexpr Runs Q = Runs::Sqlite, S = Runs::Server, W = Runs::Rewriter, O = Runs::Own;

// name, min, Oracle's max, the server's max, result, what runs it[, the arguments that take a date]
constexpr Function kFunctions[] = {
    // Numbers.
    {"abs", 1, 1, 1, R::Number, Q},
    {"sign", 1, 1, 1, R::Number, Q},
    {"ceil", 1, 1, 1, R::Number, Q},
    {"floor", 1, 1, 1, R::Number, Q},
    {"mod", 2, 2, 2, R::Number, S},
    {"power", 2, 2, 2, R::Number, S},
    {"sqrt", 1, 1, 1, R::Number, S},
    {"ln", 1, 1, 1, R::Number, S},
    {"log", 2, 2, 2, R::Number, S},
    {"exp", 1, 1, 1, R::Number, S},
    {"round", 1, 2, 2, R::DateOrNumber, W},
    {"trunc", 1, 2, 2, R::DateOrNumber, S},
    {"to_number", 1, 3, 3, R::Number, W},
    // Text.
    {"length", 1, 1, 1, R::Number, Q},
    {"substr", 2, 3, 3, R::Text, W},
    {"instr", 2, 4, 4, R::Number, S},
    {"upper", 1, 1, 1, R::Text, S},
    {"lower", 1, 1, 1, R::Text, S},
    {"initcap", 1, 1, 1, R::Text, S},
    {"trim", 1, 1, 1, R::Text, W},
    {"ltrim", 1, 2, 2, R::Text, W},
    {"rtrim", 1, 2, 2, R::Text, W},
    {"replace", 2, 3, 3, R::Text, S},
    {"lpad", 2, 3, 3, R::Text, S},
    {"rpad", 2, 3, 3, R::Text, S},
    {"translate", 3, 3, 3, R::Text, S},
    {"concat", 2, 2, 2, R::Text, S},
    {"chr", 1, 1, 1, R::Text, S},
    {"ascii", 1, 1, 1, R::Number, S},
    {"to_char", 1, 3, 2, R::Text, S},
    // Dates.
    {"to_date", 1, 3, 2, R::Date, S},
    {"add_months", 2, 2, 2, R::Date, S, "D"},
    {"last_day", 1, 1, 1, R::Date, S, "D"},
    {"months_between", 2, 2, 2, R::Number, S, "DD"},
    {"next_day", 2, 2, 2, R::Date, S, "D"},
    {"extract", 1, 1, 1, R::Number, W},
    // Choices and conversions.
    {"decode", 3, -1, -1, R::Decode, S},
    {"nvl", 2, 2, 2, R::FirstTwo, S},
    {"nvl2", 3, 3, 3, R::Second, S},
    {"coalesce", 2, -1, -1, R::All, Q},
    {"nullif", 2, 2, 2, R::First, Q},
    {"greatest", 1, -1, -1, R::First, S},
    {"least", 1, -1, -1, R::First, S},
    {"cast", 1, 1, 1, R::Cast, W},
    // Aggregates and analytic functions.
    {"count", 1, 1, 1, R::Number, Q},
    {"sum", 1, 1, 1, R::Number, Q},
    {"avg", 1, 1, 1, R::Number, Q},
    {"max", 1, 1, 1, R::First, Q},
    {"min", 1, 1, 1, R::First, Q},
    {"row_number", 0, 0, 0, R::Number, Q},
    {"rank", 0, -1, 0, R::Number, Q},
    {"dense_rank", 0, -1, 0, R::Number, Q},
    {"ntile", 1, 1, 1, R::Number, Q},
    {"cume_dist", 0, -1, 0, R::Number, Q},
    {"percent_rank", 0, -1, 0, R::Number, Q},
    {"first_value", 1, 1, 1, R::First, Q},
    {"last_value", 1, 1, 1, R::First, Q},
    {"lag", 1, 3, 3, R::First, Q},
    {"lead", 1, 3, 3, R::First, Q},
    // The server's own, as the rewriter writes them (and a stored view keeps them).
    {"ora_date", 1, 1, 1, R::Date, O},
    {"ora_sysdate", 0, 0, 0, R::Date, O},
    {"ora_textdate", 1, 1, 1, R::Date, O},
    {"ora_add", 2, 2, 2, R::Date, O},
    {"ora_sub", 2, 2, 2, R::Difference, O},
    {"ora_concat", 1, -1, -1, R::Text, O},
    {"ora_datetext", 1, 1, 1, R::Text, O},
    {"ora_substr", 2, 3, 3, R::Text, O},
    {"ora_char", 2, 2, 2, R::Text, O},
    {"ora_user", 0, 0, 0, R::Text, O},
    {"ora_trimset", 1, 1, 1, R::First, O},
    {"ora_tonumber", 2, 3, 3, R::Number, O},
    {"ora_stored", 4, 4, 4, R::First, O},
    {"ora_divisor", 1, 1, 1, R::Number, O},
    {"ora_extract", 2, 2, 2, R::Number, O},
    {"ora_round", 1, 2, 2, R::DateOrNumber, O},
    {"ora_decode", 1, -1, -1, R::Coded, O},
};

}  // namespace

std::span<const Function> Functions() { return kFunctions; }

const Function* FindFunction(const QString& name) {
  static const QHash<QString, const Function*> byName = [] {
    QHash<QString, const Function*> m;
    for (const Function& f : kFunctions) m.insert(QString::fromLatin1(f.name), &f);
    return m;
  }();
  return byName.value(name, nullptr);
}

}  // namespace db::oracle
