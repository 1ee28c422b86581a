#pragma once
// Shows QString values as text in GoogleTest failure messages.

#include <QString>
#include <ostream>

inline void PrintTo(const QString& value, std::ostream* os) { *os << '"' << value.toStdString() << '"'; }
