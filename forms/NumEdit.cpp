#include "NumEdit.h"

#include "ui/Application.h"
#include "ui/Messages.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr char16_t kCtrlC = 3, kBackspace = 8, kCtrlV = 22, kCtrlX = 24;

QChar LocaleDecimal() {
  const QString s = QLocale().decimalPoint();
  return s.isEmpty() ? QChar('.') : s.at(0);
}

QChar LocaleGroup() {
  const QString s = QLocale().groupSeparator();
  return s.isEmpty() ? QChar(',') : s.at(0);
}

// The character a key stands for, as the platform's character message would
// carry it; false for keys that are no character (arrows, Delete, Tab...).
bool CharOf(const QKeyEvent* e, QChar& ch) {
  const int k = e->key();
  const auto mods = e->modifiers();
  if (mods & Qt::AltModifier) return false;
  if (k == Qt::Key_Backspace) { ch = QChar(kBackspace); return true; }
  if (k == Qt::Key_Return || k == Qt::Key_Enter) { ch = QChar(13); return true; }
  if (k == Qt::Key_Escape) { ch = QChar(27); return true; }
  if (k == Qt::Key_Tab || k == Qt::Key_Backtab) return false;
  if ((mods & Qt::ControlModifier) && k >= Qt::Key_A && k <= Qt::Key_Z) {
    ch = QChar(char16_t(k - Qt::Key_A + 1));
    return true;
  }
  const QString t = e->text();
  if (t.isEmpty() || !t.at(0).isPrint()) return false;
  ch = t.at(0);
  return true;
}

long double RoundToSignificant(long double x) {
  // The editing form keeps at most 18 significant digits.
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 17);
  long double y = x;
  std::from_chars(buf, r.ptr, y);
  return y;
}

}  // namespace

TNumEdit::TNumEdit(QWidget* parent) : QLineEdit(parent) {
  // Right alignment, 2 decimals and separators, as a newly placed control.
  QLineEdit::setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setText(EditingText(0, FDecimals));
}

TNumEdit::~TNumEdit() = default;

QChar TNumEdit::DecimalSeparator() const { return LocaleDecimal(); }

bool TNumEdit::Focused() const { return window() && window()->focusWidget() == this && hasFocus(); }

int TNumEdit::SelStart() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }
int TNumEdit::SelLength() const { return hasSelectedText() ? int(selectedText().length()) : 0; }

// ------------------------------------------------------------ conversions --

long double TNumEdit::TextoParaValor(const QString& text) {
  const QChar dec = LocaleDecimal();
  std::string acc = "0";
  bool sep = false;
  for (QChar c : text) {
    if (c == dec) {
      if (!sep) acc += '.';
      sep = true;
    } else if (c >= '0' && c <= '9') {
      acc += char(c.unicode());
    }
  }
  long double v = 0;
  auto r = std::from_chars(acc.data(), acc.data() + acc.size(), v);
  if (r.ec == std::errc::result_out_of_range) v = std::numeric_limits<long double>::infinity();
  if (acc != "0" && text.startsWith('-')) v = -v;
  return v;
}

QString TNumEdit::EditingText(long double x, int decimals) {
  if (std::isnan(x)) return QStringLiteral("NAN");
  if (std::isinf(x)) return x > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
  const QChar dec = LocaleDecimal();
  const long double r = RoundToSignificant(x);
  char buf[512];
  QString s;
  if (std::fabs(r) >= 1e18L) {
    auto e = std::to_chars(buf, buf + sizeof buf, r, std::chars_format::scientific, 17);
    s = QString::fromLatin1(buf, int(e.ptr - buf)).toUpper();
  } else {
    auto e = std::to_chars(buf, buf + sizeof buf, r, std::chars_format::fixed, std::clamp(decimals, 0, 255));
    s = QString::fromLatin1(buf, int(e.ptr - buf));
    // A value that rounds to zero carries no sign.
    if (s.startsWith('-') && s.indexOf(QRegularExpression(QStringLiteral("[1-9]"))) < 0) s.remove(0, 1);
  }
  s.replace('.', dec);
  return s;
}

