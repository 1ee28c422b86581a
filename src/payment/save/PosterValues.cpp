#include "PosterValues.h"

#include "session/WorkingValues.h"
#include "platform/text/Format.h"
#include "services/CurrentUserValues.h"
#include "services/SqlValues.h"

namespace payment::posting {

QString User() { return services::CurrentEmployeeCode(); }

QString CollectionDate() { return text::Format(session::Working().CutOffDate, "MM/dd/yyyy"); }

QString PlainNumber(double value) { return services::sql::Number(value); }

} // namespace payment::posting
