#pragma once
// Tables mapping dataset columns to the JSON field names and value kinds of
// the PlugBoleto bank-slip registration API. Built at load, released at unload.
#include <QString>
#include <memory>
#include <utility>
#include <vector>

namespace other {

enum class TJSONTipoCampo { tpString, tpNumeric, tpInteger, tpBoolean, tpDate, tpDateTime, tpMoney };

class TDeDadosParaJSON {
 public:
  TDeDadosParaJSON(QString ANomeColunaDataSet, QString ANomeColunaAPI, TJSONTipoCampo ATipoDoCampoJSon)
      : FNomeColunaDataSet(std::move(ANomeColunaDataSet)),
        FNomeColunaAPI(std::move(ANomeColunaAPI)),
        FTipoDoCampoJSON(ATipoDoCampoJSon) {}

  const QString& NomeColunaDataSet() const { return FNomeColunaDataSet; }
  void SetNomeColunaDataSet(QString v) { FNomeColunaDataSet = std::move(v); }
  const QString& NomeColunaAPI() const { return FNomeColunaAPI; }
  void SetNomeColunaAPI(QString v) { FNomeColunaAPI = std::move(v); }
  TJSONTipoCampo TipoDoCampoJSON() const { return FTipoDoCampoJSON; }
  void SetTipoDoCampoJSON(TJSONTipoCampo v) { FTipoDoCampoJSON = v; }

 private:
  QString FNomeColunaDataSet;
  QString FNomeColunaAPI;
  TJSONTipoCampo FTipoDoCampoJSON;
};

// (key, entry) pairs in insertion order; keys need not be unique. Owns its entries.
class TabelaCampos {
 public:
  void Add(QString key, std::unique_ptr<TDeDadosParaJSON> entry) {
    items_.emplace_back(std::move(key), std::move(entry));
  }
  int Count() const { return int(items_.size()); }
  const QString& Key(int i) const { return items_.at(i).first; }
  TDeDadosParaJSON& Entry(int i) const { return *items_.at(i).second; }
  // First entry under `key`, or -1.
  int IndexOf(const QString& key) const;
  TDeDadosParaJSON* Find(const QString& key) const {
    const int i = IndexOf(key);
    return i < 0 ? nullptr : items_[i].second.get();
  }

 private:
  std::vector<std::pair<QString, std::unique_ptr<TDeDadosParaJSON>>> items_;
};

// The five tables; empty outside the library's load.
extern std::unique_ptr<TabelaCampos> CamposBoleto;
extern std::unique_ptr<TabelaCampos> CamposImpressao;
extern std::unique_ptr<TabelaCampos> CamposCedente;
extern std::unique_ptr<TabelaCampos> CamposConta;
extern std::unique_ptr<TabelaCampos> CamposConvenio;

void UDeDadosParaJSONInitialization();
void UDeDadosParaJSONFinalization();

}  // namespace other
