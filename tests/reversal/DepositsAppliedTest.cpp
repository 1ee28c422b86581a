// Temporary receipts (deposits) applied as the tender of a payment, on the
// demo hospital through the payment screens' own saves: a deposit pays only
// its own patient's lines, a walk-in's only a walk-in's own charges, the rest
// of the receipt is paid by other tender or the save refuses, naming the
// deposit, its patient and the lines it cannot pay; a deposit given back,
// cancelled or applied elsewhere after it was listed is refused inside the
// save's transaction, named, taken off the list, and nothing is stored.
#include "session/WorkingValues.h"
#include "../reports/DayOfReceipts.h"

#include "../corrections/RefundWindow.h"

#include "payment/TemporaryReceipts.h"
#include "payment/manual/ManualReceiptSave.h"

#include <QTreeWidget>

using namespace reportstest;

namespace {

const QString Refunded = "Refund has been posted and receipt has been updated.";

QString takenOff(const QString& pr)
{
    return "\n\nNothing was saved; " + pr + " is taken off the TR # list.";
}

// A deposit of GARCIA, ELENA (in-patient 260002) on a temporary receipt,
// paid in cash: one line, or two (1,200.00 and 300.00) when `twoLines`.
void garciasDeposit(temporarysave::FakeTemporaryScreen& s, bool twoLines)
{
    s.entry.payor = "GARCIA, ELENA";
    s.entry.paymentCode = "DE - INPATIENT DEPOSIT";
    s.entry.idNum = "260002";
    s.entry.accountNum = "H000102";
    s.entry.payorHospnum = "H000102";
    const std::vector<std::tuple<int, const char*, const char*>> lines =
        twoLines ? std::vector<std::tuple<int, const char*, const char*>>{{1, "PY", "1200.00"}, {2, "PY2", "300.00"}}
                 : std::vector<std::tuple<int, const char*, const char*>>{{1, "PY", "1500.00"}};
    for (const auto& [row, reference, amount] : lines)
        s.line(row, {{SlipCol::Reference, reference}, {SlipCol::Code, "DE"}, {SlipCol::Description, "DEPOSIT"},
                     {SlipCol::Net, amount}, {SlipCol::Amount, amount}, {SlipCol::DiscAmount, "0.00"},
                     {SlipCol::AccountCode, "260002"}});
    DayOfReceipts::pay(s.entry, "1500.00", DayOfReceipts::Tender::Cash);
}

// Slips loaded onto a payment of any screen, a line each, as the slip box
// loads them.
template <class Screen>
void loadSlips(Screen& s, const QStringList& numbers)
{
    int row = 1;
    for (const QString& number : numbers) {
        LoadedSlip slip;
        SlipLoader loader(*session::Working().DBConnection, s.items, slip, session::Working().ClientName);
        ASSERT_TRUE(loader.LoadAssessment(number, "")) << number.toStdString();
        s.line(row++, savetest::LoadedLine(slip));
    }
}

// Another terminal takes the deposit first, as the tender of a deposit on
// her account, saved as OR001301I.
void applyOnAnotherTerminal(DayOfReceipts& day, const QString& pr)
{
    savetest::FakeScreen other;
    other.connection = day.server.connect();
    DayOfReceipts::deposit(other, "GARCIA, ELENA", "260.00", DayOfReceipts::Tender::Cash);
    other.entry.idNum = "260002";
    other.entry.accountNum = other.entry.payorHospnum = "H000102";
    other.line(1, {{SlipCol::AccountCode, "260002"}});
    other.entry.cashTendered = TypedAmount::Of("1500.00");
    TemporaryReceipts trs(other.applied, "OR Data Entry");
    ASSERT_EQ(trs.Add(pr, *other.connection, "260002", other.slips).outcome, TemporaryReceipts::Outcome::Added);
    other.entry.receiptNumber = "OR001301I";
    MessageBoxScript boxes;
    printingtest::ModalCloser closer;
    const auto result = SaveHandler(other, CashLinePosters()).Run();
    ASSERT_TRUE(result && result->outcome == SaveOutcome::Saved) << boxes.texts().join(" | ").toStdString();
}

// The payments the deposits are applied to: whose slips, under which code
// and ID, and the total of their lines.
struct Charges
{
    const char* what;
    QStringList slips;
    const char* code;
    const char* idNum;
    const char* payor;
    const char* total;
};
const Charges GarciasSlip = {"her own slip", {"PH000401"}, "CI - INPATIENT", "260002", "GARCIA, ELENA", "260.00"};
const Charges NavarrosSlip = {"another patient's slip", {"AS000201"}, "CA - OUTPATIENT", "O260001", "NAVARRO, PEDRO",
                              "280.00"};
const Charges BothSlips = {"his slip and hers", {"AS000201", "PH000401"}, "CI - INPATIENT", "260002",
                           "GARCIA, ELENA", "540.00"};

class DepositsApplied : public ::testing::Test
{
protected:
    std::unique_ptr<DayOfReceipts> day;

