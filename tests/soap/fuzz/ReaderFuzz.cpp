// Feeds arbitrary bytes to the reader: a complex value of every member kind,
// a document/literal response and an RPC/encoded response with out parameters.
#include <cstddef>
#include <cstdint>

#include "TestContract.h"
#include "soap/Serializer.h"
#include "soap/SoapError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  t::registerContract();
  if (size == 0) return 0;
  const int which = data[0] % 3;  // first byte picks the reader, the rest is the message
  const QByteArrayView in(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
  try {
    switch (which) {
      case 0: {
        auto o = soap::readObject<t::Tudo>(in);
        (void)soap::writeObject(*o);  // whatever was read must write again
        break;
      }
      case 1: (void)soap::readResult<t::Item*>(t::IServico, "Enviar", in); break;
      default: {
        t::ArrayOfItem result;
        QVariant dados;
        int32_t total = 0;
        void* const params[] = {nullptr, &dados, &total};
        soap::readResponse(t::IRpc, "Buscar", in, &result, params);
        break;
      }
    }
  } catch (const soap::SoapError&) {
  }
  return 0;
}
