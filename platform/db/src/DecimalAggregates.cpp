// SQLite's SUM adds floats in binary: a thousand amounts of three decimals
// sum to 435116.4149999994 where Oracle, and the report, have 435116.415.
// SUM gives the sum as read (a tie within its terms' error is the tie), so
// that a layout over these sums prints what one over the rows prints.

#include "platform/db/src/DecimalAggregates.h"

#include "db/DecimalSum.h"

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <new>

namespace db::embedded {

namespace {

struct State {
  std::int64_t count = 0;
  bool whole = true;  // only whole numbers so far: SUM gives a whole number
  DecimalSum sum;
  // The float SUM gave since the last step: a window over the whole set
  // (OVER ()) asks for it once per row.
  bool given = false;
  double value = 0;
};

// SQLite hands zeroed memory, kept until the final call, aligned for 8
// bytes only: the state lies at the first place in it aligned for its own.
struct Slot {
  bool live;
  unsigned char storage[sizeof(State) + alignof(State)];
  State* state() {
    void* p = storage;
    size_t room = sizeof storage;
    return static_cast<State*>(std::align(alignof(State), sizeof(State), p, room));
  }
};

State* Get(sqlite3_context* ctx, bool create) {
  auto* slot = static_cast<Slot*>(sqlite3_aggregate_context(ctx, create ? int(sizeof(Slot)) : 0));
  if (!slot) {
    if (create) sqlite3_result_error_nomem(ctx);
    return nullptr;
  }
  if (!slot->live) {
    if (!create) return nullptr;
    new (slot->state()) State();
    slot->live = true;
  }
  return std::launder(slot->state());
}

void Release(sqlite3_context* ctx) {
  auto* slot = static_cast<Slot*>(sqlite3_aggregate_context(ctx, 0));
  if (slot && slot->live) {
    std::launder(slot->state())->~State();
    slot->live = false;
  }
}

// As SQLite's own: a value that reads as a whole number adds as one; any
// other (a float, a text) as the float it reads as.
template <bool kInverse>
void Step(sqlite3_context* ctx, int, sqlite3_value** argv) {
  const int type = sqlite3_value_numeric_type(argv[0]);
  if (type == SQLITE_NULL) return;
  State* s = Get(ctx, true);
  if (!s) return;
  s->count += kInverse ? -1 : 1;
  s->given = false;
  if (type == SQLITE_INTEGER) {
    const sqlite3_int64 v = sqlite3_value_int64(argv[0]);
    kInverse ? s->sum.SubtractInteger(v) : s->sum.AddInteger(v);
  } else {
    s->whole = false;
    const double v = sqlite3_value_double(argv[0]);
    kInverse ? s->sum.SubtractFloat(v) : s->sum.AddFloat(v);
  }
}

void SumValue(sqlite3_context* ctx) {
  State* s = Get(ctx, false);
  if (!s || s->count == 0) return sqlite3_result_null(ctx);
  if (!s->whole) {
    if (!s->given) s->value = s->sum.ReadDouble(), s->given = true;
    return sqlite3_result_double(ctx, s->value);
  }
  std::int64_t whole = 0;
  if (!s->sum.ToInt64(&whole)) return sqlite3_result_error(ctx, "integer overflow", -1);
  sqlite3_result_int64(ctx, whole);
}

void AvgValue(sqlite3_context* ctx) {
  const State* s = Get(ctx, false);
  if (!s || s->count == 0) return sqlite3_result_null(ctx);
  sqlite3_result_double(ctx, s->sum.Quotient(s->count));
}

template <void (*kValue)(sqlite3_context*)>
void Final(sqlite3_context* ctx) {
  kValue(ctx);
  Release(ctx);
}

}  // namespace

void InstallDecimalAggregates(sqlite3* db) {
  const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
  sqlite3_create_window_function(db, "sum", 1, flags, nullptr, Step<false>, Final<SumValue>, SumValue, Step<true>,
                                 nullptr);
  sqlite3_create_window_function(db, "avg", 1, flags, nullptr, Step<false>, Final<AvgValue>, AvgValue, Step<true>,
                                 nullptr);
}

}  // namespace db::embedded
