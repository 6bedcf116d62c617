#pragma once
// A PDF file of a document's pages, by the road of every output file
// (file::OutputRoad through AtomicFile): nothing is made when no font draws
// a family the pages use, and the file is put in place whole at Commit.
// Failures raise FileError.

#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QString>

#include <memory>

#include "report/AtomicFile.h"

class QPdfWriter;

namespace report {

class Document;
struct PageSetup;

QPageSize PaperSize(const PageSetup& s);

class PdfOutput {
 public:
  PdfOutput(const Document& doc, const QString& fileName);
  ~PdfOutput();  // an uncommitted file is discarded
  PdfOutput(const PdfOutput&) = delete;
  PdfOutput& operator=(const PdfOutput&) = delete;

  QString Path() const { return path_; }
  QPainter& Painter() { return painter_; }
  QPagedPaintDevice* Device() const;
  double Scale() const { return scale_; }
  // Draws page i (0-based), on a new page after the first.
  void Draw(int i);
  // The first write that failed (a full disk); empty while all went well.
  QString Failure() const { return file_.Reason(); }
  // Ends the pages and puts the file in place.
  void Commit();
  void Discard();

 private:
  FileError failure(const QString& why) const { return FileError(path_, why); }

  const Document& doc_;
  QString path_;
  AtomicFile file_;
  std::unique_ptr<QPdfWriter> writer_;
  QPainter painter_;
  double scale_ = 0;
  int drawn_ = 0;
};

}  // namespace report
