// The C numeric locale put in place for the calling thread and taken back.

#include "platform/db/src/CNumericLocale.h"

#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace db {

namespace {

// The global locale with numbers in the C form, made once for each global
// locale the process has had (a test or a host may call setlocale again).
// Kept to the end: a thread may still run in one made for an earlier name.
class NumericCForGlobal {
 public:
  ~NumericCForGlobal() {
    for (locale_t l : made_) freelocale(l);
  }
  locale_t Get() {
    const char* names = setlocale(LC_ALL, nullptr);
    std::lock_guard<std::mutex> lock(mutex_);
    if (current_ && names && names_ == names) return current_;
    const locale_t copy = duplocale(LC_GLOBAL_LOCALE);
    if (!copy) return nullptr;
    const locale_t made = newlocale(LC_NUMERIC_MASK, "C", copy);
    if (!made) {
      freelocale(copy);
      return nullptr;
    }
    made_.push_back(made);
    names_ = names ? names : "";
    current_ = made;
    return made;
  }

 private:
  std::mutex mutex_;
  std::string names_;
  locale_t current_ = nullptr;
  std::vector<locale_t> made_;
};

NumericCForGlobal& ForGlobal() {
  static NumericCForGlobal l;
  return l;
}

}  // namespace

CNumericLocale::CNumericLocale() {
  // Already the C form (the C locale, C.UTF-8, en_US): nothing to do, and
  // this is the usual case, so it costs a look at the current locale alone.
  const lconv* now = localeconv();
  if (std::strcmp(now->decimal_point, ".") == 0 && now->thousands_sep[0] == '\0') return;
  const locale_t thread = uselocale(locale_t(nullptr));
  locale_t numericC = nullptr;
  if (thread == LC_GLOBAL_LOCALE) {
    numericC = ForGlobal().Get();
  } else if (const locale_t copy = duplocale(thread)) {
    own_ = newlocale(LC_NUMERIC_MASK, "C", copy);
    if (!own_) freelocale(copy);
    numericC = own_;
  }
  if (numericC) previous_ = uselocale(numericC);
}

CNumericLocale::~CNumericLocale() {
  if (previous_) uselocale(previous_);
  if (own_) freelocale(own_);
}

}  // namespace db
