#pragma once
// Banded report engine. A report is a page setup, bands and items placed in
// millimetres, fed row by row from a data source (normally a db::Query).
// Generate() paginates once into a Document of pages; the devices ("Screen",
// "Printer", "PDFFile") only draw those pages.
//
//   report::Report r;
//   r.Page().SetMargins(6.35, 6.35, 6.35, 12.192);
//   r.SetDataPipeline(query);
//   auto& header = r.AddBand(report::BandType::PageHeader, 35.7);
//   header.AddLabel("ppLabel1", "Title", {94.7, 11.4, 102.7, 5.8}, {"Arial", 14, true});
//   auto& g = r.AddGroup("ppGroup5", "DATA");          // outermost first
//   g.Header(4.2).AddField("ppDBText2", "DATA", {18.8, 0.3, 17.2, 3.7}).SetDisplayFormat("dd/mm/yyyy");
//   auto& detail = r.AddBand(report::BandType::Detail, 3.4);
//   g.Footer(5.3).AddSum("ppDBCalc17", "VALOR", {...}).SetResetGroup("ppGroup5");
//   r.SetDeviceType("PDFFile"); r.SetTextFileName("/tmp/x.pdf"); r.Print();

#include "db/Db.h"
#include "db/DecimalSum.h"
#include "report/Export.h"
#include "report/Items.h"

#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QRectF>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QPrinter;

namespace report {

// ------------------------------------------------------------ data source --
// Rows in order; the engine reads them once, front to back.
class REPORT_API DataSource {
 public:
  virtual ~DataSource() = default;
  virtual void First() = 0;
  virtual bool Eof() const = 0;
  virtual void Next() = 0;
  virtual int ColumnCount() const = 0;
  virtual QString ColumnName(int i) const = 0;
  virtual QVariant Value(int i) const = 0;  // null QVariant for an empty value
  // Sources that can read any row in place say how many rows they hold; the
  // engine then reads them there instead of copying them (-1: front to back only).
  virtual int RowCount() const { return -1; }
  virtual QVariant ValueAt(int row, int i) const { (void)row, (void)i; return {}; }
};

// In-memory rows, for small layouts and tests.
class REPORT_API TableSource : public DataSource {
 public:
  explicit TableSource(QStringList columns) : columns_(std::move(columns)) {}
  void AddRow(std::vector<QVariant> values) { rows_.push_back(std::move(values)); }
  void First() override { row_ = 0; }
  bool Eof() const override { return row_ >= rows_.size(); }
  void Next() override { ++row_; }
  int ColumnCount() const override { return int(columns_.size()); }
  QString ColumnName(int i) const override { return columns_[i]; }
  QVariant Value(int i) const override { return ValueAt(int(row_), i); }
  int RowCount() const override { return int(rows_.size()); }
  QVariant ValueAt(int row, int i) const override {
    const auto& r = rows_[size_t(row)];
    return i < int(r.size()) ? r[size_t(i)] : QVariant();
  }

 private:
  QStringList columns_;
  std::vector<std::vector<QVariant>> rows_;
  size_t row_ = 0;
};

// A db::Query as data source; the rows are read where the query holds them.
class REPORT_API QueryDataSource : public DataSource {
 public:
  explicit QueryDataSource(db::Query& q) : q_(q) {}
  void First() override { q_.First(); }
  bool Eof() const override { return q_.Eof(); }
  void Next() override { q_.Next(); }
  int ColumnCount() const override { return q_.FieldCount(); }
  QString ColumnName(int i) const override { return q_.Fields(i).FieldName(); }
  QVariant Value(int i) const override { return q_.Fields(i).Value(); }
  int RowCount() const override { return q_.RecordCount(); }
  QVariant ValueAt(int row, int i) const override { return q_.ValueAt(row, i); }

 private:
  db::Query& q_;
};

// ------------------------------------------------------------------ bands --
enum class BandType { PageHeader, GroupHeader, Detail, GroupFooter, Summary, PageFooter };

class REPORT_API Band {
 public:
  Band(BandType type, double height) : type_(type), height_(height) {}
  BandType Type() const { return type_; }
  double Height() const { return height_; }  // millimetres
  Band& SetHeight(double h) { height_ = h; return *this; }
  bool Visible() const { return visible_; }
  Band& SetVisible(bool v) { visible_ = v; return *this; }