QString TNumEdit::SeparatedText(long double x, int decimals) {
  QString s = EditingText(x, decimals);
  if (s.contains('E') || s.contains('N')) return s;
  const QChar dec = LocaleDecimal(), group = LocaleGroup();
  const int start = s.startsWith('-') ? 1 : 0;
  int end = s.indexOf(dec);
  if (end < 0) end = s.length();
  for (int i = end - 3; i > start; i -= 3) s.insert(i, group);
  return s;
}

long double TNumEdit::Value() const { return TextoParaValor(text()); }

void TNumEdit::SetValue(long double x) {
  setText(EditingText(x, FDecimals));
  if (Focused()) selectAll();
  update();
}

QString TNumEdit::DisplayText() const {
  return FShowSeparator ? SeparatedText(Value(), FDecimals) : EditingText(Value(), FDecimals);
}

// ------------------------------------------------------------- properties --

void TNumEdit::SetAlignment(TAlignment a) {
  if (a == FAlignment) return;
  FAlignment = a;
  Qt::Alignment h = a == TAlignment::taLeftJustify ? Qt::AlignLeft
                    : a == TAlignment::taCenter    ? Qt::AlignHCenter
                                                   : Qt::AlignRight;
  QLineEdit::setAlignment(h | Qt::AlignVCenter);
  if (Focused()) selectAll();
  update();
}

void TNumEdit::SetDecimals(int d) {
  FDecimals = std::clamp(d, 0, 255);
  SetValue(Value());
}

void TNumEdit::SetShowSeparator(bool on) {
  if (on == FShowSeparator) return;
  FShowSeparator = on;
  update();
}

// ------------------------------------------------------------ range check --

bool TNumEdit::ValidaFaixa() {
  if (FMinValue == 0 && FMaxValue == 0) return true;
  const long double v = Value();
  if (FMinValue <= v && v <= FMaxValue) return true;
  if (OnOutOfRange)
    OnOutOfRange(this);
  else
    ui::Messages::Beep();
  selectAll();
  if (isVisible() && isEnabled()) setFocus(Qt::OtherFocusReason);
  return false;
}

// ------------------------------------------------------------------ focus --

void TNumEdit::focusInEvent(QFocusEvent* e) {
  // Coming back from another window or a popup is no entry; the first focus
  // a window gives on activation is.
  if (entered_) {
    QLineEdit::focusInEvent(e);
    return;
  }
  entered_ = true;
  if (refocusing_) {
    QLineEdit::focusInEvent(e);
    selectAll();
    return;
  }
  setText(EditingText(Value(), FDecimals));
  QLineEdit::focusInEvent(e);
  mouseEntry_ = e->reason() == Qt::MouseFocusReason;
  if (OnEnter) OnEnter(this);
  selectAll();
}

void TNumEdit::focusOutEvent(QFocusEvent* e) {
  const auto reason = e->reason();
  if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || !entered_) {
    QLineEdit::focusOutEvent(e);
    update();
    return;
  }
  entered_ = false;
  QLineEdit::focusOutEvent(e);
  refocusing_ = true;
  const bool ok = ValidaFaixa();
  refocusing_ = false;
  if (!ok) return;
  update();
  if (OnExit) OnExit(this);
}

void TNumEdit::mousePressEvent(QMouseEvent* e) {
  // The press that brings the focus in selects everything; later presses place the caret.
  const bool entry = mouseEntry_;
  mouseEntry_ = false;
  QLineEdit::mousePressEvent(e);
  if (entry) selectAll();
}

// -------------------------------------------------------------------- keys --

void TNumEdit::keyPressEvent(QKeyEvent* e) {
  if (OnKeyDown) OnKeyDown(this, e);
  QChar ch;
  if (!CharOf(e, ch)) {
    QLineEdit::keyPressEvent(e);
    return;
  }
  QChar key = ch;
  KeyPress(key);
  e->accept();
  if (key.isNull()) return;
  const char16_t k = key.unicode();
  if (k == kCtrlC || k == kCtrlV || k == kCtrlX || k == kBackspace) {
    if (key == ch) QLineEdit::keyPressEvent(e);
    return;
  }
  if (k < 32) return;
  insert(QString(key));
}

