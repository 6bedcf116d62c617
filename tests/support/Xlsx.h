#pragma once
// Reads back what a saved .xlsx holds, through unzip.
#include <QProcess>
#include <QRegularExpression>
#include <QString>

namespace xlsx {

inline QString Part(const QString& file, const QString& part) {
  QProcess p;
  p.start("unzip", {"-p", file, part});
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The <c> element of a cell ("A1"), or empty.
inline QString CellXml(const QString& sheetXml, const QString& ref) {
  QRegularExpression re(QString("<c r=\"%1\"[^>]*?(/>|>.*?</c>)").arg(ref));
  auto m = re.match(sheetXml);
  return m.hasMatch() ? m.captured(0) : QString();
}

// The first group of every match of pattern in xml.
inline QStringList Captures(const QString& xml, const QString& pattern) {
  QStringList out;
  auto it = QRegularExpression(pattern).globalMatch(xml);
  while (it.hasNext()) out << it.next().captured(1);
  return out;
}

inline QStringList SharedStrings(const QString& file) {
  return Captures(Part(file, "xl/sharedStrings.xml"), "<si><t[^>]*>(.*?)</t></si>");
}

// Text of a shared-string cell.
inline QString Text(const QString& file, const QString& sheetXml, const QString& ref) {
  QString c = CellXml(sheetXml, ref);
  if (!c.contains("t=\"s\"")) return {};
  QRegularExpression v("<v>(\\d+)</v>");
  auto m = v.match(c);
  return m.hasMatch() ? SharedStrings(file).value(m.captured(1).toInt()) : QString();
}

inline QStringList SheetNames(const QString& file) {
  return Captures(Part(file, "xl/workbook.xml"), "<sheet name=\"([^\"]*)\"");
}

}  // namespace xlsx
