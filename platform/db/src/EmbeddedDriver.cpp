// Connections of the embedded server: schemas as attached SQLite files (or
// shared memory databases), stored functions and procedures, roles.

#include "platform/db/src/EmbeddedDriver.h"

#include "platform/db/src/ConstraintErrors.h"
#include "platform/db/src/DecimalAggregates.h"
#include "platform/db/src/OracleFunctions.h"
#include "platform/db/src/OracleTranslator.h"
#include "platform/db/src/ParamLines.h"
#include "platform/db/src/RowStore.h"
#include "platform/db/src/ServerFolder.h"
#include "platform/db/src/SqlTokenizer.h"

#include "file/PathWalk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <mutex>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace db {

namespace embedded {

QVariant RoutineContext::Scalar(const QString& sql, const QVariantList& args) {
  const std::vector<QVariantList> rows = Rows(sql, args);
  return rows.empty() || rows.front().isEmpty() ? QVariant() : rows.front().front();
}

namespace {

struct Registry {
  std::mutex lock;
  std::map<QString, Routine> functions, procedures;  // lower-case names
  std::map<QString, std::function<bool(const QString&)>> roles;  // upper-case names
  std::map<QString, QString> privateTables;                       // lower-case names -> columns
  std::map<QString, sqlite3*> keepers;               // memory servers held open
  QStringList schemas;
};
Registry& registry() {
  static Registry* r = new Registry;
  return *r;
}

QString memoryUri(const QString& server, const QString& schema) {
  return QStringLiteral("file:/zovek-memory/%1/%2.db?vfs=memdb").arg(server, schema.toLower());
}

[[noreturn]] void fail(sqlite3* db, const QString& context) {
  throw Error(QStringLiteral("%1: %2").arg(context, QString::fromUtf8(sqlite3_errmsg(db))));
}

QString shortSql(const QString& sql) {
  QString s = sql::RedactSecrets(sql).simplified();
  return s.size() > 300 ? s.left(300) + "..." : s;
}

void bindValue(sqlite3_stmt* st, int idx, FieldType type, const QVariant& v) {
  if (v.isNull() || !v.isValid()) {
    sqlite3_bind_null(st, idx);
    return;
  }
  FieldType t = type;
  if (t == FieldType::Unknown) {
    switch (v.typeId()) {
      case QMetaType::Double: case QMetaType::Float: t = FieldType::Float; break;
      case QMetaType::Int: case QMetaType::LongLong: case QMetaType::UInt: case QMetaType::ULongLong:
      case QMetaType::Bool: t = FieldType::Integer; break;
      case QMetaType::QDateTime: case QMetaType::QDate: t = FieldType::DateTime; break;
      case QMetaType::QByteArray: t = FieldType::Blob; break;
      default: t = FieldType::Text;
    }
  }
  switch (t) {
    case FieldType::Float: sqlite3_bind_double(st, idx, v.toDouble()); break;
    case FieldType::Integer: sqlite3_bind_int64(st, idx, v.toLongLong()); break;
    case FieldType::DateTime: {
      // A day is its midnight on the wall clock, not the local zone's first instant of it.
      const QDateTime dt = v.typeId() == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0), Qt::UTC) : v.toDateTime();
      const QByteArray b = FormatIsoDateTime(dt).toUtf8();
      sqlite3_bind_text(st, idx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
      break;
    }
    case FieldType::Blob: {
      const QByteArray b = v.toByteArray();
      sqlite3_bind_blob(st, idx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
      break;
    }
    default: {
      const QByteArray b = v.toString().toUtf8();
      // Oracle keeps no empty text: it is null.
      if (b.isEmpty()) sqlite3_bind_null(st, idx);
      else sqlite3_bind_text(st, idx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }
  }
}

FieldType declaredType(const char* decl) {
  if (!decl || !*decl) return FieldType::Unknown;
  const QByteArray d = QByteArray(decl).toUpper();
  if (d.contains("DATE") || d.contains("TIME")) return FieldType::DateTime;
  if (d.contains("INT")) return FieldType::Integer;
  if (d.contains("CHAR") || d.contains("CLOB") || d.contains("TEXT")) return FieldType::Text;
  if (d.contains("BLOB") || d.contains("RAW")) return FieldType::Blob;
  return FieldType::Float;  // NUMBER, REAL, FLOAT, DECIMAL...
}

class SqliteCursor : public Cursor, public RowSource {
 public:
  SqliteCursor(sqlite3* db, sqlite3_stmt* st, bool hasRow, const QSet<QString>& quotedNames,
               const QHash<int, oracle::ValueType>& columnTypes)
      : db_(db), st_(st), pending_(hasRow) {
    const int n = sqlite3_column_count(st);
    for (int i = 0; i < n; ++i) {
      names_ << oracle::ResultName(QString::fromUtf8(sqlite3_column_name(st, i)), quotedNames);
      FieldType t = declaredType(sqlite3_column_decltype(st, i));
      const oracle::ValueType typed = columnTypes.value(i, oracle::ValueType::Value);
      if (t == FieldType::Unknown && typed == oracle::ValueType::Text) t = FieldType::Text;
      if (t == FieldType::Unknown && hasRow) {
        switch (sqlite3_column_type(st, i)) {
          // An expression's number is Oracle's NUMBER: Float, even when its first value is whole.
          case SQLITE_INTEGER:
          case SQLITE_FLOAT: t = FieldType::Float; break;
          case SQLITE_BLOB: t = FieldType::Blob; break;
          case SQLITE_TEXT: {
            // Dates travel as ISO text; an expression column of that form is a date.
            const int len = sqlite3_column_bytes(st, i);
            const char* s = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
            t = len >= 19 && ParseIsoDateTime(s, len).isValid() ? FieldType::DateTime : FieldType::Text;
            break;
          }
          default: break;
        }
      }
      // No row, or null in the first: the type the expression has.
      if (t == FieldType::Unknown && typed == oracle::ValueType::Date) t = FieldType::DateTime;
      if (t == FieldType::Unknown && typed == oracle::ValueType::Number) t = FieldType::Float;
      types_.push_back(t);
    }
  }
  ~SqliteCursor() override { sqlite3_finalize(st_); }

  int ColumnCount() const override { return int(names_.size()); }
  QString ColumnName(int i) const override { return names_.value(i); }
  FieldType ColumnType(int i) const override { return types_[size_t(i)]; }

  bool Next() override {
    if (pending_) {
      pending_ = false;
      onRow_ = true;
      return true;
    }
    if (!onRow_ && finished_) return false;
    const int rc = sqlite3_step(st_);
    if (rc == SQLITE_ROW) return onRow_ = true;
    onRow_ = false;
    finished_ = true;
    if (rc != SQLITE_DONE) fail(db_, QStringLiteral("Fetch failed"));
    return false;
  }

  QVariant Value(int i) const override { return oracle::FromSqlite(sqlite3_column_value(st_, i)); }

  void AppendRow(RowStore& store) const override {
    RowStore::Row row = store.NewRow();
    const int n = int(types_.size());
    for (int i = 0; i < n; ++i) {
      switch (sqlite3_column_type(st_, i)) {
        case SQLITE_INTEGER: row.SetInt(i, sqlite3_column_int64(st_, i)); break;
        case SQLITE_FLOAT: row.SetFloat(i, sqlite3_column_double(st_, i)); break;
        case SQLITE_TEXT: {
          const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st_, i));
          row.SetBytes(i, Kind::Text, p, sqlite3_column_bytes(st_, i));
          break;
        }
        case SQLITE_BLOB: {
          const char* p = static_cast<const char*>(sqlite3_column_blob(st_, i));
          row.SetBytes(i, Kind::Blob, p, sqlite3_column_bytes(st_, i));
          break;
        }
        default: row.SetNull(i);
      }
    }
  }

