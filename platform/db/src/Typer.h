#pragma once
// The type of every expression of one statement, worked out from its
// operands: literals, parameters, columns (through their table, inline view
// or WITH query), and every operator, function, CASE, DECODE and subquery
// over them. The dialect's rules decide by it.

#include "platform/db/src/Operands.h"
#include "platform/db/src/ServerNames.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <deque>
#include <unordered_map>
#include <vector>

namespace db::oracle {

class Typer {
 public:
  // A parameter that params does not hold is of type otherParams.
  Typer(const Names& names, const ParamTypes& params, ValueType otherParams, const Tokens& statement);

  ValueType OfUnit(const Unit& u);
  // Units first..last of u (blanks aside): an expression.
  ValueType Of(const Units& u, size_t first, size_t last);
  // The result columns of the query at tokens [b, e): each one's name (lower
  // case; empty without one) and type; a star as the columns it stands for,
  // or "*" when the schema does not tell them.
  std::vector<std::pair<QString, ValueType>> Items(int b, int e);
  // Every UNION, INTERSECT and MINUS joins items of one type, or Oracle's error.
  void CheckSetOperations();
  // A condition (a comparison, IS, IN, LIKE, BETWEEN, EXISTS, AND, OR, NOT)
  // is a truth value, which Oracle's SQL takes only as a condition: in WHERE,
  // HAVING, ON, WHEN and CHECK. One in tokens [b, e) where a value is wanted
  // (a select item, an argument, ORDER BY, a SET value, an operand) is refused.
  void CheckTruthValues(int b, int e) const;
  // first and other, two types an expression takes, agree; otherwise error
  // (its %1 the first's Oracle name, %2 the other's).
  static void Agree(ValueType first, ValueType other, const char* error);
  // Whether u names a column of a table of its FROM that is declared CHAR(1).
  bool IsCharColumn(const Unit& u);

 private:
  struct Item {
    int b, e;           // the expression, its alias aside
    QString name;       // lower case; empty when it has none
    bool star = false;  // * or q.*
    QString qualifier;  // q of q.*
    bool typed = false, busy = false;
    ValueType type = ValueType::Unknown;
  };
  struct Source {
    QString alias, table;  // table: lower-case name as written; empty for a view
    int view = -1;         // the view's first SELECT (a core), or -1
  };
  struct Core {
    int b, e, level;  // SELECT at b, up to e, on the level that opens at `level`
    bool scanned = false;
    std::vector<Item> items;
    std::vector<Source> from;
    QHash<QString, ValueType> columns;  // a column's type by its name as written
  };
  struct Level {
    std::vector<int> cores;
    QHash<QString, int> with;  // WITH query name -> its first core
  };

  const Level& level(int open);
  int levelEnd(int open) const { return open < 0 ? int(t_.size()) : match_[size_t(open)]; }
  int firstCore(int open);
  int coreAt(int i);
  void scan(int core);
  ValueType itemType(int core, size_t item);
  ValueType compoundType(int core, size_t item);
  std::optional<ValueType> column(int core, const QString& qualifier, const QString& name, bool outward = true);
  std::optional<ValueType> inView(int core, const QString& name);
  std::optional<ValueType> inTable(const QString& table, const QString& name) const;
  int withQuery(int core, const QString& name);
  ValueType chain(const Unit& u);
  ValueType call(const Unit& u);
  ValueType caseOf(const Unit& u);

  const Names& names_;
  const ParamTypes& params_;
  ValueType otherParams_;
  const Tokens& t_;
  std::vector<int> match_;   // an opening parenthesis: its closing one
  std::vector<int> parent_;  // each token: the parenthesis it stands in, or -1
  std::unordered_map<int, Level> levels_;  // its elements stay where they are as it grows
  std::deque<Core> cores_;
  QHash<quint64, ValueType> units_;
  QHash<QString, ValueType> outside_;  // columns of no SELECT (an UPDATE's, say)
  QHash<QString, ValueType> created_;  // the columns a CREATE TABLE declares, by lower-case name
};

}  // namespace db::oracle
