#pragma once

#include <QString>

namespace text {

// Each blank-separated word with its first character upper case and the rest
// lower case: "JUAN DELA CRUZ" -> "Juan Dela Cruz".  Only the blank starts a
// word, so "O'BRIEN" -> "O'brien", "TWENTY-ONE" -> "Twenty-one" and
// "3RD" -> "3rd".  Blanks are kept as they are.  Case changes do not depend
// on the locale.
QString ProperCase(const QString& text);

} // namespace text
