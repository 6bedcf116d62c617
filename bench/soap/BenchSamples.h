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
// Names whose every few letters need a reference or are not ASCII.
inline std::string escapedName(int i) {
  return "Preço & <Ação> \"nº " + std::to_string(i) + "\" > São João";
}
inline std::int32_t lineCode(int i) { return 100000 + i; }
inline double lineValue(int i) { return i * 0.25 + 1.5; }
inline std::string lineExtra(int i) { return "filial " + std::to_string(i % 97); }
inline std::string textOf(const std::string& piece, std::size_t bytes) {
  std::string s;
  s.reserve(bytes + piece.size());
  while (s.size() < bytes) s += piece;
  return s;
}
inline std::string largeText(int which, std::size_t bytes = 560 * 1024) {
  return textOf("Relatório de comissões da filial " + std::to_string(which) +
                    ": vendas à vista & a prazo, devoluções e bonificações do período. ",
                bytes);
}
// Prose where references and accented letters come every few characters.
inline std::string referencedText(int which, std::size_t bytes = 560 * 1024) {
  return textOf("Ação & reação " + std::to_string(which) +
                    ": <b>\"citação\"</b> — 5 > 3 & 2 < 4; coração, maçã, pão & café. ",
                bytes);
}

// The shapes measured: items in the list, and whether the two texts are set.
struct LargeShape {
  enum Kind { Plain, EscapedNames, ReferencedTexts, DerivedItems };
  const char* name;
  int items;
  bool texts;
  Kind kind = Plain;
};
inline constexpr LargeShape kLargeShapes[] = {
    {"20000 items and two texts of 560 KB", 20000, true},
    {"200000 items", 200000, false},
    {"two texts of 560 KB", 0, true},
    {"200000 items with & < > \" and accents in their names", 200000, false, LargeShape::EscapedNames},
    {"two texts of 560 KB with references and accents", 0, true, LargeShape::ReferencedTexts},
    {"20000 derived items with xsi:type", 20000, false, LargeShape::DerivedItems},
};

inline std::string itemName(const LargeShape& shape, int i) {
  return shape.kind == LargeShape::EscapedNames ? escapedName(i) : lineName(i);
}
inline std::string shapeText(const LargeShape& shape, int which) {
  return shape.kind == LargeShape::ReferencedTexts ? referencedText(which) : largeText(which);
}
}  // namespace bench
