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

// Texts of characters outside the Basic Multilingual Plane (four bytes in
// UTF-8, a surrogate pair in UTF-16), and of CJK ideographs (three bytes).
inline std::string emojiText(int which, std::size_t bytes = 560 * 1024) {
  return textOf("\xF0\x9F\x9A\x9A\xF0\x9F\x93\xA6\xF0\x9F\x90\x84\xF0\x9F\xA5\xA9\xF0\x9F\x98\x80 " +
                    std::to_string(which) + " \xF0\x9F\x93\x88\xF0\x9F\x92\xB0\xF0\x9F\x8F\xAD\xF0\x9F\x9A\x9B\xF0\x9F\x93\x8B ",
                bytes);
}
inline std::string cjkText(int which, std::size_t bytes = 560 * 1024) {
  return textOf("\xE8\x82\x89\xE7\xB1\xBB\xE5\x8A\xA0\xE5\xB7\xA5\xE5\x8E\x82" + std::to_string(which) +
                    "\xE7\x9A\x84\xE9\x87\x87\xE8\xB4\xAD\xE4\xBD\xA3\xE9\x87\x91\xE6\x8A\xA5\xE5\x91\x8A\xEF\xBC\x9A"
                    "\xE7\x8E\xB0\xE9\x87\x91\xE9\x94\x80\xE5\x94\xAE\xE4\xB8\x8E\xE5\x88\x86\xE6\x9C\x9F\xE4\xBB\x98\xE6\xAC\xBE\xE3\x80\x82",
                bytes);
}
// A short name: a letter and up to three digits.
inline std::string shortName(int i) { return "L" + std::to_string(i % 1000); }
// The wire names of the transport contract's InformacaoManuseio, in order.
inline std::string manuseio(int i) {
  const int k = i % 16;
  return k == 15 ? std::string("Im99") : (k < 9 ? "Im0" : "Im") + std::to_string(k + 1);
}

// The shapes measured: items in the list, and whether the two texts are set.
struct LargeShape {
  enum Kind { Plain, EscapedNames, ReferencedTexts, DerivedItems, AstralTexts, CjkTexts, ShortItems,
              ForeignDerivedItems, AirModal };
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
    {"two texts of 560 KB of emoji", 0, true, LargeShape::AstralTexts},
    {"two texts of 560 KB of CJK", 0, true, LargeShape::CjkTexts},
    {"200000 items of a short name and a code", 200000, false, LargeShape::ShortItems},
    {"20000 derived items in another namespace than their base", 20000, false, LargeShape::ForeignDerivedItems},
    {"ModalAereo with 200000 ModalAereoManuseio", 200000, false, LargeShape::AirModal},
    {"ModalAereo with 20000 ModalAereoManuseio and two texts of 560 KB", 20000, true, LargeShape::AirModal},
};

inline std::string itemName(const LargeShape& shape, int i) {
  return shape.kind == LargeShape::EscapedNames ? escapedName(i) : lineName(i);
}
inline std::string shapeText(const LargeShape& shape, int which) {
  switch (shape.kind) {
    case LargeShape::ReferencedTexts: return referencedText(which);
    case LargeShape::AstralTexts: return emojiText(which);
    case LargeShape::CjkTexts: return cjkText(which);
    default: return largeText(which);
  }
}
}  // namespace bench
