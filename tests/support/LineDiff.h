#pragma once
// The difference of two texts line by line, written as a unified diff, so that
// a test comparing a long text with its expected copy says what changed
// instead of that something did.
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace linediff {

inline std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    out.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return out;
}

// One line of the edit script: ' ' kept, '-' only in the first text, '+' only
// in the second; `a` and `b` are the line's index in each (the next one for
// the text it is not in).
struct Edit {
  char op;
  std::size_t a, b;
};

namespace detail {

// The shortest edit script of a[a0, a1) into b[b0, b1) (Myers), or false when
// it would take more than `maxEdits` removals and additions.
inline bool shortest(const std::vector<std::string>& a, std::size_t a0, std::size_t a1,
                     const std::vector<std::string>& b, std::size_t b0, std::size_t b1, std::size_t maxEdits,
                     std::vector<Edit>& out) {
  const long n = long(a1 - a0), m = long(b1 - b0), max = std::min(long(maxEdits), n + m);
  const long off = max + 1;
  std::vector<long> v(std::size_t(2 * max + 3), 0);
  std::vector<std::vector<long>> trace;
  for (long d = 0; d <= max; ++d) {
    trace.push_back(v);
    for (long k = -d; k <= d; k += 2) {
      long x = (k == -d || (k != d && v[std::size_t(off + k - 1)] < v[std::size_t(off + k + 1)]))
                   ? v[std::size_t(off + k + 1)]
                   : v[std::size_t(off + k - 1)] + 1;
      long y = x - k;
      while (x < n && y < m && a[std::size_t(a0 + x)] == b[std::size_t(b0 + y)]) ++x, ++y;
      v[std::size_t(off + k)] = x;
      if (x >= n && y >= m) {
        // Walk back through the rounds, collecting the script from its end.
        std::vector<Edit> rev;
        for (long e = d; e > 0; --e) {
          const std::vector<long>& pv = trace[std::size_t(e)];
          const long kk = x - y;
          const bool down = kk == -e || (kk != e && pv[std::size_t(off + kk - 1)] < pv[std::size_t(off + kk + 1)]);
          const long pk = down ? kk + 1 : kk - 1;
          const long px = pv[std::size_t(off + pk)], py = px - pk;
          while (x > px + (down ? 0 : 1) && y > py + (down ? 1 : 0)) --x, --y, rev.push_back({' ', a0 + x, b0 + y});
          if (down) --y, rev.push_back({'+', a0 + x, b0 + y});
          else --x, rev.push_back({'-', a0 + x, b0 + y});
        }
        while (x > 0 && y > 0) --x, --y, rev.push_back({' ', a0 + x, b0 + y});
        out.insert(out.end(), rev.rbegin(), rev.rend());
        return true;
      }
    }
  }
  return false;
}

}  // namespace detail

// The edit script of `a` into `b`. Past `maxEdits` changed lines the middle
// that differs is given as removed whole, then added whole.
inline std::vector<Edit> edits(const std::vector<std::string>& a, const std::vector<std::string>& b,
                               std::size_t maxEdits = 500) {
  std::size_t head = 0;
  while (head < a.size() && head < b.size() && a[head] == b[head]) ++head;
  std::size_t tail = 0;
  while (tail < a.size() - head && tail < b.size() - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) ++tail;
  std::vector<Edit> out;
  for (std::size_t i = 0; i < head; ++i) out.push_back({' ', i, i});
  if (!detail::shortest(a, head, a.size() - tail, b, head, b.size() - tail, maxEdits, out)) {
    for (std::size_t i = head; i < a.size() - tail; ++i) out.push_back({'-', i, head});
    for (std::size_t j = head; j < b.size() - tail; ++j) out.push_back({'+', a.size() - tail, j});
  }
  for (std::size_t i = 0; i < tail; ++i) out.push_back({' ', a.size() - tail + i, b.size() - tail + i});
  return out;
}

// A unified diff of `before` into `after` with `context` lines around each
// change, at most `maxLines` lines of hunks (then a line that says how many
// changed lines were left out); empty when the texts are equal.
inline std::string unified(const std::string& before, const std::string& after, const std::string& beforeName,
                           const std::string& afterName, std::size_t context = 3, std::size_t maxLines = 80) {
  if (before == after) return {};
  const auto a = lines(before), b = lines(after);
  const std::vector<Edit> script = edits(a, b);
  std::string out = "--- " + beforeName + "\n+++ " + afterName + "\n";
  std::size_t written = 0, changed = 0, shownChanged = 0;
  for (const Edit& e : script) changed += e.op != ' ';
  for (std::size_t i = 0; i < script.size();) {
    if (script[i].op == ' ') {
      ++i;
      continue;
    }
    // A hunk: from `context` lines before this change to `context` lines past
    // the last change that lies within 2 * context of the one before it.
    const std::size_t from = i >= context ? i - context : 0;
    std::size_t to = i;
    for (std::size_t j = i; j < script.size() && j <= to + 2 * context; ++j)
      if (script[j].op != ' ') to = j;
    const std::size_t end = std::min(script.size(), to + context + 1);
    std::size_t na = 0, nb = 0;
    for (std::size_t j = from; j < end; ++j) na += script[j].op != '+', nb += script[j].op != '-';
    if (written >= maxLines) break;
    out += "@@ -" + std::to_string(script[from].a + (na ? 1 : 0)) + "," + std::to_string(na) + " +" +
           std::to_string(script[from].b + (nb ? 1 : 0)) + "," + std::to_string(nb) + " @@\n";
    for (std::size_t j = from; j < end && written < maxLines; ++j, ++written) {
      const Edit& e = script[j];
      out += e.op;
      out += e.op == '+' ? b[e.b] : a[e.a];
      out += '\n';
      shownChanged += e.op != ' ';
    }
    i = end;
  }
  if (shownChanged < changed) out += "... and " + std::to_string(changed - shownChanged) + " more changed lines\n";
  return out;
}

}  // namespace linediff
