// Every key, paste and cut is checked against the number's editing form
// before it lands, so the text is always a number the edit can hold.

#include "forms/NumEdit.h"

#include "ui/Application.h"
#include "ui/Digits.h"
#include "ui/Messages.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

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
  // A digit of another script is the ASCII digit it stands for, a full-width
  // sign or separator its ASCII one.
  const QString t = ui::AsciiForms(e->text());
  if (mods & Qt::AltModifier) {
    // A character typed with Alt is a character like any other.
    if (t.isEmpty() || !t.at(0).isPrint()) return false;
    ch = t.at(0);
    return true;
  }
  if (k == Qt::Key_Backspace) { ch = QChar(kBackspace); return true; }
  if (k == Qt::Key_Return || k == Qt::Key_Enter) { ch = QChar(13); return true; }
  if (k == Qt::Key_Escape) { ch = QChar(27); return true; }
  if (k == Qt::Key_Tab || k == Qt::Key_Backtab) return false;
  if ((mods & Qt::ControlModifier) && k >= Qt::Key_A && k <= Qt::Key_Z) {
    ch = QChar(char16_t(k - Qt::Key_A + 1));
    return true;
  }
  if (t.isEmpty() || !t.at(0).isPrint()) return false;
  ch = t.at(0);
  return true;
}

bool IsDigit(QChar c) { return c >= '0' && c <= '9'; }

// Where the exponent of a text in scientific notation begins ("1,5E+20"):
// an E right after a digit, then an optional sign and digits to the end.
int ExponentStart(const QString& text) {
  int i = text.size() - 1;
  while (i >= 0 && IsDigit(text[i])) --i;
  if (i == text.size() - 1 || i < 1) return -1;  // no exponent digits
  if (text[i] == '+' || text[i] == '-') --i;
  if (i < 1 || (text[i] != 'E' && text[i] != 'e') || !IsDigit(text[i - 1])) return -1;
  return i;
}

// A number's decimal digits: value = 0.d1 d2 d3 ... x 10^point.
struct Digits {
  std::string d;  // no leading zero; empty for zero
  int point = 0;
};

Digits DigitsOf(long double magnitude) {
  Digits v;
  if (magnitude == 0) return v;
  // Far more digits than are kept, so the rounding below sees the true tail.
  char buf[96];
  const auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 38);
  const std::string_view s(buf, size_t(r.ptr - buf));  // d.ddd...e+XX
  const size_t e = s.find('e');
  v.d.assign(1, s[0]);
  v.d.append(s.substr(2, e - 2));
  int exp = 0;
  const char* first = s.data() + e + 2;
  std::from_chars(first, s.data() + s.size(), exp);
  if (s[e + 1] == '-') exp = -exp;
  v.point = exp + 1;
  return v;
}

// Keeps the first `keep` digits, rounding half away from zero.
void RoundAt(Digits& v, int keep) {
  if (keep >= int(v.d.size())) return;
  if (keep < 0) {
    v.d.clear();
    return;
  }
  const bool up = v.d[size_t(keep)] >= '5';
  v.d.resize(size_t(keep));
  if (!up) return;
  int i = keep - 1;
  while (i >= 0 && v.d[size_t(i)] == '9') v.d[size_t(i--)] = '0';
  if (i >= 0) {
    ++v.d[size_t(i)];
  } else {
    v.d.insert(v.d.begin(), '1');
    ++v.point;
  }
}

// The editing form keeps at most this many significant digits.
constexpr int kSignificant = 18;
// A float reads as its decimal form of this many significant digits.
constexpr int kFloatDigits = 15;

// True when the first `keep` digits are followed by exactly one half.
bool TieAt(const Digits& v, int keep) {
  if (keep < 0 || keep >= int(v.d.size()) || v.d[size_t(keep)] != '5') return false;
  return v.d.find_first_not_of('0', size_t(keep) + 1) == std::string::npos;
}

}  // namespace

TNumEdit::TNumEdit(QWidget* parent) : QLineEdit(parent) {
  // Right alignment, 2 decimals and separators, as a newly placed control.
  QLineEdit::setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setText(EditingText(0, FDecimals));
}

TNumEdit::~TNumEdit() = default;

QChar TNumEdit::DecimalSeparator() const { return LocaleDecimal(); }

bool TNumEdit::Focused() const { return FocusControl() && hasFocus(); }

// Whether or not the window is active: a value written right after a modal
// dialog closes, before the window is active again, is selected all the same.
bool TNumEdit::FocusControl() const { return window() && window()->focusWidget() == this; }

int TNumEdit::SelStart() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }
int TNumEdit::SelLength() const { return hasSelectedText() ? int(selectedText().length()) : 0; }

// ------------------------------------------------------------ conversions --

