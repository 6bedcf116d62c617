// Feeds arbitrary bytes to the reader: a complex value of every member kind,
// a document/literal response and an RPC/encoded response with out parameters;
// and, as UTF-16 text, to the writer, whose output must read back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "tests/soap/TestContract.h"
#include "soap/Serializer.h"
#include "soap/SoapError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  t::registerContract();
  if (size == 0) return 0;
  const int which = data[0] % 4;  // first byte picks the reader, the rest is the message
  const QByteArrayView in(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
  try {
    switch (which) {
      case 0: {
        const auto o = soap::readObject<t::Tudo>(in);
        // Whatever was read writes again, and what that wrote reads back to the same.
        QByteArray once, twice;
        try {
          once = soap::writeObject(*o);
          twice = soap::writeObject(*soap::readObject<t::Tudo>(once));
        } catch (const soap::SoapError& e) {
          // The written form may cost a little more than the read one (a
          // document's declarations): past the budget is no fault then.
          if (std::strstr(e.what(), "the most one message may take") == nullptr) std::abort();
          return 0;
        }
        if (once != twice) std::abort();
        break;
      }
      case 1: (void)soap::readResult<t::Item*>(t::IServico, "Enviar", in); break;
      case 2: {
        t::ArrayOfItem result;
        QVariant dados;
        int32_t total = 0;
        void* const params[] = {nullptr, &dados, &total};
        soap::readResponse(t::IRpc, "Buscar", in, &result, params);
        break;
      }
      default: {
        QString text(in.size() / 2, Qt::Uninitialized);
        std::memcpy(text.data(), in.data(), std::size_t(text.size()) * 2);
        t::Tudo o;
        o.set_Texto(text);
        o.set_Variante(text);
        QByteArray xml;
        try {
          xml = soap::writeObject(o);
        } catch (const soap::SoapError&) {
          return 0;  // text XML cannot carry
        }
        const auto back = soap::readObject<t::Tudo>(xml);
        if (back->Texto() != text || back->Variante().toString() != text) std::abort();
        break;
      }
    }
  } catch (const soap::SoapError&) {
  }
  return 0;
}