  Kind ValueKind(int i) const override {
    switch (sqlite3_column_type(st_, i)) {
      case SQLITE_INTEGER: return Kind::Integer;
      case SQLITE_FLOAT: return Kind::Float;
      case SQLITE_TEXT: return Kind::Text;
      case SQLITE_BLOB: return Kind::Blob;
      default: return Kind::Null;
    }
  }
  qint64 IntValue(int i) const override { return sqlite3_column_int64(st_, i); }
  double FloatValue(int i) const override { return sqlite3_column_double(st_, i); }
  QByteArray BytesValue(int i) const override {
    const bool blob = sqlite3_column_type(st_, i) == SQLITE_BLOB;
    const char* p = blob ? static_cast<const char*>(sqlite3_column_blob(st_, i))
                         : reinterpret_cast<const char*>(sqlite3_column_text(st_, i));
    return QByteArray::fromRawData(p, sqlite3_column_bytes(st_, i));
  }

 private:
  sqlite3* db_;
  sqlite3_stmt* st_;
  bool pending_;
  bool onRow_ = false;
  bool finished_ = false;
  QStringList names_;
  std::vector<FieldType> types_;
};

class Connection;

struct RoutineData {
  Connection* conn;
  Routine routine;
  QString name;
};

class Connection : public DriverConnection, public RoutineContext {
 public:
  Connection(sqlite3* db, QString user, std::shared_ptr<ServerFolder> folder)
      : db_(db), folder_(std::move(folder)), user_(std::move(user)) {
    // No NLS_DATE_FORMAT until the session sets one (ZOVEK.SET_NLS_PARAMETERS):
    // the server's default is its own setting, so a date has no text without a format.
    info_.user = [this] { return user_; };
    info_.dateFormat = [this] { return state_.value(QString::fromLatin1(kNlsDateFormat)).toString(); };
    oracle::InstallFunctions(db_, &info_);
    InstallDecimalAggregates(db_);
    Registry& r = registry();
    std::lock_guard g(r.lock);
    for (auto& [name, fn] : r.functions) {
      auto data = std::make_unique<RoutineData>(RoutineData{this, fn, name});
      sqlite3_create_function_v2(db_, oracle::MangledName(name).toUtf8().constData(), -1, SQLITE_UTF8, data.get(),
                                 &Connection::callFunction, nullptr, nullptr, nullptr);
      functions_.emplace(name, std::move(data));
    }
    procedures_ = r.procedures;
    roles_ = r.roles;
    privateTables_ = r.privateTables;
    for (const auto& [name, columns] : privateTables_) {
      const QString table = oracle::PrivateTableName(name);
      privateNames_.insert(table.toLower(), name);
      char* err = nullptr;
      const QByteArray sql = QStringLiteral("CREATE TABLE %1 (%2)").arg(table, columns).toUtf8();
      if (sqlite3_exec(db_, sql.constData(), nullptr, nullptr, &err) != SQLITE_OK) {
        const QString msg = QString::fromUtf8(err ? err : "unknown error");
        sqlite3_free(err);
        sqlite3_close_v2(db_);
        throw Error(QStringLiteral("Cannot make the private table %1: %2").arg(name.toUpper(), msg));
      }
    }
  }
  ~Connection() override { sqlite3_close_v2(db_); }