long double TNumEdit::TextoParaValor(const QString& text) {
  const QChar dec = LocaleDecimal();
  // The exponent of scientific notation, as EditingText writes it, counts;
  // every other letter is skipped.
  const int expAt = ExponentStart(text);
  const int end = expAt < 0 ? int(text.size()) : expAt;
  std::string acc = "0";
  bool sep = false;
  int point = 0;  // the value is 0.ddd... x 10^point before any exponent
  bool significant = false;
  for (int i = 0; i < end; ++i) {
    const QChar c = text[i];
    if (c == dec) {
      if (!sep) acc += '.';
      sep = true;
    } else if (IsDigit(c)) {
      acc += char(c.unicode());
      if (!sep) {
        if (significant || c != '0') {
          significant = true;
          ++point;
        }
      } else if (!significant) {
        if (c == '0') --point;
        else significant = true;
      }
    }
  }
  long long exponent = 0;
  if (expAt >= 0) {
    const QString e = text.mid(expAt + 1);
    for (QChar c : e)
      if (IsDigit(c)) exponent = std::min(exponent * 10 + (c.unicode() - '0'), 1000000000LL);
    if (e.startsWith('-')) exponent = -exponent;
    acc += 'e' + std::to_string(exponent);
  }
  long double v = 0;
  const auto r = std::from_chars(acc.data(), acc.data() + acc.size(), v);
  if (r.ec == std::errc::result_out_of_range)
    // Too large reads as infinity, too small as 0.
    v = significant && point + exponent > 0 ? std::numeric_limits<long double>::infinity() : 0;
  if (acc != "0" && text.startsWith('-')) v = -v;
  return v;
}

QString TNumEdit::EditingText(long double x, int decimals) {
  if (std::isnan(x)) return QStringLiteral("NAN");
  if (std::isinf(x)) return x > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
  decimals = std::clamp(decimals, 0, 255);
  const QChar dec = LocaleDecimal();
  Digits v = DigitsOf(std::fabs(x));
  {
    // 2.675 is held as 2.67499999999999982 in binary but reads 2.675: a tie
    // in the float's decimal form rounds away from zero, as that form says.
    Digits shortest = v;
    RoundAt(shortest, kFloatDigits);
    if (TieAt(shortest, shortest.point + decimals)) v = shortest;
  }
  RoundAt(v, kSignificant);
  if (v.point <= kSignificant) RoundAt(v, v.point + decimals);
  const bool zero = v.d.find_first_not_of('0') == std::string::npos;
  // A value that rounds to zero carries no sign.
  QString s = x < 0 && !zero ? QStringLiteral("-") : QString();
  if (v.point > kSignificant) {
    // More integer digits than are kept: d,ddddddddddddddddE+XX.
    v.d.resize(kSignificant, '0');
    s += QChar(v.d[0]);
    s += dec;
    s += QString::fromLatin1(v.d.data() + 1, kSignificant - 1);
    const int exp = v.point - 1;
    s += QStringLiteral("E+") + (exp < 10 ? QStringLiteral("0") : QString()) + QString::number(exp);
    return s;
  }
  auto digit = [&](int i) { return i >= 0 && i < int(v.d.size()) ? QChar(v.d[size_t(i)]) : QChar('0'); };
  if (v.point <= 0) s += '0';
  for (int i = 0; i < v.point; ++i) s += digit(i);
  if (decimals > 0) {
    s += dec;
    for (int j = 0; j < decimals; ++j) s += digit(v.point + j);
  }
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
  if (FocusControl()) selectAll();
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
  if (FocusControl()) selectAll();
  update();
}

void TNumEdit::SetDecimals(int d) {
  FDecimals = std::clamp(d, 0, 255);
  SetValue(Value());
}

void TNumEdit::setMaxLength(int n) { FMaxLength = std::max(0, n); }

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
  exitRefused_ = false;
  if (refocusing_) {
    QLineEdit::focusInEvent(e);
    selectAll();
    return;
  }
  setText(EditingText(Value(), FDecimals));
  QLineEdit::focusInEvent(e);
  mouseEntry_ = e->reason() == Qt::MouseFocusReason;
  if (OnEnter) ui::Application::Instance().Guard(this, [this] { OnEnter(this); });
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
  exitRefused_ = !ok;
  if (!ok) return;
  update();
  if (!OnExit) return;
  // The outcome is kept for whoever made the focus go (the print form's
  // guard): whether the window is active again decides nothing.
  try {
    OnExit(this);
  } catch (...) {
    exitRefused_ = true;
    ui::Application::Instance().HandleException(this, std::current_exception());
  }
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
  // A failing handler goes to the application's handling; the key goes on.
  if (OnKeyDown) ui::Application::Instance().Guard(this, [&] { OnKeyDown(this, e); });
  QChar ch;
  if (!CharOf(e, ch)) {
    // Shift+Insert pastes without a character, under the same rules as Ctrl+V.
    if (e->matches(QKeySequence::Paste) && !isReadOnly()) {
      e->accept();
      PasteText(ClipboardLine());
      return;
    }
    if (isReadOnly() || !Scientific() || WhollySelected()) {
      QLineEdit::keyPressEvent(e);
      return;
    }
    // Delete and the word deletions would break the scientific form up.
    const QString before = text();
    const int beforeStart = SelStart(), beforeLength = SelLength();
    QLineEdit::keyPressEvent(e);
    if (text() != before) {
      setText(before);
      if (beforeLength) setSelection(beforeStart, beforeLength);
      else setCursorPosition(beforeStart);
      ui::Messages::Beep();
    }
    return;
  }
  e->accept();
  TypeCharacter(ch);
}

