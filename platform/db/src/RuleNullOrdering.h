#pragma once
// ORDER BY at one level: Oracle puts nulls last when ascending, first when
// descending, unless the item says NULLS FIRST or LAST.

#include "platform/db/src/Rewriting.h"

namespace db::oracle {

class RuleNullOrdering {
 public:
  // Writes ORDER BY and the commas between its items itself: true when it
  // wrote unit k (moved past ORDER BY), and previous is the last unit it wrote.
  bool Take(Rewriting& r, const Units& u, size_t& k, size_t& previous, QString& out);
  // What has been written so far ends the current item.
  void Ended(qsizetype at) { itemEnd_ = at; }
  // The end of the level: the last item gets its null ordering.
  void Close(QString& out);

 private:
  bool inOrder_ = false, desc_ = false, nulls_ = false, any_ = false;
  qsizetype itemEnd_ = 0;  // after the item's last significant unit, before blanks and comments
};

}  // namespace db::oracle
