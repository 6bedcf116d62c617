#pragma once
// The engine's small shared types: a column's type and a connection handle.

namespace db {

enum class FieldType { Unknown, Float, Integer, DateTime, Text, Blob };

// Opaque connection handle; may cross the plug-in boundary as a void*.
using Handle = void*;

}  // namespace db
