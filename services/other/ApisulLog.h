#pragma once
// The second copy of the trip-monitoring request contract, registered after the production copy, which stays authoritative.

namespace other {

void ApisulLogInitialization();
void ApisulLogFinalization();

}  // namespace other
