// Every reason the output files give has its Portuguese and Spanish text,
// which keeps the reason's parts.

#include "forms/FalhaArquivo.h"

#include "file/Reasons.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

TEST(FalhaArquivo, EveryReasonOfTheOutputFilesIsSaidInEachLanguageWithItsParts) {
  // Parts that hold what a pattern could mistake for its own words.
  const QStringList parts{"/tmp/a b/it is a folder", "nobody, 2", "%2 x"};
  for (const QString& key : file::ReasonKeys()) {
    SCOPED_TRACE(key.toStdString());
    const QString english = file::ReasonTemplate(key);
    const int count = int(english.count(QRegularExpression("%[1-9]")));
    const QStringList used = parts.mid(0, count);
    QString reason = english;
    for (int i = 0; i < count; ++i) reason.replace(QStringLiteral("%%1").arg(i + 1), used[i]);
    EXPECT_EQ(file::Reason(key.toUtf8().constData(), used).toStdString(), reason.toStdString());
    for (int idioma : {1, 2}) {
      const QString text = MotivoNoIdioma(key, idioma);
      ASSERT_FALSE(text.isEmpty()) << idioma;
      EXPECT_EQ(text.count(QRegularExpression("%[1-9]")), count) << idioma;
      const QString said = file::TranslatedReason(reason, [&](const QString& k) { return MotivoNoIdioma(k, idioma); });
      EXPECT_NE(said, reason) << idioma;
      for (const QString& p : used) EXPECT_TRUE(said.contains(p)) << idioma << " " << said.toStdString();
    }
    EXPECT_EQ(MotivoNoIdioma(key, 3), QString());
  }
  // The system's own words, and reasons that are none of these, stay.
  for (const QString& other : {QStringLiteral("No space left on device"), QStringLiteral("it is a folderish thing")})
    EXPECT_EQ(file::TranslatedReason(other, [](const QString& k) { return MotivoNoIdioma(k, 1); }), other);
}