void TNumEdit::KeyPress(QChar& key) {
  if (OnKeyPress) OnKeyPress(this, key);
  if (!key.isNull()) FiltraTecla(key);
  if (key == '-') InverteSinal(key);
  if (!key.isNull() && key == DecimalSeparator()) TrataSeparadorDecimal(key);
  if (!key.isNull()) LimitaDecimais(key);
}

void TNumEdit::Refuse(QChar& key) {
  ui::Messages::Beep();
  key = QChar();
}

void TNumEdit::FiltraTecla(QChar& key) {
  const QChar dec = DecimalSeparator();
  if (key == ',' || key == '.') key = dec;
  const char16_t k = key.unicode();
  const bool allowed = k == kCtrlC || k == kBackspace || k == kCtrlV || k == kCtrlX || key == ',' || key == '-' ||
                       key == '.' || key == dec || (key >= '0' && key <= '9');
  if (!allowed) return Refuse(key);
  // Nothing goes in front of the minus sign.
  if (Value() < 0 && SelStart() == 0 && SelLength() == 0 && key != '-') return Refuse(key);
  if (key == dec && FDecimals == 0) return Refuse(key);
}

void TNumEdit::InverteSinal(QChar& key) {
  if (WhollySelected()) return;  // the minus replaces everything
  const int s = SelStart();
  const int len = text().length();
  const long double v = Value();
  QString t = text();
  if (v > 0)
    t.prepend('-');
  else if (v < 0)
    t.remove(0, 1);
  if (t != text()) setText(t);
  setCursorPosition(std::max(0, s + int(t.length()) - len));
  key = QChar();
}

void TNumEdit::TrataSeparadorDecimal(QChar& key) {
  const QChar dec = DecimalSeparator();
  const int p = text().indexOf(dec);
  if (p >= 0 && !WhollySelected()) {
    setCursorPosition(p + 1);
    key = QChar();
    return;
  }
  const int s = SelStart();
  if (!WhollySelected() && s + FDecimals < text().length()) {
    setText(text().left(s + FDecimals));
    setCursorPosition(s);
  }
}

void TNumEdit::LimitaDecimais(QChar& key) {
  const char16_t k = key.unicode();
  // Backspace and the clipboard keys never touch the decimals.
  if (k == kBackspace || k == kCtrlC || k == kCtrlV || k == kCtrlX) return;
  const int p = text().indexOf(DecimalSeparator()) + 1;  // from 1; 0 when absent
  if (p == 0) return;
  const int s = SelStart();
  const int len = text().length();
  if (s >= p && len - p >= FDecimals && SelLength() == 0) {
    if (s < len) {
      setText(text().left(len - 1));
      setCursorPosition(s);
    } else {
      Refuse(key);
    }
  }
}

// ---------------------------------------------------------------- painting --

void TNumEdit::paintEvent(QPaintEvent* e) {
  if (Focused()) {
    QLineEdit::paintEvent(e);
    return;
  }
  QPainter p(this);
  QStyleOptionFrame opt;
  initStyleOption(&opt);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opt, &p, this);
  const QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &opt, this);
  const QString s = DisplayText();
  const int w = fontMetrics().horizontalAdvance(s);
  const int mx = 2;  // the edit's own text margin
  int x = r.left() + mx;
  if (FAlignment == TAlignment::taRightJustify)
    x = r.right() - w - mx;
  else if (FAlignment == TAlignment::taCenter)
    x = (r.left() + r.right() + 1 - w) / 2;
  p.setClipRect(r);
  p.setPen(isEnabled() ? palette().color(QPalette::Active, QPalette::Text)
                       : palette().color(QPalette::Disabled, QPalette::Text));
  p.setFont(font());
  p.drawText(QRect(x, r.top(), w + 1, r.height()), Qt::AlignLeft | Qt::AlignVCenter, s);
}
