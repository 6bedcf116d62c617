#pragma once
// Language dispatcher with numbered languages (1-based) and per-form tables of
// texts keyed by component name and property kind; forms tied to a dispatcher
// follow its active language.

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "ui/Export.h"

namespace ui {

class UI_API LangDispatcher : public QObject {
  Q_OBJECT
 public:
  explicit LangDispatcher(QObject* parent = nullptr);
  QStringList LangNames() const;
  void SetLangNames(const QStringList& names);
  int ActiveLanguage() const;  // 1-based
  void SetActiveLanguage(int language);
  QString Language() const;  // name of the active language
 signals:
  void LanguageChanged(int language);
 private:
  QStringList names_;
  int active_ = 1;
};

enum class TextKind { Caption, Hint, Text, Item };

// Texts of one form: for each component and kind, one text per language.
class UI_API FormTranslation : public QObject {
  Q_OBJECT
 public:
  explicit FormTranslation(QWidget* form);
  void Add(const QString& component, TextKind kind, const QStringList& perLanguage);
  // Extra texts that are not component properties (message-box captions and the like).
  void AddConst(const QString& key, const QStringList& perLanguage);
  QString Const(const QString& key) const;  // in the active language
  QString Text(const QString& component, TextKind kind) const;
  void Attach(LangDispatcher* dispatcher);  // follows it from now on
  int ActiveLanguage() const;
  void Apply(int language);  // sets the texts of the form's named children
 signals:
  void Applied(int language);
 private:
  QWidget* form_;
  QPointer<LangDispatcher> dispatcher_;
  int language_ = 1;
  QMap<QString, QStringList> texts_;   // "component|kind"
  QMap<QString, QStringList> consts_;
};

// Built-in texts of the widget stand-ins, loaded from an INI file with one
// section per language and key=text lines: a regular file of at most 4 MiB,
// opened without waiting (a FIFO is refused, never waited on).
inline constexpr qint64 kMaxTranslationFileSize = 4 * 1024 * 1024;
class UI_API Localizer {
 public:
  static Localizer& Instance();
  void LoadFromFile(const QString& path);  // raises on a file that cannot be read
  QStringList Languages() const;
  int LanguageIndex() const;               // 0-based
  void SetLanguageIndex(int index);        // limited to the loaded languages
  bool Active() const;
  void SetActive(bool on);
  QString Text(const QString& key, const QString& builtIn) const;
  void Clear();  // inactive, no languages (the library's unload)
 private:
  Localizer() = default;
  QStringList languages_;
  QMap<QString, QMap<QString, QString>> texts_;
  int index_ = 0;
  bool active_ = false;
};

}  // namespace ui
