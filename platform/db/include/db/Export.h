#pragma once
// libplatform_db is built with hidden symbols: only what these headers mark
// is its interface (the engine of db/Db.h, the driver interface of
// db/Driver.h, the settings and the embedded server's tools).
#define DB_API __attribute__((visibility("default")))
