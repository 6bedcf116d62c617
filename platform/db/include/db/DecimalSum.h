#pragma once
// The exact decimal sum of numbers as the database holds them: a float at its
// shortest decimal form that reads back as the same float (up to 17
// significant digits), a numeral at its text. Added in binary, a thousand
// values of three decimals leave their decimal sum by more than the 15-digit
// form can hide (435116.415 becomes 435116.4149999994 and prints .41); added
// here they print .42.
//
// A float of more than 15 digits was worked out in binary (a share of a
// division, a product), and a numeral of more than 19 by the server (a
// quotient it rounded at its own scale): their last digits are the
// arithmetic's. Each such term below kReadLimit widens the sum's error
// bound (a few units of the float's last bit; a unit of the numeral's 16th
// digit), and the sum reads as a tie where one lies within that bound (two
// shares 1393.239705882353 + 185.76529411764707 of 1579.005 print 1579.01);
// anywhere else it is its exact value (187689803077.86484 prints .86).
// The report's totals and fields and the embedded server's SUM (and with it
// the spreadsheet's total) read this way, so that every road prints the same
// figures; AVG is the float nearest the exact mean.
//
//   db::DecimalSum s;
//   for (double v : values) s.AddFloat(v);
//   s.Text();        // "435116.415"
//   s.Rounded(2);    // "435116.42": the magnitude as read, half away from zero
//   s.ToDouble();    // the nearest float to the exact sum
//   s.ReadDouble();  // the nearest float to the sum as read

#include "db/Export.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace db {

class DB_API DecimalSum {
 public:
  // At its shortest decimal form; an infinity or NaN makes the sum that float.
  void AddFloat(double value) { AddFloat(value, false); }
  void SubtractFloat(double value) { AddFloat(value, true); }
  void AddInteger(std::int64_t value) { AddInteger(value, false); }
  void SubtractInteger(std::int64_t value) { AddInteger(value, true); }
  // A decimal numeral: an optional sign, digits with an optional point, an
  // optional exponent ("-12.5", "0.0000025", "1.5E-7"), blanks around it.
  // Anything else adds nothing and says false.
  bool AddNumeral(std::string_view numeral);

  void Add(const DecimalSum& other);

  bool IsFinite() const { return !special_; }
  bool IsNegative() const;  // below zero
  // The exact sum in plain decimal ("-435116.415", "0"); "inf", "-inf" or
  // "nan" when not finite.
  std::string Text() const;
  // The magnitude as read at `decimals` places, rounded half away from zero
  // ("435116.42", "0.01"); IsNegative gives the sign.
  std::string Rounded(int decimals) const;
  double ToDouble() const;  // the nearest float to the exact sum
  // The nearest float to the sum as read: a tie within the error bound is
  // the tie, at the coarsest place where it still means one. What the
  // embedded server's SUM gives, so that a total over its sums reads alike.
  double ReadDouble() const;
  // Worked-out terms of this magnitude or more widen no bound: their 15
  // digits reach no place past the cents, and they count as they read.
  static constexpr double kReadLimit = 1e12;
  // The nearest float to the sum over divisor (a mean); divisor > 0.
  double Quotient(std::int64_t divisor) const;
  // The sum as a whole number of 64 bits; false when it has a fraction or
  // does not fit.
  bool ToInt64(std::int64_t* out) const;

 private:
  __extension__ typedef __int128 Int128;
  __extension__ typedef unsigned __int128 UInt128;
  using Limbs = std::vector<std::uint32_t>;  // base 10^9, least significant first

  void AddFloat(double value, bool subtract);
  void AddInteger(std::int64_t value, bool subtract);
  // Adds (negative ? -1 : 1) * magnitude * 10^exponent.
  void AddScaled(bool negative, UInt128 magnitude, int exponent);
  void AddScaledBig(bool negative, Limbs magnitude, int exponent);
  void ToBig();
  // The magnitude's digits; the sum is they times 10^-scale_.
  std::string MagnitudeDigits() const;

  // Small form: the sum is units_ * 10^-scale_ while units_ fits.
  Int128 units_ = 0;
  int scale_ = 0;
  // Big form, once the small one would overflow.
  bool big_ = false;
  bool negative_ = false;
  Limbs limbs_;
  // The magnitude's digits and scale as read (ties within error_ taken).
  void Read(std::string& digits, int& scale) const;

  // How far the worked-out terms may lie from what they stand for.
  double error_ = 0;
  // An infinity or NaN was added: the sum is this float.
  bool special_ = false;
  double specialValue_ = 0;
};

}  // namespace db
