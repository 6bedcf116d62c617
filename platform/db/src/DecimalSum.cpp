// Exact decimal sums: a 128-bit count of units of the finest place seen, and
// arbitrary precision once that would overflow (a float of 1e-300, a numeral
// of forty digits).

#include "db/DecimalSum.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace db {

namespace {

constexpr std::uint32_t kLimb = 1000000000;
constexpr int kLimbDigits = 9;
// An exponent beyond this is no amount the database holds.
constexpr int kMaxExponent = 4000;
// A float of more than 15 digits worked out as the statements do (a share:
// a percentage, a product, a division, a product again) lies within a few
// units of its last bit of the value it stands for: four of them bound it.
constexpr double kFloatUlps = 4;
constexpr int kFloatDigits = 15;
// A numeral of more digits than an amount is stored with was worked out by
// the server, whose quotient keeps at least 16 significant digits
// (PostgreSQL; Oracle keeps 38): a unit of its 16th digit bounds it.
constexpr int kStoredDigits = 19;
constexpr int kServerDigits = 16;

constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

using Limbs = std::vector<std::uint32_t>;
__extension__ typedef unsigned __int128 U128;

void Trim(Limbs& v) {
  while (!v.empty() && v.back() == 0) v.pop_back();
}

Limbs FromU128(U128 u) {
  Limbs v;
  while (u) {
    v.push_back(std::uint32_t(u % kLimb));
    u /= kLimb;
  }
  return v;
}

void MulSmall(Limbs& v, std::uint32_t f) {
  std::uint64_t carry = 0;
  for (std::uint32_t& limb : v) {
    const std::uint64_t x = std::uint64_t(limb) * f + carry;
    limb = std::uint32_t(x % kLimb);
    carry = x / kLimb;
  }
  if (carry) v.push_back(std::uint32_t(carry));
  Trim(v);
}

void MulPow10(Limbs& v, int k) {
  if (v.empty() || k <= 0) return;
  v.insert(v.begin(), size_t(k / kLimbDigits), 0);
  static constexpr std::uint32_t kSmall[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
  if (k % kLimbDigits) MulSmall(v, kSmall[k % kLimbDigits]);
}

int Compare(const Limbs& a, const Limbs& b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  for (size_t i = a.size(); i-- > 0;)
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  return 0;
}

void AddMagnitude(Limbs& a, const Limbs& b) {
  if (a.size() < b.size()) a.resize(b.size(), 0);
  std::uint32_t carry = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    std::uint32_t x = a[i] + (i < b.size() ? b[i] : 0) + carry;
    carry = x >= kLimb;
    a[i] = carry ? x - kLimb : x;
  }
  if (carry) a.push_back(1);
}

// a -= b, with a >= b.
void SubtractMagnitude(Limbs& a, const Limbs& b) {
  std::int64_t borrow = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    std::int64_t x = std::int64_t(a[i]) - (i < b.size() ? b[i] : 0) - borrow;
    borrow = x < 0;
    a[i] = std::uint32_t(borrow ? x + kLimb : x);
  }
  Trim(a);
}

// Quotient of v by d, truncated.
Limbs DivideSmall(const Limbs& v, std::uint64_t d) {
  Limbs q(v.size(), 0);
  U128 rest = 0;
  for (size_t i = v.size(); i-- > 0;) {
    rest = rest * kLimb + v[i];
    q[i] = std::uint32_t(rest / d);
    rest %= d;
  }
  Trim(q);
  return q;
}

std::string Digits(const Limbs& v) {
  if (v.empty()) return "0";
  std::string s = std::to_string(v.back());
  for (size_t i = v.size() - 1; i-- > 0;) {
    const std::string part = std::to_string(v[i]);
    s.append(size_t(kLimbDigits) - part.size(), '0');
    s += part;
  }
  return s;
}

std::string Digits(U128 u) {
  if (!u) return "0";
  char buf[40];
  char* p = buf + sizeof buf;
  while (u) {
    *--p = char('0' + int(u % 10));
    u /= 10;
  }
  return std::string(p, buf + sizeof buf);
}

