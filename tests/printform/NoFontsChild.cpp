// Run by printform_tests in a process whose font configuration finds no font:
// shows the preview of a short report, prints it to a file from the preview
// and from the print form, saves it as PDF, and says on stdout what it saw.
//
//     printform_no_fonts_child FOLDER

#include "forms/C_Print_Form5.h"
#include "forms/U_Preview.h"
#include "datamodule/U_Datamodule_Library.h"

#include "report/Report.h"
#include "ui/Application.h"
#include "ui/Messages.h"

#include <QApplication>
#include <QDir>
#include <QPrinter>
#include <QTimer>

#include <cstdio>

namespace {

void say(const QString& what, const QString& text) {
  std::printf("%s: %s\n", qPrintable(what), text.toUtf8().constData());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc != 2) return 2;
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  DataModule_Library = new TDataModule_Library;
  ui::Application::Instance().SetOnException([](QObject*, std::exception_ptr e) { say("failure", ui::ExceptionMessage(e)); });
  ui::Messages::SetResponder([](const ui::MessageRequest& r) {
    say("box", r.text);
    return ui::MsgResult::Ok;
  });
  const QString printed = folder.filePath("impresso.pdf");
  report::Report::SetPrintDialogHook([&](QPrinter& p) {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(printed);
    return true;
  });

  // Five pages of numbered lines.
  report::Report r;
  r.Page().SetMargins(10, 10, 10, 10);
  r.AddBand(report::BandType::PageHeader, 10).AddLabel("t", QString::fromUtf8("Relação"), {0, 0, 100, 6}, {"Arial", 14, true});
  r.AddBand(report::BandType::Detail, 6.5).AddField("n", "N", {0, 0, 30, 5}, {"Arial", 9});
  auto rows = std::make_shared<report::TableSource>(QStringList{"N"});
  for (int i = 1; i <= 200; ++i) rows->AddRow({i});
  r.SetDataSource(rows);

  auto* preview = ui::CreateForm<TF_Preview>();
  QTimer poll;
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (!preview->Executed()) return;
    poll.stop();
    say("status", preview->L_Status->text());
    preview->B_Imprime->Click();
    say("saved", QString::number(int(preview->SaveAsPdf(folder.filePath("salvo.pdf")))));
    preview->Close();
  });
  poll.start();
  preview->Execute(r);
  delete preview;

  TF_Print_Form5* form = ui::CreateForm<TF_Print_Form5>();
  form->Imprime(r);
  delete form;

  report::Report::SetPrintDialogHook({});
  ui::Messages::SetResponder({});
  ui::Application::Instance().SetOnException({});
  delete DataModule_Library;
  DataModule_Library = nullptr;
  return 0;
}
