#include "services/transport/contract/WebServiceCargaBooking.h"

#include "soap/Namespaces.h"

namespace transport::Dominio::ObjetosDeValor::WebService::Carga {

namespace {
constexpr char kBookingNs[] = SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.WebService.Carga");
}

SOAP_CLASS_IMPL(Booking2, Booking2_MEMBERS, kBookingNs, "Booking")
SOAP_ELEMENT_CLASS_IMPL(Booking, kBookingNs, "Booking")
SOAP_CLASS_IMPL(BookingContainer2, BookingContainer2_MEMBERS, kBookingNs, "BookingContainer")
SOAP_ELEMENT_CLASS_IMPL(BookingContainer, kBookingNs, "BookingContainer")
SOAP_CLASS_IMPL(BookingContainerDetails2, BookingContainerDetails2_MEMBERS, kBookingNs, "BookingContainerDetails")
SOAP_ELEMENT_CLASS_IMPL(BookingContainerDetails, kBookingNs, "BookingContainerDetails")
SOAP_CLASS_IMPL(BookingPortage2, BookingPortage2_MEMBERS, kBookingNs, "BookingPortage")
SOAP_ELEMENT_CLASS_IMPL(BookingPortage, kBookingNs, "BookingPortage")
SOAP_CLASS_IMPL(BookingPortageCargoDetails2, BookingPortageCargoDetails2_MEMBERS, kBookingNs, "BookingPortageCargoDetails")
SOAP_ELEMENT_CLASS_IMPL(BookingPortageCargoDetails, kBookingNs, "BookingPortageCargoDetails")
SOAP_CLASS_IMPL(BookingPortageFreight2, BookingPortageFreight2_MEMBERS, kBookingNs, "BookingPortageFreight")
SOAP_ELEMENT_CLASS_IMPL(BookingPortageFreight, kBookingNs, "BookingPortageFreight")
SOAP_CLASS_IMPL(BookingPortageRoutingInformation2, BookingPortageRoutingInformation2_MEMBERS, kBookingNs, "BookingPortageRoutingInformation")
SOAP_ELEMENT_CLASS_IMPL(BookingPortageRoutingInformation, kBookingNs, "BookingPortageRoutingInformation")
SOAP_CLASS_IMPL(BookingStatus2, BookingStatus2_MEMBERS, kBookingNs, "BookingStatus")
SOAP_ELEMENT_CLASS_IMPL(BookingStatus, kBookingNs, "BookingStatus")
SOAP_CLASS_IMPL(BookingStatusAir2, BookingStatusAir2_MEMBERS, kBookingNs, "BookingStatusAir")
SOAP_ELEMENT_CLASS_IMPL(BookingStatusAir, kBookingNs, "BookingStatusAir")
SOAP_CLASS_IMPL(BookingStatusMaritme2, BookingStatusMaritme2_MEMBERS, kBookingNs, "BookingStatusMaritme")
SOAP_ELEMENT_CLASS_IMPL(BookingStatusMaritme, kBookingNs, "BookingStatusMaritme")
SOAP_CLASS_IMPL(RetornoBooking2, RetornoBooking2_MEMBERS, kBookingNs, "RetornoBooking")
SOAP_ELEMENT_CLASS_IMPL(RetornoBooking, kBookingNs, "RetornoBooking")

}  // namespace transport::Dominio::ObjetosDeValor::WebService::Carga
