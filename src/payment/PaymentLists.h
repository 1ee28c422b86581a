#pragma once
// The lists both payment screens fill from the build file: the discount
// classes and the cards.  Each reads on the connection it is given; database
// errors reach the caller.

#include "platform/db/Connection.h"

#include <QStringList>

namespace payment {

// "RevenueID-ItemName" of each discount class active at the cashier, by name;
// a row whose joined text is empty adds nothing.
QStringList LoadDiscountClasses(db::Connection& connection);

// Which cards a screen offers.
enum class CardChoice { ActiveOnly, Every };
// The names of the cards, in card order.
QStringList LoadCardNames(db::Connection& connection, CardChoice choice);

} // namespace payment
