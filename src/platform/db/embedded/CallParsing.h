#pragma once
// A stored procedure call as the program sends it ("billing..spX 'A', 2"):
// its name part and its positional arguments, read without the full
// translation, so that a procedure called again and again (forty times in
// one receipt) is translated once.  Internal to the embedded server.

#include <QString>
#include <QStringView>
#include <QVariant>
#include <optional>
#include <vector>

namespace db::embedded {

// Where the name part of a call ends; 0 when the text does not start so.
qsizetype callNameEnd(const QString& text);

// The arguments after the name part; false when the text holds anything
// but plain values (the full translation then reads it).
bool readCallArguments(QStringView text, std::vector<QVariant>& arguments);

// A plain number as a call's text holds it ("1500.00", "-3", "12"), read
// as readCallArguments reads it; nothing for any other text.
std::optional<QVariant> readPlainNumber(QStringView text);

} // namespace db::embedded
