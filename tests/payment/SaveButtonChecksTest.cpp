// The Save button's checks and questions on the manual OR and the temporary
// receipt screens, behind the screen: a table of what the cashier left on
// the screen, the messages shown, what was done to the screen and whether a
// receipt was stored.  One suite over both series; the cases only one
// screen has are the data of its series struct.
#include "manual/ManualSaveWorld.h"
#include "temporary/TemporarySaveWorld.h"
#include "ScreenNames.h"

#include "payment/save/screen/SaveFaults.h"

#include "platform/ui/ProgramTitle.h"
#include "support/MessageBoxScript.h"
#include "support/Recorder.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace {

using namespace payment;

template <class Screen>
struct CheckCase
{
    const char* name;
    std::function<void(Screen&)> change;
    QStringList messages;
    QStringList done;
    bool saved;
    QString change29 = QString();              // the header's change, when saved (temporary receipts)
    std::optional<ui::Answer> answer = std::nullopt;  // to the number-taken question
};

struct ManualOR
{
    using World = manualsave::ManualSaveWorld;
    using Screen = manualsave::FakeManualScreen;
    using Case = CheckCase<Screen>;

    static constexpr const char* Taken = "OR00299M";
    static QStringList Rows(const Case&)
    {
        return {"INSERT INTO billing..tbCashORMaster (RefNum, Amount, UserID, Status) "
                "VALUES ('OR00299M', 10, 'C02', '')"};
    }
    static QStringList SavedDone() { return {"disable total", "number OR00301M", "reset"}; }
    static constexpr const char* Total = "1050";
    static constexpr const char* CashCode = "CA - CASH TRANS/OPD";
    static QStringList WholePaymentCodes() { return {"PARTIAL PAYMENT", "DEPOSIT"}; }
    // One line without its slip.
    static void OneBlankLine(Screen& s, const QString& code)
    {
        s.entry.paymentCode = code;
        s.slips.SetRows(2);
        s.slips.SetTextMatrix(1, SlipCol::Reference, " ");
        s.slips.SetTextMatrix(1, SlipCol::Mark, "*");
        s.entry.totalAmount = s.entry.totalPayment = s.entry.cashAmount = TypedAmount::Of("400.00");
        s.entry.cashTendered = TypedAmount::Of("400.00");
        s.entry.cardAmount = TypedAmount();
    }
    static QStringList TakenYesMessages()
    {
        return {"OR00299M was already used by Pedro Reyes\r\nDo you want to proceed to the next OR?"};
    }
    static QStringList TakenYesDone() { return {"disable total", "number OR00300M", "number OR00301M", "reset"}; }
    static constexpr const char* SavedQuery =
        "select * from billing..tbCashORMaster where RefNum like 'OR%' and UserID = 'C01'";

    // The admission warnings of the manual OR screen.
    static std::vector<Case> OwnCases()
    {
        return {
            {"in-patient code, walk-in payor", [](Screen& s) { s.entry.paymentCode = "CI - CASH TRANS/INPATIENT"; },
             {}, SavedDone(), true},
            {"in-patient code, out-patient ID",
             [](Screen& s) {
                 s.entry.paymentCode = "CI - CASH TRANS/INPATIENT";
                 s.entry.idNum = "O260001";
             },
             {OutpatientAdmissionWarning}, {"disable total"}, false},
            {"out-patient code, numeric ID", [](Screen& s) { s.entry.idNum = "260001"; },
             {InpatientAdmissionWarning}, {"disable total"}, false},
            // The in-patient code keeps a credit line's amount as typed.
            {"an in-patient's credit line",
             [](Screen& s) {
                 s.entry.paymentCode = "CI - CASH TRANS/INPATIENT";
                 s.line(1, {{SlipCol::DrCr, "C"}});
             },
             {}, SavedDone(), true},
        };
    }
    // A warning refuses the save with its message alone: nothing stored.
    static void ExpectAfterSave(const Case& c, const World& world, const std::optional<SaveResult>& result,
                                const MessageBoxScript& boxes, const testsupport::Recorder&)
    {
        if (!c.messages.value(0).startsWith("Warning")) return;
        ASSERT_TRUE(result);
        EXPECT_EQ(result->outcome, SaveOutcome::Refused);
        EXPECT_EQ(boxes.last().icon, ui::Icon::None);
        EXPECT_EQ(boxes.last().title, ui::ProgramTitle());
        EXPECT_EQ(manualsave::storedCounts(world.server(), "OR00300M"), manualsave::storedNothing);
    }
};

