// gSOAP's view of the benchmark record: the same 50 elements.
//gsoap ns schema namespace: urn:bench
//gsoap ns schema form: qualified
class ns__Registro {
 public:
  std::string S0;
  int I1;
  bool B2;
  double D3;
  LONG64 L4;
  std::string S5;
  int I6;
  bool B7;
  double D8;
  time_t T9;
  std::string S10;
  int I11;
  bool B12;
  double D13;
  LONG64 L14;
  std::string S15;
  int I16;
  bool B17;
  double D18;
  time_t T19;
  std::string S20;
  int I21;
  bool B22;
  double D23;
  LONG64 L24;
  std::string S25;
  int I26;
  bool B27;
  double D28;
  time_t T29;
  std::string S30;
  int I31;
  bool B32;
  double D33;
  LONG64 L34;
  std::string S35;
  int I36;
  bool B37;
  double D38;
  time_t T39;
  std::string S40;
  int I41;
  bool B42;
  double D43;
  LONG64 L44;
  std::string S45;
  int I46;
  bool B47;
  double D48;
  time_t T49;
};

// The large messages: optional texts and an unbounded list of small items.
class ns__Linha {
 public:
  std::string Nome;
  int Codigo;
  double Valor;
};
class ns__Lote {
 public:
  std::string* Texto1;
  std::string* Texto2;
  std::vector<ns__Linha> Linha;
};

// Items of a derived class in a wrapped list, each written with its xsi:type.
class ns__LinhaX : public ns__Linha {
 public:
  std::string Extra;
};
class ns__ArrayOfLinha {
 public:
  std::vector<ns__Linha*> Linha;
};
class ns__Derivados {
 public:
  ns__ArrayOfLinha Linhas;
};

// Items of a short name and a code, in the record itself.
class ns__Curto {
 public:
  std::string Nome;
  int Codigo;
};
class ns__Curtos {
 public:
  std::vector<ns__Curto> Curto;
};

// Derived items whose class stands in another namespace than their base's.
//gsoap nx schema namespace: urn:bench:outro
//gsoap nx schema form: qualified
class nx__LinhaZ : public ns__Linha {
 public:
  std::string nx__Extra;
};

// The transport contract's ModalAereo: optional texts and a wrapped list of
// records of one text each (the enumeration's wire name).
//gsoap cte schema namespace: http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
//gsoap cte schema form: qualified
class cte__ModalAereoManuseio {
 public:
  std::string* InformacaoManuseio;
};
class cte__ArrayOfModalAereoManuseio {
 public:
  std::vector<cte__ModalAereoManuseio> ModalAereoManuseio;
};
class cte__ModalAereo {
 public:
  std::string* ClasseTarifa;
  std::string* Dimensao;
  cte__ArrayOfModalAereoManuseio* Manuseios;
};
