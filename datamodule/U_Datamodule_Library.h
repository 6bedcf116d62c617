#pragma once
// The single data module: the database "Data_Base" every query names, the
// language dispatcher translated forms follow, and the localizer.

#include "db/Db.h"
#include "ui/Translation.h"

#include <QObject>
#include <QString>

class TDataModule_Library : public QObject {
  Q_OBJECT
 public:
  explicit TDataModule_Library(QObject* owner = nullptr);
  ~TDataModule_Library() override;

  db::Database Database1;
  ui::LangDispatcher* siLangDispatcher_Main;
  ui::Localizer& cxLocalizer;

  void SetEmpresa(double codigo_empresa);

  // Creation handler; run through the application object's guard by whoever creates the module.
  void DataModuleCreate();

  // The design-time parameter lines of Database1 (connection settings filled in).
  static QStringList DesignParams();
  // Where DataModuleCreate looks for the localizer's file.
  static QString TranslationFilePath();

 private:
  void Database1AfterConnect(db::Database& sender);
};

extern TDataModule_Library* DataModule_Library;