  // ------------------------------------------------------ DriverConnection --
  std::unique_ptr<Cursor> Execute(const QString& sql, const std::vector<BoundParam>& params) override {
    oracle::ParamTypes paramTypes;
    for (const BoundParam& p : params) paramTypes.insert(p.name.toLower(), oracle::ParamType(p.type, p.value));
    oracle::Names names;
    names.isFunction = [this](const QString& n) { return functions_.count(n) > 0; };
    names.isProcedure = [this](const QString& n) { return procedures_.count(n) > 0; };
    names.columnType = [this](const QString& table, const QString& column) -> std::optional<oracle::ValueType> {
      const auto& types = columnTypes();
      const auto it = types.find(table.isEmpty() ? column : table + '.' + column);
      return it == types.end() ? std::nullopt : std::optional<oracle::ValueType>(*it);
    };
    names.paddedColumn = [this](const QString& table) {
      columnTypes();
      return paddedTables_.value(table);
    };
    names.isCharColumn = [this](const QString& table, const QString& column) {
      columnTypes();
      return charColumns_.contains(table + '.' + column);
    };
    names.isPrivateTable = [this](const QString& table) { return privateTables_.count(table) > 0; };
    names.tableColumns = [this](const QString& table) {
      columnTypes();
      return tableColumns_.value(table);
    };
    const oracle::Statement st = oracle::Translate(sql, names, paramTypes);
    if (definesSchema(st.sql) || std::any_of(st.steps.begin(), st.steps.end(), [](const oracle::Step& step) {
          return definesSchema(step.sql);
        }))
      columnTypes_.reset();
    switch (st.kind) {
      case oracle::Statement::Kind::Plain:
        return run(st.sql, params, sql, st.quotedNames, st.columnTypes);
      case oracle::Statement::Kind::Transaction:
        // On a server folder the write locks are taken at its start, waiting
        // for them as any write waits. Taken later, SQLite could not wait: a
        // connection holding a read lock that waited for another's write
        // lock could deadlock with it, so that write would fail at once.
        return run(folder_ ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"), {}, sql);
      case oracle::Statement::Kind::Savepoint:
        // Outside a transaction each statement commits by itself, which
        // would end the savepoint at once; SQLite would begin one instead.
        if (!sqlite3_get_autocommit(db_)) run(st.sql, {}, sql);
        return nullptr;
      case oracle::Statement::Kind::RollbackTo: {
        const QString never = QStringLiteral("ORA-01086: savepoint '%1' never established in this session or is invalid")
                                  .arg(st.savepoint);
        if (sqlite3_get_autocommit(db_)) throw Error(never);
        try {
          run(st.sql, {}, sql);
        } catch (const Error&) {
          if (QString::fromUtf8(sqlite3_errmsg(db_)).startsWith(QLatin1String("no such savepoint"))) throw Error(never);
          throw;
        }
        return nullptr;
      }
      case oracle::Statement::Kind::Block:
        block(st, params, sql);
        return nullptr;
      case oracle::Statement::Kind::SetRole:
        setRole(st);
        return nullptr;
      case oracle::Statement::Kind::Commit:
      case oracle::Statement::Kind::Rollback:
        // Outside a transaction every statement has been committed already.
        if (!sqlite3_get_autocommit(db_))
          run(st.kind == oracle::Statement::Kind::Commit ? "COMMIT" : "ROLLBACK", {}, sql);
        return nullptr;
    }
    return nullptr;
  }

  // SQLite's own way to stop a statement from another thread.
  void Cancel() override { sqlite3_interrupt(db_); }

  // -------------------------------------------------------- RoutineContext --
  QString SessionUser() const override { return user_; }
  QVariant State(const QString& key) const override { return state_.value(key); }
  void SetState(const QString& key, const QVariant& value) override { state_[key] = value; }

  void Exec(const QString& sql, const QVariantList& args) override { Rows(sql, args); }

  std::vector<QVariantList> Rows(const QString& sql, const QVariantList& args) override {
    std::vector<QVariantList> out;
    const QByteArray text = sql.toUtf8();
    const char* tail = text.constData();
    const char* end = tail + text.size();
    while (tail < end) {
      sqlite3_stmt* st = nullptr;
      if (sqlite3_prepare_v2(db_, tail, int(end - tail), &st, &tail) != SQLITE_OK)
        fail(db_, QStringLiteral("Server statement failed"));
      if (!st) break;  // trailing blanks
      for (int i = 0; i < args.size(); ++i)
        if (i < sqlite3_bind_parameter_count(st)) bindValue(st, i + 1, FieldType::Unknown, args[i]);
      int rc;
      while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        QVariantList row;
        for (int c = 0; c < sqlite3_column_count(st); ++c) row << oracle::FromSqlite(sqlite3_column_value(st, c));
        out.push_back(row);
      }
      sqlite3_finalize(st);
      if (rc != SQLITE_DONE) fail(db_, QStringLiteral("Server statement failed"));
    }
    return out;
  }

  sqlite3* Native() const { return db_; }

  void Script(const QString& sql) {
    columnTypes_.reset();
    char* err = nullptr;
    if (sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
      const QString msg = QString::fromUtf8(err ? err : "unknown error");
      sqlite3_free(err);
      throw Error(QStringLiteral("Script failed: ") + msg);
    }
  }

 private:
  static void callFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    auto* data = static_cast<RoutineData*>(sqlite3_user_data(ctx));
    try {
      QVariantList args;
      for (int i = 0; i < argc; ++i) args << oracle::FromSqlite(argv[i]);
      oracle::ToSqlite(ctx, data->routine(*data->conn, args));
    } catch (const std::exception& e) {
      sqlite3_result_error(ctx, e.what(), -1);
    }
  }

  // The server's message, without a secret of the statement it may quote.
  QString serverMessage(const QString& original) const {
    return sql::MaskValues(QString::fromUtf8(sqlite3_errmsg(db_)), sql::SecretsOf(original));
  }