    void SetUp() override
    {
        // The day before goes first: its end resets the working values.
        day.reset();
        session::Working().CurrentUserRights = "AS";
        day = std::make_unique<DayOfReceipts>();
        day->logIn(Santos);
    }
    void TearDown() override { day.reset(); }

    QString read(const QString& sql) const { return day->read(sql); }

    // The payment entered on a screen: the temporary receipt `pr` typed into
    // its TR # box first (the payment naming no patient yet, the box takes
    // any), then the slips, and `tendered` handed over in all.
    template <class Screen>
    void enter(Screen& s, const Charges& charges, const QString& pr, const QString& tendered)
    {
        s.connection = day->server.connect();
        list(s, pr);
        ASSERT_NO_FATAL_FAILURE(loadSlips(s, charges.slips));
        s.entry.payor = charges.payor;
        s.entry.paymentCode = charges.code;
        s.entry.idNum = charges.idNum;
        const QString total = services::sql::Money(
            LinesTotal(s.slips, s.items, s.cashItemMode, s.entry.paymentCode).value_or(db::Currency()));
        ASSERT_EQ(total, charges.total);
        DayOfReceipts::pay(s.entry, total, DayOfReceipts::Tender::Cash);
        s.entry.cashTendered = TypedAmount::Of(tendered);
        s.entry.receiptNumber = s.FindNextReceiptNumber();
    }
    template <class Screen>
    void list(Screen& s, const QString& pr)
    {
        TemporaryReceipts trs(s.applied, "OR Data Entry");
        const auto added = trs.Add(pr, *s.connection, s.entry.idNum, s.slips);
        ASSERT_EQ(added.outcome, TemporaryReceipts::Outcome::Added) << added.message.toStdString();
    }

    // The Save pressed; the messages shown.
    template <class Screen>
    std::pair<std::optional<SaveResult>, QStringList> save(Screen& s, const LinePosters& posters)
    {
        MessageBoxScript boxes;
        printingtest::ModalCloser closer;
        const auto result = SaveHandler(s, posters).Run();
        return {result, boxes.texts()};
    }

