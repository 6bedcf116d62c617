// Interface records keyed by their InterfaceInfo; operation and parameter names
// compared without regard to ASCII case, attribute texts parsed once on entry.

#include "soap/InvRegistry.h"

#include <algorithm>
#include <mutex>

#include "soap/RegistrationLog.h"

namespace soap {

namespace {
bool iequals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    unsigned char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x += 32;
    if (y >= 'A' && y <= 'Z') y += 32;
    if (x != y) return false;
  }
  return true;
}

// Value of Key="..." in an attribute text such as [Namespace="a", ArrayItemName="b"].
std::string attributeValue(std::string_view text, std::string_view key) {
  std::size_t at = 0;
  while ((at = text.find(key, at)) != std::string_view::npos) {
    const bool start = at == 0 || text[at - 1] == '[' || text[at - 1] == ' ' || text[at - 1] == ',';
    const std::size_t eq = at + key.size();
    if (start && eq + 1 < text.size() && text[eq] == '=' && text[eq + 1] == '"') {
      const std::size_t end = text.find('"', eq + 2);
      if (end != std::string_view::npos) return std::string(text.substr(eq + 2, end - eq - 2));
    }
    at = eq;
  }
  return {};
}

struct Entry {
  InterfaceRecord rec;
  std::vector<MethodRecord> methods;
  std::vector<ParamRecord> params;
  std::vector<std::string> units;  // every unit that registered the interface, the first one first
};

const OpRow* findOperation(const InterfaceInfo& intf, std::string_view op) {
  for (const OpRow& r : intf.rows)
    if (r.row == RowKind::Operation && iequals(r.name, op)) return &r;
  return nullptr;
}
}  // namespace

struct InvRegistry::Impl {
  mutable std::mutex mutex;
  std::vector<Entry> entries;
  Entry* find(const InterfaceInfo& intf) {
    for (auto& e : entries)
      if (e.rec.intf == &intf) return &e;
    return nullptr;
  }
  const Entry* find(const InterfaceInfo& intf) const { return const_cast<Impl*>(this)->find(intf); }
};

// Never destroyed, like the class registry.
InvRegistry& InvRegistry::Instance() {
  static InvRegistry r;
  return r;
}

InvRegistry::InvRegistry() : d(new Impl) {}

void InvRegistry::RegisterInterface(const InterfaceInfo& intf, std::string_view ns, std::string_view encoding,
                                    std::string_view documentation, std::string_view externalName) {
  auto& log = RegistrationLog::Instance();
  log.record(Call::RegisterInterface, {intf.name, intf.guid, std::string(ns), std::string(encoding)}, &intf);
  const std::string unit = log.currentUnit();
  std::lock_guard lock(d->mutex);
  if (Entry* known = d->find(intf)) {
    if (std::find(known->units.begin(), known->units.end(), unit) == known->units.end()) known->units.push_back(unit);
    return;
  }
  Entry e;
  e.rec.intf = &intf;
  e.rec.ns = ns;
  e.rec.encoding = encoding;
  e.rec.documentation = documentation;
  e.rec.externalName = externalName.empty() ? std::string(intf.name) : std::string(externalName);
  e.units.push_back(unit);
  d->entries.push_back(std::move(e));
}

void InvRegistry::RegisterDefaultSOAPAction(const InterfaceInfo& intf, std::string_view pattern) {
  RegistrationLog::Instance().record(Call::RegisterDefaultSOAPAction, {intf.name, std::string(pattern)}, &intf);
  std::lock_guard lock(d->mutex);
  if (Entry* e = d->find(intf)) e->rec.actionPattern = pattern;
}

void InvRegistry::RegisterInvokeOptions(const InterfaceInfo& intf, InvokeOptions options) {
  RegistrationLog::Instance().record(Call::RegisterInvokeOptions,
                                     {intf.name, options == InvokeOptions::Document ? "ioDocument" : ""}, &intf);
  std::lock_guard lock(d->mutex);
  if (Entry* e = d->find(intf)) e->rec.options = options;
}

void InvRegistry::RegisterMethodInfo(const InterfaceInfo& intf, std::string_view operation,
                                     std::string_view externalName, std::string_view attributes,
                                     std::uint8_t options) {
  RegistrationLog::Instance().record(Call::RegisterMethodInfo,
                                     {intf.name, std::string(operation), std::string(externalName),
                                      std::string(attributes), std::to_string(options)},
                                     &intf);
  std::lock_guard lock(d->mutex);
  Entry* e = d->find(intf);
  if (!e) return;
  MethodRecord m{std::string(operation), std::string(externalName), std::string(attributes),
                 attributeValue(attributes, "ReturnName"), options, true};
  for (auto& x : e->methods)
    if (iequals(x.operation, operation)) {
      x = std::move(m);
      return;
    }
  e->methods.push_back(std::move(m));
}

