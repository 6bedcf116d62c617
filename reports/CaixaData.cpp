#include "CaixaData.h"

namespace {
const char* const kFormato = "dd/MM/yyyy";
}

CaixaData::CaixaData(QWidget* parent, const QString& name) : QLineEdit(parent) {
  setObjectName(name);
  setInputMask(QStringLiteral("99/99/9999"));
}

QDate CaixaData::Date() const { return QDate::fromString(displayText(), QLatin1String(kFormato)); }

void CaixaData::SetDate(const QDate& d) { setText(d.isValid() ? d.toString(QLatin1String(kFormato)) : QString()); }

void CaixaData::Clear() { setText(QString()); }
