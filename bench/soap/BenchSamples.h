#pragma once
// Values of the benchmark record, shared by our side and the gSOAP side.
#include <cstdint>
#include <string>

namespace bench {
inline std::string sampleText(int i) { return "texto número " + std::to_string(i) + " <com> escape"; }
inline std::int32_t sampleInt(int i) { return 1000 * i + 7; }
inline bool sampleBool(int i) { return i % 2; }
inline double sampleDouble(int i) { return i * 3.25 + 0.1; }
inline std::int64_t sampleLong(int i) { return 9000000000LL * i; }
inline std::int64_t sampleTime(int i) { return 1705314030LL + i * 2678400LL; }  // UTC seconds
}  // namespace bench
