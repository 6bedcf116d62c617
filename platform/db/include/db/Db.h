#pragma once
// Database engine: process-wide engine with named sessions, databases that
// connect through a registered driver or adopt a connection handle, and
// queries with named parameters over those databases. Drivers plug in
// through db/Driver.h.
//
// One shared library used by the host and the plug-in alike, so both see the
// same engine, the same session "Default" and the same handles.

#include "db/Database.h"
#include "db/Engine.h"
#include "db/Error.h"
#include "db/Field.h"
#include "db/Param.h"
#include "db/Query.h"
#include "db/Session.h"
#include "db/Types.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>
