#pragma once
// What the host says when it cannot start, in each interface language: a box
// speaks the user's language, stderr keeps the English words and details.

#include <QString>
#include <QStringList>

#include <stdexcept>

struct HostMessage {
  QString key;  // empty: nothing to say
  QStringList args;
  bool empty() const { return key.isEmpty(); }
  // 1 Portuguese, 2 Spanish, 3 English (also for any other number).
  QString Text(int language) const;
};

// The caption of the host's error box.
QString HostErrorCaption(int language);

// A failure the host itself finds, said in every language.
class HostError : public std::runtime_error {
 public:
  explicit HostError(HostMessage m) : std::runtime_error(m.Text(3).toStdString()), message_(std::move(m)) {}
  const HostMessage& Message() const { return message_; }

 private:
  HostMessage message_;
};
