#pragma once
// The weights of the thousand lots whose exact total the commission tests
// print on both roads (SomasExatasTest on the embedded server, SomasPgTest
// through PostgreSQL).

#include <QtGlobal>

#include <cstdint>
#include <vector>

namespace comissoes_teste {

// Lot i's net weight in grams: 999 weights between 5.000 and 29.800 kg from a
// fixed sequence, and a last one that makes them 17,404,656.600 kg: at 0,025
// per kg, 435.116,415, which the binary sum misses by six millionths of a cent.
inline qint64 PesoDoLote(int i) {
  static const std::vector<qint64> pesos = [] {
    std::vector<qint64> g;
    std::uint64_t x = 5803;
    qint64 soma = 0;
    for (int k = 0; k < 999; ++k) {
      x = (x * 1103515245 + 12345) % 2147483648u;
      g.push_back(5000000 + qint64(x % 24800001));
      soma += g.back();
    }
    g.push_back(17404656600 - soma);
    return g;
  }();
  return pesos[size_t(i)];
}

}  // namespace comissoes_teste
