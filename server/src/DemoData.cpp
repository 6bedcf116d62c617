// The generator writes straight through SQLite; the logos are small striped bitmaps made here.

#include "server/src/DemoData.h"

#include "db/Db.h"

#include <QDateTime>
#include <QElapsedTimer>

#include <sqlite3.h>

#include <cmath>
#include <random>

namespace server {

// Builds an uncompressed 24-bit BMP in memory: a 14-byte file header plus a 40-byte info header
// (54 bytes), then the pixel rows.
QByteArray LogoBitmap(int width, int height, quint32 colour, int stripes) {
  // Each row is padded to a multiple of 4 bytes. Width 120 gives 360 bytes, already aligned; width
  // 5 gives 15, padded to 16.
  const int rowBytes = (width * 3 + 3) & ~3;
  const int imageBytes = rowBytes * height;
  QByteArray b(54 + imageBytes, '\0');
  auto put32 = [&](int at, quint32 v) {
    for (int i = 0; i < 4; ++i) b[at + i] = char((v >> (8 * i)) & 0xff);
  };
  auto put16 = [&](int at, quint16 v) {
    b[at] = char(v & 0xff);
    b[at + 1] = char(v >> 8);
  };
  b[0] = 'B';
  b[1] = 'M';
  put32(2, quint32(b.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, quint32(width));
  // A positive height makes the rows bottom-up, so y 0 here is the bottom row on screen.
  put32(22, quint32(height));
  put16(26, 1);
  put16(28, 24);
  put32(34, quint32(imageBytes));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Diagonal bands width/(stripes*2) pixels wide; for example, 120 wide with 2 stripes gives
      // 30. std::max keeps the divisor at least 1 when stripes is large.
      const bool band = ((x + y) / std::max(1, width / (stripes * 2))) % 2 == 0;
      const quint32 c = band ? colour : 0xffffff;
      // Pixels are stored blue, green, red, as BMP requires, at offset 54 past the headers.
      char* p = b.data() + 54 + y * rowBytes + x * 3;
      p[0] = char(c & 0xff);          // blue
      p[1] = char((c >> 8) & 0xff);   // green
      p[2] = char((c >> 16) & 0xff);  // red
    }
  }
  return b;
}

namespace {

class Rng {
 public:
  explicit Rng(quint32 seed) : g_(seed) {}
  // Our own mapping of the raw stream: the same numbers on every platform.
  int Int(int lo, int hi) { return lo + int(g_() % quint32(hi - lo + 1)); }
  // The 32-bit output divided by 2^32 lies in [0, 1), so hi itself is never returned.
  double Real(double lo, double hi) { return lo + (hi - lo) * (double(g_()) / 4294967296.0); }
  bool Chance(double p) { return double(g_()) / 4294967296.0 < p; }
  // Rounded to cents.
  double Money(double lo, double hi) { return std::round(Real(lo, hi) * 100) / 100; }