void TNumEdit::TypeCharacter(QChar ch) {
  if (isReadOnly()) {
    // A read-only edit only copies; its text stays as it is.
    if (ch == QChar(kCtrlC)) copy();
    return;
  }
  // The steps may rewrite the text; a character that then does not fit undoes them.
  const QString before = text();
  const int beforeStart = SelStart(), beforeLength = SelLength();
  QChar key = ch;
  KeyPress(key);
  if (key.isNull()) return;
  switch (key.unicode()) {
    case kBackspace: backspace(); return;
    case kCtrlC: copy(); return;
    case kCtrlX: cut(); return;
    case kCtrlV: Paste(ClipboardLine(), false); return;
    default: break;
  }
  if (key.unicode() < 32) return;
  QString next = text();
  next.replace(SelStart(), SelLength(), key);
  if (!Fits(next)) {
    if (text() != before) setText(before);
    if (beforeLength) setSelection(beforeStart, beforeLength);
    else setCursorPosition(beforeStart);
    ui::Messages::Beep();
    return;
  }
  insert(QString(key));
}

void TNumEdit::PasteText(const QString& clip, bool whole) {
  // What Ctrl+V does, without the key-press handler: a paste is no typed key.
  if (isReadOnly()) return;
  QChar key(kCtrlV);
  Rules(key, clip);
  if (!key.isNull()) Paste(clip, whole);
}

void TNumEdit::inputMethodEvent(QInputMethodEvent* e) {
  if (isReadOnly() || (e->commitString().isEmpty() && e->replacementLength() == 0)) {
    // Composing: Qt shows the pending text, which is not yet in the edit.
    QLineEdit::inputMethodEvent(e);
    return;
  }
  // The pending text goes; what the input method commits is typed.
  QInputMethodEvent done;
  QLineEdit::inputMethodEvent(&done);
  const QString commit = e->commitString();
  e->accept();
  for (QChar c : ui::AsciiForms(commit)) TypeCharacter(c);
}

void TNumEdit::dragEnterEvent(QDragEnterEvent* e) {
  if (!isReadOnly() && e->mimeData()->hasText()) {
    e->setDropAction(Qt::CopyAction);
    e->accept();
  } else {
    e->ignore();
  }
}

void TNumEdit::dragMoveEvent(QDragMoveEvent* e) {
  if (!isReadOnly() && e->mimeData()->hasText()) {
    e->setDropAction(Qt::CopyAction);
    e->accept();
  } else {
    e->ignore();
  }
}

void TNumEdit::dropEvent(QDropEvent* e) {
  // A drop gives the dropped number: it replaces the whole value, or the
  // selection it lands on in the focused field. Merged into the text at the
  // drop point it would become another number ("12" on a "0" is 120).
  if (isReadOnly() || !e->mimeData()->hasText()) {
    e->ignore();
    return;
  }
  e->setDropAction(Qt::CopyAction);
  e->accept();
  const QString dropped = e->mimeData()->text();
  const QPoint at = e->position().toPoint();
  ui::Application::Instance().Guard(this, [&] {
    const bool ontoSelection = Focused() && hasSelectedText() && cursorPositionAt(at) >= selectionStart() &&
                               cursorPositionAt(at) <= selectionEnd();
    if (!Focused()) setFocus(Qt::OtherFocusReason);
    if (!ontoSelection) selectAll();
    // The first line, as a paste takes; all of it or nothing.
    PasteText(dropped.section(QRegularExpression(QStringLiteral("[\r\n]")), 0, 0), true);
  });
}

QString TNumEdit::ClipboardLine() {
  // A single-line edit takes the clipboard's first line.
  QString clip = QApplication::clipboard()->text();
  for (int i = 0; i < clip.size(); ++i) {
    if (clip[i] == '\r' || clip[i] == '\n') {
      clip.truncate(i);
      break;
    }
  }
  return clip;
}