// Digits with the point `scale` places from the right, trailing fraction zeros gone.
std::string PlainDecimal(std::string digits, int scale) {
  if (scale <= 0) return digits == "0" ? digits : digits.append(size_t(-scale), '0');
  if (int(digits.size()) <= scale) digits.insert(0, size_t(scale - int(digits.size()) + 1), '0');
  digits.insert(digits.size() - size_t(scale), 1, '.');
  while (digits.back() == '0') digits.pop_back();
  if (digits.back() == '.') digits.pop_back();
  return digits;
}

// The magnitude `digits` * 10^-scale at `decimals` places, half away from
// zero: its digits, the point left out.
std::string RoundedDigits(std::string digits, int scale, int decimals) {
  if (int(digits.size()) <= scale) digits.insert(0, size_t(scale - int(digits.size()) + 1), '0');
  if (decimals >= scale) return digits.append(size_t(decimals - scale), '0');
  const size_t cut = digits.size() - size_t(scale - decimals);
  const bool up = digits[cut] >= '5';
  digits.resize(cut);
  if (digits.empty()) digits = "0";
  if (up) {
    size_t k = digits.size();
    while (k > 0 && digits[k - 1] == '9') digits[--k] = '0';
    if (k == 0) digits.insert(0, 1, '1');
    else ++digits[k - 1];
  }
  return digits;
}

double Parse(const std::string& text) {
  double d = 0;
  std::from_chars(text.data(), text.data() + text.size(), d);
  return d;
}

}  // namespace

void DecimalSum::AddFloat(double value, bool subtract) {
  if (!std::isfinite(value)) {
    specialValue_ = (special_ ? specialValue_ : 0) + (subtract ? -value : value);
    special_ = true;
    return;
  }
  if (value == 0) return;
  const bool negative = (value < 0) != subtract;
  const double a = std::fabs(value);
  // The usual amount, a whole number of units of a place not finer than the
  // 15th digit, is that number at that scale: the product's rounding is far
  // below half a unit of it, so no shorter decimal reads as the same float.
  for (int k = 0; k < 16; ++k) {
    const double x = a * kPow10[k];
    if (x >= 1e15) break;
    if (x == std::floor(x) && x / kPow10[k] == a) {
      AddScaled(negative, U128(std::uint64_t(x)), -k);
      return;
    }
  }
  // Any other at its shortest decimal form that reads back as the same float.
  char buf[40];
  const auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific);
  // d[.ddd]e[+-]XX
  const char* e = std::find(buf, r.ptr, 'e');
  int exponent = 0;
  std::from_chars(e + 2, r.ptr, exponent);
  if (e[1] == '-') exponent = -exponent;
  std::uint64_t digits = std::uint64_t(buf[0] - '0');
  int count = 1;
  for (const char* p = buf + 2; p < e; ++p, ++count) digits = digits * 10 + std::uint64_t(*p - '0');
  // Digits past the 15th are the last bits of a float worked out in binary.
  if (count > kFloatDigits && a < kReadLimit) error_ += kFloatUlps * (std::nextafter(a, INFINITY) - a);
  AddScaled(negative, digits, exponent - (count - 1));
}

void DecimalSum::AddInteger(std::int64_t value, bool subtract) {
  if (value == 0) return;
  const bool negative = (value < 0) != subtract;
  const U128 magnitude = value < 0 ? U128(-(value + 1)) + 1 : U128(value);
  AddScaled(negative, magnitude, 0);
}

