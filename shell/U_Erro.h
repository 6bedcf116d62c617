#pragma once
// The library's error dialog. Translate is the application object's
// exception handler once DBSync has run: it asks the server for the text the
// user should read, or, for a failed on-line accounting posting, has the
// server record the inconsistencies, lists them and has them cleared.

#include "ui/Form.h"

#include <QString>

#include <deque>
#include <exception>

class QAction;
class QLabel;
class QPlainTextEdit;
namespace ui {
class PopupMenu;
class SpeedButton;
}  // namespace ui

class TF_Erro : public ui::Form {
  Q_OBJECT
 public:
  explicit TF_Erro(QWidget* parent = nullptr);

  void Translate(QObject* sender, std::exception_ptr e);
  void SpeedButton1Click(QObject* sender);
  void Copiarinformaestcnicas1Click(QObject* sender);

  // The raw message of the last failure shown (empty until then).
  QString MensagemTecnica() const { return sMensagemTecnica; }

  QLabel* Image1;
  ui::SpeedButton* SpeedButton1;
  QLabel* Image2;
  QPlainTextEdit* Memo1;
  ui::PopupMenu* PopupMenu1;
  QAction* Copiarinformaestcnicas1;
  QAction* Fechar1;

  // The two pictures, drawn at run time.
  static QPixmap FundoDialogo();
  static QPixmap IconeErro();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void normalRoad(const QString& message);
  void accountingRoad();

  QString sMensagemTecnica;
  // Failures that came while the dialog was showing, each shown in turn.
  struct Pendente {
    QString texto;
    QString tecnica;
  };
  std::deque<Pendente> pendentes_;
  bool showing_ = false;
};

extern TF_Erro* F_Erro;
