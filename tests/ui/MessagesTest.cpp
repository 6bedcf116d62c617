// A message box nobody can answer (no display) is said on standard error as
// "[caption] text", what a terminal would obey in it escaped.

#include "ui/Messages.h"

#include <gtest/gtest.h>

#include <QString>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace {

// What fn writes on standard error.
QByteArray StandardError(const std::function<void()>& fn) {
  std::fflush(stderr);
  int pipe[2];
  if (::pipe2(pipe, O_CLOEXEC) != 0) return "<no pipe>";
  const int saved = ::dup(2);
  ::dup2(pipe[1], 2);
  ::close(pipe[1]);
  fn();
  std::fflush(stderr);
  ::dup2(saved, 2);
  ::close(saved);
  QByteArray out;
  char buf[4096];
  ::fcntl(pipe[0], F_SETFL, O_NONBLOCK);
  for (ssize_t n; (n = ::read(pipe[0], buf, sizeof buf)) > 0;) out.append(buf, n);
  ::close(pipe[0]);
  return out;
}

TEST(HeadlessMessages, AreSaidWithTheirControlCharactersEscaped) {
  ui::Messages::SetResponder({});
  const struct {
    QString caption, text;
    QByteArray said;
  } cases[] = {
      {"Aviso", "Empresa \x1b]0;owned\x07\x1b[2J!", "[Aviso] Empresa \\x1b]0;owned\\x07\\x1b[2J!\n"},
      {"T\x1b[31m", "plain", "[T\\x1b[31m] plain\n"},
      // A line break stays one; CR LF is one; a CR alone would overwrite the line.
      {"Erro", "Não foi possível\r\ngravar\nagora\rfalso", "[Erro] Não foi possível\ngravar\nagora\\x0dfalso\n"},
      {"Erro", QString("tab\tDEL") + QChar(0x7f) + "CSI" + QChar(0x9b) + "2J NUL" + QChar(0),
       "[Erro] tab\tDEL\\x7fCSI\\x9b2J NUL\\x00\n"},
      {"Informação", "Frigorífico Zovek · 15/08/2026", "[Informação] Frigorífico Zovek · 15/08/2026\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.said.toStdString());
    const QByteArray said =
        StandardError([&] { ui::Messages::Show(ui::MsgKind::Warning, c.text, ui::MsgButtons::Ok, c.caption); });
    EXPECT_EQ(said.toStdString(), c.said.toStdString());
  }
}

}  // namespace
