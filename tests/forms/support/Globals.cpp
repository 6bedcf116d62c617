#include <QString>

bool FormularioCriado = false;
QString NomeFormularioAtivo;
