#pragma once
// Declaring an invokable interface: one row per operation, parameter and
// registered result, in declaration order. The rows are both the interface's
// type information (operations, parameters, passing modes, types) and the
// method and parameter records that its unit registers.
//
//   const soap::OpRow kRows[] = {
//     soap::op("execute", soap::type<responseTO>, "return", soap::opt::Optional | soap::opt::Unqualified),
//     soap::in("arg0", soap::type<requestTO*>, soap::info(soap::opt::Unqualified)),
//     soap::result("return", soap::info(soap::opt::Unqualified).items("fields")),
//   };
//   const soap::InterfaceInfo WSTransacional{"WSTransacional", "{A6A8...}", kRows};
#include <cstdint>
#include <span>

#include "soap/Remotable.h"

namespace soap {

enum class RowKind : std::uint8_t { Operation, Param, Result };
enum class ParamMode : std::uint8_t { In, InOut, Out };

// Optional registration record of a parameter or result.
struct ParamInfoDecl {
  bool registered = false;
  std::uint8_t options = 0;
  const char* ns = nullptr;        // [Namespace="..."]
  const char* itemName = nullptr;  // [ArrayItemName="..."]
  constexpr ParamInfoDecl items(const char* item) const {
    ParamInfoDecl d = *this;
    d.itemName = item;
    return d;
  }
};
constexpr ParamInfoDecl info(std::uint8_t options, const char* ns = nullptr) {
  return ParamInfoDecl{true, options, ns, nullptr};
}

struct OpRow {
  RowKind row;
  const char* name;            // operation, parameter or result element name
  const TypeInfo* type;        // operation: result type (null: none); parameter: its type
  ParamMode mode = ParamMode::In;
  // operation rows: a method record with this return name and these options
  bool methodInfo = false;
  const char* returnName = nullptr;
  std::uint8_t methodOptions = 0;
  ParamInfoDecl param{};
};

// An operation; with `returnName` it also has a method record.
constexpr OpRow op(const char* name, const TypeInfo* result = nullptr) {
  return OpRow{RowKind::Operation, name, result};
}
constexpr OpRow op(const char* name, const TypeInfo* result, const char* returnName, std::uint8_t options) {
  OpRow r{RowKind::Operation, name, result};
  r.methodInfo = true;
  r.returnName = returnName;
  r.methodOptions = options;
  return r;
}
constexpr OpRow in(const char* name, const TypeInfo* t, ParamInfoDecl d = {}) {
  return OpRow{RowKind::Param, name, t, ParamMode::In, false, nullptr, 0, d};
}
constexpr OpRow inOut(const char* name, const TypeInfo* t, ParamInfoDecl d = {}) {
  return OpRow{RowKind::Param, name, t, ParamMode::InOut, false, nullptr, 0, d};
}
constexpr OpRow out(const char* name, const TypeInfo* t, ParamInfoDecl d = {}) {
  return OpRow{RowKind::Param, name, t, ParamMode::Out, false, nullptr, 0, d};
}
// The parameter record of an operation's result, under its result element name.
constexpr OpRow result(const char* name, ParamInfoDecl d) {
  d.registered = true;
  return OpRow{RowKind::Result, name, nullptr, ParamMode::Out, false, nullptr, 0, d};
}

// An invokable interface (its type information).
struct InterfaceInfo {
  const char* name;
  const char* guid;
  std::span<const OpRow> rows;
};

enum class InvokeOptions : std::uint8_t { None = 0, Document = 1 };

// How a unit registers an interface: namespace, encoding, action pattern, style.
struct ServiceBinding {
  const InterfaceInfo* intf;
  const char* ns;
  const char* encoding;       // empty: none declared
  const char* actionPattern;  // "%operationName%" stands for the operation
  bool document;              // ioDocument: document/literal, else RPC/encoded
};

}  // namespace soap
