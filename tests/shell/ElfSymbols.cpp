// Reads the dynamic symbol table straight from the file, so the plug-in's
// exports are checked without loading it.

#include "tests/shell/ElfSymbols.h"

#include <elf.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

std::vector<std::string> DefinedDynamicSymbols(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path);
  // The whole file is read into one buffer, and every header, table and name below is reached by
  // its offset into it.
  const std::string image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (image.size() < sizeof(Elf64_Ehdr) || std::memcmp(image.data(), ELFMAG, SELFMAG) != 0 ||
      image[EI_CLASS] != ELFCLASS64)
    throw std::runtime_error(path + " is not a 64-bit ELF file");
  const auto* eh = reinterpret_cast<const Elf64_Ehdr*>(image.data());
  const auto* sh = reinterpret_cast<const Elf64_Shdr*>(image.data() + eh->e_shoff);
  std::vector<std::string> names;
  for (int i = 0; i < eh->e_shnum; ++i) {
    if (sh[i].sh_type != SHT_DYNSYM) continue;
    // A dynamic symbol section's sh_link gives the index of its string table section, and each
    // st_name is an offset into that table.
    const char* strtab = image.data() + sh[sh[i].sh_link].sh_offset;
    const auto* sym = reinterpret_cast<const Elf64_Sym*>(image.data() + sh[i].sh_offset);
    // Each Elf64_Sym takes 24 bytes, so a 1536-byte section holds 64 entries.
    const size_t count = sh[i].sh_size / sizeof(Elf64_Sym);
    // Entry 0 is the reserved null symbol, so the scan starts at 1.
    for (size_t k = 1; k < count; ++k) {
      const int bind = ELF64_ST_BIND(sym[k].st_info);
      // Undefined entries are imports and local ones are not visible outside, so only defined
      // global or weak names are kept.
      if (sym[k].st_shndx == SHN_UNDEF || bind == STB_LOCAL) continue;
      names.emplace_back(strtab + sym[k].st_name);
    }
  }
  return names;
}
