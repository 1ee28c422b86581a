#pragma once
// A text's UTF-8 bytes written where a caller binds them from (a call's
// values, a script's arguments), without a QByteArray made for each.

#include <QStringView>

namespace db {

// The UTF-8 bytes of `text` written at `out`, which has room for three bytes
// a unit: plain ASCII unit by unit (eight at a time where the processor
// can), anything else as the text's own conversion makes them.  How many
// bytes; `ascii`, when given, says whether the text was plain ASCII.
qsizetype writeUtf8(QStringView text, char* out, bool* ascii = nullptr);

} // namespace db
