// Records indexed by namespace and XML name; each remembers every unit that
// registered it and goes only when the last of them is finalised.

#include "soap/RemClassRegistry.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "soap/Declare.h"
#include "soap/Namespaces.h"
#include "soap/RegistrationLog.h"

namespace soap {

namespace {
struct Record {
  const TypeInfo* type;
  std::string ns, name, externalName;
  bool isClass, isScalar, builtin;
  MultiRefOption multiRef;
  std::vector<std::string> units;  // every unit that registered it, the first one first
  const std::string& xmlName() const { return externalName.empty() ? name : externalName; }
};
struct PropRecord {
  const TypeInfo* type;
  std::string member, text;
  std::vector<std::string> units;
};
void addUnit(std::vector<std::string>& units, const std::string& unit) {
  if (std::find(units.begin(), units.end(), unit) == units.end()) units.push_back(unit);
}
struct SvHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
std::string makeKey(std::string_view ns, std::string_view name) {
  std::string k;
  k.reserve(ns.size() + name.size() + 1);
  k.append(ns).push_back('\x1f');
  k.append(name);
  return k;
}
}  // namespace

struct RemClassRegistry::Impl {
  mutable std::mutex mutex;
  std::vector<Record> records;
  std::vector<PropRecord> props;
  std::unordered_map<const TypeInfo*, std::size_t> byType;                        // first record
  std::unordered_map<std::string, const TypeInfo*, SvHash, std::equal_to<>> byName;  // first record

