#pragma once
// Names of the symbols a shared object defines in its dynamic symbol table.

#include <string>
#include <vector>

std::vector<std::string> DefinedDynamicSymbols(const std::string& path);