struct TemporaryReceipt
{
    using World = temporarysave::TemporarySaveWorld;
    using Screen = temporarysave::FakeTemporaryScreen;
    using Case = CheckCase<Screen>;

    static constexpr const char* Taken = "PR0000014I";
    // The number after the taken one is taken as well when the cashier
    // goes on to the next.
    static QStringList Rows(const Case& c)
    {
        QStringList rows = {"INSERT INTO billing..tbCashORMaster (RefNum, Amount, UserID, Status) "
                            "VALUES ('PR0000014I', 10, 'C02', '')"};
        if (c.answer == ui::Answer::Yes)
            rows << "INSERT INTO billing..tbCashORMaster (RefNum, Amount, UserID, Status) "
                    "VALUES ('PR0000015I', 10, 'C02', '')";
        return rows;
    }
    static QStringList SavedDone() { return {"disable total", "number PR0000016I", "reset"}; }
    static constexpr const char* Total = "1746";
    static constexpr const char* CashCode = "CASH TRANS";
    static QStringList WholePaymentCodes() { return {"DEPOSIT/PARTIAL PAYMENT"}; }
    // One blank line: for a deposit, the counters and header alone.
    static void OneBlankLine(Screen& s, const QString& code)
    {
        s.entry.paymentCode = code;
        InitSlipGrid(s.slips, payment::temporary::SlipColumns());
        s.items.SetRows(1);
        s.entry.totalAmount = s.entry.totalPayment = s.entry.cashAmount = TypedAmount::Of("0");
        s.entry.cashTendered = s.entry.cardAmount = TypedAmount();
    }
    static QStringList TakenYesMessages()
    {
        return {"PR0000014I was already used by Pedro Reyes\r\nDo you want to proceed to the next OR?",
                "PR0000015I was already used by Pedro Reyes"};
    }
    static QStringList TakenYesDone()
    {
        return {"disable total", "number PR0000016I", "number PR0000017I", "reset"};
    }
    static constexpr const char* SavedQuery = "select * from billing..tbCashORMaster where UserID = 'C01'";

    // The tender of the temporary receipt screen, and the change the
    // header stores.
    static std::vector<Case> OwnCases()
    {
        return {
            {"a tender that is no number", [](Screen& s) { s.entry.cashTendered = TypedAmount::Of("1,6OO"); },
             {"Invalid entry for Cash Tendered."}, {"disable total"}, false},
        };
    }
    static void ExpectAfterSave(const Case& c, const World&, const std::optional<SaveResult>&,
                                const MessageBoxScript&, const testsupport::Recorder& rec)
    {
        if (!c.saved) return;
        const QStringList master = rec.matching(QRegularExpression("spCash_SaveOR_Master"));
        ASSERT_EQ(master.size(), 1);
        EXPECT_TRUE(master[0].contains("'" + c.change29 + "', 'I'")) << master[0].toStdString();
    }
};

template <class Series>
class SaveButtonChecks : public ::testing::Test
{
};

using AllSeries = ::testing::Types<ManualOR, TemporaryReceipt>;
TYPED_TEST_SUITE(SaveButtonChecks, AllSeries, paymenttest::ScreenNames<ManualOR>);

