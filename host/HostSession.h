#pragma once
// The host's login and database session: its own connection in the engine's
// session "Default", the company it works in and the session-parameter rows
// it hands to the plug-in.

#include "host/HostMessages.h"

#include "db/Db.h"

#include <QString>
#include <QStringList>

class HostSession {
 public:
  // Creates the demo database in folder when the folder holds none yet.
  static bool EnsureDemo(const QString& folder);  // true when it was created
  // Empty when folder holds a whole server; otherwise why it cannot be
  // opened and how to create one. Nothing is written.
  static QString MissingServer(const QString& folder) { return MissingServerMessage(folder).Text(3); }
  static HostMessage MissingServerMessage(const QString& folder);
  // Empty when folder may be trusted as a server: the process's user owns
  // it and its schema files, and neither group nor others may write any of
  // them (another user could plant or replace a schema file otherwise). A
  // folder that does not exist yet is no refusal: the demo one is made 0700.
  static HostMessage UntrustedServerMessage(const QString& folder);

  void Connect(const QString& folder);
  db::Handle Handle() const { return database_.GetHandle(); }
  // The session's current company, as the enterprise application sets it at
  // login: the DEFAULT COMPANY setting, 1 without one. Raises a HostError on
  // a setting that is no company code.
  double SetCurrentCompany();
  // One row per parameter: "*BDE*" + name, value, order.
  int WriteSessionParameters(int language);
  QStringList ParameterNames() const { return names_; }

 private:
  db::Database database_;
  QString folder_;
  QStringList names_;
  double company_ = 1;
};