  LabelItem& AddLabel(const QString& name, const QString& caption, Box box, Font font = {}, Align align = Align::Left);
  FieldItem& AddField(const QString& name, const QString& column, Box box, Font font = {}, Align align = Align::Left);
  SumItem& AddSum(const QString& name, const QString& column, Box box, Font font = {}, Align align = Align::Right);
  LineItem& AddLine(const QString& name, Box box, double weightPt = 0.75);
  ShapeItem& AddShape(const QString& name, Box box, const QColor& fill, bool outline = false);
  ImageItem& AddImage(const QString& name, Box box);
  SystemVariableItem& AddSystemVariable(const QString& name, SystemVariable v, Box box, Font font = {},
                                        Align align = Align::Left);
  // A memo over a column (or a fixed text when column is empty), word-wrapped.
  MemoItem& AddMemo(const QString& name, const QString& column, Box box, Font font = {}, bool stretches = true);

  const std::vector<std::unique_ptr<Item>>& Items() const { return items_; }
  Item* FindItem(const QString& name) const;

  // Runs before each printing of the band; it may hide the band or change items.
  std::function<void(Band&)> BeforePrint;

 private:
  template <class T, class... Args>
  T& Add(Args&&... args);
  BandType type_;
  double height_;
  bool visible_ = true;
  std::vector<std::unique_ptr<Item>> items_;
};

class REPORT_API Group {
 public:
  Group(QString name, QString breakColumn) : name_(std::move(name)), column_(std::move(breakColumn)) {}
  QString Name() const { return name_; }
  QString BreakColumn() const { return column_; }
  // Starts the group on a new page when it does not fit on what is left of the current one.
  bool KeepTogether() const { return keepTogether_; }
  Group& SetKeepTogether(bool on) { keepTogether_ = on; return *this; }

  // Created on first call; height is set on every call that gives one.
  Band& Header(double height = -1);
  Band& Footer(double height = -1);
  Band* HeaderBand() const { return header_.get(); }
  Band* FooterBand() const { return footer_.get(); }

 private:
  QString name_;
  QString column_;
  bool keepTogether_ = false;
  std::unique_ptr<Band> header_;
  std::unique_ptr<Band> footer_;
};

// -------------------------------------------------------------- page setup --
struct PageSetup {
  double paperWidth = 210;   // A4 portrait
  double paperHeight = 297;
  double marginTop = 6.35, marginLeft = 6.35, marginRight = 6.35, marginBottom = 6.35;
  QString documentName = "Report";

  void SetMargins(double left, double top, double right, double bottom) {
    marginLeft = left; marginTop = top; marginRight = right; marginBottom = bottom;
  }
  double PrintableWidth() const { return paperWidth - marginLeft - marginRight; }
  double PrintableHeight() const { return paperHeight - marginTop - marginBottom; }
};

// --------------------------------------------------------------- document --
// One drawn element of a page, in millimetres from the paper's top-left corner.
struct Element {
  enum Kind { Text, Line, Rect, Picture } kind = Text;
  QRectF box;
  QString text;
  Font font;
  Align align = Align::Left;
  bool wrap = false;
  bool clip = false;        // a text cut at the left and right of its box
  double weight = 0.75;     // points, lines and outlines
  QColor fill;              // rectangles
  bool outline = false;
  QImage image;
  bool keepAspect = false;
  bool center = false;
};

struct Page {
  std::vector<Element> elements;
};

// How a generated document keeps its pages.
//   Compact: each drawn element as a small record (position, text) pointing to
//     the shape it shares with every other printing of the same item; the rows
//     are read where the data source holds them. About a tenth of the memory.
//   Elements: each page as a list of whole elements and the rows copied once
//     before the pages are laid out; the baseline the compact form is checked
//     and measured against.
enum class PageStorage { Compact, Elements };

// The pages of a document. pages[i] gives page i as a list of elements (made
// from the records in the compact form); devices walk a page with ForEach.
class REPORT_API PageList {
 public:
  explicit PageList(PageStorage storage = PageStorage::Compact);
  PageList(const PageList&) = delete;
  PageList& operator=(const PageList&) = delete;
  ~PageList();