TYPED_TEST(SaveButtonChecks, TheSaveButtonsChecksAndQuestions)
{
    using Series = TypeParam;
    using Screen = typename Series::Screen;
    using Case = typename Series::Case;
    const QString taken = Series::Taken;
    const QString question = taken + " was already used by Pedro Reyes\r\nDo you want to proceed to the next OR?";
    std::vector<Case> cases = {
        {"payor of blanks", [](Screen& s) { s.entry.payor = "  "; },
         {"Please type the payor's name."}, {"disable total", "focus payor"}, false},
        {"totals differ as numbers", [](Screen& s) { s.entry.totalPayment = TypedAmount::Of(QString(Series::Total) + ".01"); },
         {"Total Payment should not be greater or lesser than Total Amount Of Charges"}, {"disable total"}, false},
        {"totals written differently are equal", [](Screen& s) { s.entry.totalPayment = TypedAmount::Of(Series::Total); },
         {}, Series::SavedDone(), true, "54"},
        {"no mode of payment",
         [](Screen& s) { s.entry.cashAmount = s.entry.checkAmount = s.entry.cardAmount = TypedAmount(); },
         {"Please Input Any Of The Mode Of Payment."}, {"disable total"}, false},
        {"a cash transaction's one line without its slip",
         [](Screen& s) { Series::OneBlankLine(s, Series::CashCode); },
         {"Please enter the charge slip to be paid."}, {"disable total", "focus slip"}, false},
        {"number taken, No", [taken](Screen& s) { s.entry.receiptNumber = taken; },
         {question}, {"disable total"}, false, QString(), ui::Answer::No},
        // Yes: the next free number is announced and taken.
        {"number taken, Yes", [taken](Screen& s) { s.entry.receiptNumber = taken; },
         Series::TakenYesMessages(), Series::TakenYesDone(), true, "54", ui::Answer::Yes},
        {"a line kind without a poster", [](Screen& s) { s.slips.SetTextMatrix(2, SlipCol::FromCharge, ""); },
         {NotSavedMessage}, {"disable total"}, false},
        // A discount that came into a line beyond what the line holds (a
        // box never left, stored discounts) would store a negative line.
        {"a line's discount above its amount",
         [](Screen& s) { s.line(2, {{SlipCol::DiscAmount, "650.01"}}); },
         {"Line 2: Discount must not be greater than 650.00, the amount it discounts."}, {"disable total"}, false},
    };
    // What the receipt says was received was received: a tender short of
    // the cash amount, or of the temporary receipts applied (each closed
    // whole), is refused on both screens, whatever their boxes take.
    const QString shortOfCash = "Cash Tendered must not be lesser than the Cash Amount.";
    cases.push_back({"a tender below the cash amount",
                     [](Screen& s) {
                         s.entry.cashTendered =
                             TypedAmount::Of((s.entry.cashAmount.Counted() - db::Currency::fromDouble(0.01)).toFixed(2));
                     },
                     {shortOfCash}, {"disable total"}, false});
    cases.push_back({"no tender against a cash amount", [](Screen& s) { s.entry.cashTendered = TypedAmount(); },
                     {"Cash Tendered must not be Zero or less than Zero."}, {"disable total"}, false});
    cases.push_back({"a tender below the temporary receipts applied",
                     [](Screen& s) {
                         InitTRGrid(s.applied);
                         for (const char* amount : {"300", "2000"}) {
                             const int r = s.applied.AddRow();
                             s.applied.SetTextMatrix(r, TRCol::RefNum, QString("PR000099%1I").arg(r));
                             SetTyped(s.applied, r, TRCol::Amount, amount);
                         }
                     },
                     {"Cash Tendered must not be lesser than the temporary receipts applied (2,300.00): each is "
                      "closed whole."},
                     {"disable total"}, false});
    // A deposit's or partial payment's one line needs no slip.
    for (const QString& code : Series::WholePaymentCodes())
        cases.push_back({"the one line of a whole payment", [code](Screen& s) { Series::OneBlankLine(s, code); },
                         {}, Series::SavedDone(), true, "0"});
    for (const Case& c : Series::OwnCases()) cases.push_back(c);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        typename Series::World world(Series::Rows(c));
        world.screen.completePayment();
        c.change(world.screen);
        // Every kind has its poster now: the slip kinds are taken away for
        // the case that meets a kind without one.
        if (QString(c.name) == "a line kind without a poster")
            for (LineKind kind : {LineKind::Assessment, LineKind::Package, LineKind::CashAssessment})
                world.posters.Unregister(kind);
        MessageBoxScript boxes;
        if (c.answer) boxes.answerNext(*c.answer);
        testsupport::Recorder rec;
        const auto result = world.save();
        EXPECT_EQ(boxes.texts(), c.messages);
        EXPECT_EQ(world.screen.done, c.done);
        EXPECT_EQ(world.server().count(Series::SavedQuery), c.saved ? 1 : 0);
        Series::ExpectAfterSave(c, world, result, boxes, rec);
    }
}

} // namespace
