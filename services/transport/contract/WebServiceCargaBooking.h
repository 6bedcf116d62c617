/*
 * Declares the Booking contract as a tree of records. Each record is an X-macro list of M(name,
 * type, options) that SOAP_CLASS expands into a soap::TRemotable class and that SOAP_ELEMENT_CLASS
 * pairs with an element class. Booking2 is the root and points to BookingStatus2, BookingPortage2
 * and BookingContainer2. BookingPortage2 points to Freight, RoutingInformation and CargoDetails,
 * BookingStatus2 to StatusMaritme and StatusAir, and BookingContainer2 to ContainerDetails. These
 * pointers appear before the pointee's own SOAP_CLASS, which compiles only because
 * WebServiceCargaBookingFwd.h has already named every class. WebServiceCargaBooking.cpp passes the
 * same list macros to SOAP_CLASS_IMPL, so one edit here changes both declaration and binding.
 */
#pragma once
// Booking records of Dominio.ObjetosDeValor.WebService.Carga. The Booking
// family has required members only: no set-flags, always written, in the
// order declared here (not the alphabetical order of the other records);
// text and complex members are nillable, int and dateTime members are not.
// RetornoBooking follows the ordinary optional pattern.
#include "services/transport/contract/WebServiceCargaBookingFwd.h"
#include "soap/Declare.h"

