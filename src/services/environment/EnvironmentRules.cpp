/*
 * Works out counters, the default shift and the validity of OR numbers and suffixes from the
 * arguments alone, keeping no state.
 */
#include "EnvironmentRules.h"

#include "platform/text/Convert.h"

#include <algorithm>
#include <cmath>

namespace services {

QString CounterBoxText(const QString& stored, const QString& prefix)
{
    return stored.startsWith(prefix) ? stored.mid(prefix.size(), 15) : stored;
}

double CounterNumber(const QString& boxText, const QString& prefix)
{
    const QString number = boxText.startsWith(prefix) ? boxText.mid(prefix.size()) : boxText;
    // Whole, because the terminal record stores whole numbers: the program
    // must number its receipts with the very counter it stores.
    const double value = std::round(text::Val(number));
    // A number too large for a double would be infinite; it counts as 0.
    return std::isfinite(value) ? value : 0;
}

int DefaultShiftIndex(const std::vector<qint16>& beginHours, int serverHour)
{
    // Starts at the last shift, and each shift already begun replaces the choice. With begin hours
    // 6, 14 and 22, hour 15 gives 1 and hour 3 keeps 2.
    int choice = int(beginHours.size()) - 1;
    for (int i = 0; i < int(beginHours.size()); ++i)
        if (beginHours[size_t(i)] <= serverHour) choice = i;
    return choice;
}

QString ORNumberProblem(const QString& boxText, const QString& label)
{
    const QString text = boxText.trimmed();
    if (text.isEmpty()) return "Please type the " + label + ".";
    const QString digits = text.startsWith(QLatin1String("OR")) ? text.mid(2) : text;
    // all_of is true for an empty text, so "OR" alone needs the isEmpty test to be refused.
    const bool number = !digits.isEmpty()
                        && std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    return number ? QString() : label + " must be a number.";
}

bool SuffixIsValid(const QString& suffix)
{
    // "AB" passes, but "ZA" sorts after "Z" and fails.
    return suffix.isEmpty() || (suffix >= QLatin1String("A") && suffix <= QLatin1String("Z"));
}

} // namespace services