    // What the receipt and the deposit hold on file.
    QString stored(const QString& receipt, const QString& pr) const
    {
        return read("select Amount, CashTendered, ChangeAmount from billing..tbCashORMaster where RefNum = '" + receipt
                    + "'")
               + " / " + read("select ifnull(Status, ''), ifnull(AppliedOR, '') from billing..tbCashORMaster "
                              "where RefNum = '" + pr + "'");
    }
};

// Deposit kinds x screens x tenders: what is stored, and what is refused in
// which words, nothing stored and the counters where they were.
TEST_F(DepositsApplied, ADepositPaysOnlyItsOwnPatientsLinesTheRestByOtherTender)
{
    struct Case
    {
        const char* screen;
        Charges charges;
        bool walkIns;           // the walk-in's temporary receipt, else Garcia's deposit
        const char* tendered;
        const char* refusal;    // with %1 the deposit's number; empty: stored
        const char* stored;     // amount|tendered|change
    };
    const QString others = "Temporary receipt %1 is a payment of GARCIA, ELENA (260002): it pays only a receipt of "
                           "that patient. Please apply it to a payment of GARCIA, ELENA.";
    const QString notHis = "Temporary receipt %1 is a payment of GARCIA, ELENA (260002): it pays only that "
                           "patient's lines on this receipt (260.00), not AS000201 (280.00). Please pay those by "
                           "check, card or cash tendered over the temporary receipts.";
    const QString walkIns = "Temporary receipt %1 is a payment of SANTOS, LIZA (walk-in): it pays only that "
                            "walk-in's own charges. Please apply it to a payment of SANTOS, LIZA.";
    const std::string othersText = others.toStdString(), notHisText = notHis.toStdString(),
                      walkInsText = walkIns.toStdString();
    const Case cases[] = {
        {"cash", GarciasSlip, false, "1500.00", "", "260|1500|1240"},
        {"cash", NavarrosSlip, false, "1500.00", othersText.c_str(), ""},
        {"cash", BothSlips, false, "1500.00", notHisText.c_str(), ""},
        {"cash", BothSlips, false, "1780.00", "", "540|1780|1240"},
        {"cash", NavarrosSlip, true, "280.00", walkInsText.c_str(), ""},
        {"manual", GarciasSlip, false, "1500.00", "", "260|1500|1240"},
        {"manual", BothSlips, false, "1500.00", notHisText.c_str(), ""},
        {"manual", BothSlips, false, "1780.00", "", "540|1780|1240"},
        {"manual", NavarrosSlip, true, "280.00", walkInsText.c_str(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + ", " + c.charges.what + ", " + (c.walkIns ? "walk-in's" : "hers")
                     + ", tendered " + c.tendered);
        SetUp();
        const QString pr = c.walkIns ? day->temporaryReceipt([](temporarysave::FakeTemporaryScreen& s) {
            loadSlips(s, {"AS000206"});
            s.entry.payor = "SANTOS, LIZA";
            s.entry.paymentCode = "CA - OUTPATIENT";
            s.entry.idNum = "CASH";
            DayOfReceipts::pay(s.entry, "170.00", DayOfReceipts::Tender::Cash);
        })
                                     : day->temporaryReceipt([](auto& s) { garciasDeposit(s, false); });
        ASSERT_TRUE(pr.startsWith("PR"));
        const QString counters = read("select ORNumber, ManualORNumber from billing..tbCashReceiptTerminal "
                                      "where TerminalID = '1001'");
        std::optional<SaveResult> result;
        QStringList shown;
        QString receipt;
        if (QString(c.screen) == "cash") {
            savetest::FakeScreen s;
            ASSERT_NO_FATAL_FAILURE(enter(s, c.charges, pr, c.tendered));
            receipt = s.entry.receiptNumber;
            std::tie(result, shown) = save(s, CashLinePosters());
        } else {
            manualsave::FakeManualScreen s;
            ASSERT_NO_FATAL_FAILURE(enter(s, c.charges, pr, c.tendered));
            receipt = s.entry.receiptNumber;
            std::tie(result, shown) = save(s, ManualLinePosters());
        }
        ASSERT_TRUE(result) << shown.join(" | ").toStdString();
        if (QString(c.refusal).isEmpty()) {
            EXPECT_EQ(result->outcome, SaveOutcome::Saved) << shown.join(" | ").toStdString();
            EXPECT_EQ(stored(receipt, pr), QString(c.stored) + " / P|" + receipt);
            continue;
        }
        EXPECT_EQ(result->outcome, SaveOutcome::Refused) << result->error.toStdString();
        EXPECT_EQ(shown.value(0), QString(c.refusal).arg(pr) + takenOff(pr));
        EXPECT_EQ(result->refusedReceipt, pr);
        EXPECT_EQ(stored(receipt, pr), " / |");
        EXPECT_EQ(read("select ORNumber, ManualORNumber from billing..tbCashReceiptTerminal where TerminalID = '1001'"),
                  counters);
    }
}

// A deposit listed on a payment, then given back by each way before Save:
// the save refuses it in words that say what happened, takes it off the list
// and stores nothing; the deposit keeps what the other way left it.
TEST_F(DepositsApplied, ADepositGivenBackAfterItWasListedIsRefusedByTheSave)
{
    struct Way
    {
        const char* what;
        std::function<void(DayOfReceipts&, const QString& pr)> giveBack;
        const char* refusal;   // %1 the deposit, %2 the receipt that applied it
        const char* left;      // the deposit's status and what its lines hold
    };
    const Way ways[] = {
        {"refunded in Per Item Adjustment",
         [](DayOfReceipts&, const QString& pr) {
             MessageBoxScript told;
             correctionstest::RefundWindow window;
             ASSERT_TRUE(window.lookUp(pr)) << told.texts().join(" | ").toStdString();
             window.pickHolding(1, "PY2");
             window.save();
             ASSERT_EQ(told.texts(), QStringList({Refunded}));
         },
         "Temporary receipt %1 was given back since it was listed (a refund or an adjustment): it holds 1200.00 of "
         "the 1500.00 listed, and pays nothing of this receipt.",
         "|1200"},
        {"its line adjusted in Individual Adjustment",
         [](DayOfReceipts&, const QString& pr) {
             const QStringList told =
                 AdjustLines(pr, [](const QTreeWidgetItem& row) { return row.text(4).contains("300"); });
             ASSERT_FALSE(told.isEmpty());
         },
         "Temporary receipt %1 was given back since it was listed (a refund or an adjustment): it holds 1200.00 of "
         "the 1500.00 listed, and pays nothing of this receipt.",
         "|1200"},
        {"cancelled", [](DayOfReceipts& d, const QString& pr) { d.cancelReceipt(pr); },
         "Temporary receipt %1 was cancelled by 1001 since it was listed: it holds nothing to pay with.", "C|0"},
        {"applied on a second terminal", applyOnAnotherTerminal,
         "Temporary receipt %1 was applied to receipt OR001301I by 1001 since it was listed: it pays nothing more.",
         "P|0"},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        SetUp();
        const QString pr = day->temporaryReceipt([](auto& s) { garciasDeposit(s, true); });
        ASSERT_TRUE(pr.startsWith("PR"));
        savetest::FakeScreen s;
        ASSERT_NO_FATAL_FAILURE(enter(s, GarciasSlip, pr, "1500.00"));
        const QString receipt = s.entry.receiptNumber;
        ASSERT_EQ(s.applied.Rows(), 1);

        ASSERT_NO_FATAL_FAILURE(way.giveBack(*day, pr));
        const QString counters = read("select ORNumber from billing..tbCashReceiptTerminal where TerminalID = '1001'");
        const auto [result, shown] = save(s, CashLinePosters());
        ASSERT_TRUE(result) << shown.join(" | ").toStdString();
        EXPECT_EQ(result->outcome, SaveOutcome::Refused) << result->error.toStdString();
        EXPECT_EQ(shown, QStringList({QString(way.refusal).arg(pr) + takenOff(pr)}));
        EXPECT_EQ(result->refusedReceipt, pr);
        EXPECT_EQ(read("select count(*) from billing..tbCashORMaster where RefNum = '" + receipt + "'"), "0");
        EXPECT_EQ(read("select ifnull(Status, ''), (select round(sum(Held), 2) from billing..vwHeldLines h "
                       "where h.RefNum = m.RefNum) from billing..tbCashORMaster m where RefNum = '" + pr + "'"),
                  way.left);
        EXPECT_EQ(read("select count(*) from billing..tbCashAssessment where RefNum = 'PH000401' and Status = 'P' "
                       "and ReceiptNum = '" + receipt + "'"),
                  "0");
        EXPECT_EQ(read("select ORNumber from billing..tbCashReceiptTerminal where TerminalID = '1001'"), counters);
    }
}

// TR posting of a deposit that another terminal applied after the posting
// window listed it: the posting names the receipt that took it, posts
// nothing and moves no counter.
TEST_F(DepositsApplied, TRPostingOfADepositAppliedSinceItWasListedNamesTheReceiptThatTookIt)
{
    const QString pr = day->temporaryReceipt([](auto& s) { garciasDeposit(s, false); });
    payment::temporary::frmTRPosting window;
    window.findChild<QLineEdit*>("txtPRNumber")->setText(pr);
    ASSERT_TRUE(window.ValidatePRNumber());
    const QString official = window.findChild<QLineEdit*>("txtORNumber")->text();
    const double counter = session::Working().ORNumber;

    ASSERT_NO_FATAL_FAILURE(applyOnAnotherTerminal(*day, pr));
    session::Working().ORNumber = counter;   // the other terminal's counters are its own

    MessageBoxScript told;
    told.answerNext(ui::Answer::Yes);
    printingtest::ModalCloser closer;
    window.findChild<QPushButton*>("cmdCancel(0)")->click();
    EXPECT_EQ(told.texts(), QStringList({"This will CANCEL the receipt. Do you want to proceed?",
                                         "Temporary receipt " + pr + " was applied to receipt OR001301I by 1001: "
                                         "nothing of it is left to post."}));
    EXPECT_EQ(read("select count(*) from billing..tbCashORMaster where RefNum = '" + official + "'"), "0");
    EXPECT_EQ(read("select Status, AppliedOR from billing..tbCashORMaster where RefNum = '" + pr + "'"), "P|OR001301I");
    EXPECT_EQ(session::Working().ORNumber, counter);
}

} // namespace
