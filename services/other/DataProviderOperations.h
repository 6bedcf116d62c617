/*
 * Supplies those operations as one row list to splice at the front of an interface's operation
 * table, so every interface that uses it declares the same names, parameter directions and types.
 * The rows use the same op, in, inOut and out builders as the other operation tables. Nothing here
 * registers anything; the table that includes the list is registered with the rest of its
 * interface.
 */
#pragma once
// The seven data-provider operations that the enterprise application's
// servers put first in their interfaces (IVQDCep, IVQD).
#include <QString>
#include <QVariant>

#include "soap/Declare.h"
#include "soap/Interface.h"

// Expands to a comma-separated row list with no trailing comma, so a table that adds its own rows
// after it must supply the separating comma. OwnerData is an inOut parameter in five of the seven
// operations; AS_DataRequest and AS_GetProviderNames lack it. AS_GetProviderNames takes no
// parameters at all, and AS_Execute is the only operation that names no result type.
#define OTHER_DATA_PROVIDER_ROWS                                                             \
  soap::op("AS_ApplyUpdates", soap::type<QVariant>),                                         \
      soap::in("ProviderName", soap::type<QString>), soap::in("Delta", soap::type<QVariant>), \
      soap::in("MaxErrors", soap::type<int32_t>), soap::inOut("OwnerData", soap::type<QVariant>), \
      soap::out("ErrorCount", soap::type<int32_t>),                                          \
      soap::op("AS_GetRecords", soap::type<QVariant>),                                       \
      soap::in("ProviderName", soap::type<QString>), soap::in("Count", soap::type<int32_t>),  \
      soap::in("Options", soap::type<int32_t>), soap::in("CommandText", soap::type<QString>), \
      soap::inOut("Params", soap::type<QVariant>), soap::inOut("OwnerData", soap::type<QVariant>), \
      soap::out("RecsOut", soap::type<int32_t>),                                             \
      soap::op("AS_DataRequest", soap::type<QVariant>),                                      \
      soap::in("ProviderName", soap::type<QString>), soap::in("Data", soap::type<QVariant>),  \
      soap::op("AS_GetProviderNames", soap::type<QVariant>),                                 \
      soap::op("AS_GetParams", soap::type<QVariant>),                                        \
      soap::in("ProviderName", soap::type<QString>), soap::inOut("OwnerData", soap::type<QVariant>), \
      soap::op("AS_RowRequest", soap::type<QVariant>),                                       \
      soap::in("ProviderName", soap::type<QString>), soap::in("Row", soap::type<QVariant>),   \
      soap::in("RequestType", soap::type<int32_t>), soap::inOut("OwnerData", soap::type<QVariant>), \
      soap::op("AS_Execute"),                                                                \
      soap::in("ProviderName", soap::type<QString>), soap::in("CommandText", soap::type<QString>), \
      soap::inOut("Params", soap::type<QVariant>), soap::inOut("OwnerData", soap::type<QVariant>)