  sqlite3_stmt* prepare(const QString& text, const QString& original) {
    sqlite3_stmt* st = nullptr;
    const QByteArray utf8 = text.toUtf8();
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db_, utf8.constData(), int(utf8.size()), &st, &tail) != SQLITE_OK) {
      // A view is kept in its schema's file and reads that file's tables only.
      static const QRegularExpression otherSchema(
          QStringLiteral("^view (\\S+) cannot reference objects in database (\\S+)$"));
      if (const auto m = otherSchema.match(QString::fromUtf8(sqlite3_errmsg(db_))); m.hasMatch()) {
        // The view's name as the statement writes it, with its schema.
        static const QRegularExpression created(QStringLiteral("^\\s*CREATE\\s+VIEW\\s+([^\\s(]+)"),
                                                QRegularExpression::CaseInsensitiveOption);
        const auto c = created.match(original);
        throw Error(QStringLiteral("Unsupported construct: view %1 over a table of the schema %2 (a view here reads "
                                   "the tables of its own schema only)")
                        .arg((c.hasMatch() ? c.captured(1) : m.captured(1)).toUpper(), m.captured(2).toUpper()));
      }
      throw Error(QStringLiteral("Statement failed [%1]: %2")
                      .arg(shortSql(original), serverMessage(original)));
    }
    if (!st) throw Error(QStringLiteral("Empty statement"));
    return st;
  }

  static void bind(sqlite3_stmt* st, const std::vector<BoundParam>& params) {
    for (const BoundParam& p : params) {
      const int idx = sqlite3_bind_parameter_index(st, oracle::ParamMarker(p.name).toUtf8().constData());
      if (idx > 0) bindValue(st, idx, p.type, p.value);
    }
  }

  std::unique_ptr<Cursor> run(const QString& text, const std::vector<BoundParam>& params, const QString& original,
                              const QSet<QString>& quotedNames = {},
                              const QHash<int, oracle::ValueType>& columnTypes = {}) {
    sqlite3_stmt* st = prepare(text, original);
    bind(st, params);
    const bool inTransaction = !sqlite3_get_autocommit(db_) && !inBlock_;
    const int rc = sqlite3_step(st);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
      const QString constraint =
          OracleConstraintError(sqlite3_extended_errcode(db_), QString::fromUtf8(sqlite3_errmsg(db_)), text);
      const QString msg = constraint.isEmpty() ? serverMessage(original) : constraint;
      sqlite3_finalize(st);
      // A COMMIT that fails (a lock another process holds, a full disk)
      // leaves SQLite's transaction open, holding its locks, and every later
      // statement would join it and be lost: it is rolled back whole.
      if (endsTransaction(text) && rollBack())
        throw Error(QStringLiteral("%1 (the transaction was rolled back, nothing of it was kept) [%2]")
                        .arg(msg, shortSql(original)));
      // Inside a transaction the caller must know where it stands: SQLite
      // undoes the one statement and keeps the transaction, unless the
      // failure (a full disk, say) made it roll back the whole of it.
      if (inTransaction)
        throw Error(QStringLiteral("%1 (%2) [%3]")
                        .arg(msg,
                             sqlite3_get_autocommit(db_)
                                 ? QStringLiteral("the transaction was rolled back, nothing of it was kept")
                                 : QStringLiteral("the statement was undone; the transaction is still open"),
                             shortSql(original)));
      if (beginsTransaction(text)) throw Error(QStringLiteral("%1 (no transaction was begun) [%2]").arg(msg, shortSql(original)));
      throw Error(QStringLiteral("%1 [%2]").arg(msg, shortSql(original)));
    }
    if (sqlite3_column_count(st) == 0) {
      sqlite3_finalize(st);
      return nullptr;
    }
    return std::make_unique<SqliteCursor>(db_, st, rc == SQLITE_ROW, quotedNames, columnTypes);
  }

  QVariantList evaluate(const QString& select, const std::vector<BoundParam>& params, const QString& original) {
    QVariantList args;
    if (select.isEmpty()) return args;
    std::unique_ptr<Cursor> c = run(select, params, original);
    if (c && c->Next())
      for (int i = 0; i < c->ColumnCount(); ++i) args << c->Value(i);
    return args;
  }

  static bool beginsTransaction(const QString& text) {
    static const QRegularExpression begins(QStringLiteral("^\\s*BEGIN\\b"), QRegularExpression::CaseInsensitiveOption);
    return begins.match(text).hasMatch();
  }

  // COMMIT or END [TRANSACTION]: the statements that end a transaction.
  static bool endsTransaction(const QString& text) {
    static const QRegularExpression ends(QStringLiteral("^\\s*(COMMIT|END)\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    return ends.match(text).hasMatch();
  }

  // Rolls back the open transaction, if there is one; true when there was.
  bool rollBack() {
    if (sqlite3_get_autocommit(db_)) return false;
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return true;
  }

  // One statement: every step or none, its end included. Connection state is restored too.
  void block(const oracle::Statement& st, const std::vector<BoundParam>& params, const QString& original) {
    const QVariantMap saved = state_;
    // Outside a transaction the block is one of its own, which its end commits.
    const bool own = sqlite3_get_autocommit(db_) != 0;
    run(QStringLiteral("SAVEPOINT zovek_block"), {}, original);
    inBlock_ = true;
    struct Leave {
      bool& flag;
      ~Leave() { flag = false; }
    } leave{inBlock_};
    auto undo = [&] {
      state_ = saved;
      if (own) rollBack();
      else sqlite3_exec(db_, "ROLLBACK TO zovek_block; RELEASE zovek_block;", nullptr, nullptr, nullptr);
    };
    int stepNo = 0;
    try {
      for (const oracle::Step& step : st.steps) {
        ++stepNo;
        if (step.kind == oracle::Step::Kind::Sql) {
          run(step.sql, params, original);
        } else {
          const QVariantList args = evaluate(step.argsSelect, params, original);
          Routine routine = procedures_.at(step.routine);
          routine(*this, args);
        }
      }
    } catch (const std::exception& e) {
      undo();
      throw Error(QStringLiteral("%1 (block step %2, nothing of the block was kept)").arg(QString::fromUtf8(e.what())).arg(stepNo));
    }
    // The end commits the block's own transaction; when that fails (a lock
    // another process holds, a full disk) SQLite keeps the transaction open
    // with its locks, and it is rolled back here instead.
    if (sqlite3_exec(db_, "RELEASE zovek_block", nullptr, nullptr, nullptr) != SQLITE_OK) {
      const QString msg = serverMessage(original);
      undo();
      throw Error(QStringLiteral("%1 (end of the block, nothing of the block was kept) [%2]").arg(msg, shortSql(original)));
    }
  }

  void setRole(const oracle::Statement& st) {
    auto it = roles_.find(st.role);
    if (it == roles_.end()) throw Error(QStringLiteral("Role '%1' does not exist").arg(st.role));
    if (!it->second(st.password))
      throw Error(QStringLiteral("Missing or invalid password for role '%1'").arg(st.role));
    state_[QStringLiteral("ROLE")] = st.role;
  }

  sqlite3* db_;
  std::shared_ptr<ServerFolder> folder_;  // its files are read through it while db_ is open
  bool inBlock_ = false;  // a block's steps say where the block stands, not the transaction
  QString user_;
  QVariantMap state_;
  oracle::SessionInfo info_;
  std::map<QString, std::unique_ptr<RoutineData>> functions_;
  std::map<QString, Routine> procedures_;
  std::map<QString, std::function<bool(const QString&)>> roles_;
  std::map<QString, QString> privateTables_;  // lower-case qualified name -> its columns
  QHash<QString, QString> privateNames_;      // temp.zp_... -> the qualified name
  std::optional<QHash<QString, oracle::ValueType>> columnTypes_;  // read again after a change of the schema
  // With columnTypes_: tables holding a CHAR(n) column, n above 1 ("C CHAR(3)"),
  // by schema.table and table; CHAR(1) columns by schema.table.column and table.column.
  QHash<QString, QString> paddedTables_;
  QSet<QString> charColumns_;
  // With columnTypes_: each table's and view's columns in order, by schema.table and table.
  QHash<QString, std::vector<oracle::DeclaredColumn>> tableColumns_;

  static bool definesSchema(const QString& sql) {
    const QString head = sql.trimmed().left(6).toUpper();
    return head.startsWith(QLatin1String("CREATE")) || head.startsWith(QLatin1String("ALTER")) ||
           head.startsWith(QLatin1String("DROP"));
  }

  // The declared type of every column of the tables and views of every
  // schema, for the translator: by schema.table.column, table.column and
  // column (a name of several types is a Value, or Unknown when one is DATE).
  const QHash<QString, oracle::ValueType>& columnTypes() {
    if (columnTypes_) return *columnTypes_;
    QHash<QString, oracle::ValueType> types;
    auto add = [&](const QString& key, oracle::ValueType t) {
      const auto it = types.find(key);
      if (it == types.end()) types.insert(key, t);
      else if (*it != t)
        *it = *it == oracle::ValueType::Date || t == oracle::ValueType::Date ? oracle::ValueType::Unknown
                                                                             : oracle::ValueType::Value;
    };
    paddedTables_.clear();
    charColumns_.clear();
    tableColumns_.clear();
    QHash<QString, QString> bareOwner;  // a table's name -> the first schema's table of that name
    std::vector<QString> schemas;
    for (const QVariantList& row : Rows(QStringLiteral("select name from pragma_database_list"), {}))
      schemas.push_back(row.value(0).toString());
    // A view's column that is an expression has no declared type: its type
    // is worked out from the view's text, once the tables' are known.
    struct Untyped {
      QString schema, view, column, sql;
    };
    std::vector<Untyped> untyped;
    auto insert = [&](const QString& schema, const QString& table, const QString& column, oracle::ValueType t) {
      types.insert(schema.toLower() + '.' + table + '.' + column, t);
      add(table + '.' + column, t);
      add(column, t);
    };
    for (const QString& schema : schemas) {
      const QString q = QStringLiteral("select lower(m.name), lower(c.name), c.type, m.type, m.sql from \"%1\".sqlite_master m, "
                                       "pragma_table_info(m.name, '%1') c where m.type in ('table', 'view')").arg(schema);
      for (const QVariantList& row : Rows(q, {})) {
        QString table = row.value(0).toString(), owner = schema.toLower();
        const QString column = row.value(1).toString();
        // A private table answers to the name the statements give it; a
        // schema's own table of that name (a folder made before) is hidden.
        if (const auto p = privateNames_.constFind(owner + '.' + table); p != privateNames_.cend()) {
          owner = p->section('.', 0, 0);
          table = p->section('.', 1);
        } else if (privateTables_.count(owner + '.' + table)) {
          continue;
        }
        // Unqualified, a name is the first schema's that has it, as SQLite looks it up.
        const QString qualified = owner + '.' + table;
        tableColumns_[qualified].push_back({column, row.value(2).toString()});
        if (const auto o = bareOwner.find(table); o == bareOwner.end()) bareOwner.insert(table, qualified);
        if (bareOwner.value(table) == qualified) tableColumns_[table].push_back({column, row.value(2).toString()});
        if (row.value(3).toString() == QLatin1String("view") && row.value(2).toString().trimmed().isEmpty()) {
          untyped.push_back({schema, table, column, row.value(4).toString()});
          continue;
        }
        const oracle::ValueType t = oracle::DeclaredType(row.value(2).toString());
        if (const int n = oracle::CharLength(row.value(2).toString()); n > 1) {
          const QString padded = QStringLiteral("%1 CHAR(%2)").arg(column.toUpper()).arg(n);
          paddedTables_.insert(qualified, padded);
          paddedTables_.insert(table, padded);
        } else if (n == 1) {
          charColumns_.insert(qualified + '.' + column);
          charColumns_.insert(table + '.' + column);
        }
        insert(owner, table, column, t);
      }
    }
    oracle::Names names;
    names.isFunction = [this](const QString& n) { return functions_.count(n) > 0; };
    names.columnType = [&types](const QString& table, const QString& column) -> std::optional<oracle::ValueType> {
      const auto it = types.find(table.isEmpty() ? column : table + '.' + column);
      return it == types.end() ? std::nullopt : std::optional<oracle::ValueType>(*it);
    };
    QHash<QString, QHash<QString, oracle::ValueType>> views;  // by the view's text
    for (const Untyped& u : untyped) {
      auto it = views.find(u.sql);
      if (it == views.end()) it = views.insert(u.sql, oracle::ViewColumnTypes(u.sql, names));
      insert(u.schema, u.view, u.column, it->value(u.column, oracle::ValueType::Value));
    }
    return *(columnTypes_ = std::move(types));
  }
};

// The connection's main database holds nothing. In a server folder it is a
// file there all the same (server.db): SQLite writes a super-journal beside
// it only then, and without one a commit over several schema files is whole
// per file only, so a process killed during it could keep half of it.
constexpr const char* kMainFile = "server.db";

// The schema files are attached through the connection's VFS, the folder's
// own, also when the main database is in memory.
sqlite3* openMain(const ServerFolder* folder, bool onDisk) {
  sqlite3* db = nullptr;
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
  const int rc = sqlite3_open_v2(folder && onDisk ? folder->FileName(kMainFile).constData() : ":memory:", &db, flags,
                                 folder ? folder->Vfs() : nullptr);
  if (rc != SQLITE_OK) {
    const QString msg = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_close(db);
    throw Error(QStringLiteral("Cannot open the embedded server: ") + msg);
  }
  // A double-quoted name is a name, as in Oracle; SQLite would take one
  // that names nothing for a text literal.
  sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
  return db;
}

void attach(sqlite3* db, const QByteArray& file, const QString& schema, const QString& shown) {
  sqlite3_stmt* st = nullptr;
  const QByteArray sql = QStringLiteral("ATTACH DATABASE ?1 AS %1").arg(schema.toLower()).toUtf8();
  if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK)
    fail(db, QStringLiteral("Cannot attach schema %1").arg(schema));
  sqlite3_bind_text(st, 1, file.constData(), int(file.size()), SQLITE_TRANSIENT);
  const int rc = sqlite3_step(st);
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) fail(db, QStringLiteral("Cannot attach schema %1 from '%2'").arg(schema, shown));
}

