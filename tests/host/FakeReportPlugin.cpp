// A plug-in with the three exports whose report form has the object names
// the host drives, and whose preview saves what it was given as a PDF.

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariant>
#include <QWidget>

namespace {

class LookupCombo : public QComboBox {
  Q_OBJECT
  Q_PROPERTY(QVariant KeyValue READ KeyValue WRITE SetKeyValue)
 public:
  using QComboBox::QComboBox;
  QVariant KeyValue() const { return key_; }
  void SetKeyValue(const QVariant& v) { key_ = v; }
 private:
  QVariant key_;
};

class Preview : public QDialog {
  Q_OBJECT
 public:
  explicit Preview(QString text) : text_(std::move(text)) { setObjectName("F_Preview"); }
  Q_INVOKABLE bool SaveAsPdf(const QString& path) {
    {
      QPdfWriter pdf(path);
      QPainter p(&pdf);
      p.drawText(100, 100, text_);
    }
    QFile values(path + ".txt");
    if (!values.open(QIODevice::WriteOnly)) return false;
    values.write(text_.toUtf8());
    return true;
  }
 private:
  QString text_;
};

class ReportForm : public QWidget {
  Q_OBJECT
 public:
  ReportForm() {
    setObjectName("F_RComissoesCompra");
    auto* l = new QVBoxLayout(this);
    auto add = [&](QWidget* w, const char* name) {
      w->setObjectName(name);
      w->setFocusPolicy(Qt::StrongFocus);
      l->addWidget(w);
      return w;
    };
    empresa = static_cast<QDoubleSpinBox*>(add(new QDoubleSpinBox, "edEmpresa"));
    empresa->setRange(0, 1e6);
    assessor = static_cast<QDoubleSpinBox*>(add(new QDoubleSpinBox, "Edit2"));
    assessor->setRange(0, 1e9);
    inicio = static_cast<QDateEdit*>(add(new QDateEdit, "AdrockDateTimeEdit1"));
    fim = static_cast<QDateEdit*>(add(new QDateEdit, "AdrockDateTimeEdit2"));
    linha = static_cast<LookupCombo*>(add(new LookupCombo, "DBLookupComboBox2"));
    tipo = static_cast<QComboBox*>(add(new QComboBox, "RdgTipo"));
    tipo->addItems({"Analítico", "Sintético"});
    auto* b = static_cast<QPushButton*>(add(new QPushButton("Visualizar"), "B_Visualiza"));
    connect(b, &QPushButton::clicked, this, [this] {
      Preview preview(QStringLiteral("empresa=%1 assessor=%2 inicio=%3 fim=%4 linha=%5 tipo=%6")
                          .arg(empresa->value())
                          .arg(assessor->value())
                          .arg(inicio->date().toString(Qt::ISODate), fim->date().toString(Qt::ISODate),
                               linha->KeyValue().toString())
                          .arg(tipo->currentIndex()));
      preview.exec();
    });
  }
  QDoubleSpinBox* empresa;
  QDoubleSpinBox* assessor;
  QDateEdit* inicio;
  QDateEdit* fim;
  LookupCombo* linha;
  QComboBox* tipo;
};

QPointer<ReportForm> g_form;

}  // namespace

extern "C" {
__attribute__((visibility("default"))) void DBSync(void*, void*, void*) {}
__attribute__((visibility("default"))) void Ex_F_RComissoesCompra(void*, unsigned char) {
  g_form = new ReportForm;
  g_form->show();
}
__attribute__((visibility("default"))) void LibExit() { delete g_form.data(); }
}

#include "FakeReportPlugin.moc"
