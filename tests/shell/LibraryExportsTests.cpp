// The shared libraries beside the plug-in export their interface and keep
// their insides: the symbols their dynamic tables define, demangled.

#include "tests/shell/ElfSymbols.h"

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

namespace {

std::string Demangled(const std::string& name) {
  int status = 0;
  char* text = abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status);
  std::string out = status == 0 ? text : name;
  std::free(text);
  return out;
}

struct Library {
  const char* path;
  std::vector<std::string> exported;  // what its dependents call, catch or derive from
  std::vector<std::string> kept;      // what only its own sources use
};

const Library kLibraries[] = {
    {PLATFORM_DB,
     {"db::Engine::Instance()", "typeinfo for db::Error", "db::DecimalSum::AddNumeral("},
     {"db::RowStore", "db::sql::Tokenize(", "db::embedded::InstallDecimalAggregates("}},
    {PLATFORM_UI,
     {"ui::Application::Instance()", "typeinfo for ui::SilentAbort", "ui::Form::staticMetaObject", "ui::Abort()"},
     {}},
    {PLATFORM_REPORT,
     {"report::Report::staticMetaObject", "typeinfo for report::FileError", "report::FormatFloat(",
      "vtable for report::QueryDataSource", "vtable for report::LabelItem", "report::FormatSum("},
     {"report::Layout", "report::WrapLines(", "report::MeasureFont(", "report::ElementListStore"}},
    {PLATFORM_SOAP,
     {"soap::RemClassRegistry::Instance()", "typeinfo for soap::SoapError", "soap::xs::string",
      "soap::readResponse("},
     {"soap::xml::Reader", "soap::xml::Writer", "soap::xml::decodeBase64(", "soap::xml::utf8ToLatin1"}},
    {PLATFORM_SHEET, {"sheet::Workbook::Save(", "typeinfo for sheet::Error"}, {}},
    {PLATFORM_FILE,
     {"file::OutputFile::Commit(", "vtable for file::OutputFile", "file::RemoveTemporaryFiles("},
     {"file::(anonymous namespace)"}},
    {ZOVEK_SERVER,
     {"server::CreateServer(", "server::Connect("},
     {"server::SchemaScript(", "server::ServerObjectsScript(", "server::GenerateDemo(", "server::LogoBitmap("}},
};

TEST(LibraryExports, EachLibraryExportsItsInterfaceAndKeepsItsInsides) {
  for (const Library& lib : kLibraries) {
    SCOPED_TRACE(lib.path);
    std::vector<std::string> names;
    // The standard library's templates instantiated here stay inside too:
    // each dependent makes its own copy, and none may bind to this one's.
    // Mangled, an entity of std (a member, a function template, a static of
    // one, its type's vtable or typeinfo) opens with St or an abbreviation.
    static const std::regex stdEntity(R"(^_Z(T[VIST]|GV)?Z?N?[rVK]*S[tabsiod])");
    for (const std::string& n : DefinedDynamicSymbols(lib.path)) {
      names.push_back(Demangled(n));
      EXPECT_FALSE(std::regex_search(n, stdEntity)) << "exported: " << names.back();
    }
    auto has = [&](const std::string& part) {
      return std::any_of(names.begin(), names.end(), [&](const std::string& n) { return n.find(part) != n.npos; });
    };
    for (const std::string& part : lib.exported) EXPECT_TRUE(has(part)) << "not exported: " << part;
    for (const std::string& part : lib.kept) EXPECT_FALSE(has(part)) << "exported: " << part;
    // Qt's templates instantiated by the library's own sources stay inside it
    // (Qt's own inline members may be emitted weak in a build without
    // optimisation: they are Qt's, not the library's).
    static const std::regex qtTemplate(R"(^((typeinfo name for|typeinfo for|vtable for) )?Q\w*(::\w+)*<)");
    for (const std::string& n : names) EXPECT_FALSE(std::regex_search(n, qtTemplate)) << "exported: " << n;
  }
}

}  // namespace