// How long a statement waits for a lock another connection holds.
constexpr int kBusyTimeoutMs = 5000;

void exec(sqlite3* db, const QByteArray& sql) {
  char* err = nullptr;
  if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &err) != SQLITE_OK) {
    const QString msg = QString::fromUtf8(err);
    sqlite3_free(err);
    throw Error(QStringLiteral("Cannot prepare the embedded server: ") + msg);
  }
}

void setUp(sqlite3* db, bool memory, const QStringList& schemas) {
  // A write keeps its pages in memory until its commit: spilled to a file
  // meanwhile, they would lock that file against readers from then on.
  exec(db,
       "PRAGMA case_sensitive_like = ON;"
       "PRAGMA cache_spill = OFF;"
       "PRAGMA temp_store = MEMORY;"
       "PRAGMA foreign_keys = ON;"
       "CREATE TEMP VIEW dual AS SELECT 'X' AS dummy;");
  // A commit that said OK is on disk, the folder too: a rollback journal
  // (WAL makes no commit over several files whole) whose removal is synced.
  QStringList files = schemas;
  files << QStringLiteral("main");
  if (!memory)
    for (const QString& s : files)
      exec(db, QStringLiteral("PRAGMA %1.journal_mode = DELETE; PRAGMA %1.synchronous = EXTRA;").arg(s.toLower()).toUtf8());
  sqlite3_busy_timeout(db, memory ? 0 : kBusyTimeoutMs);
}

