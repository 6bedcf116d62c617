#pragma once
// Connection-string attributes as ODBC writes them (KEY=value;KEY={braced}):
// read apart, asked for a key, a value braced or unbraced. The connection
// adds USER NAME and PASSWORD with these, and IsDataSource reads them.

#include <QString>

#include <initializer_list>
#include <vector>

namespace db::odbc {

struct Attribute {
  QString key;    // as written
  QString value;  // as written, braces included
  bool hasValue = false;
};

// ODBC connection-string attributes: KEY=value;KEY={value; with braces}
std::vector<Attribute> Attributes(const QString& s);
bool HasKey(const std::vector<Attribute>& attrs, std::initializer_list<const char*> keys);
// The value as an attribute holds it: braced when it has ; { } = or edge spaces.
QString Braced(const QString& v);
// An attribute's value without its braces.
QString Unbraced(const QString& value);

// True when SERVER NAME names an ODBC data source ("DSN=...", or a connection
// string with DRIVER= or FILEDSN=) and not a folder of the embedded server.
bool IsDataSource(const QString& serverName);

// A SERVER NAME with '=' and ';' is meant as a connection string, even
// when it names no data source (a "DNS=" typo, no DRIVER=).
bool LooksLikeConnectionString(const QString& serverName);

}  // namespace db::odbc
