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
//
// This header brings the whole engine; each class also has a header of its own.

#include "db/Db.h"
#include "report/Band.h"
#include "report/DataSource.h"
#include "report/Document.h"
#include "report/Element.h"
#include "report/Export.h"
#include "report/Format.h"
#include "report/Generation.h"
#include "report/Group.h"
#include "report/Items.h"
#include "report/PageList.h"
#include "report/PageSetup.h"
#include "report/PrintJob.h"
#include "report/QueryDataSource.h"
#include "report/TableSource.h"

#include <QObject>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QPrinter;

namespace report {

class Viewer;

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

}  // namespace report