bool DecimalSum::AddNumeral(std::string_view s) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  std::string digits;
  int fraction = 0;
  bool point = false, any = false;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (c >= '0' && c <= '9') {
      any = true;
      if (point) ++fraction;
      if (c != '0' || !digits.empty()) digits += c;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!any) return false;
  long exponent = 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negativeExponent = s[i++] == '-';
    if (i == s.size()) return false;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
      if ((exponent = exponent * 10 + (s[i] - '0')) > kMaxExponent) return false;
    if (negativeExponent) exponent = -exponent;
  }
  if (i != s.size() || fraction > kMaxExponent) return false;
  if (digits.empty()) return true;  // a zero
  const int scaledExponent = int(exponent) - fraction;
  const size_t significant = digits.find_last_not_of('0') + 1;
  const int place = int(digits.size()) - 1 + scaledExponent;
  if (significant > size_t(kStoredDigits) && place < 12) error_ += std::pow(10.0, place + 1 - kServerDigits);
  if (digits.size() <= 36) {
    U128 m = 0;
    for (char c : digits) m = m * 10 + U128(c - '0');
    AddScaled(negative, m, scaledExponent);
  } else {
    Limbs m;
    for (size_t end = digits.size(); end > 0;) {
      const size_t begin = end >= size_t(kLimbDigits) ? end - size_t(kLimbDigits) : 0;
      std::uint32_t limb = 0;
      for (size_t k = begin; k < end; ++k) limb = limb * 10 + std::uint32_t(digits[k] - '0');
      m.push_back(limb);
      end = begin;
    }
    Trim(m);
    AddScaledBig(negative, std::move(m), scaledExponent);
  }
  return true;
}

void DecimalSum::Add(const DecimalSum& other) {
  error_ += other.error_;
  if (other.special_) return AddFloat(other.specialValue_, false);
  if (other.big_) return AddScaledBig(other.negative_, other.limbs_, -other.scale_);
  if (other.units_ == 0) return;
  const bool negative = other.units_ < 0;
  AddScaled(negative, negative ? UInt128(-(other.units_ + 1)) + 1 : UInt128(other.units_), -other.scale_);
}

void DecimalSum::AddScaled(bool negative, UInt128 magnitude, int exponent) {
  if (!big_) {
    constexpr Int128 kMax = std::numeric_limits<Int128>::max();
    // Bring the sum to the finer of the two scales, then the term to it.
    bool fits = -exponent - scale_ <= 38 && exponent + scale_ <= 38;
    Int128 units = units_;
    for (int k = scale_; fits && k < -exponent; ++k) fits = !__builtin_mul_overflow(units, Int128(10), &units);
    const int scale = std::max(scale_, -exponent);
    Int128 term = 0;
    if (fits) {
      fits = magnitude <= UInt128(kMax);
      term = Int128(magnitude);
      for (int k = 0; fits && k < exponent + scale; ++k) fits = !__builtin_mul_overflow(term, Int128(10), &term);
    }
    if (fits) fits = !(negative ? __builtin_sub_overflow(units, term, &units) : __builtin_add_overflow(units, term, &units));
    if (fits) {
      units_ = units;
      scale_ = scale;
      return;
    }
    ToBig();
  }
  AddScaledBig(negative, FromU128(magnitude), exponent);
}

void DecimalSum::AddScaledBig(bool negative, Limbs magnitude, int exponent) {
  if (magnitude.empty()) return;
  ToBig();
  if (-exponent > scale_) {
    MulPow10(limbs_, -exponent - scale_);
    scale_ = -exponent;
  }
  MulPow10(magnitude, exponent + scale_);
  if (limbs_.empty()) {
    limbs_ = std::move(magnitude);
    negative_ = negative;
  } else if (negative == negative_) {
    AddMagnitude(limbs_, magnitude);
  } else if (Compare(limbs_, magnitude) >= 0) {
    SubtractMagnitude(limbs_, magnitude);
  } else {
    SubtractMagnitude(magnitude, limbs_);
    limbs_ = std::move(magnitude);
    negative_ = negative;
  }
}

void DecimalSum::ToBig() {
  if (big_) return;
  negative_ = units_ < 0;
  limbs_ = FromU128(negative_ ? UInt128(-(units_ + 1)) + 1 : UInt128(units_));
  big_ = true;
}

bool DecimalSum::IsNegative() const {
  if (special_) return specialValue_ < 0;
  return big_ ? negative_ && !limbs_.empty() : units_ < 0;
}

std::string DecimalSum::MagnitudeDigits() const {
  if (big_) return Digits(limbs_);
  return Digits(units_ < 0 ? UInt128(-(units_ + 1)) + 1 : UInt128(units_));
}

