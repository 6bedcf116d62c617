#pragma once
// Values of the benchmark messages, shared by our side and the gSOAP side.
#include <cstdint>
#include <string>

namespace bench {
inline std::string sampleText(int i) { return "texto número " + std::to_string(i) + " <com> escape"; }
inline std::int32_t sampleInt(int i) { return 1000 * i + 7; }
inline bool sampleBool(int i) { return i % 2; }
inline double sampleDouble(int i) { return i * 3.25 + 0.1; }
inline std::int64_t sampleLong(int i) { return 9000000000LL * i; }
inline std::int64_t sampleTime(int i) { return 1705314030LL + i * 2678400LL; }  // UTC seconds

// The large messages: items of a name, a code and a value; texts of prose
// with accented letters and now and then a character to escape.
inline std::string lineName(int i) { return "Linha nº " + std::to_string(i); }
inline std::int32_t lineCode(int i) { return 100000 + i; }
inline double lineValue(int i) { return i * 0.25 + 1.5; }
inline std::string largeText(int which, std::size_t bytes = 560 * 1024) {
  const std::string piece = "Relatório de comissões da filial " + std::to_string(which) +
                            ": vendas à vista & a prazo, devoluções e bonificações do período. ";
  std::string s;
  s.reserve(bytes + piece.size());
  while (s.size() < bytes) s += piece;
  return s;
}

// The shapes measured: items in the list, and whether the two texts are set.
struct LargeShape {
  const char* name;
  int items;
  bool texts;
};
inline constexpr LargeShape kLargeShapes[] = {
    {"20000 items and two texts of 560 KB", 20000, true},
    {"200000 items", 200000, false},
    {"two texts of 560 KB", 0, true},
};
}  // namespace bench
