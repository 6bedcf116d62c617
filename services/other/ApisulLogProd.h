#pragma once
// The production copy of the trip-monitoring request contract: registered first, so its entries answer lookups by identity and by XML name.

namespace other {

void ApisulLogProdInitialization();
void ApisulLogProdFinalization();

}  // namespace other