  void index(std::size_t i) {
    const Record& r = records[i];
    byType.try_emplace(r.type, i);
    byName.try_emplace(makeKey(r.ns, r.xmlName()), r.type);
  }
  // Drops the index entries of records that are gone, in place: the index
  // of what stays is neither freed nor allocated again on every unload.
  void unindex(const std::vector<Record>& gone) {
    for (const Record& r : gone) {
      byType.erase(r.type);
      const std::string key = makeKey(r.ns, r.xmlName());
      auto it = byName.find(key);
      if (it == byName.end() || it->second != r.type) continue;
      byName.erase(it);
      // Another class under the same namespace and XML name now answers.
      for (const Record& e : records)
        if (e.ns == r.ns && e.xmlName() == r.xmlName()) {
          byName.emplace(key, e.type);
          break;
        }
    }
    for (std::size_t i = 0; i < records.size(); ++i) byType.find(records[i].type)->second = i;
  }
  // A type registered again, by any unit under any name, keeps its first
  // record; the unit only joins the record's units.
  void add(Record r) {
    if (auto it = byType.find(r.type); it != byType.end()) {
      for (const auto& u : r.units) addUnit(records[it->second].units, u);
      return;
    }
    records.push_back(std::move(r));
    index(records.size() - 1);
  }
};

// Never destroyed: a unit's finalisation may run after static destructors
// when the host exits without unloading the library.
RemClassRegistry& RemClassRegistry::Instance() {
  static RemClassRegistry r;
  return r;
}

RemClassRegistry::RemClassRegistry() : d(new Impl) {
  // The run time's own mapping of the XML Schema types.
  for (const TypeInfo* t : {&xs::string, &xs::int_, &xs::short_, &xs::unsignedByte, &xs::long_, &xs::boolean,
                            &xs::double_, &xs::float_, &xs::dateTime, &xs::decimal, &xs::base64Binary,
                            &xs::anyType})
    d->add(Record{t, ns::XmlSchema, t->xmlName, {}, false, true, true, MultiRefOption::ocDefault, {}});
}

void RemClassRegistry::RegisterXSClass(const TypeInfo& cls, std::string_view ns, std::string_view name,
                                       std::string_view externalName, bool isScalar, MultiRefOption multiRef) {
  auto& log = RegistrationLog::Instance();
  log.record(Call::RegisterXSClass, {std::string(name), std::string(ns), std::string(name), std::string(externalName)},
             &cls);
  std::lock_guard lock(d->mutex);
  d->add(Record{&cls, std::string(ns), std::string(name), std::string(externalName), true, isScalar, false,
                multiRef, {log.currentUnit()}});
}

void RemClassRegistry::RegisterXSInfo(const TypeInfo& type, std::string_view ns, std::string_view name,
                                      std::string_view externalName) {
  auto& log = RegistrationLog::Instance();
  log.record(Call::RegisterXSInfo, {std::string(name), std::string(ns), std::string(name), std::string(externalName)},
             &type);
  std::lock_guard lock(d->mutex);
  d->add(Record{&type, std::string(ns), std::string(name), std::string(externalName), false, false, false,
                MultiRefOption::ocDefault, {log.currentUnit()}});
}

void RemClassRegistry::RegisterExternalPropName(const TypeInfo& type, std::string_view member,
                                                std::string_view text) {
  auto& log = RegistrationLog::Instance();
  const std::string unit = log.currentUnit();
  // The log names the type as this unit named it.
  std::string typeName = log.nameGiven(unit, &type);
  if (typeName.empty()) typeName = registeredName(type);
  log.record(Call::RegisterExternalPropName, {typeName, std::string(member), std::string(text)}, &type);
  std::lock_guard lock(d->mutex);
  for (auto& p : d->props)
    if (p.type == &type && p.member == member) {
      addUnit(p.units, unit);
      return;
    }
  d->props.push_back(PropRecord{&type, std::string(member), std::string(text), {unit}});
}

std::string RemClassRegistry::registeredName(const TypeInfo& type) const {
  std::lock_guard lock(d->mutex);
  auto it = d->byType.find(&type);
  return it == d->byType.end() ? std::string(type.cppName) : d->records[it->second].name;
}

std::vector<RemClassRegistry::TypeRecord> RemClassRegistry::types() const {
  std::lock_guard lock(d->mutex);
  std::vector<TypeRecord> r;
  for (const Record& e : d->records)
    if (!e.builtin) r.push_back(TypeRecord{e.type, e.ns, e.name, e.externalName});
  return r;
}

std::optional<XmlTypeName> RemClassRegistry::xmlNameOf(const TypeInfo& type) const {
  std::lock_guard lock(d->mutex);
  auto it = d->byType.find(&type);
  if (it == d->byType.end()) return std::nullopt;
  const Record& r = d->records[it->second];
  return XmlTypeName{r.ns, r.xmlName()};
}

const TypeInfo* RemClassRegistry::findType(std::string_view ns, std::string_view xmlName) const {
  thread_local std::string key;
  key.assign(ns).push_back('\x1f');
  key.append(xmlName);
  std::lock_guard lock(d->mutex);
  auto it = d->byName.find(std::string_view(key));
  return it == d->byName.end() ? nullptr : it->second;
}

std::string RemClassRegistry::externalPropName(const TypeInfo& type, std::string_view member) const {
  std::lock_guard lock(d->mutex);
  for (const auto& p : d->props)
    if (p.type == &type && p.member == member) return p.text;
  return std::string(member);
}

bool RemClassRegistry::isRegistered(const TypeInfo& type) const {
  std::lock_guard lock(d->mutex);
  return d->byType.count(&type) != 0;
}

std::size_t RemClassRegistry::typeCount() const {
  std::lock_guard lock(d->mutex);
  return d->records.size();
}

void RemClassRegistry::unregisterUnit(std::string_view unit) {
  std::lock_guard lock(d->mutex);
  auto leaves = [&](std::vector<std::string>& units) {
    std::erase(units, unit);
    return units.empty();
  };
  std::vector<Record> gone;
  std::erase_if(d->records, [&](Record& r) {
    if (r.builtin || !leaves(r.units)) return false;
    gone.push_back(std::move(r));
    return true;
  });
  std::erase_if(d->props, [&](PropRecord& p) { return leaves(p.units); });
  if (!gone.empty()) d->unindex(gone);
}

namespace {
std::pair<std::string_view, std::string_view> nameAndExternal(const TypeInfo& t) {
  std::string_view cpp = t.cppName, xml = t.xmlName;
  if (cpp == xml) return {xml, {}};
  return {cpp, xml};
}
}  // namespace

void registerClass(const TypeInfo& cls) {
  auto& reg = RemClassRegistry::Instance();
  const auto [name, ext] = nameAndExternal(cls);
  reg.RegisterXSClass(cls, cls.ns, name, ext);
  for (int i = 0; i < cls.memberCount; ++i) {
    const MemberInfo& m = cls.members[i];
    if (m.kind == Kind::Array && m.type->itemName)
      reg.RegisterExternalPropName(cls, m.name, std::string("[ArrayItemName=\"") + m.type->itemName + "\"]");
  }
}

void registerTypeInfo(const TypeInfo& type) {
  const auto [name, ext] = nameAndExternal(type);
  RemClassRegistry::Instance().RegisterXSInfo(type, type.ns, name, ext);
}

void registerTypes(std::span<const TypeInfo* const> types) {
  for (const TypeInfo* t : types) {
    if (t->typeKind == TypeKind::Class) registerClass(*t);
    else registerTypeInfo(*t);
  }
}

}  // namespace soap
