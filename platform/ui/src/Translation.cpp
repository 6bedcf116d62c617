// A form's texts are applied by component name; a component the form does not have yet is skipped.

#include "ui/Translation.h"

#include "file/PathWalk.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QStringDecoder>
#include <QWidget>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace ui {

// ------------------------------------------------------------ dispatcher --

LangDispatcher::LangDispatcher(QObject* parent) : QObject(parent) {}

QStringList LangDispatcher::LangNames() const { return names_; }
void LangDispatcher::SetLangNames(const QStringList& names) { names_ = names; }
int LangDispatcher::ActiveLanguage() const { return active_; }

void LangDispatcher::SetActiveLanguage(int language) {
  if (language == active_) return;
  active_ = language;
  emit LanguageChanged(language);
}

QString LangDispatcher::Language() const {
  return active_ >= 1 && active_ <= names_.size() ? names_.at(active_ - 1) : QString();
}

// ------------------------------------------------------- form translation --

namespace {

QString key(const QString& component, TextKind kind) {
  return component + QLatin1Char('|') + QString::number(static_cast<int>(kind));
}

// The text for a 1-based language; a language without its own text keeps the first.
QString pick(const QStringList& perLanguage, int language) {
  if (perLanguage.isEmpty()) return {};
  if (language >= 1 && language <= perLanguage.size()) return perLanguage.at(language - 1);
  return perLanguage.first();
}

bool setFirst(QObject* o, std::initializer_list<const char*> props, const QVariant& v) {
  for (const char* p : props) {
    if (o->metaObject()->indexOfProperty(p) >= 0) {
      o->setProperty(p, v);
      return true;
    }
  }
  return false;
}

void setItems(QObject* o, const QString& joined) {
  const QStringList items = joined.split(QLatin1Char('\n'));
  if (auto* c = qobject_cast<QComboBox*>(o)) {
    for (int i = 0; i < c->count() && i < items.size(); ++i) c->setItemText(i, items.at(i));
  } else if (auto* l = qobject_cast<QListWidget*>(o)) {
    for (int i = 0; i < l->count() && i < items.size(); ++i) l->item(i)->setText(items.at(i));
  } else if (o->metaObject()->indexOfProperty("Items") >= 0) {
    o->setProperty("Items", items);
  }
}

}  // namespace

FormTranslation::FormTranslation(QWidget* form) : QObject(form), form_(form) {}

void FormTranslation::Add(const QString& component, TextKind kind, const QStringList& perLanguage) {
  texts_.insert(key(component, kind), perLanguage);
}

void FormTranslation::AddConst(const QString& k, const QStringList& perLanguage) { consts_.insert(k, perLanguage); }

QString FormTranslation::Const(const QString& k) const { return pick(consts_.value(k), language_); }

QString FormTranslation::Text(const QString& component, TextKind kind) const {
  return pick(texts_.value(key(component, kind)), language_);
}

void FormTranslation::Attach(LangDispatcher* dispatcher) {
  if (dispatcher_) disconnect(dispatcher_, nullptr, this, nullptr);
  dispatcher_ = dispatcher;
  if (!dispatcher) return;
  connect(dispatcher, &LangDispatcher::LanguageChanged, this, [this](int language) { Apply(language); });
  Apply(dispatcher->ActiveLanguage());
}

int FormTranslation::ActiveLanguage() const { return language_; }

void FormTranslation::Apply(int language) {
  language_ = language;
  if (form_) {
    for (auto it = texts_.cbegin(); it != texts_.cend(); ++it) {
      const qsizetype bar = it.key().lastIndexOf(QLatin1Char('|'));
      const QString component = it.key().left(bar);
      const auto kind = static_cast<TextKind>(it.key().mid(bar + 1).toInt());
      QObject* target = component == form_->objectName() ? form_ : form_->findChild<QObject*>(component);
      if (!target) continue;  // a component the form does not (yet) have
      const QString text = pick(it.value(), language);
      switch (kind) {
        case TextKind::Caption:
          if (target == form_)
            form_->setWindowTitle(text);
          else
            setFirst(target, {"Caption", "text", "title", "windowTitle"}, text);
          break;
        case TextKind::Hint:
          setFirst(target, {"Hint", "toolTip"}, text);
          break;
        case TextKind::Text:
          setFirst(target, {"Text", "text", "plainText"}, text);
          break;
        case TextKind::Item:
          setItems(target, text);
          break;
      }
    }
  }
  emit Applied(language);
}

// ------------------------------------------------------------- localizer --

Localizer& Localizer::Instance() {
  static Localizer* l = new Localizer;
  return *l;
}

