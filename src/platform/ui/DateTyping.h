#pragma once
// Dates typed into the program's date pickers.  A date edit left to itself
// jumps from section to section as digits arrive, so "03/01/2026" typed in
// one go lands partly in the wrong sections and "03012026" typed after a
// click is lost.  Installed once on the application, this takes what the
// cashier types into any date picker whose shown format is numeric (month,
// day and year, as "MM/dd/yyyy") as one piece of text: the date is set when
// the text is a whole date in the shown order, with its separators
// ("03/01/2026", also "3/1/2026") or without them ("03012026").  Until then
// the picker shows what is typed; Backspace takes back a character; any other
// key, or leaving the picker, drops an unfinished date and the picker keeps
// the date it had.  A whole date that is no date, or lies outside the
// picker's range, is dropped the same way.
// Tab and Shift+Tab leave the picker for the next or previous field, as from
// any box (the picker would otherwise walk its sections first); Left, Right
// and a separator typed before any digit move between its sections.

class QCoreApplication;

namespace ui {

void InstallDateTyping(QCoreApplication* application);

} // namespace ui