namespace transport::Dominio::ObjetosDeValor::WebService::Carga {

// Root record. The order of these lines is the order of Booking's child elements on the wire, so
// moving a line moves an element. ModeOfTransport and TypeOfTransport are plain Required int32
// values, so a default 0 is still written, and a reader cannot tell an unset value from 0. The
// three pointer members are marked Nillable, so nil is a valid value for them.
#define Booking2_MEMBERS(M) \
  M(ProtocolReferenceIntegration, QString, soap::opt::Nillable) \
  M(ClientReference, QString, soap::opt::Nillable) \
  M(Reference, QString, soap::opt::Nillable) \
  M(ModeOfTransport, std::int32_t, soap::opt::Required) \
  M(TypeOfTransport, std::int32_t, soap::opt::Required) \
  M(Status, BookingStatus2*, soap::opt::Nillable) \
  M(Portage, BookingPortage2*, soap::opt::Nillable) \
  M(Container, BookingContainer2*, soap::opt::Nillable)
// Every record in this header derives from soap::TRemotable, and each element class is declared
// right after the member class it names. Member names repeat across records with different types,
// so values cannot be copied between them unchanged. VoyageNo is a QString in
// BookingPortageFreight2 but an int32 in BookingPortageRoutingInformation2. PortOfLoading is a
// QString in the first and a TXSDateTime* in the second. BookingStatusAir2 and
// BookingStatusMaritme2 share their first four members; only the maritime record adds
// StatusRemarks.
SOAP_CLASS(Booking2, soap::TRemotable, Booking2_MEMBERS)
SOAP_ELEMENT_CLASS(Booking, Booking2)

#define BookingContainer2_MEMBERS(M) \
  M(ContainerDetails, BookingContainerDetails2*, soap::opt::Nillable)
SOAP_CLASS(BookingContainer2, soap::TRemotable, BookingContainer2_MEMBERS)
SOAP_ELEMENT_CLASS(BookingContainer, BookingContainer2)

#define BookingContainerDetails2_MEMBERS(M) \
  M(EmptyGate, soap::TXSDateTime*, soap::opt::Required) \
  M(TerminalName, QString, soap::opt::Nillable) \
  M(ContainerAtCY, soap::TXSDateTime*, soap::opt::Required) \
  M(ContainerNumber, QString, soap::opt::Nillable) \
  M(SealNumber, QString, soap::opt::Nillable) \
  M(EmptyGateInDestination, soap::TXSDateTime*, soap::opt::Required)
SOAP_CLASS(BookingContainerDetails2, soap::TRemotable, BookingContainerDetails2_MEMBERS)
SOAP_ELEMENT_CLASS(BookingContainerDetails, BookingContainerDetails2)

#define BookingPortage2_MEMBERS(M) \
  M(Freight, BookingPortageFreight2*, soap::opt::Nillable) \
  M(RoutingInformation, BookingPortageRoutingInformation2*, soap::opt::Nillable) \
  M(CargoDetails, BookingPortageCargoDetails2*, soap::opt::Nillable)
SOAP_CLASS(BookingPortage2, soap::TRemotable, BookingPortage2_MEMBERS)
SOAP_ELEMENT_CLASS(BookingPortage, BookingPortage2)

#define BookingPortageCargoDetails2_MEMBERS(M) \
  M(TotalNumberOfPackages, std::int32_t, soap::opt::Required)
SOAP_CLASS(BookingPortageCargoDetails2, soap::TRemotable, BookingPortageCargoDetails2_MEMBERS)
SOAP_ELEMENT_CLASS(BookingPortageCargoDetails, BookingPortageCargoDetails2)

#define BookingPortageFreight2_MEMBERS(M) \
  M(BookingDate, soap::TXSDateTime*, soap::opt::Required) \
  M(BookingNumber, std::int32_t, soap::opt::Required) \
  M(Despachante, QString, soap::opt::Nillable) \
  M(PortOfLoading, QString, soap::opt::Nillable) \
  M(PortOfLoadingETS, soap::TXSDateTime*, soap::opt::Required) \
  M(PortOfDischargeETA, soap::TXSDateTime*, soap::opt::Required) \
  M(RevisionOfDeparture, soap::TXSDateTime*, soap::opt::Required) \
  M(Departure, soap::TXSDateTime*, soap::opt::Required) \
  M(RevisionArrival, soap::TXSDateTime*, soap::opt::Required) \
  M(FinalArrival, soap::TXSDateTime*, soap::opt::Required) \
  M(GateOutDestination, soap::TXSDateTime*, soap::opt::Required) \
  M(ShippingLineSCACCode, QString, soap::opt::Nillable) \
  M(OceanBLNo, QString, soap::opt::Nillable) \
  M(VoyageNo, QString, soap::opt::Nillable) \
  M(VesselName, QString, soap::opt::Nillable) \
  M(ShipmentMovement, std::int32_t, soap::opt::Required) \
  M(CargoDeadline, soap::TXSDateTime*, soap::opt::Required) \
  M(DraftDeadline, soap::TXSDateTime*, soap::opt::Required)
SOAP_CLASS(BookingPortageFreight2, soap::TRemotable, BookingPortageFreight2_MEMBERS)
SOAP_ELEMENT_CLASS(BookingPortageFreight, BookingPortageFreight2)

#define BookingPortageRoutingInformation2_MEMBERS(M) \
  M(RoutingCode, std::int32_t, soap::opt::Required) \
  M(VoyageNo, std::int32_t, soap::opt::Required) \
  M(VesselName, QString, soap::opt::Nillable) \
  M(PortOfoadingLocation, QString, soap::opt::Nillable) \
  M(PortOfLoading, soap::TXSDateTime*, soap::opt::Required) \
  M(PortOfDischargLocation, QString, soap::opt::Nillable) \
  M(PortOfDischarge, soap::TXSDateTime*, soap::opt::Required)
SOAP_CLASS(BookingPortageRoutingInformation2, soap::TRemotable, BookingPortageRoutingInformation2_MEMBERS)
SOAP_ELEMENT_CLASS(BookingPortageRoutingInformation, BookingPortageRoutingInformation2)

#define BookingStatus2_MEMBERS(M) \
  M(ShipmentStatus, std::int32_t, soap::opt::Required) \
  M(StatusMaritme, BookingStatusMaritme2*, soap::opt::Nillable) \
  M(StatusAir, BookingStatusAir2*, soap::opt::Nillable)
SOAP_CLASS(BookingStatus2, soap::TRemotable, BookingStatus2_MEMBERS)
SOAP_ELEMENT_CLASS(BookingStatus, BookingStatus2)

#define BookingStatusAir2_MEMBERS(M) \
  M(StatusCode, QString, soap::opt::Nillable) \
  M(StatusDateTime, soap::TXSDateTime*, soap::opt::Required) \
  M(UTCTimeDifference, QString, soap::opt::Nillable) \
  M(StatusLocation, QString, soap::opt::Nillable)
SOAP_CLASS(BookingStatusAir2, soap::TRemotable, BookingStatusAir2_MEMBERS)
SOAP_ELEMENT_CLASS(BookingStatusAir, BookingStatusAir2)

#define BookingStatusMaritme2_MEMBERS(M) \
  M(StatusCode, QString, soap::opt::Nillable) \
  M(StatusDateTime, soap::TXSDateTime*, soap::opt::Required) \
  M(UTCTimeDifference, QString, soap::opt::Nillable) \
  M(StatusLocation, QString, soap::opt::Nillable) \
  M(StatusRemarks, QString, soap::opt::Nillable)
SOAP_CLASS(BookingStatusMaritme2, soap::TRemotable, BookingStatusMaritme2_MEMBERS)
SOAP_ELEMENT_CLASS(BookingStatusMaritme, BookingStatusMaritme2)

#define RetornoBooking2_MEMBERS(M) \
  M(CodigoMensagem, std::int32_t, soap::opt::Optional) \
  M(Mensagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ProtocoloReferencia, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Status, bool, soap::opt::Optional)
SOAP_CLASS(RetornoBooking2, soap::TRemotable, RetornoBooking2_MEMBERS)
SOAP_ELEMENT_CLASS(RetornoBooking, RetornoBooking2)

}  // namespace transport::Dominio::ObjetosDeValor::WebService::Carga
