// The shift lists of the dialogs that let the user pick a shift.
#include "services/environment/EnvironmentFixture.h"

#include "services/PrintQString.h"
#include "services/ShiftLists.h"
#include "support/Recorder.h"

using envtest::EnvironmentTest;
using session::Working;

namespace {

// A hospital of KRA's kind: a day shift, one into the small hours, a night
// shift, one whose hours are equal and one without its end hour.
const QStringList KraShifts = {
    "DELETE FROM billing..tbCashShift",
    "INSERT INTO billing..tbCashShift (ShiftNum, BeginHour, EndHour, ShiftSched, ShiftType) VALUES ('1', 6, 14, 'DAY', 'I')",
    "INSERT INTO billing..tbCashShift (ShiftNum, BeginHour, EndHour, ShiftSched, ShiftType) VALUES ('2', 14, 2, 'EVENING', 'I')",
    "INSERT INTO billing..tbCashShift (ShiftNum, BeginHour, EndHour, ShiftSched, ShiftType) VALUES ('3', 22, 6, 'NIGHT', 'I')",
    "INSERT INTO billing..tbCashShift (ShiftNum, BeginHour, EndHour, ShiftSched, ShiftType) VALUES ('4', 7, 7, 'ROUND', 'I')",
    "INSERT INTO billing..tbCashShift (ShiftNum, BeginHour, EndHour, ShiftSched, ShiftType) VALUES ('5', 23, NULL, 'OPEN', 'I')",
};

} // namespace

// Checks how the shift table becomes the two parallel lists, item names and shift codes, that a
// dialog shows. Each test calls serve() to prepare the server's data, sets flags or the client
// name in the session's working values, and then loads the lists. LoadShifts gives one item per
// shift, while LoadShiftsSplitNight can turn a night shift into two for one client.
TEST_F(EnvironmentTest, ShiftListsQueryByTheEditionFlags)
{
    struct Case
    {
        bool uvak, editionA;
        const char* query;
        QStringList items;
        const char* flag;
    };
    // EditionA outranks UVAKEdition: with both set, the query has no filter and the flag is "A".
    // The isnull in the second query lets shifts without a type count as not 'I'; a bare
    // comparison with NULL would drop them.
    const Case cases[] = {
        {true, false, "select * from billing..tbCashShift Where ShiftType = 'I' Order by ShiftNum",
         {"MORNING", "AFTERNOON", "NIGHT"}, "I"},
        {false, false, "select * from billing..tbCashShift Where isnull(ShiftType, '') <> 'I' Order by ShiftNum",
         {"OFFICE"}, ""},
        {false, true, "select * from billing..tbCashShift Order by ShiftNum", {"MORNING", "AFTERNOON", "NIGHT", "OFFICE"}, "A"},
        {true, true, "select * from billing..tbCashShift Order by ShiftNum", {"MORNING", "AFTERNOON", "NIGHT", "OFFICE"}, "A"},
    };
    serve();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        Working().UVAKEdition = c.uvak;
        Working().EditionA = c.editionA;
        testsupport::Recorder rec;
        const services::ShiftList plain = services::LoadShifts();
        const services::ShiftList split = services::LoadShiftsSplitNight();
        // Two identical queries are expected, one from each of the two loads above.
        EXPECT_EQ(rec.matching(QRegularExpression("tbCashShift")), QStringList(2, c.query));
        EXPECT_EQ(plain.Items, c.items);
        EXPECT_EQ(split.Items, c.items);
        EXPECT_EQ(plain.ShiftCodes.size(), plain.Items.size());
        EXPECT_EQ(services::ShiftTypeFlag(), c.flag);
    }
}

TEST_F(EnvironmentTest, KraNightShiftsSplitIntoEveningAndMorningItems)
{
    serve(KraShifts);
    struct Case
    {
        const char* client;
        QStringList items;
        QStringList codes;
    };
    // A shift is split when its end hour is not later than its begin hour: 14 to 2 and 22 to 6
    // pass midnight, and the equal hours 7 to 7 are treated alike. Without an end hour, shift 5
    // stays whole and keeps its code. Split items carry P or A in place of the shift number, so
    // three shifts share each letter and the code alone no longer tells which shift was picked.
    const Case cases[] = {
        {"KRA",
         {"DAY", "EVENING (PM)", "EVENING (AM)", "NIGHT (PM)", "NIGHT (AM)", "ROUND (PM)", "ROUND (AM)", "OPEN"},
         {"1", "P", "A", "P", "A", "P", "A", "5"}},
        // The client code is compared exactly.
        {"kra", {"DAY", "EVENING", "NIGHT", "ROUND", "OPEN"}, {"1", "2", "3", "4", "5"}},
        {"ZEL", {"DAY", "EVENING", "NIGHT", "ROUND", "OPEN"}, {"1", "2", "3", "4", "5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.client);
        Working().ClientName = c.client;
        const services::ShiftList split = services::LoadShiftsSplitNight();
        EXPECT_EQ(split.Items, c.items);
        EXPECT_EQ(split.ShiftCodes, c.codes);
        // The plain list never splits.
        const services::ShiftList plain = services::LoadShifts();
        EXPECT_EQ(plain.Items, QStringList({"DAY", "EVENING", "NIGHT", "ROUND", "OPEN"}));
        EXPECT_EQ(plain.ShiftCodes, QStringList({"1", "2", "3", "4", "5"}));
    }
}

TEST_F(EnvironmentTest, NoShiftsGiveEmptyLists)
{
    // The client is KRA, so the splitting load itself meets an empty table; it must return two
    // empty lists.
    serve({"DELETE FROM billing..tbCashShift"});
    Working().ClientName = "KRA";
    EXPECT_TRUE(services::LoadShiftsSplitNight().Items.isEmpty());
    EXPECT_TRUE(services::LoadShiftsSplitNight().ShiftCodes.isEmpty());
}