  PageStorage Storage() const { return storage_; }
  size_t size() const;
  bool empty() const { return size() == 0; }
  Page operator[](size_t i) const;
  Page at(size_t i) const;
  // Calls f for each element of page i in drawing order.
  void ForEach(size_t i, const std::function<void(const Element&)>& f) const;
  // The font families of the texts, each once.
  QStringList Families() const;

  // Building (the engine's).
  void AddPage();
  void Add(const Element& e, const void* item);  // on the last page; item: what printed it
  size_t CountOnLastPage() const;
  void SetText(size_t page, size_t element, const QString& text);

  class Store;  // the form the pages are kept in (the engine's)

 private:
  struct Compact;
  PageStorage storage_;
  std::unique_ptr<Store> store_;
};

class REPORT_API Document {
 public:
  explicit Document(PageStorage storage = PageStorage::Compact) : pages(storage) {}
  PageSetup setup;
  QDateTime printed;
  PageList pages;
  int PageCount() const { return int(pages.size()); }
  // Draws page i (0-based) with pxPerMm device pixels per millimetre; the
  // painter's origin is the paper's top-left corner.
  void RenderPage(int i, QPainter& p, double pxPerMm) const;
  // All the page's texts, top to bottom (tests and search).
  QStringList PageTexts(int i) const;
  // The first family of the texts that no installed font draws (ui::FontDrawn);
  // empty when each one is drawn.
  QString FamilyWithoutFont() const;
};

// Printing a generated document a few pages at a time, so that the event
// loop runs in between (the form's Imprime). To a printer, or to the file the
// print dialog names, which is written whole beside it and put in place at
// the end; a job dropped before its end leaves the old file as it was.
class REPORT_API PrintJob {
 public:
  // Asks the print dialog (unless showDialog is false; the print dialog hook
  // answers in its place when set); null when the user cancels.
  static std::unique_ptr<PrintJob> Start(std::shared_ptr<const Document> doc, bool showDialog, QWidget* parent = nullptr);
  ~PrintJob();
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;
  // Draws pages until budgetMs has passed (negative: to the end); true once
  // every page is out (and the file in place). Failures raise (a file that
  // cannot be written as a FileError).
  bool Step(qint64 budgetMs);
  int Printed() const;  // pages drawn so far
  int Pages() const;    // pages to print
  QString FileName() const;  // the file printed to; empty on a printer
  // Stops: the printer's job is cancelled, a file being written removed.
  void Abort();

 private:
  struct Private;
  explicit PrintJob(std::unique_ptr<Private> d);
  std::unique_ptr<Private> d_;
};

// ----------------------------------------------------------------- report --
class Viewer;
class Layout;
class Report;

// A generation under way, laid out a few pages at a time so that the event
// loop runs in between (the preview's way). The report's last document is
// set, and Generated emitted, only once it is complete.
class REPORT_API Generation {
 public:
  ~Generation();
  Generation(const Generation&) = delete;
  Generation& operator=(const Generation&) = delete;
  // Lays out rows until a page is finished after budgetMs (0: the next
  // finished page; negative: to the end); true once the document is complete.
  // Failures (a missing column, a source error) raise.
  bool Step(qint64 budgetMs);
  bool Finished() const;
  // Pages that are complete and may be drawn; the last page of the document
  // is still being filled until the generation ends.
  int ReadyPages() const;
  std::shared_ptr<const Document> GetDocument() const;

 private:
  friend class Report;
  explicit Generation(Report& r);
  Report& report_;
  std::unique_ptr<Layout> layout_;
};

class REPORT_API Report : public QObject {
  Q_OBJECT
 public:
  explicit Report(QObject* parent = nullptr);
  ~Report() override;

  PageSetup& Page() { return page_; }
  const PageSetup& Page() const { return page_; }

  // Data: a query (not owned, must be open when the report generates) or any source.
  void SetDataPipeline(db::Query& q);
  void SetDataSource(std::shared_ptr<DataSource> source);
  DataSource* Source() const { return source_.get(); }