 private:
  std::mt19937 g_;
};

class Insert {
 public:
  // The statement is prepared once and reused. Every Run reports to the shared counter, which is
  // how the total row count is gathered.
  Insert(sqlite3* db, const char* sql, qint64* counter) : db_(db), counter_(counter) {
    if (sqlite3_prepare_v2(db, sql, -1, &st_, nullptr) != SQLITE_OK)
      throw db::Error(QStringLiteral("Demo data: %1").arg(QString::fromUtf8(sqlite3_errmsg(db))));
  }
  ~Insert() { sqlite3_finalize(st_); }
  // Each << binds the next parameter in order. SQLite parameter indexes start at 1, hence the
  // pre-increment from 0.
  Insert& operator<<(qint64 v) { sqlite3_bind_int64(st_, ++n_, v); return *this; }
  Insert& operator<<(int v) { sqlite3_bind_int64(st_, ++n_, v); return *this; }
  Insert& operator<<(double v) { sqlite3_bind_double(st_, ++n_, v); return *this; }
  // SQLITE_TRANSIENT makes SQLite copy the bytes. This is needed for the QString overload, whose
  // UTF-8 buffer dies when the operator returns.
  Insert& operator<<(const char* v) { sqlite3_bind_text(st_, ++n_, v, -1, SQLITE_TRANSIENT); return *this; }
  Insert& operator<<(const QString& v) {
    const QByteArray b = v.toUtf8();
    sqlite3_bind_text(st_, ++n_, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Insert& operator<<(const QByteArray& v) {
    sqlite3_bind_blob(st_, ++n_, v.constData(), int(v.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Insert& operator<<(std::nullptr_t) { sqlite3_bind_null(st_, ++n_); return *this; }
  void Run() {
    if (sqlite3_step(st_) != SQLITE_DONE)
      throw db::Error(QStringLiteral("Demo data: %1").arg(QString::fromUtf8(sqlite3_errmsg(db_))));
    // Reset and a zeroed index let the next row bind from parameter 1 again. Every call binds all
    // parameters, so no old binding leaks through.
    sqlite3_reset(st_);
    n_ = 0;
    ++*counter_;
  }

 private:
  sqlite3* db_;
  sqlite3_stmt* st_ = nullptr;
  qint64* counter_;
  int n_ = 0;
};

void exec(sqlite3* db, const char* sql) {
  char* err = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
    const QString msg = QString::fromUtf8(err ? err : "?");
    // The error text from sqlite3_exec is owned by SQLite and must be freed with sqlite3_free,
    // even though it was already copied into msg.
    sqlite3_free(err);
    throw db::Error(QStringLiteral("Demo data: ") + msg);
  }
}

// Dates go in as text with a midnight time.
QString iso(const QDate& d) { return d.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00"); }

const char* const kFirstNames[] = {"João", "Maria", "José", "Ana", "Carlos", "Paulo", "Luiz", "Marcos", "Antônio",
                                   "Francisco", "Pedro", "Rita", "Sandra", "Lucas", "Rafael", "Juliana"};
const char* const kLastNames[] = {"Silva", "Santos", "Oliveira", "Souza", "Rodrigues", "Ferreira", "Alves",
                                  "Pereira", "Lima", "Gomes", "Costa", "Ribeiro", "Martins", "Carvalho"};
const char* const kFarms[] = {"Fazenda Boa Vista", "Agropecuária Santa Fé", "Fazenda São João", "Sítio Esperança",
                              "Fazenda Três Irmãos", "Agro Pantanal", "Fazenda Primavera", "Estância Rio Claro"};

struct CommissionType {
  const char* description;
  const char* method;
  const char* kind;
  double percent;
  int funrural;
  double femaleLive, maleLive, femaleDead, maleDead;
};

}  // namespace

DemoStats GenerateDemo(sqlite3* db, const DemoOptions& options) {
  QElapsedTimer timer;
  timer.start();
  DemoStats stats;
  Rng rng(options.seed);
  // A zero or negative scale falls back to 1.
  const double scale = options.scale > 0 ? options.scale : 1.0;
  qint64* rows = &stats.totalRows;

  // The whole generation is one transaction. Any throw rolls all of it back and rethrows, so a
  // failed run leaves no partial demo data.
  exec(db, "BEGIN");
  try {
    // Companies, production lines, parameters.
    {
      Insert company(db, "INSERT INTO zovek_fis.empresa VALUES (?,?,?)", rows);
      const char* names[] = {"Frigorífico Zovek Matriz Ltda", "Frigorífico Zovek Filial Araguaína",
                             "Frigorífico Zovek Filial Redenção"};
      const quint32 colours[] = {0x8b0000, 0x00468b, 0x2e7d32};
      // The comma puts bind and Run in one loop statement. Companies get ids 1 to 3, each with its
      // own colour and 2, 3 or 4 stripes.
      for (int c = 0; c < 3; ++c) company << c + 1 << names[c] << LogoBitmap(120, 48, colours[c], c + 2), company.Run();

      Insert line(db, "INSERT INTO zovek_pcp.linha_producao VALUES (?,?,?,?)", rows);
      const struct { int id, company; const char* description; const char* kind; } lines[] = {
          {1, 1, "Abate Bovinos", "M"}, {2, 1, "Desossa", "M"},    {3, 1, "Graxaria", "G"},
          {4, 2, "Abate Bovinos", "M"}, {5, 2, "Miúdos", "D"},     {6, 3, "Abate Bovinos", "M"},
          {7, 3, "Abate Novilhas", "M"}, {8, 3, "Expedição", "E"}};
      for (auto& l : lines) line << l.id << l.company << l.description << l.kind, line.Run();

      Insert params(db, "INSERT INTO zovek_pec.parametros VALUES (?,?,?)", rows);
      params << 1 << 1 << 2.5, params.Run();  // the batch's own discount is not applied
      params << 2 << 0 << 0.0, params.Run();  // company 3 has no parameters row
    }

    // Species, classifications, commission species.
    {
      Insert species(db, "INSERT INTO zovek_pec.especie_gado VALUES (?,?,?)", rows);
      const struct { int id; const char* d; const char* sex; } sp[] = {
          {1, "BOI", "M"}, {2, "VACA", "F"}, {3, "NOVILHA", "F"}, {4, "TOURO", "M"}, {5, "BEZERRO", nullptr}};
      for (auto& s : sp) {
        species << s.id << s.d;
        if (s.sex) species << s.sex; else species << nullptr;
        species.Run();
      }
      Insert cls(db, "INSERT INTO zovek_pec.classificacao_pesagem VALUES (?,?,?)", rows);
      // Classification ids are species*10 plus 0 or 1 (species 3 gives 30 and 31); price lines
      // build their class ids the same way.
      for (int s = 1; s <= 5; ++s)
        for (int k = 0; k < 2; ++k)
          cls << (s * 10 + k) << s << QStringLiteral("%1 %2").arg(sp[s - 1].d, k ? "Tipo B" : "Tipo A"), cls.Run();
      Insert ce(db, "INSERT INTO zovek_pec.especie_comissao VALUES (?,?)", rows);
      ce << 1 << "Compra de Gado", ce.Run();
      ce << 2 << "Compra de Gado Terceirizada", ce.Run();
    }

    // Commission types: every method and kind, rural-tax flags 0, 1 and another.
    const CommissionType types[] = {
        {"Percentual preço pago c/ Funrural", "P", "A", 1.0, 1, 0, 0, 0, 0},
        {"Percentual preço pago s/ Funrural", "P", "A", 1.2, 0, 0, 0, 0, 0},
        {"Percentual preço pago (flag 2)", "P", "A", 0.8, 2, 0, 0, 0, 0},
        {"Percentual valor bruto c/ Funrural", "P", "T", 0.5, 1, 0, 0, 0, 0},
        {"Percentual valor bruto s/ Funrural", "P", "T", 0.6, 0, 0, 0, 0, 0},
        {"Percentual valor bruto (flag 9)", "P", "T", 0.6, 9, 0, 0, 0, 0},
        {"Percentual arroba c/ Funrural", "P", "N", 1.5, 1, 0, 0, 0, 0},
        {"Percentual arroba s/ Funrural", "P", "N", 1.1, 0, 0, 0, 0, 0},
        {"Percentual arroba (flag 3)", "P", "N", 1.1, 3, 0, 0, 0, 0},
        {"Valor por cabeça", "V", nullptr, 0, 0, 8.0, 10.0, 12.0, 15.0},
        {"Valor por quilo", "K", nullptr, 0, 0, 0.02, 0.025, 0.03, 0.035},
        {"Percentual sem tipo", "P", "X", 1.0, 1, 0, 0, 0, 0},
        {"Método desconhecido", "Z", nullptr, 0, 0, 0, 0, 0, 0},
    };
    const int typeCount = int(sizeof(types) / sizeof(types[0]));
    {
      Insert t(db, "INSERT INTO zovek_pec.tipo_comissao VALUES (?,?,?,?,?,?,?,?,?,?,?)", rows);
      for (int i = 0; i < typeCount; ++i) {
        const CommissionType& c = types[i];
        t << i + 1 << c.description << c.method;
        if (c.kind) t << c.kind; else t << nullptr;
        // The column after the rural-tax flag alternates 1 and 2 by row.
        t << c.percent << c.funrural << (i % 2 + 1) << c.femaleLive << c.maleLive << c.femaleDead << c.maleDead;
        t.Run();
      }
    }

    // Entities: advisors first, then owners.
    const int advisors = typeCount * 2 + int(4 * std::sqrt(scale));
    // At scale 1 there are 26 + 4 = 30 advisors and 40 + 120 = 160 owners. Both grow with the
    // square root of scale.
    const int owners = 40 + int(30 * std::sqrt(scale) * 4);
    {
      Insert e(db, "INSERT INTO zovek_ven.entidade VALUES (?,?,?,?)", rows);
      Insert a(db, "INSERT INTO zovek_pec.assessor_pecuario VALUES (?,?)", rows);
      for (int i = 1; i <= advisors + owners; ++i) {
        const bool advisor = i <= advisors;
        const QString name = advisor ? QStringLiteral("%1 %2 %3").arg(kFirstNames[rng.Int(0, 15)],
                                                                     kLastNames[rng.Int(0, 13)], kLastNames[rng.Int(0, 13)])
                                     : QStringLiteral("%1 - %2 %3").arg(kFarms[rng.Int(0, 7)], kFirstNames[rng.Int(0, 15)],
                                                                      kLastNames[rng.Int(0, 13)]);
        const QString doc = QStringLiteral("%1.%2.%3-%4")
                                .arg(rng.Int(100, 999)).arg(rng.Int(100, 999)).arg(rng.Int(100, 999)).arg(rng.Int(10, 99));
        // Advisors' second column is their own id; owners get 1000 + id.
        e << i << (advisor ? i : 1000 + i) << name << doc, e.Run();
        // Advisor codes 1..advisors cover every commission type at least twice.
        if (advisor) a << i << ((i - 1) % typeCount + 1), a.Run();
      }
    }

    // Users and their companies.
    {
      Insert u(db, "INSERT INTO zovek.usuario VALUES (?,?)", rows);
      Insert ue(db, "INSERT INTO zovek.usuario_empresa VALUES (?,?)", rows);
      u << "ZOVEK" << "Administrador", u.Run();
      u << "ANA" << "Ana Compras", u.Run();
      u << "BRUNO" << "Bruno Faturamento", u.Run();
      for (int c = 1; c <= 3; ++c) ue << "ZOVEK" << c, ue.Run();
      ue << "ANA" << 1, ue.Run();
      ue << "BRUNO" << 2, ue.Run();
      ue << "BRUNO" << 3, ue.Run();
    }

    // Orders, items, batches, priced lines, settlements.
    {
      Insert order(db, "INSERT INTO zovek_pec.ordem_compra_gado VALUES (?,?,?,?,?,?,?)", rows);
      Insert item(db, "INSERT INTO zovek_pec.item_ordem_compra_gado VALUES (?,?,?,?,?)", rows);
      Insert batch(db, "INSERT INTO zovek_pec.lote_abate VALUES (?,?,?)", rows);
      Insert price(db, "INSERT INTO zovek_pec.lote_abate_preco VALUES (?,?,?,?,?,?,?,?)", rows);
      Insert settle(db, "INSERT INTO zovek_pec.acerto VALUES (?,?,?,?,?,?,?,?)", rows);
      Insert settleBatch(db, "INSERT INTO zovek_pec.acerto_lote VALUES (?,?,?)", rows);
      Insert invoice(db, "INSERT INTO zovek_mat.nota_entrada VALUES (?,?,?,?,?,?)", rows);
      Insert account(db, "INSERT INTO zovek_ven.conta_corrente_entidade VALUES (?,?,?,?,?,?)", rows);

      const int lineOf[3][2] = {{1, 2}, {4, 4}, {6, 7}};
      const QDate first(2026, 8, 3);
      const int days = 130;  // slaughter over several months
      // At least one order. Scale 1 gives 750.
      const qint64 orders = std::max<qint64>(1, qint64(std::llround(750 * scale)));
      qint64 batchId = 0, priceId = 0, settleId = 0, settleBatchId = 0, invoiceId = 0, accountId = 0, itemId = 0;
      for (qint64 o = 1; o <= orders; ++o) {
        const int company = rng.Int(1, 3);
        const int advisor = rng.Int(1, advisors);
        const bool missingOwner = rng.Chance(0.01);
        // About 1% of orders name an owner id from 900000 up, which is no entity made here while
        // advisors plus owners stay below 900000.
        const int owner = missingOwner ? 900000 + int(o % 1000) : advisors + rng.Int(1, owners);
        int deadWeight = rng.Chance(0.5) ? 1 : 0;
        if (rng.Chance(0.02)) deadWeight = 2;  // neither: live price lines, dead-weight values
        const QDate day = first.addDays(rng.Int(0, days - 1));
        order << o;
        if (rng.Chance(0.005)) order << nullptr; else order << company;
        if (rng.Chance(0.005)) order << nullptr; else order << lineOf[company - 1][rng.Int(0, 1)];
        order << advisor << owner;
        if (rng.Chance(0.01)) order << nullptr; else order << deadWeight;
        // Orders are dated 1 to 10 days before the slaughter day.
        order << iso(day.addDays(-rng.Int(1, 10)));
        order.Run();

        const int nSpecies = rng.Int(1, 3);
        int speciesOf[3];
        for (int s = 0; s < nSpecies; ++s) {
          // Steps of 2 modulo 5 give up to three distinct species. For order 7 these are 3, 5 and
          // 2.
          speciesOf[s] = (int(o) + s * 2) % 5 + 1;
          item << ++itemId << o << speciesOf[s] << rng.Int(5, 60) << rng.Money(270, 330), item.Run();
        }

        const int nBatches = rng.Int(1, 2);
        qint64 batchIds[2];
        double gross = 0;
        for (int b = 0; b < nBatches; ++b) {
          batchIds[b] = ++batchId;
          batch << batchId << o << iso(day.addDays(b)), batch.Run();
          const int nLines = rng.Int(2, 4);
          for (int l = 0; l < nLines; ++l) {
            const int sp = speciesOf[rng.Int(0, nSpecies - 1)];
            const int heads = rng.Int(1, 30);
            const bool dead = deadWeight == 1;
            // Mostly the order's own weight basis; a few lines of the other.
            const bool other = rng.Chance(0.1);
            // The kind is "M" when the order is dead-weight and the line keeps its basis, or when
            // a live order's line switches. Orders with deadWeight 2 count as live here.
            const char* kind = (dead != other) ? "M" : "V";
            const double kg = heads * (kind[0] == 'M' ? rng.Real(240, 320) : rng.Real(420, 540));
            const double unit = rng.Money(270, 330);
            price << ++priceId << batchId << (sp * 10 + rng.Int(0, 1)) << heads << unit << rng.Money(0, 3) << kind
                  << std::round(kg * 10) / 10;
            price.Run();
            // Gross value is unit price per 15 kg: 3000 kg at 300 adds 60000.
            gross += unit * kg / 15.0;
          }
        }

        // One settlement per order, or two that split the batches.
        const int nSettlements = nBatches == 2 && rng.Chance(0.3) ? 2 : 1;
        for (int s = 0; s < nSettlements; ++s) {
          ++settleId;
          const bool cancelled = rng.Chance(0.03);
          const double rate = rng.Chance(0.7) ? 1.5 : 2.3;
          // Each of two settlements gets half the gross, rounded to cents. The last value is bruto
          // × rate / 100 in cents; 60000 at 1.5 gives 900.
          const double bruto = std::round(gross / nSettlements * 100) / 100;
          settle << settleId << o << iso(day.addDays(3)) << (cancelled ? 1 : 0) << rate << bruto
                 << std::round(bruto * rate) / 100;
          if (rng.Chance(0.03)) {
            settle << nullptr;  // no entry invoice: passes
          } else {
            ++invoiceId;
            const double r = rng.Real(0, 1);
            // r below 0.02 gives "D" and below 0.04 "C". The last flag is set only when r exceeds
            // 0.96, so about 4% of invoices.
            const char* kind = r < 0.02 ? "D" : r < 0.04 ? "C" : "N";
            invoice << invoiceId << company << (50000 + invoiceId) << iso(day.addDays(2)) << kind
                    << (r > 0.96 ? 1 : 0);
            invoice.Run();
            settle << invoiceId;
          }
          settle.Run();
          for (int b = 0; b < nBatches; ++b)
            if (nSettlements == 1 || b == s) settleBatch << ++settleBatchId << settleId << batchIds[b], settleBatch.Run();
          // About 96% of settlements post an ACERTO entry of -bruto/100 to the advisor. About 10%
          // also post an ADIANTAMENTO of 500.
          if (!rng.Chance(0.04))
            account << ++accountId << advisor << "ACERTO" << settleId << iso(day.addDays(4)) << -bruto / 100,
                account.Run();
          if (rng.Chance(0.1))
            account << ++accountId << advisor << "ADIANTAMENTO" << settleId << iso(day) << 500.0, account.Run();
        }
      }
      // Price ids start at 1 and are never skipped, so the last id is the count of priced lines.
      stats.pricedLines = priceId;
    }

    // Pending entries of a failed on-line posting, for the inconsistency list.
    {
      Insert p(db, "INSERT INTO zovek_fis.contabilizacao_pendente VALUES (?,?,?,?,?,?,?)", rows);
      const char* kinds[] = {"NF ENTRADA", "ACERTO", "NF SAIDA", "ACERTO", "DUPLICATA"};
      for (int i = 0; i < 5; ++i) {
        QString why = QStringLiteral("Conta contábil não encontrada para o evento %1 (CTB_ONLINE).").arg(100 + i);
        // The third entry's reason is padded with 300 extra characters, making it much longer than
        // the others.
        if (i == 2) why += QStringLiteral(" Detalhe: ") + QString(300, QChar('x'));
        // Companies cycle 1, 2, 3, 1, 2; dates alternate between the 1st and the 2nd.
        p << i + 1 << (i % 3 + 1) << iso(QDate(2026, 12, 1 + i % 2)) << (7000 + i) << kinds[i]
          << QStringLiteral("DOC-%1").arg(300 + i) << why;
        p.Run();
      }
    }
    exec(db, "COMMIT");
  } catch (...) {
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
  // Set only on success, since a failure rethrows above.
  stats.seconds = double(timer.nsecsElapsed()) / 1e9;
  return stats;
}

}  // namespace server
