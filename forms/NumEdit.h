#pragma once
// Single-line edit for numbers. Focused it holds the plain editing form
// (fixed point, no thousands separators, exactly Decimals places) and filters
// every typed character; unfocused it paints the number formatted and aligned.
// The locale's separators are those of the default QLocale.

#include <QLineEdit>
#include <QString>

#include <functional>

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

class TNumEdit : public QLineEdit {
  Q_OBJECT
  // The limit binds what the user types and pastes; the text the control
  // writes itself (a value set, the sign turned) is never cut.
  Q_PROPERTY(int maxLength READ maxLength WRITE setMaxLength)
  // What the forms' guard asks before a button acts (ui::Form::LeaveControl).
  Q_PROPERTY(bool exitRefused READ ExitRefused)
 public:
  explicit TNumEdit(QWidget* parent = nullptr);
  ~TNumEdit() override;

  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment a);
  int Decimals() const { return FDecimals; }
  void SetDecimals(int d);  // 0..255
  long double MaxValue() const { return FMaxValue; }
  void SetMaxValue(long double v) { FMaxValue = v; }
  long double MinValue() const { return FMinValue; }
  void SetMinValue(long double v) { FMinValue = v; }
  bool ShowSeparator() const { return FShowSeparator; }
  void SetShowSeparator(bool on);
  int maxLength() const { return FMaxLength; }
  void setMaxLength(int n);

  // Parsed from the text on every read; writing rewrites the text.
  long double Value() const;
  void SetValue(long double x);

  // Called instead of the beep when the range check fails.
  std::function<void(TNumEdit* sender)> OnOutOfRange;
  // The platform events descendants and forms bind, each run through the
  // application object's guard (sender: the edit). OnKeyDown sees every key
  // first and never consumes it; OnKeyPress may change the character or set it
  // to 0 to swallow it (a failing OnKeyPress swallows it too).
  std::function<void(TNumEdit* sender)> OnEnter;
  std::function<void(TNumEdit* sender)> OnExit;
  std::function<void(TNumEdit* sender, QKeyEvent* e)> OnKeyDown;
  std::function<void(TNumEdit* sender, QChar& key)> OnKeyPress;

  // Conversions with the default locale's separators.
  static long double TextoParaValor(const QString& text);
  static QString EditingText(long double x, int decimals);
  static QString SeparatedText(long double x, int decimals);

  // The text the unfocused face shows.
  QString DisplayText() const;
  // Range check: true when the value may leave the control. On failure it
  // calls OnOutOfRange (or beeps), selects everything and takes the focus back.
  bool ValidaFaixa();
  // The last exit kept the value from leaving: the range check failed, or
  // OnExit ended in a silent abort or a failure. Cleared by the next entry.
  bool ExitRefused() const { return exitRefused_; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;
  void dropEvent(QDropEvent* e) override;

 private:
  // Every road that puts text in (typing, the input method, Ctrl+V,
  // Shift+Insert, the menu's Paste, a drop) goes through the same rules.
  void TypeCharacter(QChar ch);
  // whole: all of the text or, with a beep, nothing (a drop).
  void PasteText(const QString& clip, bool whole = false);
  // Character pipeline; each step may change the key or set it to 0.
  void KeyPress(QChar& key);
  // The rules after the key-press handler; `pasted` is what Ctrl+V would put in.
  void Rules(QChar& key, const QString& pasted);
  void FiltraTecla(QChar& key);
  void InverteSinal(QChar& key);
  void TrataSeparadorDecimal(QChar& key);
  void LimitaDecimais(QChar& key, const QString& pasted);
  void Refuse(QChar& key);
  // The edit takes no more than fits its visible width.
  bool Fits(const QString& text) const;
  void Paste(const QString& clip, bool whole);
  void SemExpoente();
  void LimitaDecimaisColados();
  static QString ClipboardLine();

  int SelStart() const;
  int SelLength() const;
  bool WhollySelected() const { return SelLength() == text().length(); }
  bool Focused() const;
  bool FocusControl() const;  // the window's focus control
  bool Scientific() const;  // the text is in d,dddE+XX form
  QChar DecimalSeparator() const;

  TAlignment FAlignment = TAlignment::taRightJustify;
  int FDecimals = 2;
  long double FMaxValue = 0;
  long double FMinValue = 0;
  bool FShowSeparator = true;
  int FMaxLength = 32767;
  bool mouseEntry_ = false;  // focus came with a mouse press
  bool entered_ = false;     // had a real focus entry
  bool refocusing_ = false;  // the range check takes the focus back
  bool exitRefused_ = false;
};
