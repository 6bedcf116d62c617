#pragma once
// The server routines of the enterprise database, installed into the
// embedded driver's registry.

#include <QString>

namespace server {

void InstallRoutines();

// The user message for a raw failure text: the first matching pattern of
// zovek.mensagem_erro, or a readable default that keeps the raw text.
QString DefaultErrorMessage(const QString& raw);

}  // namespace server
