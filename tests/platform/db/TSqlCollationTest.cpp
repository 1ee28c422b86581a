// The server's text collation: without regard to case, trailing blanks not
// counted, as the hospital's server compares.  Every index on a text column
// orders its keys by it, so a comparison that answers wrongly at one byte
// leaves a receipt unfound by its number.
#include "platform/db/embedded/SqliteFunctions.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

namespace {

struct Compared {
    const char* a;
    const char* b;
    int sign;   // a against b: -1, 0 or 1
};

class Collation
{
public:
    Collation()
    {
        sqlite3_open(":memory:", &m_db);
        db::embedded::registerFunctions(m_db, &m_context);
        sqlite3_prepare_v2(m_db,
                           "SELECT CASE WHEN ?1 = ?2 COLLATE TSQL THEN 0 WHEN ?1 < ?2 COLLATE TSQL THEN -1 ELSE 1 END",
                           -1, &m_compare, nullptr);
    }
    ~Collation()
    {
        sqlite3_finalize(m_compare);
        sqlite3_close(m_db);
    }
    int compare(const std::string& a, const std::string& b)
    {
        sqlite3_reset(m_compare);
        sqlite3_bind_text(m_compare, 1, a.data(), int(a.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(m_compare, 2, b.data(), int(b.size()), SQLITE_TRANSIENT);
        return sqlite3_step(m_compare) == SQLITE_ROW ? sqlite3_column_int(m_compare, 0) : 99;
    }

private:
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_compare = nullptr;
    db::embedded::CallContext m_context;
};

} // namespace

// Where two texts first differ (within the first eight bytes, past them, in
// their last few), by case alone or by more, with letters against the signs
// that sit between the capitals and the small letters, texts that only
// lengthen one another, trailing blanks, and letters beyond plain ASCII
// before and after a long equal beginning: each pair both ways round.
TEST(TSqlCollation, ComparesWithoutCaseAndTrailingBlanksWhereverTheTextsFirstDiffer)
{
    const Compared cases[] = {
        {"", "", 0},
        {"A", "a", 0},
        {"A", "B", -1},
        {"abc", "ABD", -1},
        {"OR010150I", "or010150i", 0},
        {"OR010150I", "OR010151I", -1},
        {"OR010150I", "OR010150I-17", -1},
        {"OR010150I-17", "OR010150I-2", -1},
        {"OR010150I-17", "or010150i-17", 0},
        {"OR01015", "OR01016", -1},
        {"OR010150A", "OR010150[", 1},          // a capital weighs as its small letter, after '['
        {"OR010150_", "OR010150a", -1},
        {"ABCDEFGHx", "abcdefghY", -1},        // case differs in the first eight, the rest decides
        {"abcdefgh", "ABCDEFGH", 0},
        {"0000000100000002", "0000000100000001", 1},
        {"00000001A0000002", "00000001a0000003", -1},  // case differs in the second eight, a later byte decides
        {"ORDER-0001-ITEM-A", "order-0001-item-b", -1},
        {"ABCDEFGHIJKLMNOPQRSTUVWX", "abcdefghijklmnopqrstuvwx", 0},
        {"ABCDEFGHIJKLMNOPQRSTUVWa", "abcdefghijklmnopqrstuvwB", -1},
        {"RECEIPT-0000000001-LINE-0003", "RECEIPT-0000000001-LINE-0004", -1},
        {"RECEIPT-0000000001", "RECEIPT-0000000001-", -1},
        {"ABC   ", "abc", 0},
        {"OR010150I ", "or010150i", 0},
        {"OR010150I  X", "OR010150I", 1},        // inner blanks count
        {"PARACETAMOL ÉCOLE", "paracetamol école", 0},
        {"PARACETAMOL ÉCOLE", "paracetamol ecole", 1},
        {"ÉÉÉÉ1234", "éééé1234", 0},
        {"ÉÉÉÉ1234", "éééé1235", -1},
        {"école", "ÉCOLES", -1},
    };
    Collation collation;
    for (const Compared& c : cases) {
        EXPECT_EQ(collation.compare(c.a, c.b), c.sign) << c.a << " / " << c.b;
        EXPECT_EQ(collation.compare(c.b, c.a), -c.sign) << c.b << " / " << c.a;
    }
}
