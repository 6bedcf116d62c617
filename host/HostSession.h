#pragma once
// The host's login and database session: its own connection in the engine's
// session "Default" and the session-parameter rows it hands to the plug-in.

#include "db/Db.h"

#include <QString>
#include <QStringList>

class HostSession {
 public:
  // Creates the demo database in folder when the folder holds none yet.
  static bool EnsureDemo(const QString& folder);  // true when it was created

  void Connect(const QString& folder);
  db::Handle Handle() const { return database_.GetHandle(); }
  // One row per parameter: "*BDE*" + name, value, order.
  int WriteSessionParameters(int language);
  QStringList ParameterNames() const { return names_; }

 private:
  db::Database database_;
  QString folder_;
  QStringList names_;
};