bool TNumEdit::Fits(const QString& t) const {
  if (t.size() > FMaxLength) return false;
  QStyleOptionFrame opt;
  initStyleOption(&opt);
  const QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &opt, this).marginsRemoved(textMargins());
  constexpr int kLineMargin = 2;  // the line edit's own margin on each side
  // One pixel stays for the caret.
  return fontMetrics().horizontalAdvance(t) < r.width() - 2 * kLineMargin;
}

void TNumEdit::Paste(const QString& pasted, bool whole) {
  if (pasted.isEmpty()) return;
  const QString clip = ui::AsciiForms(pasted);
  const int s = SelStart();
  QString rest = text();
  rest.remove(s, SelLength());
  // As much of the clipboard's text as fits the visible width.
  int lo = 0, hi = int(clip.size());
  while (lo < hi) {
    const int mid = (lo + hi + 1) / 2;
    if (Fits(rest.left(s) + clip.left(mid) + rest.mid(s))) lo = mid;
    else hi = mid - 1;
  }
  if (lo < clip.size()) ui::Messages::Beep();
  if (lo == 0 || (whole && lo < clip.size())) return;
  insert(clip.left(lo));
  SemExpoente();
  LimitaDecimaisColados();
}

void TNumEdit::SemExpoente() {
  // Text from outside reads by its digits: "1e5" is 15, as the same keys
  // typed give. Only the control writes the scientific form.
  QString t = text();
  int caret = cursorPosition();
  bool changed = false;
  for (int at = ExponentStart(t); at >= 0; at = ExponentStart(t)) {
    t.remove(at, 1);
    if (at < caret) --caret;
    changed = true;
  }
  if (!changed) return;
  setText(t);
  setCursorPosition(caret);
}

void TNumEdit::LimitaDecimaisColados() {
  // Pasted decimals beyond Decimals are taken off from the right, as typing
  // in the decimals overwrites from the right.
  QString t = text();
  if (ExponentStart(t) >= 0) return;
  const int p = t.indexOf(DecimalSeparator());
  if (p < 0) return;
  int excess = -FDecimals;
  for (int i = p + 1; i < t.size(); ++i)
    if (IsDigit(t[i])) ++excess;
  if (excess <= 0) return;
  int caret = cursorPosition();
  for (int i = int(t.size()) - 1; i > p && excess > 0; --i) {
    if (!IsDigit(t[i])) continue;
    t.remove(i, 1);
    --excess;
    if (i < caret) --caret;
  }
  setText(t);
  setCursorPosition(caret);
}

void TNumEdit::contextMenuEvent(QContextMenuEvent* e) {
  // The menu's Paste follows the same limits as the keyboard's.
  QMenu* menu = createStandardContextMenu();
  // The menu's Paste is the item that shows the paste shortcut.
  const QString shortcut = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
  for (QAction* paste : menu->actions()) {
    if (paste->text().section('\t', 1) != shortcut) continue;
    disconnect(paste, &QAction::triggered, this, nullptr);
    connect(paste, &QAction::triggered, this,
            [this] { ui::Application::Instance().Guard(this, [this] { PasteText(ClipboardLine()); }); });
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(e->globalPos());
}

void TNumEdit::KeyPress(QChar& key) {
  if (OnKeyPress) {
    // A handler that fails takes the key with it.
    bool done = false;
    ui::Application::Instance().Guard(this, [&] {
      OnKeyPress(this, key);
      done = true;
    });
    if (!done) key = QChar();
  }
  Rules(key, key == QChar(kCtrlV) ? ClipboardLine() : QString());
}

void TNumEdit::Rules(QChar& key, const QString& pasted) {
  if (!key.isNull()) FiltraTecla(key);
  if (key == '-') InverteSinal(key);
  if (!key.isNull() && key == DecimalSeparator()) TrataSeparadorDecimal(key);
  if (!key.isNull()) LimitaDecimais(key, pasted);
}

bool TNumEdit::Scientific() const { return ExponentStart(text()) >= 0; }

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
  // The scientific form is replaced as a whole or not touched: a digit in its
  // mantissa would cost one of the exponent. Only copying and the sign, which
  // turns the whole number, work on part of it.
  if (Scientific() && !WhollySelected() && k != kCtrlC && key != '-') return Refuse(key);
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

void TNumEdit::LimitaDecimais(QChar& key, const QString& pasted) {
  const char16_t k = key.unicode();
  // Backspace never touches the decimals; copying and cutting change no digit.
  // Paste goes in here like a typed digit (and is held again after it).
  if (k == kBackspace || k == kCtrlC || k == kCtrlX) return;
  if (k == kCtrlV && pasted.isEmpty()) return;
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
