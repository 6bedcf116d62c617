// The choice of device: the report's Print and its generation into a viewer.
// Apart from the report and the viewer, above both, so that the report knows
// nothing of the screen device and only the viewer includes the report.

#include "report/Report.h"
#include "report/Viewer.h"

#include <QDialog>
#include <QVBoxLayout>

#include <stdexcept>

namespace report {

void Report::PrintToDevices(Viewer& viewer) {
  try {
    viewer.Generate(StartGeneration());
  } catch (...) {
    viewer.SetDocument(nullptr);  // no progress left standing
    throw;
  }
}

void Report::Print() {
  const QString dev = device_.trimmed();
  if (dev.compare("PDFFile", Qt::CaseInsensitive) == 0) {
    if (fileName_.isEmpty()) throw std::runtime_error("No output file name for the PDF device");
    auto doc = Generate();
    WritePdf(*doc, fileName_);
  } else if (dev.compare("Printer", Qt::CaseInsensitive) == 0) {
    auto doc = Generate();
    PrintDocument(*doc, showPrintDialog_);
  } else if (dev.compare("Screen", Qt::CaseInsensitive) == 0) {
    QDialog dlg;
    dlg.setWindowTitle(page_.documentName);
    auto* lay = new QVBoxLayout(&dlg);
    lay->setContentsMargins(0, 0, 0, 0);
    auto* viewer = new Viewer(&dlg);
    lay->addWidget(viewer);
    viewer->SetReport(this);
    PrintToDevices(*viewer);
    dlg.resize(900, 700);
    dlg.exec();
  } else {
    throw std::runtime_error(("Unknown report device: " + device_).toStdString());
  }
}

}  // namespace report
