#pragma once
// The contract listing that soap_contracts prints, read as TAB-separated
// records, one per line, and compared with its committed copy
// (tests/contracts/soap_contracts.txt), so that a contract change shows as
// the lines it changes.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/LineDiff.h"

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

// The whole text of a file; empty when it cannot be read.
inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The lines of a listing that begin with `prefix` (a unit's calls:
// "call\tWSNFe\t"), in order, each with its line break.
inline std::string linesStartingWith(const std::string& text, const std::string& prefix) {
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    end = end == std::string::npos ? text.size() : end + 1;
    if (text.compare(at, prefix.size(), prefix) == 0) out.append(text, at, end - at);
    at = end;
  }
  return out;
}

// How many lines of the committed copy begin with `prefix` ("operation\tICargas\t").
inline int copyLinesStartingWith(const std::string& prefix) {
  const std::string lines = linesStartingWith(readFile(CONTRACT_LISTING_COPY), prefix);
  int n = 0;
  for (char c : lines) n += c == '\n';
  return n;
}

// Empty when `now` equals `copy`, the text of the committed copy at
// `copyPath` or the part of it that `what` names ("the WSNFe calls"); else
// the difference as a unified diff from the copy to what the listing says now
// (line numbers within that part), and how to take the change.
inline std::string differenceFromCopy(const std::string& copyPath, const std::string& copy, const std::string& now,
                                      std::string what) {
  if (copy == now) return {};
  if (readFile(copyPath).empty())
    return "no committed copy of the contract listing at " + copyPath + "; write it with tools/update-contract-listing\n";
  for (std::size_t tab; (tab = what.find('\t')) != std::string::npos;) what.replace(tab, 1, "\\t");
  return "the listing now and its committed copy (tests/contracts/soap_contracts.txt) differ in " + what + ":\n" +
         linediff::unified(copy, now, "copy: " + what, "now: " + what) +
         "A change of the contract is a change of that copy: if this one is meant, run "
         "tools/update-contract-listing and commit the copy's diff with it.\n";
}

}  // namespace listing
