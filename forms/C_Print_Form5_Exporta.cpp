// The print form's export operations: the report to a PDF file, the query to
// a spreadsheet written here or through an office application, and opening
// the result. Apart from the form itself, which only offers them.

#include "forms/C_Print_Form5.h"

#include "ui/Application.h"
#include "ui/Messages.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QUrl>

namespace {

QString Overwrite() { return QString::fromUtf8("O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?"); }
QString Exported() { return QString::fromUtf8("Relatório exportado com sucesso"); }

}  // namespace

void TF_Print_Form5::exportar_pdf(report::Report& rel, const QString& path) {
  if (QFile::exists(path) &&
      ui::Messages::Show(ui::MsgKind::Warning, Overwrite(), ui::MsgButtons::YesNo) != ui::MsgResult::Yes)
    return;
  rel.SetDeviceType("PDFFile");
  rel.SetTextFileName(path);
  rel.SetShowPrintDialog(false);
  rel.Print();
  ui::Messages::Show(ui::MsgKind::Information, Exported());
}

void TF_Print_Form5::exportar_excel2(db::Query& q, const QString& path) {
  try {
    sheet::Worksheet& ws = XLS.Sheet(0);
    ws.Clear();
    XLS.SetFileName(path);
    XLS.Add();
    ws.SetName(QString::fromUtf8("Relatório"));
    q.First();
    const int n = q.FieldCount();
    for (int c = 0; c < n; ++c) ws.SetText(c, 0, q.Fields(c).DisplayLabel());
    for (int row = 1; !q.Eof(); ++row, q.Next()) {
      for (int c = 0; c < n; ++c) {
        db::Field& f = q.Fields(c);
        if (f.IsNull()) continue;  // an empty value stays an empty cell, never a 0
        switch (f.DataType()) {
          case db::FieldType::Float: ws.SetNumber(c, row, f.AsFloat()); break;
          case db::FieldType::Integer: ws.SetInteger(c, row, f.AsInteger()); break;
          case db::FieldType::DateTime: ws.SetDateTime(c, row, f.AsDateTime()); break;
          default: ws.SetText(c, row, f.AsString()); break;
        }
      }
    }
    XLS.Save(path);
    if (ui::Messages::Show(ui::MsgKind::Confirmation,
                           QString::fromUtf8("Exportação concluída! \r\nDeseja visualizar a planilha?"),
                           ui::MsgButtons::YesNo, QString::fromUtf8(".:: Processo Concluído ::.")) == ui::MsgResult::Yes)
      AbrePlanilha(XLS.FileName());
  } catch (const ui::SilentAbort&) {
    throw;
  } catch (...) {
    ui::Messages::Show(ui::MsgKind::Information,
                       "Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice.");
  }
}

void TF_Print_Form5::exportar_excel(db::Query& q, const QString& path, int NumeroTotalColunas) {
  if (QFile::exists(path) &&
      ui::Messages::Show(ui::MsgKind::Warning, Overwrite(), ui::MsgButtons::YesNo) != ui::MsgResult::Yes)
    return;
  if (!ExcelApp) ExcelApp = sheet::OfficeApplication::Create();
  // The sheet goes to the first workbook, the one the save step writes.
  sheet::Worksheet* ws;
  if (ExcelApp->WorkbookCount() == 0) ws = &ExcelApp->AddWorkbook().Sheet(0);
  else ws = &ExcelApp->Workbooks(0).Add();
  // More columns than fields would read past the last field.
  const int columns = NumeroTotalColunas > 0 ? qMin(NumeroTotalColunas, q.FieldCount()) : q.FieldCount();
  QLocale loc;
  loc.setNumberOptions(QLocale::RejectGroupSeparator);
  {
    ui::BusyCursor busy;
    q.First();
    for (int row = 1; !q.Eof(); ++row, q.Next()) {
      for (int col = 1; col <= columns; ++col) {
        db::Field& f = q.Fields(col - 1);
        const QString text = f.AsString();
        if (row == 1) {
          if (ws->ColumnWidth(col - 1) < f.DisplayLabel().size() + 3) ws->SetColumnWidth(col - 1, f.DisplayLabel().size() + 3);
          ws->SetText(col - 1, 0, f.DisplayLabel());
        }
        if (!f.IsNull() && ws->ColumnWidth(col - 1) < text.size() + 10) ws->SetColumnWidth(col - 1, text.size() + 10);
        bool ok = false;
        const double number = loc.toDouble(text.trimmed(), &ok);
        if (ok) {
          ws->SetNumber(col - 1, row, number);
          continue;
        }
        QDateTime dt = QDateTime::fromString(text.trimmed(), "dd/MM/yyyy HH:mm:ss");
        if (!dt.isValid()) dt = QDateTime::fromString(text.trimmed(), "dd/MM/yyyy");
        if (dt.isValid()) ws->SetDateTime(col - 1, row, dt);
        else ws->SetText(col - 1, row, text);
      }
    }
  }
  ExcelApp->Workbooks(0).Save(path);
  ExcelApp->Quit();
  ui::Messages::Show(ui::MsgKind::Information, Exported());
}

void TF_Print_Form5::AbrePlanilha(const QString& fileName) {
  try {
    AbrePlanilhaExcel(fileName);
    return;
  } catch (...) {
  }
  try {
    AbrePlanilhaOpenOffice(fileName);
    return;
  } catch (...) {
  }
  ui::Messages::Show(ui::MsgKind::Warning,
                     QString::fromUtf8("Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\r\n"
                                       "Verifique se algum destes softwares estão instalado!"),
                     ui::MsgButtons::Ok, QString::fromUtf8(".:: Advertência ::."));
}

void TF_Print_Form5::AbrePlanilhaExcel(const QString& fileName) {
  ExcelApp = sheet::OfficeApplication::GetActiveOrCreate();
  ExcelApp->Open(fileName);
  ExcelApp->SetVisible(true);
}

void TF_Print_Form5::AbrePlanilhaOpenOffice(const QString& fileName) {
  DocOpenOffice = QUrl::fromLocalFile(fileName).toString();
  if (!sheet::OpenInLibreOffice(fileName)) throw sheet::Error("LibreOffice could not open the file");
}
