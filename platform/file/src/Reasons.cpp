// A reason is told from its text by the table's own wording: each text read
// as a pattern, its parts as what lies between the fixed words.

#include "file/Reasons.h"

#include <QRegularExpression>

#include <utility>
#include <vector>

namespace file {

namespace {

struct Entry {
  const char* key;
  const char* english;
};

// The most particular first: a text that another's pattern would also take
// comes before it.
const Entry kReasons[] = {
    {"is-folder", "it is a folder"},
    {"no-folder", "its folder does not exist"},
    {"read-only", "the file is read-only"},
    {"leads-to-system", "it leads to %1, a file under %2"},
    {"under-system", "it is a file under %1"},
    {"folder-missing", "the folder %1 does not exist"},
    {"link-of-another-shared", "%1 is a symbolic link to %2 that another user made in the shared folder %3"},
    {"link-of-another", "%1 is a symbolic link to %2 that another user made"},
    {"not-a-folder", "%1 is not a folder"},
    {"too-many-links", "too many symbolic links"},
    {"folder-others-may-write", "it lies in the folder %1, which other users may write (mode %2)"},
    {"folder-of-another", "it lies in the folder %1 of another user, %2"},
    {"device", "it is a device"},
    {"fifo", "it is a FIFO (named pipe)"},
    {"socket", "it is a socket"},
    {"not-regular", "it is not a regular file"},
    {"planted", "%1 belongs to another user in the shared folder %2"},
    {"owned-in-shared", "another user owns it in the shared folder %1"},
    {"hard-links", "it has other hard links, in the folder %1 where other users may make names"},
    {"no-temporary", "no temporary file beside it: %1"},
    {"folder-changed-at-start", "the folder %1 changed while the temporary file was made: %2"},
    {"nothing-written", "nothing was written"},
    {"replaced", "it was replaced while the report was written"},
    {"temporary-replaced", "the temporary file %1 was replaced while the report was written"},
    {"folder-changed", "its folder changed while the report was written"},
    {"appeared", "it appeared while the report was written"},
    {"turned-folder", "it turned into a folder while the report was written"},
    {"pdf-writer", "the PDF writer could not start"},
    {"no-font", "no installed font draws the family %1, so its text would not be printed; install the package %2"},
};

// %1 ... of text replaced by parts in one pass: a part that holds "%2" stays as it is.
QString fill(const QString& text, const QStringList& parts) {
  QString out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text.at(i) == QLatin1Char('%') && i + 1 < text.size() && text.at(i + 1).isDigit()) {
      const int n = text.at(i + 1).digitValue();
      if (n >= 1 && n <= parts.size()) {
        out += parts.at(n - 1);
        ++i;
        continue;
      }
    }
    out += text.at(i);
  }
  return out;
}

struct Pattern {
  QString key;
  QRegularExpression re;
  std::vector<int> order;  // the part each capture is
};

const std::vector<Pattern>& patterns() {
  static const std::vector<Pattern> all = [] {
    std::vector<Pattern> out;
    static const QRegularExpression part(QStringLiteral("%([1-9])"));
    for (const Entry& e : kReasons) {
      const QString english = QString::fromUtf8(e.english);
      QString re = QStringLiteral("^");
      std::vector<int> order;
      qsizetype at = 0;
      for (const QRegularExpressionMatch& m : part.globalMatch(english)) {
        re += QRegularExpression::escape(english.mid(at, m.capturedStart() - at)) + QStringLiteral("(.+)");
        order.push_back(m.captured(1).toInt());
        at = m.capturedEnd();
      }
      re += QRegularExpression::escape(english.mid(at)) + QStringLiteral("$");
      out.push_back({QString::fromUtf8(e.key),
                     QRegularExpression(re, QRegularExpression::DotMatchesEverythingOption), std::move(order)});
    }
    return out;
  }();
  return all;
}

}  // namespace

QStringList ReasonKeys() {
  QStringList keys;
  for (const Entry& e : kReasons) keys << QString::fromUtf8(e.key);
  return keys;
}

QString ReasonTemplate(const QString& key) {
  for (const Entry& e : kReasons)
    if (key == QLatin1String(e.key)) return QString::fromUtf8(e.english);
  return {};
}

QString Reason(const char* key, const QStringList& parts) { return fill(ReasonTemplate(QString::fromUtf8(key)), parts); }

QString TranslatedReason(const QString& reason, const std::function<QString(const QString& key)>& translated) {
  for (const Pattern& p : patterns()) {
    const QRegularExpressionMatch m = p.re.match(reason);
    if (!m.hasMatch()) continue;
    const QString text = translated ? translated(p.key) : QString();
    if (text.isEmpty()) return reason;
    QStringList parts;
    for (size_t i = 0; i < p.order.size(); ++i) {
      const int n = p.order[i];
      while (parts.size() < n) parts << QString();
      parts[n - 1] = m.captured(int(i) + 1);
    }
    return fill(text, parts);
  }
  return reason;
}

}  // namespace file
