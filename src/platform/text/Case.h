#pragma once

#include <QString>

namespace text {

// Each word with its first letter upper case and the rest lower case:
// "JUAN DELA CRUZ" -> "Juan Dela Cruz".  Any character that is neither a
// letter nor a digit ends a word, so "O'BRIEN" -> "O'Brien" and
// "MARY-ANN" -> "Mary-Ann"; digits continue a word ("3RD" -> "3rd").
// Case changes do not depend on the locale.
QString ProperCase(const QString& text);

} // namespace text
