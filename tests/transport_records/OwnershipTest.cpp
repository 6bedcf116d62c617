// Single ownership of the records: a setter that would make an object own
// itself or one of its owners is refused and changes nothing; destroying a
// deep record frees every object it holds, once.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "tests/transport_records/RecordSupport.h"
#include "services/transport/contract/DominioObjetosDeValor.h"
#include "services/transport/contract/EmbarcadorCTe.h"
#include "services/transport/contract/EmbarcadorCarga.h"
#include "services/transport/contract/EmbarcadorFrete.h"
#include "services/transport/contract/EmbarcadorFrota.h"
#include "services/transport/contract/EmbarcadorLocalidade.h"
#include "services/transport/contract/EmbarcadorLogistica.h"
#include "services/transport/contract/EmbarcadorPessoas.h"
#include "services/transport/contract/ObjetosDeValorCTe.h"
#include "services/transport/contract/WebServiceCTe.h"
#include "services/transport/contract/WebServiceCarga.h"
#include "services/transport/contract/WebServiceRest.h"
#include "soap/Serializer.h"
#include "soap/SoapError.h"

namespace D = transport::Dominio::ObjetosDeValor;
namespace L = D::Embarcador::Logistica;
namespace P = D::Embarcador::Pessoas;
namespace F = D::Embarcador::Frota;
namespace Rest = D::WebService::Rest;

namespace {

std::unique_ptr<L::Fronteira2> crossing(const char* code) {
  auto f = std::make_unique<L::Fronteira2>();
  f->set_CodigoIntegracao(QString::fromLatin1(code));
  return f;
}

// A refused assignment throws, names the member, and leaves the tree as it was.
template <class F> void expectRefused(const soap::TRemotable& root, const char* member, F attempt) {
  const QByteArray before = soap::writeObject(root);
  try {
    attempt();
    ADD_FAILURE() << "accepted";
  } catch (const soap::SoapError& e) {
    EXPECT_NE(std::string(e.what()).find(member), std::string::npos) << e.what();
  }
  EXPECT_EQ(soap::writeObject(root), before);
}

}  // namespace

TEST(RecordOwnership, SettersRefuseCycles) {
  {
    SCOPED_TRACE("crossing as its own counterpart");
    auto f = crossing("A");
    auto* raw = f.get();
    expectRefused(*raw, "FronteiraOutroLado", [&] { raw->set_FronteiraOutroLado(std::move(f)); });
    EXPECT_EQ(f.get(), raw);
    EXPECT_FALSE(raw->FronteiraOutroLado_Specified());
  }
  {
    SCOPED_TRACE("two crossings as each other's counterpart");
    auto a = crossing("A");
    auto b = crossing("B");
    auto* rb = b.get();
    a->set_FronteiraOutroLado(std::move(b));
    expectRefused(*a, "FronteiraOutroLado", [&] { rb->set_FronteiraOutroLado(std::move(a)); });
    ASSERT_TRUE(a);
    EXPECT_EQ(a->FronteiraOutroLado(), rb);
    EXPECT_FALSE(rb->FronteiraOutroLado_Specified());
  }
  {
    SCOPED_TRACE("element class value closing the loop");
    auto e = std::make_unique<L::Fronteira>();
    auto* re = e.get();
    auto a = crossing("A");
    a->set_FronteiraOutroLado(std::move(e));
    expectRefused(*a, "FronteiraOutroLado", [&] { re->set_FronteiraOutroLado(std::move(a)); });
    EXPECT_TRUE(a);
  }
  {
    SCOPED_TRACE("person owning itself through its account holder, two levels down");
    // person -> account -> holder -> account2; account2's holder := person
    auto account2 = std::make_unique<P::DadosBancarios2>();
    auto* raw2 = account2.get();
    auto holder = std::make_unique<P::Pessoa2>();
    holder->set_DadosBancarios(std::move(account2));
    auto account = std::make_unique<P::DadosBancarios2>();
    account->set_PortadorConta(std::move(holder));
    auto person = std::make_unique<P::Pessoa2>();
    person->set_RazaoSocial(QStringLiteral("Frigorífico"));
    person->set_DadosBancarios(std::move(account));
    expectRefused(*person, "PortadorConta", [&] { raw2->set_PortadorConta(std::move(person)); });
    EXPECT_TRUE(person);
    // and the account cannot hold its own holder's holder either
    auto* acc = person->DadosBancarios();
    auto* h = acc->PortadorConta();
    expectRefused(*person, "DadosBancarios", [&] {
      std::unique_ptr<P::DadosBancarios2> alias(acc);  // offered though owned: refused before it is taken
      try {
        h->set_DadosBancarios(std::move(alias));
      } catch (...) {
        (void)alias.release();
        throw;
      }
    });
  }
  {
    SCOPED_TRACE("trailer listing its tractor among its trailers");
    auto trailer = std::make_unique<F::Veiculo4>();
    auto* rt = trailer.get();
    F::ArrayOfVeiculo2 trailers;
    trailers.push_back(std::move(trailer));
    auto tractor = std::make_unique<F::Veiculo4>();
    auto* rtractor = tractor.get();
    tractor->set_Placa(QStringLiteral("ABC1D23"));
    tractor->set_Reboques(std::move(trailers));
    F::ArrayOfVeiculo2 loop;
    loop.push_back(std::make_unique<F::Veiculo4>());  // a harmless first item
    loop.push_back(std::move(tractor));
    expectRefused(*rtractor, "Reboques", [&] { rt->set_Reboques(std::move(loop)); });
    ASSERT_EQ(loop.size(), 2u);
    EXPECT_EQ(loop[1].get(), rtractor);
    EXPECT_FALSE(rt->Reboques_Specified());
  }
  {
    SCOPED_TRACE("web-service vehicle as its own trailer");
    auto v = std::make_unique<Rest::Veiculo3>();
    auto* raw = v.get();
    v->set_Placa(QStringLiteral("XYZ9K88"));
    Rest::ArrayOfVeiculo loop;
    loop.push_back(std::move(v));
    expectRefused(*raw, "Reboques", [&] { raw->set_Reboques(std::move(loop)); });
    ASSERT_EQ(loop.size(), 1u);
  }
}