// The files of a server folder: its schema files and the main database.
QStringList folderFiles(const QStringList& schemas) {
  QStringList files;
  for (const QString& s : schemas) files << s.toLower() + ".db";
  return files << QString::fromLatin1(kMainFile);
}

// What SQLite leaves in a folder: the journals of its files and the
// super-journals beside the main database.
bool isJournal(const QByteArray& name, const QStringList& files) {
  for (const QString& f : files)
    if (name == (f + "-journal").toUtf8()) return true;
  return name.size() == qsizetype(std::strlen(kMainFile)) + 12 && name.startsWith(QByteArray(kMainFile) + "-mj");
}

template <typename F>
void eachName(int dir, F f) {
  const int fd = ::openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  DIR* d = ::fdopendir(fd);
  if (!d) {
    ::close(fd);
    return;
  }
  while (const dirent* e = ::readdir(d)) f(QByteArray(e->d_name));
  ::closedir(d);
}

// A file of the folder that is no regular file (a FIFO, a socket, a device)
// is refused before SQLite opens it: opening a FIFO would wait for a writer.
void refuseOddFiles(const ServerFolder& folder, const QStringList& schemas, const QString& serverName) {
  const QStringList files = folderFiles(schemas);
  eachName(folder.Fd(), [&](const QByteArray& name) {
    if (!files.contains(QString::fromUtf8(name)) && !isJournal(name, files)) return;
    struct stat st {};
    if (::fstatat(folder.Fd(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) return;
    const QString shown = sql::MaskKeyedSecrets(QDir(serverName).filePath(QString::fromUtf8(name)));
    if (S_ISREG(st.st_mode)) {
      // Another user's data the connection would read, roll back into a
      // schema file or take journals' names from.
      if (st.st_uid != ::geteuid() && st.st_uid != 0)
        throw Error(QStringLiteral("'%1' in the server folder belongs to another user, %2: not opened")
                        .arg(shown, ServerFolder::OwnerName(st.st_uid)));
      if (st.st_mode & (S_IWGRP | S_IWOTH))
        throw Error(QStringLiteral("'%1' in the server folder may be written by other users (mode %2): not opened")
                        .arg(shown)
                        .arg(st.st_mode & 07777, 4, 8, QLatin1Char('0')));
      return;
    }
    const char* kind = S_ISFIFO(st.st_mode) ? "a FIFO" : S_ISSOCK(st.st_mode) ? "a socket"
                       : S_ISLNK(st.st_mode) ? "a symbolic link" : S_ISDIR(st.st_mode) ? "a folder" : "a device";
    throw Error(QStringLiteral("'%1' in the server folder is %2, not a regular file: not opened")
                    .arg(shown, QString::fromLatin1(kind)));
  });
}

// A journal names its super-journal by path, and a super-journal its
// journals; rolling a journal back opens, reads and removes what they name.
// A journal must name one of the folder's super-journals (refuseOddFiles saw
// that they are regular files), a super-journal files of the folder: any
// other name refuses the folder before SQLite reads a journal.
void refuseForeignJournalNames(const ServerFolder& folder, const QStringList& schemas, const QString& serverName) {
  const QStringList files = folderFiles(schemas);
  const QByteArray superPrefix = QByteArray(kMainFile) + "-mj";
  auto refuse = [&](const char* what, const QByteArray& name, const QByteArray& named, const char* why) {
    return Error(QStringLiteral("The %1 '%2' names '%3'%4: not opened")
                     .arg(QLatin1String(what), sql::MaskKeyedSecrets(QDir(serverName).filePath(QString::fromUtf8(name))),
                          sql::MaskKeyedSecrets(QFile::decodeName(named)), QLatin1String(why)));
  };
  eachName(folder.Fd(), [&](const QByteArray& name) {
    if (!isJournal(name, files)) return;
    const int fd = ::openat(folder.Fd(), name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    if (name.startsWith(superPrefix)) {
      // Whole, as SQLite reads it: a name past any cut would go unchecked.
      QFile super;
      const bool opened = super.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
      if (!opened) ::close(fd);
      const QByteArray held = opened ? super.readAll() : QByteArray();
      for (const QByteArray& journal : held.split('\0'))
        if (!journal.isEmpty() && folder.NameInFolder(journal.constData()).isEmpty())
          throw refuse("super-journal", name, journal, " outside the server folder");
      return;
    }
    const QByteArray named = ServerFolder::SuperJournalOf(fd);
    ::close(fd);
    if (named.isEmpty()) return;
    const QByteArray base = folder.NameInFolder(named.constData());
    if (base.isEmpty()) throw refuse("journal", name, named, " outside the server folder");
    if (!isJournal(base, files) || !base.startsWith(superPrefix))
      throw refuse("journal", name, named, ", which is no super-journal of the server folder");
  });
}

// Journals that are not hot and super-journals that no journal names, left
// by processes killed in a commit, are removed while this connection holds
// every file of the folder for writing: no other connection is in a commit
// then, and SQLite has rolled back every hot journal on the way to the
// locks. When another holds a lock, the next connection clears them.
void clearLeftovers(sqlite3* db, const ServerFolder& folder, const QStringList& schemas) {
  sqlite3_busy_timeout(db, 0);
  if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK) {
    const QStringList files = folderFiles(schemas);
    QList<QByteArray> left;
    eachName(folder.Fd(), [&](const QByteArray& name) {
      if (isJournal(name, files)) left << name;
    });
    for (const QByteArray& name : left) ::unlinkat(folder.Fd(), name.constData(), 0);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
}

sqlite3* openServer(const QString& serverName, const QStringList& schemas, bool* memory,
                    std::shared_ptr<ServerFolder>* folder) {
  static const QRegularExpression validName(QStringLiteral("^[A-Za-z0-9_.-]+$"));
  if (serverName.startsWith(QLatin1String("memory:"), Qt::CaseInsensitive)) {
    *memory = true;
    const QString name = serverName.mid(7);
    if (!validName.match(name).hasMatch())
      throw Error(QStringLiteral("Invalid memory server name '%1': letters, digits, '_', '.', '-' only").arg(name));
    sqlite3* db = openMain(nullptr, false);
    try {
      for (const QString& s : schemas) attach(db, memoryUri(name, s).toUtf8(), s, memoryUri(name, s));
      setUp(db, true, schemas);
    } catch (...) {
      sqlite3_close_v2(db);
      throw;
    }
    return db;
  }
  *memory = false;
  // The folder is opened once, checked on the way; what is attached is read
  // through it, whatever its name comes to mean meanwhile.
  *folder = ServerFolder::Open(serverName, [](const QString& p) { return sql::MaskKeyedSecrets(p); });
  const int dir = (*folder)->Fd();
  for (const QString& s : schemas) {
    const QByteArray name = (s.toLower() + ".db").toUtf8();
    struct stat st {};
    if (::fstatat(dir, name.constData(), &st, 0) != 0 || !S_ISREG(st.st_mode))
      throw Error(QStringLiteral("Schema file '%1' of schema %2 is missing")
                      .arg(sql::MaskKeyedSecrets(QDir(serverName).filePath(QString::fromUtf8(name))), s));
  }
  // Owner-only, as the schema files; a folder this user may not write keeps
  // an in-memory main database (it cannot take a write anyway).
  const int main = ::openat(dir, kMainFile, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (main >= 0) ::close(main);
  refuseOddFiles(**folder, schemas, serverName);
  refuseForeignJournalNames(**folder, schemas, serverName);
  sqlite3* db = openMain(folder->get(), main >= 0);
  try {
    // Before the ATTACHes: a schema file another connection holds locked
    // for a moment is waited for as any statement waits, not refused.
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    for (const QString& s : schemas) {
      const QString file = s.toLower() + ".db";
      attach(db, (*folder)->FileName(file.toUtf8().constData()), s,
             sql::MaskKeyedSecrets(QDir(serverName).filePath(file)));
    }
    setUp(db, false, schemas);
    clearLeftovers(db, **folder, schemas);
  } catch (...) {
    sqlite3_close_v2(db);
    throw;
  }
  return db;
}

}  // namespace

std::unique_ptr<DriverConnection> EmbeddedDriver::Connect(const QStringList& params) {
  params::RequireNamed(params);
  const QString server = params::Value(params, u"SERVER NAME").trimmed();
  const QString user = params::Value(params, u"USER NAME").trimmed().toUpper();
  if (server.isEmpty())
    throw Error(QStringLiteral("Parameter SERVER NAME is missing: it names the server folder or memory:<name>"));
  const QStringList schemas = Schemas();
  bool memory = false;
  std::shared_ptr<ServerFolder> folder;
  sqlite3* db = openServer(server, schemas, &memory, &folder);
  if (memory) {
    // The first connection to a memory server keeps it alive until dropped.
    Registry& r = registry();
    std::lock_guard g(r.lock);
    const QString name = server.mid(7);
    if (!r.keepers.count(name)) {
      bool m = false;
      std::shared_ptr<ServerFolder> none;
      r.keepers[name] = openServer(server, schemas, &m, &none);
    }
  }
  return std::make_unique<Connection>(db, user, std::move(folder));
}

void RegisterFunction(const QString& qualifiedName, Routine routine) {
  Registry& r = registry();
  std::lock_guard g(r.lock);
  r.functions[qualifiedName.toLower()] = std::move(routine);
}

void RegisterProcedure(const QString& qualifiedName, Routine routine) {
  Registry& r = registry();
  std::lock_guard g(r.lock);
  r.procedures[qualifiedName.toLower()] = std::move(routine);
}

void RegisterPrivateTable(const QString& qualifiedName, const QString& columns) {
  Registry& r = registry();
  std::lock_guard g(r.lock);
  r.privateTables[qualifiedName.toLower()] = columns;
}

void RegisterSchemas(const QStringList& schemas) {
  Registry& r = registry();
  std::lock_guard g(r.lock);
  r.schemas = schemas;
}

QStringList Schemas() {
  Registry& r = registry();
  std::lock_guard g(r.lock);
  return r.schemas;
}

void RegisterRole(const QString& role, std::function<bool(const QString&)> check) {
  Registry& r = registry();
  std::lock_guard g(r.lock);
  r.roles[role.toUpper()] = std::move(check);
}

void DropMemoryServer(const QString& name) {
  Registry& r = registry();
  std::lock_guard g(r.lock);
  auto it = r.keepers.find(name);
  if (it == r.keepers.end()) return;
  sqlite3_close_v2(it->second);
  r.keepers.erase(it);
}

bool MemoryServerExists(const QString& name) {
  Registry& r = registry();
  std::lock_guard g(r.lock);
  return r.keepers.count(name) > 0;
}

}  // namespace embedded
}  // namespace db

namespace db::embedded {

sqlite3* NativeHandle(DriverConnection* connection) {
  auto* c = dynamic_cast<Connection*>(connection);
  return c ? c->Native() : nullptr;
}

void CheckFolderWay(const QString& folder) {
  ServerFolder::Open(folder, [](const QString& p) { return sql::MaskKeyedSecrets(p); });
}

QString CreateTarget(const QString& given) {
  const QString shown = sql::MaskKeyedSecrets(given);
  auto refuse = [&](const QString& why) {
    return Error(QStringLiteral("Cannot create server folder '%1': %2; nothing was written").arg(shown, why));
  };
  QString path = file::PathWalk::Absolute(given);
  while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) path.chop(1);
  const file::PathWalk walk(path, file::PathWalk::Rule::Read);
  using Fault = file::PathWalk::Fault;
  switch (walk.Problem()) {
    case Fault::None:
      return walk.Path();
    case Fault::Missing: {
      // Folders to be made after the way that exists: plain names only.
      const QString last = path.section(QLatin1Char('/'), -1);
      const QString up = walk.FaultAt();
      QStringList names = up.split(QLatin1Char('/'));
      names << last;
      for (const QString& name : names)
        if (name == QLatin1String(".") || name == QLatin1String(".."))
          throw refuse(QStringLiteral("the folder %1 does not exist").arg(sql::MaskKeyedSecrets(up)));
      return up + QLatin1Char('/') + last;
    }
    case Fault::FolderOfAnother:
    case Fault::FolderOthersMayWrite:
      throw refuse(QStringLiteral("it lies in %1, a folder another user may write (owner %2, mode %3)")
                       .arg(sql::MaskKeyedSecrets(walk.FaultAt()), ServerFolder::OwnerName(walk.Owner()))
                       .arg(walk.Mode() & 07777, 4, 8, QLatin1Char('0')));
    default:
      throw refuse(QStringLiteral("it ") + walk.Reason());
  }
}

void RunScript(DriverConnection* connection, const QString& sql) {
  auto* c = dynamic_cast<Connection*>(connection);
  if (!c) throw Error(QStringLiteral("Not a connection of the embedded server"));
  c->Script(sql);
}

}  // namespace db::embedded
