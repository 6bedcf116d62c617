// Wire names of the Booking records of Dominio.ObjetosDeValor.WebService.Carga,
// each with its element class.

#include "services/transport/contract/WebServiceCargaBooking.h"

#include "services/transport/contract/DataContractNamespaces.h"

namespace transport::Dominio::ObjetosDeValor::WebService::Carga {

// Same pairing as the other contract files, but the second argument is the NAME2_MEMBERS list from
// WebServiceCargaBooking.h. The members, their flags and their declared order written there are
// the ones bound here. Every quoted name is the class name without its trailing 2:
// BookingPortageFreight2 and BookingPortageFreight both use "BookingPortageFreight".
// RetornoBooking2 is bound the same way as the required-only records, so the difference between
// the two patterns lies only in the soap::opt flags of each list.
SOAP_CLASS_IMPL(Booking2, Booking2_MEMBERS, kNs, "Booking")
SOAP_ELEMENT_CLASS_IMPL(Booking, kNs, "Booking")
SOAP_CLASS_IMPL(BookingContainer2, BookingContainer2_MEMBERS, kNs, "BookingContainer")
SOAP_ELEMENT_CLASS_IMPL(BookingContainer, kNs, "BookingContainer")
SOAP_CLASS_IMPL(BookingContainerDetails2, BookingContainerDetails2_MEMBERS, kNs, "BookingContainerDetails")
SOAP_ELEMENT_CLASS_IMPL(BookingContainerDetails, kNs, "BookingContainerDetails")
SOAP_CLASS_IMPL(BookingPortage2, BookingPortage2_MEMBERS, kNs, "BookingPortage")
SOAP_ELEMENT_CLASS_IMPL(BookingPortage, kNs, "BookingPortage")
SOAP_CLASS_IMPL(BookingPortageCargoDetails2, BookingPortageCargoDetails2_MEMBERS, kNs, "BookingPortageCargoDetails")
SOAP_ELEMENT_CLASS_IMPL(BookingPortageCargoDetails, kNs, "BookingPortageCargoDetails")
SOAP_CLASS_IMPL(BookingPortageFreight2, BookingPortageFreight2_MEMBERS, kNs, "BookingPortageFreight")
SOAP_ELEMENT_CLASS_IMPL(BookingPortageFreight, kNs, "BookingPortageFreight")
SOAP_CLASS_IMPL(BookingPortageRoutingInformation2, BookingPortageRoutingInformation2_MEMBERS, kNs, "BookingPortageRoutingInformation")
SOAP_ELEMENT_CLASS_IMPL(BookingPortageRoutingInformation, kNs, "BookingPortageRoutingInformation")
SOAP_CLASS_IMPL(BookingStatus2, BookingStatus2_MEMBERS, kNs, "BookingStatus")
SOAP_ELEMENT_CLASS_IMPL(BookingStatus, kNs, "BookingStatus")
SOAP_CLASS_IMPL(BookingStatusAir2, BookingStatusAir2_MEMBERS, kNs, "BookingStatusAir")
SOAP_ELEMENT_CLASS_IMPL(BookingStatusAir, kNs, "BookingStatusAir")
SOAP_CLASS_IMPL(BookingStatusMaritme2, BookingStatusMaritme2_MEMBERS, kNs, "BookingStatusMaritme")
SOAP_ELEMENT_CLASS_IMPL(BookingStatusMaritme, kNs, "BookingStatusMaritme")
SOAP_CLASS_IMPL(RetornoBooking2, RetornoBooking2_MEMBERS, kNs, "RetornoBooking")
SOAP_ELEMENT_CLASS_IMPL(RetornoBooking, kNs, "RetornoBooking")

}  // namespace transport::Dominio::ObjetosDeValor::WebService::Carga