void Localizer::LoadFromFile(const QString& path) {
  // Loading starts from an inactive, empty localizer, whatever happens next.
  Clear();

  auto cannot = [&](const QString& why) {
    return std::runtime_error(QStringLiteral("Cannot read translation file %1: %2").arg(path, why).toStdString());
  };
  // The settings files' rule: reached from "/" through folders and links no
  // other user controls, and the user's or root's, written by its owner alone.
  const file::PathWalk walk(path, file::PathWalk::Rule::Read);
  if (!walk.Ok()) throw cannot(QStringLiteral("it ") + walk.Reason());
  if (!walk.Exists()) throw cannot(QString::fromLocal8Bit(std::strerror(ENOENT)));
  // Opened without waiting (a FIFO would wait for a writer for ever) and
  // read only when what was opened is a regular file.
  const int fd = ::openat(walk.Folder(), walk.Name().constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    if (!S_ISREG(walk.Entry().st_mode)) throw cannot(QStringLiteral("not a regular file"));
    throw cannot(QString::fromLocal8Bit(std::strerror(errno)));
  }
  struct Close {
    int fd;
    ~Close() { ::close(fd); }
  } close{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) throw cannot(QString::fromLocal8Bit(std::strerror(errno)));
  if (!S_ISREG(st.st_mode)) throw cannot(QStringLiteral("not a regular file"));
  if (const QString why = file::PathWalk::FileReason(st); !why.isEmpty())
    throw cannot(QStringLiteral("it ") + why +
                 (st.st_mode & 022 ? QStringLiteral("; make it its owner's alone: chmod go-w %1").arg(path) : QString()));
  // A localizer file holds a few hundred texts; one far past that is no
  // translation, and reading it whole would take the host's memory with it.
  // One byte past the limit tells a file that grew while it was read.
  QByteArray raw;
  if (qint64(st.st_size) <= kMaxTranslationFileSize) {
    char chunk[65536];
    while (raw.size() <= kMaxTranslationFileSize) {
      const ssize_t n = ::read(fd, chunk, sizeof chunk);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) throw cannot(QString::fromLocal8Bit(std::strerror(errno)));
      if (n == 0) break;
      raw.append(chunk, n);
    }
  }
  if (qint64(st.st_size) > kMaxTranslationFileSize || raw.size() > kMaxTranslationFileSize)
    throw std::runtime_error(QStringLiteral("Cannot read translation file %1: larger than %2 MiB")
                                 .arg(path)
                                 .arg(kMaxTranslationFileSize / (1024 * 1024))
                                 .toStdString());
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString content = utf8.decode(raw);
  if (utf8.hasError())
    throw std::runtime_error(QStringLiteral("Translation file %1 is not UTF-8 text").arg(path).toStdString());
  if (content.startsWith(QChar(0xFEFF))) content.remove(0, 1);

  QStringList languages;
  QMap<QString, QMap<QString, QString>> texts;
  QString section;
  int lineNo = 0;
  for (QString line : content.split(QLatin1Char('\n'))) {
    ++lineNo;
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    const QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#'))) continue;
    if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'))) {
      section = t.mid(1, t.size() - 2).trimmed();
      if (section.isEmpty() || languages.contains(section))
        throw std::runtime_error(
            QStringLiteral("Translation file %1, line %2: empty or repeated section").arg(path).arg(lineNo).toStdString());
      languages << section;
      texts[section];
      continue;
    }
    const qsizetype eq = t.indexOf(QLatin1Char('='));
    if (section.isEmpty() || eq <= 0)
      throw std::runtime_error(
          QStringLiteral("Translation file %1, line %2: expected [language] or key=text").arg(path).arg(lineNo).toStdString());
    QString value = t.mid(eq + 1).trimmed();
    value.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    texts[section].insert(t.left(eq).trimmed(), value);
  }
  languages_ = languages;
  texts_ = texts;
}

QStringList Localizer::Languages() const { return languages_; }
int Localizer::LanguageIndex() const { return index_; }

void Localizer::SetLanguageIndex(int index) {
  const int last = static_cast<int>(languages_.size()) - 1;
  index_ = index < 0 ? 0 : (index > last ? (last < 0 ? 0 : last) : index);
}

void Localizer::Clear() {
  active_ = false;
  languages_.clear();
  texts_.clear();
  index_ = 0;
}

bool Localizer::Active() const { return active_; }
void Localizer::SetActive(bool on) { active_ = on; }

QString Localizer::Text(const QString& k, const QString& builtIn) const {
  if (!active_ || index_ < 0 || index_ >= languages_.size()) return builtIn;
  const auto& table = texts_[languages_.at(index_)];
  auto it = table.constFind(k);
  return it == table.cend() ? builtIn : it.value();
}

}  // namespace ui
