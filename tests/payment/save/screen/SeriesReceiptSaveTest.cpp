// The save of a receipt numbered from a series of its own (the manual OR and
// the temporary receipt screens), behind the screen: every statement of a
// complete save failing in turn, the commit that takes effect but reports an
// error, another terminal's receipt under the number, a crash between the
// database files' commits, a print failure after the commit, the numbering
// and the dispatch of each screen's rules.  One suite over both series; each
// series' differences are the data of its case struct.
#include "payment/manual/ManualSaveWorld.h"
#include "payment/temporary/TemporarySaveWorld.h"

#include "payment/save/screen/SaveFaults.h"
#include "services/LogInContext.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using namespace payment;

// A payment of the series' tests, entered on a fresh world.
template <class World>
struct SeriesPayment
{
    const char* name;
    std::function<void(World&)> enter;
};

// One line of a dispatch table.
struct DispatchCase
{
    QString code;
    QString mark, package, fromCharge, idNum, source;
    LineKind kind;
};

struct ManualOR
{
    using World = manualsave::ManualSaveWorld;
    using Numbering = payment::manual::ManualReceiptNumbering;
    using Payment = SeriesPayment<World>;

    static constexpr int FirstCounter = 300;   // the counter stored before the save
    static constexpr const char* NextNumber = "OR00301M";
    static constexpr size_t LeastStatements = 30;

    static std::vector<Payment> Payments()
    {
        return {{"complete manual payment", [](World& w) { w.screen.completePayment(); }}};
    }
    static QString Stored(const World& w) { return manualsave::storedCounts(w.server(), "OR00300M"); }
    static QString Nothing(const Payment&) { return manualsave::storedNothing; }
    static QString Whole(const Payment&) { return manualsave::storedWhole; }
    static double Counter() { return session::Working().ManualORNumber; }

    // The numbering, with two numbers after the counter already taken.
    static QStringList TakenRows()
    {
        return {"INSERT INTO billing..tbCashORMaster (RefNum, UserID) VALUES ('OR00301M', 'C02')",
                "INSERT INTO billing..tbCashORMaster (RefNum, UserID) VALUES ('OR00302M', 'C01')"};
    }
    // The other series' counters are stored back as they are in memory.
    static void BeforeNumbering() { session::Working().PRNumber = 125; }
    static constexpr const char* CounterStatement =
        "billing..spCash_UpdateReceipt3 'C01','1000','2000','1201','I','P0007','1','Maria L. Santos','O', "
        "' 125', ' 0', '301', 'M', '50','V', '1'";
    static constexpr const char* FreeNumber = "OR00303M";
    static QStringList TakenNotices()
    {
        return {"OR00301M was already used by Pedro Reyes", "OR00302M was already used by Maria L. Santos"};
    }
    static constexpr int CommittedCounter = 303;
    static void ExpectSeriesDigits()
    {
        // The series writes at least five digits and cuts none.
        double counter = 123456;
        EXPECT_EQ(payment::manual::ManualSeries(counter).Current(), "OR123456M");
        counter = 7;
        EXPECT_EQ(payment::manual::ManualSeries(counter).Current(), "OR00007M");
    }

    static const std::vector<GridColumn>& Columns() { return manualsave::ManualSeriesTraits::Columns(); }
    static const PostingRules& Rules() { return manualsave::ManualSeriesTraits::SaveRules().receipt.posting(); }
    static std::vector<DispatchCase> Dispatches()
    {
        return {
            {"OTHERS", "*", "", "Y", "", "", LineKind::BillPayment},
            {"PARTIAL PAYMENT", "*", "", "Y", "", "", LineKind::Deposit},
            {"DEPOSIT", "", "", "", "", "", LineKind::Deposit},
            {"LUMP SUM (COMPANY)", "*", "", "Y", "", "", LineKind::BillPayment},
            {"COMPANY PAYMENT", "*", "", "", "", "", LineKind::CompanyPayment},
            {"CA - CASH TRANS/OPD", "", " PK1 ", "Y", "CASH", "", LineKind::Manual},
            {"CA - CASH TRANS/OPD", "*", " PK1 ", "Y", "", "", LineKind::Package},
            {"CA - CASH TRANS/OPD", "*", "", "Y", "CASH", "PH", LineKind::ChargeSlip},
            {"CA - CASH TRANS/OPD", "*", "", "", "CASH", "", LineKind::CashAssessment},
            {"CA - CASH TRANS/OPD", "*", "", "", "O260001", "PH", LineKind::Assessment},
        };
    }
};

struct TemporaryPR
{
    using World = temporarysave::TemporarySaveWorld;
    using Numbering = payment::temporary::TemporaryReceiptNumbering;
    using Payment = SeriesPayment<World>;

    static constexpr int FirstCounter = 15;
    static constexpr const char* NextNumber = "PR0000016I";
    static constexpr size_t LeastStatements = 0;

