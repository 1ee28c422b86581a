#include "PosterValues.h"

#include "session/WorkingValues.h"
#include "platform/text/Format.h"
#include "platform/text/SqlText.h"
#include "services/CurrentUserValues.h"
#include "services/SqlValues.h"

namespace payment::posting {

QString User() { return services::CurrentEmployeeCode(); }

QString CollectionDate() { return text::Format(session::Working().CutOffDate, "MM/dd/yyyy"); }

QString RecordPayor(const ReceiptSave& save)
{
    return save.Posting().payorBackQuoted ? text::BackQuote(save.Entry().payor) : save.Entry().payor;
}

QString PlainNumber(double value) { return services::sql::Number(value); }

} // namespace payment::posting
