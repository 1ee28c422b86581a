#pragma once
// How a database value reads as text or number when a screen joins it to
// text or converts it, the way the old runtime converted its variants:
// Null is empty text, a date without a time reads "M/d/yyyy", a date with a
// time "M/d/yyyy h:mm:ss AM", True and False by name, numbers in their
// shortest plain form with a "." whatever the locale.

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace db {

QString VariantText(const QVariant& value);
QString DateTimeText(const QDateTime& value);
// A value written into SQL text: NULL, a number, or quoted text with its
// apostrophes doubled; dates in ISO form, which the server reads one way only.
QString SqlLiteral(const QVariant& value);

} // namespace db
