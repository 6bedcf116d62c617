// The PDF writer's setup, once for the PDF file and for print to file.

#include "platform/report/src/PdfOutput.h"

#include "file/PathWalk.h"
#include "file/Reasons.h"
#include "report/Document.h"
#include "ui/Fonts.h"

#include <QPdfWriter>

namespace report {

QPageSize PaperSize(const PageSetup& s) {
  return QPageSize(QSizeF(s.paperWidth, s.paperHeight), QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
}

PdfOutput::PdfOutput(const Document& doc, const QString& fileName)
    : doc_(doc),
      path_(file::PathWalk::Absolute(fileName)),
      // A report without its text is no report: nothing is written.
      file_(path_, [&doc] {
        const QString family = doc.FamilyWithoutFont();
        return family.isEmpty() ? QString() : ui::MissingFontReason(family);
      }) {
  if (!file_.open(QIODevice::WriteOnly)) throw failure(file_.Reason());
  writer_ = std::make_unique<QPdfWriter>(&file_);
  writer_->setPageSize(PaperSize(doc.setup));
  writer_->setPageMargins(QMarginsF(0, 0, 0, 0));
  writer_->setResolution(1200);
  writer_->setTitle(doc.setup.documentName);
  writer_->setCreator("report");
  if (!painter_.begin(writer_.get()))
    throw failure(file_.Reason().isEmpty() ? file::Reason("pdf-writer") : file_.Reason());
  scale_ = writer_->resolution() / 25.4;
}

PdfOutput::~PdfOutput() { Discard(); }

QPagedPaintDevice* PdfOutput::Device() const { return writer_.get(); }

void PdfOutput::Draw(int i) {
  if (drawn_++ > 0) writer_->newPage();
  doc_.RenderPage(i, painter_, scale_);
}

void PdfOutput::Commit() {
  // A PDF of no page is still a PDF: one page, blank.
  if (drawn_ == 0) painter_.drawPoint(QPointF(-1, -1));
  painter_.end();
  writer_.reset();
  if (!file_.Commit()) throw failure(file_.Reason());
}

void PdfOutput::Discard() {
  if (painter_.isActive()) painter_.end();
  writer_.reset();
  file_.Discard();
}

}  // namespace report
