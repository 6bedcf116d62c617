// Reading and writing ODBC connection strings, and the public questions a
// SERVER NAME answers from its attributes: a data source or not.

#include "platform/db/src/OdbcConnectionString.h"


#include <QFileInfo>

namespace db::odbc {

// Splits the string at ';' into attributes in order. A segment with no '=' before its ';' becomes
// a key with hasValue false. Keys and values keep their spaces and braces. Example:
// "DSN=db;PWD={a;b}" gives DSN with "db", then PWD with "{a;b}", because the ';' inside the braces
// does not end the value.
std::vector<Attribute> Attributes(const QString& s) {
  std::vector<Attribute> out;
  const int n = int(s.size());
  int i = 0;
  while (i < n) {
    const int eq = int(s.indexOf('=', i));
    const int semi = int(s.indexOf(';', i));
    // No '=' remains, or the next ';' comes before it, so this segment is a bare key.
    if (eq < 0 || (semi >= 0 && semi < eq)) {
      const int end = semi < 0 ? n : semi;
      out.push_back({s.mid(i, end - i), QString(), false});
      i = end + 1;
      continue;
    }
    Attribute a{s.mid(i, eq - i), QString(), true};
    int k = eq + 1;
    while (k < n && s[k] == ' ') ++k;
    int end;
    if (k < n && s[k] == '{') {
      int m = k + 1;
      while (m < n) {
        if (s[m] == '}') {
          // Inside braces, "}}" stands for one '}' and does not close the value.
          if (m + 1 < n && s[m + 1] == '}') {
            m += 2;
            continue;
          }
          break;
        }
        ++m;
      }
      // After the closing brace, the value runs on to the next ';'. An unclosed brace runs to the
      // end of the string.
      end = m < n ? int(s.indexOf(';', m)) : -1;
      if (end < 0) end = n;
    } else {
      end = semi < 0 ? n : semi;
    }
    a.value = s.mid(eq + 1, end - eq - 1);
    out.push_back(a);
    i = end + 1;
  }
  return out;
}

// Keys are compared trimmed and case-insensitively; a bare key without '=' never matches.
bool HasKey(const std::vector<Attribute>& attrs, std::initializer_list<const char*> keys) {
  for (const Attribute& a : attrs)
    for (const char* k : keys)
      if (a.hasValue && a.key.trimmed().compare(QLatin1String(k), Qt::CaseInsensitive) == 0) return true;
  return false;
}

QString Braced(const QString& v) {
  static const QString special = QStringLiteral(";{}=");
  // An empty value, or one with edge spaces, is braced too. Example: "a}b" becomes "{a}}b}".
  bool plain = !v.isEmpty() && v == v.trimmed();
  for (QChar c : v)
    if (special.contains(c)) plain = false;
  if (plain) return v;
  QString b = v;
  b.replace(QLatin1String("}"), QLatin1String("}}"));
  return QLatin1Char('{') + b + QLatin1Char('}');
}

// Reverses Braced: "{a}}b}" drops its outer braces to "a}}b", then becomes "a}b".
QString Unbraced(const QString& value) {
  QString v = value.trimmed();
  if (v.size() >= 2 && v.startsWith(QLatin1Char('{')) && v.endsWith(QLatin1Char('}')))
    v = v.mid(1, v.size() - 2).replace(QLatin1String("}}"), QLatin1String("}"));
  return v.trimmed();
}

bool IsDataSource(const QString& serverName) {
  const QString s = serverName.trimmed();
  // A "memory:" name or an existing directory is ruled out before any attributes are read.
  if (s.isEmpty() || s.startsWith(QLatin1String("memory:"), Qt::CaseInsensitive)) return false;
  if (QFileInfo(s).isDir()) return false;
  return HasKey(Attributes(s), {"DSN", "DRIVER", "FILEDSN"});
}

bool LooksLikeConnectionString(const QString& serverName) {
  // Both characters may appear anywhere, in either order.
  return serverName.contains(QLatin1Char('=')) && serverName.contains(QLatin1Char(';'));
}

}  // namespace db::odbc
