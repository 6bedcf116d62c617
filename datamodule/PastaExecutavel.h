#pragma once
// The host executable's folder, kept from the library's load to its unload.
// Ends in exactly one "/" (the path separator here) unless it is empty.

#include <QString>

QString PastaExecutavel();

namespace pasta_executavel {
void Initialization();
void Finalization();
// The folder of a program path with one separator at its end (empty stays empty).
QString FolderOf(const QString& programPath);
}  // namespace pasta_executavel
