// Receipt numbers of a series: how they are written, read back from what a
// cashier has in the box, checked, and moved past numbers already used.
#include "payment/ReceiptSeries.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <map>

using payment::ReceiptSeries;
using payment::StoredReceipt;

namespace {

struct Series
{
    // `series` works on this variable itself: the tests read here what `Validate` and
    // `FindNextFree` did to the counter. It and the suffix must therefore be declared before
    // `series`, and a `Series` should not be copied, as the copy's series would not follow its own
    // counter.
    double counter = 0;
    QString suffix;
    ReceiptSeries series;
    Series(const QString& prefix, const QString& format, double start, const QString& sfx)
        : counter(start), suffix(sfx), series(prefix, format, counter, suffix)
    {
    }
};

// Numbers stored by someone, looked up as the receipt master would.
struct Stored
{
    std::map<QString, QString> numbers;  // number -> issuing cashier
    // The lookup returned keeps a pointer to this object, so the `Stored` must outlive it.
    payment::StoredReceiptLookup lookup() const
    {
        // The return type is spelled out because the two returns differ in type, and a lambda
        // could not deduce a common one.
        return [this](const QString& number) -> std::optional<StoredReceipt> {
            auto it = numbers.find(number);
            if (it == numbers.end()) return std::nullopt;
            return StoredReceipt{it->first, it->second};
        };
    }
};

} // namespace

TEST(ReceiptSeries, WritesPrefixPaddedCounterAndSuffix)
{
    // The format gives the least number of digits, not a limit: with "00000#" 7 is padded to
    // 000007, while 1234567 is written whole in seven digits. A fraction is rounded, 12.6 to 13.
    const struct { QString prefix, format; double counter; QString suffix, expected; } cases[] = {
        {"OR", "00000#", 7, "I", "OR000007I"},
        {"OR", "00000#", 1234, "I", "OR001234I"},
        {"OR", "00000#", 1234567, "I", "OR1234567I"},
        {"OR", "00000#", 12.6, "I", "OR000013I"},
        {"OR", "00000#", 45, "IV", "OR000045IV"},
        {"OR", "00000", 801, "I", "OR00801I"},
        {"PR", "0000000", 301, "I", "PR0000301I"},
    };
    for (const auto& c : cases) {
        Series s(c.prefix, c.format, c.counter, c.suffix);
        EXPECT_EQ(s.series.Current(), c.expected) << c.expected.toStdString();
    }
}

TEST(ReceiptSeries, ReadsWhatTheBoxHolds)
{
    // What stands before the prefix is dropped, a missing prefix is supplied and the counter is
    // padded again, so "OR45I" reads as OR000045I. When the middle is not a number there is no
    // counter, not even the 12 of "12X4", and the text is that middle alone.
    const struct { QString typed, suffix, text; std::optional<double> counter; } cases[] = {
        {"XXOR000123I", "I", "OR000123I", 123},
        {"  OR000123I ", "I", "OR000123I", 123},
        {"000123I", "I", "OR000123I", 123},
        {"OR45I", "I", "OR000045I", 45},
        {"OR000045IV", "IV", "OR000045IV", 45},
        {"ORABCI", "I", "ABC", std::nullopt},
        {"OR12X4I", "I", "12X4", std::nullopt},
        {"OR", "I", "", std::nullopt},       // shorter than prefix and suffix
        {"", "I", "", std::nullopt},
    };
    for (const auto& c : cases) {
        // The counter starts at 1, which no row expects, so a reading taken from it instead of the
        // typed text would fail.
        Series s("OR", "00000#", 1, c.suffix);
        const ReceiptSeries::Reading reading = s.series.Read(c.typed);
        EXPECT_EQ(reading.text, c.text) << c.typed.toStdString();
        EXPECT_EQ(reading.counter, c.counter) << c.typed.toStdString();
    }
}

TEST(ReceiptSeries, ValidationSetsTheCounterAndReportsUsedAndInvalidNumbers)
{
    Stored stored;
    stored.numbers["OR000123I"] = "Juan R. Dela Cruz";
    Series s("OR", "00000#", 1, "I");

    // A used number is refused, yet the counter still moves from 1 to 123.
    ReceiptSeries::Check used = s.series.Validate("XXOR000123I", stored.lookup());
    EXPECT_EQ(used.text, "OR000123I");
    EXPECT_EQ(s.counter, 123);
    EXPECT_EQ(used.usedMessage, "OR000123I was already used.");
    EXPECT_TRUE(used.invalidMessage.isEmpty());
    EXPECT_FALSE(used.accepted());

    ReceiptSeries::Check invalid = s.series.Validate("ORABCI", stored.lookup());
    EXPECT_EQ(invalid.text, "ABC");
    EXPECT_EQ(s.counter, 123);  // a number that is no number leaves the counter
    EXPECT_EQ(invalid.invalidMessage, "ABC is not a valid receipt. It should start with OR.");

    ReceiptSeries::Check free = s.series.Validate("OR000124I", stored.lookup());
    EXPECT_TRUE(free.accepted());
    EXPECT_EQ(s.counter, 124);
}

TEST(ReceiptSeries, NextFreeNumberAnnouncesEachUsedOneAndLeavesTheCounterThere)
{
    Stored stored;
    stored.numbers["OR001201I"] = "Maria L. Santos";
    stored.numbers["OR001202I"] = "Juan R. Dela Cruz";
    // Starts on a number that is itself taken, so the search must test the current number before
    // moving: 1201 and 1202 are used, 1203 is free.
    Series s("OR", "00000#", 1201, "I");
    QStringList announced;
    EXPECT_EQ(s.series.FindNextFree(stored.lookup(), [&](const QString& m) { announced << m; }), "OR001203I");
    // The counter rests on the free number found, not one past it.
    EXPECT_EQ(s.counter, 1203);
    EXPECT_EQ(announced, QStringList({"OR001201I was already used by Maria L. Santos",
                                      "OR001202I was already used by Juan R. Dela Cruz"}));
}
