#pragma once
// The rules of the cashier environment dialog that need no screen: how a
// stored counter is shown, how a counter box is read, which shift is chosen
// by default and which OR suffixes are accepted.

#include <QString>
#include <vector>

namespace services {

// A stored counter as its box shows it: a leading prefix ("OR", for the PR
// counter "PR") is dropped, keeping at most the 15 characters after it
// ("OR0001234" -> "0001234"); any other text is shown as stored.
QString CounterBoxText(const QString& stored, const QString& prefix);

// The counter a box stands for: the text after a leading prefix ("OR" or
// "PR"), read as the number it begins with, as a whole number; 0 for a blank
// box or a text that begins with no number ("OR1234" -> 1234, "12ab" -> 12).
// The working value and the stored terminal record both take this one number.
double CounterNumber(const QString& boxText, const QString& prefix);

// The shift chosen when the dialog opens, as a position in the list of shifts
// (in shift-number order) with their begin hours: the last shift that has
// begun by the server's hour; when none has begun yet, the last shift of the
// list (the night shift that began the day before). -1 for an empty list.
int DefaultShiftIndex(const std::vector<qint16>& beginHours, int serverHour);

// What is wrong with an OR number box, named by its label ("OR Number"): a
// blank box, or a text that is not digits after an optional leading "OR"
// (a receipt numbered from it would be OR000000, or from a misread number).
// Empty when the box holds a number.
QString ORNumberProblem(const QString& boxText, const QString& label);

// Whether the OR suffix may be stored: empty, or a text from "A" to "Z" in
// character-code order (one capital letter, or a longer text beginning with a
// capital from A to Y).
bool SuffixIsValid(const QString& suffix);

} // namespace services
