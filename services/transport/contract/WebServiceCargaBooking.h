#pragma once
// Booking records of Dominio.ObjetosDeValor.WebService.Carga. The Booking
// family has required members only: no set-flags, always written, in the
// order declared here (not the alphabetical order of the other records);
// text and complex members are nillable, int and dateTime members are not.
// RetornoBooking follows the ordinary optional pattern.
#include "services/transport/contract/WebServiceCargaBookingFwd.h"
#include "soap/Declare.h"

namespace transport::Dominio::ObjetosDeValor::WebService::Carga {

#define Booking2_MEMBERS(M) \
  M(ProtocolReferenceIntegration, QString, 4) \
  M(ClientReference, QString, 4) \
  M(Reference, QString, 4) \
  M(ModeOfTransport, std::int32_t, 0) \
  M(TypeOfTransport, std::int32_t, 0) \
  M(Status, BookingStatus2*, 4) \
  M(Portage, BookingPortage2*, 4) \
  M(Container, BookingContainer2*, 4)
SOAP_CLASS(Booking2, soap::TRemotable, Booking2_MEMBERS)
SOAP_ELEMENT_CLASS(Booking, Booking2)

#define BookingContainer2_MEMBERS(M) \
  M(ContainerDetails, BookingContainerDetails2*, 4)
SOAP_CLASS(BookingContainer2, soap::TRemotable, BookingContainer2_MEMBERS)
SOAP_ELEMENT_CLASS(BookingContainer, BookingContainer2)

#define BookingContainerDetails2_MEMBERS(M) \
  M(EmptyGate, soap::TXSDateTime*, 0) \
  M(TerminalName, QString, 4) \
  M(ContainerAtCY, soap::TXSDateTime*, 0) \
  M(ContainerNumber, QString, 4) \
  M(SealNumber, QString, 4) \
  M(EmptyGateInDestination, soap::TXSDateTime*, 0)
SOAP_CLASS(BookingContainerDetails2, soap::TRemotable, BookingContainerDetails2_MEMBERS)
SOAP_ELEMENT_CLASS(BookingContainerDetails, BookingContainerDetails2)

#define BookingPortage2_MEMBERS(M) \
  M(Freight, BookingPortageFreight2*, 4) \
  M(RoutingInformation, BookingPortageRoutingInformation2*, 4) \
  M(CargoDetails, BookingPortageCargoDetails2*, 4)
SOAP_CLASS(BookingPortage2, soap::TRemotable, BookingPortage2_MEMBERS)
SOAP_ELEMENT_CLASS(BookingPortage, BookingPortage2)

#define BookingPortageCargoDetails2_MEMBERS(M) \
  M(TotalNumberOfPackages, std::int32_t, 0)
SOAP_CLASS(BookingPortageCargoDetails2, soap::TRemotable, BookingPortageCargoDetails2_MEMBERS)
SOAP_ELEMENT_CLASS(BookingPortageCargoDetails, BookingPortageCargoDetails2)

#define BookingPortageFreight2_MEMBERS(M) \
  M(BookingDate, soap::TXSDateTime*, 0) \
  M(BookingNumber, std::int32_t, 0) \
  M(Despachante, QString, 4) \
  M(PortOfLoading, QString, 4) \
  M(PortOfLoadingETS, soap::TXSDateTime*, 0) \
  M(PortOfDischargeETA, soap::TXSDateTime*, 0) \
  M(RevisionOfDeparture, soap::TXSDateTime*, 0) \
  M(Departure, soap::TXSDateTime*, 0) \
  M(RevisionArrival, soap::TXSDateTime*, 0) \
  M(FinalArrival, soap::TXSDateTime*, 0) \
  M(GateOutDestination, soap::TXSDateTime*, 0) \
  M(ShippingLineSCACCode, QString, 4) \
  M(OceanBLNo, QString, 4) \
  M(VoyageNo, QString, 4) \
  M(VesselName, QString, 4) \
  M(ShipmentMovement, std::int32_t, 0) \
  M(CargoDeadline, soap::TXSDateTime*, 0) \
  M(DraftDeadline, soap::TXSDateTime*, 0)
SOAP_CLASS(BookingPortageFreight2, soap::TRemotable, BookingPortageFreight2_MEMBERS)
SOAP_ELEMENT_CLASS(BookingPortageFreight, BookingPortageFreight2)

#define BookingPortageRoutingInformation2_MEMBERS(M) \
  M(RoutingCode, std::int32_t, 0) \
  M(VoyageNo, std::int32_t, 0) \
  M(VesselName, QString, 4) \
  M(PortOfoadingLocation, QString, 4) \
  M(PortOfLoading, soap::TXSDateTime*, 0) \
  M(PortOfDischargLocation, QString, 4) \
  M(PortOfDischarge, soap::TXSDateTime*, 0)
SOAP_CLASS(BookingPortageRoutingInformation2, soap::TRemotable, BookingPortageRoutingInformation2_MEMBERS)
SOAP_ELEMENT_CLASS(BookingPortageRoutingInformation, BookingPortageRoutingInformation2)

#define BookingStatus2_MEMBERS(M) \
  M(ShipmentStatus, std::int32_t, 0) \
  M(StatusMaritme, BookingStatusMaritme2*, 4) \
  M(StatusAir, BookingStatusAir2*, 4)
SOAP_CLASS(BookingStatus2, soap::TRemotable, BookingStatus2_MEMBERS)
SOAP_ELEMENT_CLASS(BookingStatus, BookingStatus2)

#define BookingStatusAir2_MEMBERS(M) \
  M(StatusCode, QString, 4) \
  M(StatusDateTime, soap::TXSDateTime*, 0) \
  M(UTCTimeDifference, QString, 4) \
  M(StatusLocation, QString, 4)
SOAP_CLASS(BookingStatusAir2, soap::TRemotable, BookingStatusAir2_MEMBERS)
SOAP_ELEMENT_CLASS(BookingStatusAir, BookingStatusAir2)

#define BookingStatusMaritme2_MEMBERS(M) \
  M(StatusCode, QString, 4) \
  M(StatusDateTime, soap::TXSDateTime*, 0) \
  M(UTCTimeDifference, QString, 4) \
  M(StatusLocation, QString, 4) \
  M(StatusRemarks, QString, 4)
SOAP_CLASS(BookingStatusMaritme2, soap::TRemotable, BookingStatusMaritme2_MEMBERS)
SOAP_ELEMENT_CLASS(BookingStatusMaritme, BookingStatusMaritme2)

#define RetornoBooking2_MEMBERS(M) \
  M(CodigoMensagem, std::int32_t, 1) \
  M(Mensagem, QString, 5) \
  M(ProtocoloReferencia, QString, 5) \
  M(Status, bool, 1)
SOAP_CLASS(RetornoBooking2, soap::TRemotable, RetornoBooking2_MEMBERS)
SOAP_ELEMENT_CLASS(RetornoBooking, RetornoBooking2)

}  // namespace transport::Dominio::ObjetosDeValor::WebService::Carga