TEST(RecordOwnership, TreesAreAccepted) {
  // the same record type at several depths is fine as long as nothing loops
  auto a = crossing("A");
  auto b = crossing("B");
  b->set_FronteiraOutroLado(crossing("C"));
  a->set_FronteiraOutroLado(std::move(b));
  a->set_FronteiraOutroLado(crossing("D"));  // replaces, frees B and C
  EXPECT_EQ(a->FronteiraOutroLado()->CodigoIntegracao(), QStringLiteral("D"));
  a->set_FronteiraOutroLado(nullptr);
  EXPECT_EQ(a->FronteiraOutroLado(), nullptr);
  EXPECT_TRUE(a->FronteiraOutroLado_Specified());

  F::Veiculo4 tractor;
  F::ArrayOfVeiculo2 trailers;
  for (int i = 0; i < 2; ++i) {
    auto t = std::make_unique<F::Veiculo4>();
    F::ArrayOfVeiculo2 nested;
    nested.push_back(std::make_unique<F::Veiculo4>());
    t->set_Reboques(std::move(nested));
    trailers.push_back(std::move(t));
  }
  tractor.set_Reboques(std::move(trailers));
  EXPECT_EQ(tractor.Reboques().size(), 2u);
}

// Deep records filled through their type information, destroyed, and the
// heap back where it was: every object, decimal, date and array item freed
// (twice would be a crash under the sanitizers).
TEST(RecordOwnership, DestroyingDeepRecordsFreesEverythingOnce) {
  const soap::TypeInfo* roots[] = {
      &D::WebService::Carga::CargaIntegracao2::soapType, &D::WebService::CTe::CTe4::soapType,
      &D::Embarcador::CTe::CTe3::soapType,               &P::Pessoa2::soapType,
      &F::Veiculo4::soapType,                            &D::WebService::Carga::Pedido7::soapType,
  };
  for (const soap::TypeInfo* t : roots) {
    SCOPED_TRACE(t->cppName);
    {
      std::unique_ptr<soap::TRemotable> warm(t->create());
      records::fill(*warm, 2);
      (void)soap::writeObject(*warm);
    }
    const std::size_t before = records::liveBlocks();
    std::size_t objects = 0;
    {
      std::unique_ptr<soap::TRemotable> o(t->create());
      objects = records::fill(*o, 2);
      EXPECT_GT(records::liveBlocks(), before + objects);
    }
    EXPECT_GT(objects, 10u);
    EXPECT_EQ(records::liveBlocks(), before);
  }
}

// The same for a record read from the wire: the reader's objects have one owner too.
TEST(RecordOwnership, RecordReadFromTheWireFreesEverythingOnce) {
  std::unique_ptr<soap::TRemotable> full(D::WebService::Carga::CargaIntegracao2::soapType.create());
  records::fill(*full, 2);
  const QByteArray xml = soap::writeObject(*full);
  (void)soap::readObject<D::WebService::Carga::CargaIntegracao2>(xml);
  const std::size_t before = records::liveBlocks();
  {
    auto read = soap::readObject<D::WebService::Carga::CargaIntegracao2>(xml);
    EXPECT_EQ(soap::writeObject(*read), xml);
  }
  EXPECT_EQ(records::liveBlocks(), before);
}