void InvRegistry::RegisterParamInfo(const InterfaceInfo& intf, std::string_view operation, std::string_view param,
                                    std::string_view externalName, std::string_view attributes,
                                    std::uint8_t options) {
  RegistrationLog::Instance().record(Call::RegisterParamInfo,
                                     {intf.name, std::string(operation), std::string(param),
                                      std::string(externalName), std::string(attributes), std::to_string(options)},
                                     &intf);
  std::lock_guard lock(d->mutex);
  Entry* e = d->find(intf);
  if (!e) return;
  ParamRecord p{std::string(operation), std::string(param), std::string(externalName), std::string(attributes),
                attributeValue(attributes, "Namespace"), attributeValue(attributes, "ArrayItemName"), options,
                true};
  for (auto& x : e->params)
    if (iequals(x.operation, operation) && iequals(x.param, param)) {
      x = std::move(p);
      return;
    }
  e->params.push_back(std::move(p));
}

std::optional<InterfaceRecord> InvRegistry::interfaceRecord(const InterfaceInfo& intf) const {
  std::lock_guard lock(d->mutex);
  if (const Entry* e = d->find(intf)) return e->rec;
  return std::nullopt;
}

const InterfaceInfo* InvRegistry::findByGuid(std::string_view guid) const {
  std::lock_guard lock(d->mutex);
  for (const auto& e : d->entries)
    if (iequals(e.rec.intf->guid, guid)) return e.rec.intf;
  return nullptr;
}

const InterfaceInfo* InvRegistry::findByName(std::string_view name) const {
  std::lock_guard lock(d->mutex);
  for (const auto& e : d->entries)
    if (e.rec.externalName == name) return e.rec.intf;
  return nullptr;
}

std::optional<MethodRecord> InvRegistry::method(const InterfaceInfo& intf, std::string_view operation) const {
  const OpRow* op = findOperation(intf, operation);
  if (!op) return std::nullopt;
  std::lock_guard lock(d->mutex);
  const Entry* e = d->find(intf);
  if (!e) return std::nullopt;
  for (const auto& m : e->methods)
    if (iequals(m.operation, operation)) {
      MethodRecord r = m;
      if (r.externalName.empty()) r.externalName = op->name;
      return r;
    }
  MethodRecord r;
  r.operation = op->name;
  r.externalName = op->name;
  return r;
}

std::optional<ParamRecord> InvRegistry::param(const InterfaceInfo& intf, std::string_view operation,
                                              std::string_view param) const {
  if (!findOperation(intf, operation)) return std::nullopt;
  std::lock_guard lock(d->mutex);
  const Entry* e = d->find(intf);
  if (!e) return std::nullopt;
  for (const auto& p : e->params)
    if (iequals(p.operation, operation) && iequals(p.param, param)) {
      ParamRecord r = p;
      if (r.externalName.empty()) r.externalName = p.param;
      return r;
    }
  ParamRecord r;
  r.operation = operation;
  r.param = param;
  r.externalName = param;
  return r;
}

std::optional<std::string> InvRegistry::soapAction(const InterfaceInfo& intf, std::string_view operation) const {
  const auto m = method(intf, operation);
  if (!m) return std::nullopt;
  std::lock_guard lock(d->mutex);
  const Entry* e = d->find(intf);
  if (!e) return std::nullopt;
  std::string a = e->rec.actionPattern;
  static constexpr std::string_view token = "%operationName%";
  for (std::size_t at; (at = a.find(token)) != std::string::npos;) a.replace(at, token.size(), m->externalName);
  return a;
}

std::size_t InvRegistry::interfaceCount() const {
  std::lock_guard lock(d->mutex);
  return d->entries.size();
}

std::vector<InterfaceRecord> InvRegistry::interfaces() const {
  std::lock_guard lock(d->mutex);
  std::vector<InterfaceRecord> r;
  r.reserve(d->entries.size());
  for (const auto& e : d->entries) r.push_back(e.rec);
  return r;
}

void InvRegistry::unregisterUnit(std::string_view unit) {
  std::lock_guard lock(d->mutex);
  std::erase_if(d->entries, [&](Entry& e) {
    std::erase(e.units, unit);
    return e.units.empty();
  });
}

std::string returnNameAttribute(std::string_view returnName) {
  return "[ReturnName=\"" + std::string(returnName) + "\"]";
}

std::string paramAttribute(const char* ns, const char* itemName) {
  std::string s;
  if (ns && *ns) s = "Namespace=\"" + std::string(ns) + "\"";
  if (itemName && *itemName) s += (s.empty() ? "" : ", ") + std::string("ArrayItemName=\"") + itemName + "\"";
  return s.empty() ? s : "[" + s + "]";
}

void registerService(const ServiceBinding& b) {
  auto& reg = InvRegistry::Instance();
  reg.RegisterInterface(*b.intf, b.ns, b.encoding ? b.encoding : "");
  reg.RegisterDefaultSOAPAction(*b.intf, b.actionPattern ? b.actionPattern : "");
  if (b.document) reg.RegisterInvokeOptions(*b.intf, InvokeOptions::Document);
  const char* op = nullptr;
  for (const OpRow& r : b.intf->rows) {
    switch (r.row) {
      case RowKind::Operation:
        op = r.name;
        if (r.methodInfo) reg.RegisterMethodInfo(*b.intf, op, "", returnNameAttribute(r.returnName), r.methodOptions);
        break;
      case RowKind::Param:
      case RowKind::Result:
        if (r.param.registered && op)
          reg.RegisterParamInfo(*b.intf, op, r.name, "", paramAttribute(r.param.ns, r.param.itemName),
                                r.param.options);
        break;
    }
  }
}

}  // namespace soap
