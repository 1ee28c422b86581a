/*
 * Reads the shift table through a query chosen by the edition flags and turns its rows into
 * parallel lists of captions and codes. Both public loaders share load(), which differs only in
 * whether night shifts may be split.
 */
#include "ShiftLists.h"

#include "CurrentUserValues.h"

#include "session/WorkingValues.h"

namespace services {
namespace {

// Keeps a null hour apart from hour 0, which is a real value.
std::optional<qint16> hour(const db::Field& field)
{
    if (field.IsNull()) return std::nullopt;
    return qint16(field.Integer());
}

ShiftList load(bool splitNight)
{
    const bool kra = splitNight && session::Working().ClientName == QLatin1String("KRA");
    ShiftList list;
    for (const ShiftRow& row : ReadShifts()) {
        // Hours 22 to 6 give two items, 6 to 14 one. Each branch appends equally to both lists,
        // keeping their indexes matched.
        if (kra && row.BeginHour && row.EndHour && *row.BeginHour >= *row.EndHour) {
            list.Items << row.ShiftSched + " (PM)" << row.ShiftSched + " (AM)";
            list.ShiftCodes << "P" << "A";
        } else {
            list.Items << row.ShiftSched;
            list.ShiftCodes << row.ShiftNum;
        }
    }
    return list;
}

} // namespace

QString ShiftQuery()
{
    const session::WorkingValues& w = session::Working();
    if (w.EditionA) return "select * from billing..tbCashShift Order by ShiftNum";
    if (w.UVAKEdition) return "select * from billing..tbCashShift Where ShiftType = 'I' Order by ShiftNum";
    // isnull keeps shifts without a type; a bare <> would drop them.
    return "select * from billing..tbCashShift Where isnull(ShiftType, '') <> 'I' Order by ShiftNum";
}

std::vector<ShiftRow> ReadShifts()
{
    db::Recordset shifts = CurrentUserConnection().OpenRecordset(ShiftQuery());
    std::vector<ShiftRow> rows;
    for (; !shifts.Eof(); shifts.MoveNext())
        rows.push_back({shifts.Fields("ShiftNum").Text(), shifts.Fields("ShiftSched").Text(),
                        hour(shifts.Fields("BeginHour")), hour(shifts.Fields("EndHour"))});
    shifts.Close();
    return rows;
}

ShiftList LoadShifts() { return load(false); }

ShiftList LoadShiftsSplitNight() { return load(true); }

QString ShiftTypeFlag()
{
    // Tests the flags in the same order as ShiftQuery, so EditionA wins in both.
    const session::WorkingValues& w = session::Working();
    if (w.EditionA) return "A";
    if (w.UVAKEdition) return "I";
    return {};
}

} // namespace services
