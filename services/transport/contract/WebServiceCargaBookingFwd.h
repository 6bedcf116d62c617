/*
 * Names every Booking class, member classes first and element classes after, so
 * WebServiceCargaBooking.h can hold pointers such as BookingStatus2* inside Booking2 before that
 * class is declared.
 */
#pragma once
// Booking records of Dominio.ObjetosDeValor.WebService.Carga: class names only.

namespace transport::Dominio::ObjetosDeValor::WebService::Carga {

class Booking2;
class BookingContainer2;
class BookingContainerDetails2;
class BookingPortage2;
class BookingPortageCargoDetails2;
class BookingPortageFreight2;
class BookingPortageRoutingInformation2;
class BookingStatus2;
class BookingStatusAir2;
class BookingStatusMaritme2;
class RetornoBooking2;

// Element classes, one for each member class above and in the same order.
class Booking;
class BookingContainer;
class BookingContainerDetails;
class BookingPortage;
class BookingPortageCargoDetails;
class BookingPortageFreight;
class BookingPortageRoutingInformation;
class BookingStatus;
class BookingStatusAir;
class BookingStatusMaritme;
class RetornoBooking;

}  // namespace transport::Dominio::ObjetosDeValor::WebService::Carga
