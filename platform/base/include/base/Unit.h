#pragma once
// A unit's load and unload step. The plug-in keeps one table of these in link
// order: initialisations run first to last at load, finalisations last to first
// at unload. Nothing else runs work at load.
namespace base {

struct UnitEntry {
  const char* name;
  void (*initialization)();  // may be null
  void (*finalization)();    // may be null
};

}  // namespace base
