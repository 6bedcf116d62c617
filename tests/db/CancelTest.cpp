// Stopping a statement that runs on another thread, as the report form does
// when the user presses Esc while its statements run.

#include "tests/db/DbFixture.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace dbtest {

// A statement that takes far longer than any test may: only a cancel ends it.
inline const QString kEndless = QStringLiteral(
    "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 300000000) SELECT COUNT(*) FROM c");

// Opens q on a worker and cancels it from here until the worker gives up
// (a cancel that comes before the statement starts has nothing to stop).
// Returns the failure's message; empty when the open succeeded.
inline QString OpenAndCancel(db::Query& q) {
  std::atomic<bool> done{false};
  QString failure;
  std::thread worker([&] {
    try {
      q.Open();
      q.RecordCount();
    } catch (const db::Error& e) {
      failure = e.Message();
    }
    done = true;
  });
  while (!done) {
    q.Cancel();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  worker.join();
  return failure;
}

}  // namespace dbtest

namespace {

using dbtest::MemoryDb;

TEST_F(MemoryDb, CancelStopsARunningStatementAndTheConnectionGoesOn) {
  auto endless = Sql(dbtest::kEndless);
  const QString failure = dbtest::OpenAndCancel(*endless);
  EXPECT_TRUE(failure.contains("interrupt", Qt::CaseInsensitive)) << failure.toStdString();
  EXPECT_FALSE(endless->Active());
  // The same connection runs the next statement as usual.
  auto next = Sql("SELECT 41 + 1 AS n FROM dual");
  next->Open();
  EXPECT_EQ(next->Fields(0).AsInteger(), 42);
}

TEST_F(MemoryDb, CancelWithNothingRunningStopsNothingLater) {
  auto q = Sql("SELECT 7 AS n FROM dual");
  q->Cancel();  // not yet connected
  database->Open();
  q->Cancel();
  database->Cancel();
  q->Open();
  EXPECT_EQ(q->Fields(0).AsInteger(), 7);
}

}  // namespace
