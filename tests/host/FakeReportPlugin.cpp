// A plug-in with the three exports whose report form has the object names
// the host drives (base/FormDrive.h), and whose preview saves what it was
// given as a PDF.

#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariant>
#include <QWidget>

#include <stdexcept>
#include <vector>

#include "base/FormDrive.h"
#include "report/AtomicFile.h"
#include "ui/Application.h"

namespace names = base::form_drive;

namespace {

// A text box that takes dates typed as dd/mm/yyyy, like the report's.
class DateBox : public QLineEdit {
  Q_OBJECT
 public:
  using QLineEdit::QLineEdit;
  QDate Date() const { return QDate::fromString(text(), "dd/MM/yyyy"); }
};

class Preview : public QDialog {
  Q_OBJECT
 public:
  explicit Preview(QString text) : text_(std::move(text)) { setObjectName(names::kPreview); }
  Q_INVOKABLE bool SaveAsPdf(const QString& path) {
    // The host hands a temporary file beside its target (".NAME.XXXXXX").
    const QString name = QFileInfo(path).fileName();
    if (name.contains("erro.pdf")) {
      // As the library's error dialog comes up for a failure: modal, waiting for a user.
      QDialog erro;
      erro.setObjectName("F_Erro");
      erro.setWindowTitle("Erro");
      auto* l = new QVBoxLayout(&erro);
      l->addWidget(new QLabel("Falha ao gravar o arquivo", &erro));
      erro.exec();
      return false;
    }
    if (name.contains("cheio.pdf")) {
      // As the real preview does with a failure: to the application object's handling.
      ui::Application::Instance().HandleException(
          this, std::make_exception_ptr(std::runtime_error(
                    QStringLiteral("Cannot write the file %1: No space left on device").arg(path).toStdString())));
      return false;
    }
    {
      // As the real preview writes: through the device that finds the
      // host's temporary file by the name it was handed.
      report::AtomicFile file(path);
      if (!file.open(QIODevice::WriteOnly)) return false;
      {
        QPdfWriter pdf(&file);
        QPainter p(&pdf);
        p.drawText(100, 100, text_);
      }
      if (!file.Commit()) return false;
    }
    QFile values(QFileInfo(path).dir().filePath("values.txt"));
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
    setObjectName(names::kReportForm);
    auto* l = new QVBoxLayout(this);
    auto add = [&](QWidget* w, const char* name) {
      w->setObjectName(name);
      w->setFocusPolicy(Qt::StrongFocus);
      l->addWidget(w);
      return w;
    };
    empresa = static_cast<QDoubleSpinBox*>(add(new QDoubleSpinBox, names::kEmpresa));
    empresa->setRange(0, 1e6);
    assessor = static_cast<QDoubleSpinBox*>(add(new QDoubleSpinBox, names::kAssessor));
    assessor->setRange(0, 1e9);
    inicio = static_cast<DateBox*>(add(new DateBox, names::kDataInicial));
    fim = static_cast<DateBox*>(add(new DateBox, names::kDataFinal));
    linha = static_cast<QComboBox*>(add(new QComboBox, names::kLinha));
    linha->addItem("Bovinos", 3.0);
    linha->addItem("Suínos", 7.0);
    connect(linha, qOverload<int>(&QComboBox::activated), this, [this](int i) { chosenLine = linha->itemData(i); });
    tipo = add(new QGroupBox("Tipo de Relatório"), names::kLayout);
    auto* g = new QHBoxLayout(tipo);
    analitico = new QRadioButton("Analítico", tipo);
    sintetico = new QRadioButton("Sintético", tipo);
    g->addWidget(analitico);
    g->addWidget(sintetico);
    analitico->setChecked(true);
    auto* b = static_cast<QPushButton*>(add(new QPushButton("Visualizar"), names::kVisualiza));
    connect(b, &QPushButton::clicked, this, [this] {
      Preview preview(QStringLiteral("empresa=%1 assessor=%2 inicio=%3 fim=%4 linha=%5 tipo=%6")
                          .arg(empresa->value())
                          .arg(assessor->value())
                          .arg(inicio->Date().toString(Qt::ISODate), fim->Date().toString(Qt::ISODate),
                               chosenLine.toString())
                          .arg(sintetico->isChecked() ? 1 : 0));
      preview.exec();
    });
  }
  QDoubleSpinBox* empresa;
  QDoubleSpinBox* assessor;
  DateBox* inicio;
  DateBox* fim;
  QComboBox* linha;
  QWidget* tipo;
  QRadioButton* analitico;
  QRadioButton* sintetico;
  QVariant chosenLine;
};

std::vector<QPointer<ReportForm>> g_forms;  // every modeless form, freed by LibExit

}  // namespace

extern "C" {
__attribute__((visibility("default"))) void DBSync(void*, void*, void*) {}
__attribute__((visibility("default"))) void Ex_F_RComissoesCompra(void*, unsigned char) {
  g_forms.emplace_back(new ReportForm);
  g_forms.back()->show();
}
__attribute__((visibility("default"))) void LibExit() {
  for (auto& f : g_forms) delete f.data();
  g_forms.clear();
}
}

#include "FakeReportPlugin.moc"