    // Payments that between them reach every poster.
    static std::vector<Payment> Payments()
    {
        std::vector<Payment> out;
        for (const temporarysave::Payment& p : temporarysave::Payments())
            out.push_back({p.name, [enter = p.enter](World& w) { enter(w.screen); }});
        return out;
    }
    static QString Stored(const World& w) { return w.stored(); }
    // What the payment entered and not saved leaves, from a world of its own.
    static QString Nothing(const Payment& payment)
    {
        World world;
        payment.enter(world);
        return world.stored();
    }
    // What a good save of the payment stores, from a world of its own.
    static QString Whole(const Payment& payment)
    {
        World world;
        payment.enter(world);
        MessageBoxScript boxes;
        EXPECT_TRUE(world.saved());
        return world.stored();
    }
    static double Counter() { return session::Working().PRNumber; }

    static QStringList TakenRows()
    {
        return {"INSERT INTO billing..tbCashORMaster (RefNum, UserID) VALUES ('PR0000016I', 'C02')",
                "INSERT INTO billing..tbCashORMaster (RefNum, UserID) VALUES ('PR0000017I', 'C01')"};
    }
    static void BeforeNumbering() {}
    static constexpr const char* CounterStatement =
        "billing..spCash_UpdateReceipt3 'C01','1000','2000','1201','I','P0007','1','Maria L. Santos','O', "
        "' 16', ' 0', '300', 'M', '50','V', '1'";
    static constexpr const char* FreeNumber = "PR0000018I";
    static QStringList TakenNotices()
    {
        return {"PR0000016I was already used by Pedro Reyes", "PR0000017I was already used by Maria L. Santos"};
    }
    static constexpr int CommittedCounter = 18;
    static void ExpectSeriesDigits() {}

    static const std::vector<GridColumn>& Columns() { return temporarysave::TemporarySeriesTraits::Columns(); }
    static const PostingRules& Rules() { return temporarysave::TemporarySeriesTraits::SaveRules().receipt.posting(); }
    static std::vector<DispatchCase> Dispatches()
    {
        return {
            {"DEPOSIT/PARTIAL PAYMENT", "*", " PK1 ", "Y", "CASH", "", LineKind::Deposit},
            {"INPATIENT-BILL", "", "", "", "", "", LineKind::BillPayment},
            {"OPD-BILL", "*", "", "Y", "", "", LineKind::BillPayment},
            {"LUMP SUM (COMPANY)", "*", "", "", "", "", LineKind::BillPayment},
            // Column 0 first: a typed line with a package mark is a typed line.
            {"CASH TRANS", "", " PK1 ", "Y", "CASH", "", LineKind::Manual},
            {"CASH TRANS", "*", " PK1 ", "Y", "CASH", "", LineKind::Package},
            {"CASH TRANS", "*", "  ", "Y", "CASH", "", LineKind::ChargeSlip},
            {"CASH TRANS", "*", "", "", "CASH", "", LineKind::CashAssessment},
            {"CASH TRANS", "*", "", "", "O260001", "", LineKind::Assessment},
        };
    }
};

struct SeriesName
{
    template <class T>
    static std::string GetName(int)
    {
        return std::is_same_v<T, ManualOR> ? "ManualOR" : "TemporaryPR";
    }
};

template <class Series>
class SeriesReceiptSave : public ::testing::Test
{
protected:
    using World = typename Series::World;

    static QString counter(int step)
    {
        return QString("%1 memory %1").arg(Series::FirstCounter + step);
    }
    static QStringList savedDone() { return {"disable total", QString("number ") + Series::NextNumber, "reset"}; }
    static typename Series::Payment first() { return Series::Payments().front(); }
    static QString storedOf(const World& world) { return Series::Stored(world); }
};

using SeriesTypes = ::testing::Types<ManualOR, TemporaryPR>;
TYPED_TEST_SUITE(SeriesReceiptSave, SeriesTypes, SeriesName);

// Every statement from the handler's look-up to the commit fails in turn,
// outright and after it ran, and every checked statement of the screen's
// connection inside the transaction in turn leaves a message: nothing is
// stored, the counter stays in the server and in memory, the cashier is told
// to save again, and saving again issues the same number.
TYPED_TEST(SeriesReceiptSave, EachStatementFailingLeavesNothingAndTheRetryKeepsTheNumber)
{
    for (const auto& payment : TypeParam::Payments()) {
        SCOPED_TRACE(payment.name);
        const QString nothing = TypeParam::Nothing(payment);
        const QString whole = TypeParam::Whole(payment);
        ASSERT_NE(whole, nothing);
        const size_t tried = savetest::ExpectEachStatementFailingLeavesNothing<typename TestFixture::World>(
            payment.enter, TestFixture::storedOf, nothing, whole, TestFixture::counter(0), TestFixture::counter(1));
        EXPECT_GT(tried, TypeParam::LeastStatements);
    }
}

