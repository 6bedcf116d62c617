#pragma once
// The library's report preview: the pages of a report in a screen viewer,
// with page navigation, a go-to-page box, a zoom list, printing and closing.

#include "forms/NumEdit.h"
#include "report/Viewer.h"
#include "ui/Form.h"
#include "ui/PopupMenu.h"
#include "ui/SpeedButton.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>

class TF_Preview : public ui::Form {
  Q_OBJECT
 public:
  explicit TF_Preview(QWidget* parent = nullptr);

  // Shows the report's pages modally; returns when the window closes.
  void Execute(report::Report& report);

  report::Viewer* ppViewer1;
  QFrame* Panel1;
  QLabel* L_Status;
  QFrame* ToolBar1;
  ui::SpeedButton* B_Sair;
  ui::SpeedButton* B_Imprime;
  QWidget* ToolButton7;
  QFrame* Panel4;
  QFrame* Panel2;
  QLabel* Label2;
  ui::SpeedButton* SpeedButton3;
  ui::SpeedButton* SpeedButton4;
  TNumEdit* NumEdit1;
  ui::SpeedButton* SpeedButton5;
  ui::SpeedButton* SpeedButton6;
  QFrame* Panel3;
  QLabel* Label3;
  QComboBox* AdrockComboBox1;
  ui::PopupMenu* PopupMenu1;

  // True once the pages of this showing are all there.
  bool Executed() const { return Executed_; }

  // Writes the shown pages to a PDF file; generates them first when the page
  // box has not done so yet. False on any failure. The host's headless road
  // calls it through the meta-object by this signature (base/FormDrive.h).
  Q_INVOKABLE bool SaveAsPdf(const QString& path);

  // Handlers, public so that the keys and clicks can be driven directly.
  void NumEdit1Enter();
  void NumEdit1Exit();
  void NumEdit1KeyDown(QKeyEvent* e);
  void ppViewer1PageChange();
  void ppViewer1StatusChange();
  void SpeedButton1Click();
  void SpeedButton2Click();
  void SpeedButton3Click();
  void SpeedButton4Click();
  void SpeedButton5Click();
  void SpeedButton6Click();
  void AdrockComboBox1Change();
  void B_ImprimeClick();
  void B_SairClick();
  void Imprime1Click();
  void Irparapgina1Click();
  void Zoom1Click();
  void Sair1Click();

 protected:
  void FormShow() override;

 private:
  // The window's parts, made in the constructor in this order.
  QFrame* MontaBarra();
  void MontaPaginacao(QWidget* parent);
  void MontaZoom(QWidget* parent);
  report::Viewer* MontaVisualizador();
  QFrame* MontaStatus();
  void MontaMenu();
  void LigaEventos();

  // Widens the page box (and its panel) so that every page number fits.
  void AjustaCaixaPagina(int pages);

  // The interface language: 1 Portuguese, 2 Spanish, 3 English.
  static int Idioma();

  // Said after the status while the pages show a family no installed font
  // draws (their texts are missing), in the interface language.
  void ConfereFontes();

  bool Executed_ = false;
  QString semFonte_;
  // Said after the status once a print was stopped, until the next print.
  QString interrompida_;
};

extern TF_Preview* F_Preview;
