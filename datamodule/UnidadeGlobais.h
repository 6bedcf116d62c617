#pragma once
// Small database routines shared by the screens. Each one creates its own
// query on "Data_Base", uses it and frees it before returning.

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QVariant>

#include <array>
#include <memory>

// Written by the base forms; read by nothing in the library.
extern bool FormularioCriado;
extern QString NomeFormularioAtivo;

// Company name in upper case (a to z only); "<Todas>" for 0 or less.
QString NomeEmpresa(double codigo_empresa);
// The current company's logo (Windows bitmap, PNG or JPEG), or null on any
// failure (never reports).
std::unique_ptr<QImage> LogotipoEmpresa();
QString UsuarioBanco();
// First column of "SELECT field FROM table WHERE key = :1 [AND (filter)]";
// null QVariant when no row. table, field, key and filter are program constants.
QVariant BuscaCampo(const QString& tabela, const QString& campo, const QString& chave,
                    const QString& filtro, const QVariant& valor);
QVariant EmpresaAtual();  // holds an int; null reads as 0
QDateTime DataServidor();
// The host's session parameters as lines (CR LF after each); deletes their rows.
// A row that names an ODBC driver by its file or a file data source raises
// db::Error, and nothing is taken or deleted.
void LeParametrosSessao(QString& linhas);

// Month names for dates written out in full.
extern const std::array<const char*, 12> NomesMeses;

namespace unidade_globais {
void Finalization();  // empties the texts
}
