#pragma once
// While one lives, the calling thread's numeric locale is C, its other
// categories as they were. Around calls into an ODBC driver: a driver turns
// numbers into text and back with the C library (psqlODBC writes a NUMERIC
// for SQL_C_CHAR with the locale's decimal point and reads a bound double
// with strtod), so in a pt_BR process "1920.70" would cross as "1920,70".

#include <locale.h>

namespace db {

class CNumericLocale {
 public:
  CNumericLocale();
  ~CNumericLocale();
  CNumericLocale(const CNumericLocale&) = delete;
  CNumericLocale& operator=(const CNumericLocale&) = delete;

 private:
  locale_t previous_ = nullptr;  // null when nothing was changed
  locale_t own_ = nullptr;       // made for a thread that had a locale of its own
};

}  // namespace db
