// SQLite names a broken constraint by its table and columns; Oracle by the
// constraint's owner and name, which a table here has not: the columns stand
// for it.

#include "platform/db/src/ConstraintErrors.h"

#include <QRegularExpression>
#include <QStringList>

#include <sqlite3.h>

namespace db::embedded {

namespace {

// The schema of the table the statement writes, upper case, or empty.
QString schemaOf(const QString& statement) {
  static const QRegularExpression target(
      QStringLiteral("^\\s*(?:INSERT\\s+INTO|UPDATE|DELETE\\s+FROM|DELETE)\\s+\"?(\\w+)\"?\\s*\\."),
      QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = target.match(statement);
  return m.hasMatch() ? m.captured(1).toUpper() : QString();
}

QString verb(const QString& statement) { return statement.trimmed().section(QLatin1Char(' '), 0, 0).toUpper(); }

// "t.a, t.b" as Oracle's name for a constraint: SCHEMA.T.A, SCHEMA.T.B.
QString qualified(const QString& schema, const QString& columns) {
  QStringList out;
  for (const QString& c : columns.split(QLatin1Char(','), Qt::SkipEmptyParts))
    out << (schema.isEmpty() ? QString() : schema + '.') + c.trimmed().toUpper();
  return out.join(QStringLiteral(", "));
}

}  // namespace

QString OracleConstraintError(int extendedCode, const QString& message, const QString& statement) {
  const QString schema = schemaOf(statement);
  QString what = message.section(QLatin1String(": "), 1).trimmed();
  // ADD COLUMN tests a CHECK against the rows already there, and says so without a code of its own.
  if (verb(statement) == QLatin1String("ALTER") && message.startsWith(QLatin1String("CHECK constraint failed")))
    return statement.contains(QLatin1String(kMandatoryCheck))
               ? QStringLiteral("ORA-01758: table must be empty to add mandatory (NOT NULL) column")
               : QStringLiteral("ORA-02293: cannot validate (%1) - check constraint violated").arg(what.toUpper());
  if (extendedCode == SQLITE_CONSTRAINT_CHECK && what.startsWith(QLatin1String(kMandatoryCheck))) {
    what = what.mid(qsizetype(qstrlen(kMandatoryCheck)));
    extendedCode = SQLITE_CONSTRAINT_NOTNULL;
  }
  switch (extendedCode) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
      return QStringLiteral("ORA-00001: unique constraint (%1) violated").arg(qualified(schema, what));
    case SQLITE_CONSTRAINT_NOTNULL: {
      QStringList parts;
      if (!schema.isEmpty()) parts << schema;
      for (const QString& p : what.split(QLatin1Char('.'))) parts << p.toUpper();
      const QString column = "\"" + parts.join(QStringLiteral("\".\"")) + "\"";
      if (verb(statement) == QLatin1String("UPDATE"))
        return QStringLiteral("ORA-01407: cannot update (%1) to NULL").arg(column);
      return QStringLiteral("ORA-01400: cannot insert NULL into (%1)").arg(column);
    }
    case SQLITE_CONSTRAINT_FOREIGNKEY:
      // SQLite does not say which key: a delete breaks one by its children.
      if (verb(statement) == QLatin1String("DELETE"))
        return QStringLiteral("ORA-02292: integrity constraint (%1) violated - child record found")
            .arg(schema.isEmpty() ? QStringLiteral("FOREIGN KEY") : schema + QStringLiteral(".FOREIGN KEY"));
      return QStringLiteral("ORA-02291: integrity constraint (%1) violated - parent key not found")
          .arg(schema.isEmpty() ? QStringLiteral("FOREIGN KEY") : schema + QStringLiteral(".FOREIGN KEY"));
    case SQLITE_CONSTRAINT_CHECK:
      return QStringLiteral("ORA-02290: check constraint (%1) violated")
          .arg((schema.isEmpty() ? QString() : schema + '.') + what.toUpper());
    default:
      return {};
  }
}

}  // namespace db::embedded
