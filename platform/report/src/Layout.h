#pragma once
// Pagination of a report into a Document (internal to the engine).

#include "report/Report.h"

#include "db/DecimalSum.h"

#include <QFont>
#include <QElapsedTimer>
#include <QHash>

namespace report {

// Points (font sizes, line weights) to millimetres.
inline double PtToMm(double pt) { return pt * 25.4 / 72.0; }

// Device-independent text measurement: fonts sized in hundredths of a millimetre.
QFont MeasureFont(const Font& f);
double LineHeightMm(const Font& f);
QStringList WrapLines(const QString& text, const Font& f, double widthMm);

class Layout {
 public:
  Layout(Report& r, Band* pageHeader, Band* detail, Band* summary, Band* pageFooter);
  std::shared_ptr<Document> Run();

  // The same a few pages at a time: Begin reads the rows and starts page 1;
  // Step lays out rows until a page is finished after deadlineMs has passed
  // (0: after the first finished page; negative: to the end) and says
  // whether the document is complete.
  void Begin();
  bool Step(qint64 deadlineMs);
  bool Finished() const { return finished_; }
  // Pages no band will be added to any more.
  int ReadyPages() const;
  std::shared_ptr<Document> GetDocument() const { return doc_; }

 private:
  struct Printed {
    Item* item;
    ItemPrint out;
    QStringList lines;  // memo lines
    double top = -1;    // position in the band when a split moves it; -1: the item's own
  };
  struct Sum {
    SumItem* item;
    int term;        // in terms_: the row's value of its column
    int resetGroup;  // -1: whole report
    db::DecimalSum total;  // exact: rounded only where it prints
  };

  int Column(const QString& name) const;
  QVariant Value(int row, int column) const;
  void ReadRows();
  void CollectSums(Band* b);
  void NewPage();
  void FinishPage();
  // Prints a band at the current position; breaks the page first when it
  // does not fit (never for page header and footer).
  void PrintBand(Band* b, bool fixed = false, double atY = -1);
  std::vector<Printed> Evaluate(Band& b);
  // A band taller than a page: its memos run on over the following pages.
  void PrintSplit(Band& b, std::vector<Printed> items);
  QString ItemText(const Item& it);
  double HeightOf(Band& b, const std::vector<Printed>& items) const;
  double MeasureBand(Band* b, int row) const;
  double GroupHeight(int g, int startRow) const;
  bool BreaksAt(int g, int row) const;  // group g (or an outer one) breaks before row
  void Emit(const std::vector<Printed>& items, double y, double bandHeight);

  Report& r_;
  Band* pageHeader_;
  Band* detail_;
  Band* summary_;
  Band* pageFooter_;
  std::vector<Group*> groups_;
  std::vector<int> breakCols_;
  QStringList columns_;
  QHash<QString, int> colIndex_;
  std::vector<std::vector<QVariant>> rows_;  // copied rows, unless read in place
  DataSource* inPlace_ = nullptr;
  int rowCount_ = 0;
  int cur_ = -1;
  std::vector<Sum> sums_;
  // The columns the sums add and their values in the current row, each read
  // once a row for every sum over it.
  std::vector<int> termColumns_;
  std::vector<db::DecimalSum> terms_;
  QHash<const Item*, int> sumOf_;
  std::shared_ptr<Document> doc_;
  bool onPage_ = false;
  int pageNo_ = 0;
  double y_ = 0, pageStartY_ = 0, bodyBottom_ = 0;
  struct Fixup {
    int page;
    size_t element;
    QString text;
  };
  std::vector<Fixup> pageCountFixups_;
  // Where Step goes on.
  int row_ = 0;
  std::vector<QVariant> before_, keys_;
  bool finished_ = false;
};

}  // namespace report