// The commit takes effect and then reports an error: through the recorder,
// and for real with the super-journal deleted before the I/O error is
// reported.  The receipt is read back, found stored, and counted once.
TYPED_TEST(SeriesReceiptSave, ACommitThatTakesEffectButFailsIsFoundStoredAndCountedOnce)
{
    savetest::ExpectACommitThatTakesEffectButFailsIsFoundStored<typename TestFixture::World>(
        TestFixture::first().enter, TestFixture::storedOf, TypeParam::Whole(TestFixture::first()),
        TestFixture::counter(1), TestFixture::savedDone());
}

// A commit that never reached the server, while another terminal stored its
// own receipt under the number: not taken for this one; saved again, once,
// under the next number.
TYPED_TEST(SeriesReceiptSave, AnotherTerminalsReceiptUnderTheNumberIsNeverTakenForOurs)
{
    using World = typename TestFixture::World;
    savetest::ExpectAnotherTerminalsReceiptUnderTheNumberIsNotTakenForOurs<World>(
        TestFixture::first().enter, [](const World& world) { return world.counter(); }, TestFixture::counter(0),
        TestFixture::counter(2));
}

// A child process saves the receipt and dies at the nth journal deletion of
// its commit, for every n the commit makes: the receipt is in every file it
// writes or in none, and the stored counter goes with it.
TYPED_TEST(SeriesReceiptSave, ACrashBetweenTheFilesCommitsKeepsAllOrNothing)
{
    const auto payment = TestFixture::first();
    savetest::ExpectEachCrashOfTheSaveKeepsAllOrNothing<typename TestFixture::World>(
        payment.enter, TestFixture::storedOf,
        TypeParam::Whole(payment) + " counter " + QString::number(TypeParam::FirstCounter + 1),
        TypeParam::Nothing(payment) + " counter " + QString::number(TypeParam::FirstCounter), 2);
}

// Printing fails after the commit: the cashier is told the receipt is saved
// but not printed, never that it is not saved, and the screen is cleared for
// the next number.
TYPED_TEST(SeriesReceiptSave, APrintFailureAfterTheCommitSaysSavedAndClearsTheScreen)
{
    savetest::ExpectAPrintFailureAfterTheCommitSaysSaved<typename TestFixture::World>(
        TestFixture::first().enter, TestFixture::storedOf, TypeParam::Whole(TestFixture::first()),
        TestFixture::counter(1), TestFixture::savedDone());
}

// Another terminal's lock met as the save empties the print buffer, as it
// prints and as it commits: waited for, stored and printed once, nothing
// shown.
TYPED_TEST(SeriesReceiptSave, AnotherTerminalsLocksAreWaitedFor)
{
    savetest::ExpectAnotherTerminalsLocksAreWaitedFor<typename TestFixture::World>(
        TestFixture::first().enter, TestFixture::storedOf, TypeParam::Whole(TestFixture::first()));
}

// The numbering steps over the numbers already taken, naming who took them,
// stores the counter after the free one, and moves the counter in memory
// only when the save commits.
TYPED_TEST(SeriesReceiptSave, NumberingStoresTheNextCounterAndMovesItOnlyOnCommit)
{
    typename TestFixture::World world(TypeParam::TakenRows());
    TypeParam::BeforeNumbering();
    typename TypeParam::Numbering numbering;
    EXPECT_EQ(numbering.CounterStatement(services::LogInContext()), TypeParam::CounterStatement);
    QStringList notices;
    EXPECT_EQ(numbering.NextReceiptNumber([&](const QString& m) { notices << m; }), TypeParam::FreeNumber);
    EXPECT_EQ(notices, TypeParam::TakenNotices());
    EXPECT_EQ(TypeParam::Counter(), TypeParam::FirstCounter);
    numbering.Commit();
    EXPECT_EQ(TypeParam::Counter(), TypeParam::CommittedCounter);
    TypeParam::ExpectSeriesDigits();
}

TYPED_TEST(SeriesReceiptSave, DispatchByTheScreensRules)
{
    for (const DispatchCase& c : TypeParam::Dispatches()) {
        TextGrid slips{1};
        InitSlipGrid(slips, TypeParam::Columns());
        slips.SetTextMatrix(1, SlipCol::Mark, c.mark);
        slips.SetTextMatrix(1, SlipCol::PackageCode, c.package);
        slips.SetTextMatrix(1, SlipCol::FromCharge, c.fromCharge);
        slips.SetTextMatrix(1, SlipCol::IDNum, c.idNum);
        slips.SetTextMatrix(1, SlipCol::SourceID, c.source);
        bool itemMode = true;   // no cash-item mode under these rules
        EXPECT_EQ(ReceiptSave::Dispatch(c.code, slips, 1, itemMode, TypeParam::Rules()), c.kind)
            << c.code.toStdString() << " " << c.mark.toStdString() << c.source.toStdString();
    }
}

} // namespace
