#pragma once
// Lets GoogleTest print QString values readably when a comparison fails.

#include <QString>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
