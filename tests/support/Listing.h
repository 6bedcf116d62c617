#pragma once
// The contract listing that soap_contracts prints, read as TAB-separated
// records, one per line.
#include <cstdio>
#include <string>
#include <vector>

namespace listing {

using Record = std::vector<std::string>;

inline std::vector<Record> split(const std::string& text) {
  std::vector<Record> out;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    Record r;
    for (std::size_t f = at;;) {
      const std::size_t tab = text.find('\t', f);
      if (tab == std::string::npos || tab > end) {
        r.push_back(text.substr(f, end - f));
        break;
      }
      r.push_back(text.substr(f, tab - f));
      f = tab + 1;
    }
    out.push_back(std::move(r));
    at = end + 1;
  }
  return out;
}

// Runs the command and keeps what it prints and its exit status; false when
// it cannot be started.
inline bool run(const char* command, std::string& text, int& status) {
  FILE* p = popen(command, "r");
  if (!p) return false;
  char buf[65536];
  for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) text.append(buf, n);
  status = pclose(p);
  return true;
}

}  // namespace listing
