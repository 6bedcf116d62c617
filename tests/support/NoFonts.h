#pragma once
// A font configuration that finds no font, as on a plant server without
// fonts-liberation: fontconfig reads it in a child process given
// FONTCONFIG_FILE (a process's fonts are fixed once it has asked for one).

#include <QDir>
#include <QFile>
#include <QString>

// Writes the configuration into folder; returns "FONTCONFIG_FILE=path".
inline QString NoFontsConfiguration(const QString& folder) {
  const QString path = QDir(folder).filePath(QStringLiteral("no-fonts.conf"));
  QFile f(path);
  if (f.open(QIODevice::WriteOnly))
    f.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig></fontconfig>\n");
  return QStringLiteral("FONTCONFIG_FILE=") + path;
}