  // Page header, detail, summary and page footer; one of each, created on first call.
  Band& AddBand(BandType type, double height);
  Band* FindBand(BandType type) const;
  // Groups nest in the order they are added, outermost first.
  Group& AddGroup(const QString& name, const QString& breakColumn);
  Group* FindGroup(const QString& name) const;
  const std::vector<std::unique_ptr<Group>>& Groups() const { return groups_; }
  Item* FindItem(const QString& name) const;  // in any band; ItemAs gives its kind's class
  // The data columns it reads: the groups' break columns, outermost first,
  // then those of the fields, sums and memos of page header, group headers,
  // detail, group footers (innermost first), summary and page footer; each once.
  QStringList Columns() const;

  // Runs once at the start of every generation.
  std::function<void(Report&)> BeforePrint;

  PageStorage GetPageStorage() const { return storage_; }
  void SetPageStorage(PageStorage s) { storage_ = s; }

  // Paginates the data into pages. Failures (a missing column, a source error) raise.
  std::shared_ptr<const Document> Generate();
  // The same a step at a time: runs the before-print hook, reads the rows
  // and starts page 1; the caller steps it. The report must outlive it.
  std::unique_ptr<Generation> StartGeneration();
  std::shared_ptr<const Document> LastDocument() const { return last_; }

  // Device: "Screen", "Printer" or "PDFFile" (names match without regard to case).
  QString DeviceType() const { return device_; }
  void SetDeviceType(const QString& d) { device_ = d; }
  QString TextFileName() const { return fileName_; }  // output file of "PDFFile"
  void SetTextFileName(const QString& f) { fileName_ = f; }
  bool ShowPrintDialog() const { return showPrintDialog_; }
  void SetShowPrintDialog(bool on) { showPrintDialog_ = on; }

  // Generates and sends the pages to the device: "Screen" opens a plain
  // preview window, "Printer" asks the print dialog (when on) and prints,
  // "PDFFile" writes TextFileName. Raises on an unknown device or a file
  // that cannot be written.
  void Print();
  // Generates into the given viewer (the preview window's way): page 1 is
  // there on return, the viewer lays out the others from the event loop.
  void PrintToDevices(Viewer& viewer);

  // Printing a generated document: the print dialog (with page numbers) unless
  // showDialog is false; returns false when the user cancels.
  static bool PrintDocument(const Document& doc, bool showDialog, QWidget* parent = nullptr);
  // Writes a PDF file; raises when it cannot be written.
  static void WritePdf(const Document& doc, const QString& fileName);

  // Tests and headless runs: answers the print dialog instead of showing it.
  // The hook may configure the printer (for example to print into a PDF file);
  // returning false cancels.
  using PrintDialogHook = std::function<bool(QPrinter& printer)>;
  static void SetPrintDialogHook(PrintDialogHook hook);

 signals:
  // While the pages are laid out: page (1-based) has been started.
  void Generating(int page);
  void Generated(int pageCount);

 private:
  friend class Generation;
  PageSetup page_;
  std::shared_ptr<DataSource> source_;
  std::unique_ptr<Band> pageHeader_, detail_, summary_, pageFooter_;
  std::vector<std::unique_ptr<Group>> groups_;
  std::shared_ptr<const Document> last_;
  QString device_ = "Screen";
  QString fileName_;
  bool showPrintDialog_ = true;
  PageStorage storage_ = PageStorage::Compact;
};

// --------------------------------------------------------------- formats --
// Display formats of the layouts: "#,0;-#,0", "#,0.00;-#,0.00" (sections for
// positive;negative;zero) and "dd/mm/yyyy hh:nn", with the default QLocale's
// separators. An empty format gives the plain text of the value.
REPORT_API QString FormatFloat(const QString& format, double value);
REPORT_API QString FormatDateTime(const QString& format, const QDateTime& value);
REPORT_API QString FormatValue(const QString& format, const QVariant& value);
// An exact sum in a display format, rounded half away from zero from its
// decimal value (a total of 435116.415 shows 435.116,42); an empty format
// gives the plain text of its nearest float.
REPORT_API QString FormatSum(const QString& format, const db::DecimalSum& sum);
// The short date format of dates shown without a display format, in Qt's
// letters ("dd/MM/yyyy" unless set); the library hands over its own.
REPORT_API void SetShortDateFormat(const QString& fmt);
REPORT_API QString ShortDateFormat();

}  // namespace report
