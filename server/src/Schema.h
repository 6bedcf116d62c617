#pragma once
// The enterprise schema's DDL, one script for all attached schemas.

#include <QString>

namespace server {

// SQLite statements with schema-qualified names (zovek_pec.lote_abate ...).
QString SchemaScript();
// Rows the server objects need even in an empty server (user messages).
QString ServerObjectsScript();

}  // namespace server