std::string DecimalSum::Text() const {
  if (special_) return std::isnan(specialValue_) ? "nan" : specialValue_ < 0 ? "-inf" : "inf";
  const std::string plain = PlainDecimal(MagnitudeDigits(), scale_);
  return IsNegative() ? "-" + plain : plain;
}

void DecimalSum::Read(std::string& digits, int& scale) const {
  digits = MagnitudeDigits();
  scale = scale_;
  if (error_ <= 0 || digits == "0") return;
  if (int(digits.size()) <= scale) digits.insert(0, size_t(scale - int(digits.size()) + 1), '0');
  // The coarsest place whose tie lies within the bound, while the bound is
  // less than a quarter of its unit (finer, the tie means nothing).
  double unit = 1;  // of place d
  for (int d = 0; d < scale - 1 && error_ < unit / 4; ++d, unit /= 10) {
    // The digits past place d against 5000…: the distance to the tie there.
    const size_t cut = digits.size() - size_t(scale - d);
    // A first digit other than 4 or 5 lies a tenth of the unit or more away.
    if (digits[cut] != '4' && digits[cut] != '5' && error_ < unit / 10) continue;
    std::string rest = digits.substr(cut, 25);
    if (rest[0] >= '5') {
      rest[0] = char(rest[0] - 5);
    } else {
      // 0.5 - 0.rest, digit by digit
      rest.append(1, '0');
      int borrow = 0;
      for (size_t k = rest.size(); k-- > 0;) {
        const int want = (k == 0 ? 5 : 0) - (rest[k] - '0') - borrow;
        borrow = want < 0;
        rest[k] = char('0' + (want < 0 ? want + 10 : want));
      }
    }
    double distance = 0;
    const std::string text = "0." + rest;
    std::from_chars(text.data(), text.data() + text.size(), distance);
    if (distance * unit <= error_) {
      digits.resize(cut);
      digits += '5';
      scale = d + 1;
      return;
    }
  }
}

std::string DecimalSum::Rounded(int decimals) const {
  if (special_) return Text();
  decimals = std::max(decimals, 0);
  std::string digits;
  int scale = 0;
  Read(digits, scale);
  digits = RoundedDigits(std::move(digits), scale, decimals);
  if (int(digits.size()) <= decimals) digits.insert(0, size_t(decimals - int(digits.size()) + 1), '0');
  if (decimals > 0) digits.insert(digits.size() - size_t(decimals), 1, '.');
  return digits;
}

double DecimalSum::ReadDouble() const {
  if (special_ || error_ <= 0) return ToDouble();
  std::string digits;
  int scale = 0;
  Read(digits, scale);
  const std::string plain = PlainDecimal(digits, scale);
  return Parse(IsNegative() ? "-" + plain : plain);
}

double DecimalSum::ToDouble() const {
  if (special_) return specialValue_;
  // Both exact in binary: one division rounds the quotient once.
  if (!big_ && scale_ >= 0 && scale_ <= 22 && units_ > -(Int128(1) << 53) && units_ < (Int128(1) << 53))
    return double(std::int64_t(units_)) / kPow10[scale_];
  return Parse(Text());
}

double DecimalSum::Quotient(std::int64_t divisor) const {
  if (special_) return specialValue_ / double(divisor);
  DecimalSum q = *this;
  q.ToBig();
  // Forty digits beyond the divisor's nineteen at most: the truncation lies
  // far below what a float keeps.
  constexpr int kExtra = 60;
  MulPow10(q.limbs_, kExtra);
  q.limbs_ = DivideSmall(q.limbs_, std::uint64_t(divisor));
  q.scale_ += kExtra;
  return Parse(q.Text());
}

bool DecimalSum::ToInt64(std::int64_t* out) const {
  if (special_) return false;
  if (!big_ && scale_ == 0) {
    if (units_ < std::numeric_limits<std::int64_t>::min() || units_ > std::numeric_limits<std::int64_t>::max())
      return false;
    *out = std::int64_t(units_);
    return true;
  }
  const std::string text = Text();
  if (text.find('.') != std::string::npos) return false;
  return std::from_chars(text.data(), text.data() + text.size(), *out).ec == std::errc();
}

}  // namespace db
