// Random days: on the demo hospital, a day of every kind of document and
// handback in a random order, each action on a random document of the day,
// refusals included, and after every step the books' enforced rules find
// nothing anywhere in the folder (every receipt, temporary receipt and card
// transaction on file).  Each seed is a day of its own, replayable: a
// failure names its seed and the steps that led to it, and
// CASHIER_RANDOM_DAYS_SEED=<seed> runs that day alone.  The suite runs
// RandomDaysSeeds seeds; CASHIER_RANDOM_DAYS=<n> runs n.
#include "DayOfReceipts.h"

#include "../corrections/CancellationWindow.h"
#include "../corrections/OverDepositRefundWindow.h"
#include "../corrections/RefundWindow.h"
#include "../creditmemo/CreditMemoWorld.h"
#include "../creditmemo/ProcessingWorld.h"
#include "../suite/ModalDriver.h"
#include "PendingFees.h"


#include "services/LedgerCheck.h"

#include <QDir>
#include <QFile>
#include <QTableWidget>

#include <random>

using namespace reportstest;

namespace {

// With the defaults the test takes 100 × 6 = 600 steps. The draws of a day come one after another
// from its seed, so a larger StepsADay lengthens each day but leaves its first six steps as they
// were.
constexpr int RandomDaysSeeds = 100;
constexpr int StepsADay = 6;

// The folder every day starts from: the demo hospital with the day's
// collectors, made once and copied for each day.
const QString& StartingFolder()
{
    // Static, so the folder stays until the program ends, as every later day copies from it. It
    // must stand before `made`, whose initialiser fills it.
    static QTemporaryDir dir;
    // The lambda is called on the spot and, being a static's initialiser, runs once however many
    // days ask for the folder. The copying happens inside it, while `day` and its server folder
    // still exist.
    static const bool made = [] {
        DayOfReceipts day;
        day.logIn(Santos);
        for (const QString& name : QDir(day.server.folder()).entryList(QDir::Files))
            QFile::copy(day.server.folder() + "/" + name, dir.path() + "/" + name);
        return true;
    }();
    static const QString path = made ? dir.path() : QString();
    return path;
}

// Gives a day its own copy, so that nothing it saves reaches the starting folder or another seed's
// day. Only the files directly in the folder are copied, not subfolders. The path is returned so
// that the call can serve as a constructor argument.
QString CopyOfStartingFolder(const QTemporaryDir& into)
{
    const QString& from = StartingFolder();
    for (const QString& name : QDir(from).entryList(QDir::Files)) QFile::copy(from + "/" + name, into.path() + "/" + name);
    return into.path();
}

// The first column of every row as text, in the query's order; an empty list when no row matches,
// which the actions take as nothing to act on. Queries whose result is drawn from need an "order
// by", or the same draw could land on another document when a seed is replayed.
QStringList Column(const DayOfReceipts& day, const QString& sql)
{
    QStringList values;
    db::Recordset rs = day.server.connect()->OpenRecordset(sql);
    for (; !rs.Eof(); rs.MoveNext()) values << rs.Fields(0).Text();
    return values;
}

// Every breach of an enforced rule on file, "document rule: what".
QStringList BreachesAnywhere(const DayOfReceipts& day)
{
    // "union" drops duplicates, so a number found in both tables is checked once. Temporary
    // receipts need no query of their own: they are in tbCashORMaster too, under numbers beginning
    // with PR.
    const QStringList documents = Column(day, "select RefNum from billing..tbCashORMaster union "
                                              "select RefNum from billing..tbCashCardMaster order by 1");
    db::ConnectionPtr connection = day.server.connect();
    QStringList found;
    for (const services::LedgerBreach& b : services::LedgerBreaches(*connection, documents, true))
        found << b.document + " " + b.rule + ": " + b.breach;
    return found;
}

// One seed's day: its own folder, its own random numbers and the session working on it. Each
// action draws what it needs, drives a screen or window, and returns a line for the trail. A
// refusal is a valid outcome here; whether the books still hold is judged by the test after the
// step, not by the action.
class RandomDay
{
public:
    explicit RandomDay(unsigned seed) : m_rng(seed), day(CopyOfStartingFolder(m_folder))
    {
        day.logIn(Santos);
        DayOfReceipts::lookUps();
    }

    // One action, chosen at random; what it was, for the trail.
    QString step()
    {
        struct Action
        {
            const char* name;
            std::function<QString()> run;
        };
        // An action is chosen by its position, so adding, removing or reordering entries changes
        // what every seed does, and a seed noted from an earlier failure then no longer replays
        // the same day.
        const std::vector<Action> actions = {
            {"deposit", [this] { return deposit(); }},
            {"assessment", [this] { return assessment(); }},
            {"charge slip", [this] { return chargeSlip(); }},
            {"company", [this] { return cash(DayOfReceipts::companyWithDoctorsFee); }},
            {"manual", [this] { return save<manualsave::FakeManualScreen>(DayOfReceipts::typedFee, ManualLinePosters()); }},
            {"temporary", [this] { return temporary(); }},
            {"post temporary", [this] { return postTemporary(); }},
            {"deposit by temporary", [this] { return depositByTemporary(); }},
            {"cancel", [this] { return cancel(); }},
            {"adjust lines", [this] { return adjustLines(); }},
            {"refund item", [this] { return refundItem(); }},
            {"card", [this] { return cardCancel(); }},
            {"credit memo", [this] { return creditMemo(); }},
            {"deposit memo", [this] { return depositMemo(); }},
            {"vouchers", [this] { return vouchers(); }},
            {"recall voucher", [this] { return recallVoucher(); }},
            {"over-deposit refund", [this] { return refundOverDeposit(); }},
            {"miscellaneous cancellation", [this] { return cancelMiscellaneous(); }},
            {"other collector", [this] { return otherCollector(); }},
        };
        const Action& action = actions[pick(actions.size())];
        return QString(action.name) + ": " + action.run();
    }

private:
    // Members are built in the order declared, whatever the initialiser list says, and `day` is
    // built from a copy made into m_folder. The folder must therefore stay declared above `day`;
    // this also makes `day` go first on destruction, before its files are removed.
    QTemporaryDir m_folder;
    std::mt19937 m_rng;
    int m_refunds = 0;

public:
    DayOfReceipts day;

private:
    // An index from 0 to count - 1, both ends included. `count` must be at least 1, since 0 - 1
    // wraps round to the largest size_t. How the distribution maps the generator's numbers is left
    // to the standard library, so a seed is sure to replay the same day only with the same
    // library.
    size_t pick(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(m_rng); }
    // Checks for an empty list before calling pick, which can't take a count of 0. In that case no
    // number is drawn and the empty string tells the caller that there is no candidate.
    QString any(const QStringList& values) { return values.isEmpty() ? QString() : values[qsizetype(pick(values.size()))]; }

    // A receipt of a screen's save, whatever its outcome.
    template <class Screen>
    QString save(const std::function<void(Screen&)>& enter, const LinePosters& posters)
    {
        Screen screen;
        screen.connection = day.server.connect();
        enter(screen);
        // The next free number may be announced (another collector's
        // series took the one the counter named).
        MessageBoxScript boxes;
        screen.entry.receiptNumber = screen.FindNextReceiptNumber();
        printingtest::ModalCloser closer;
        const auto result = SaveHandler(screen, posters).Run();
        // An empty result counts as not saved, just like any outcome other than Saved; the
        // messages shown then go into the trail as the reason.
        const bool saved = result && result->outcome == SaveOutcome::Saved;
        return screen.entry.receiptNumber + (saved ? " saved" : " not saved: " + boxes.texts().join(" | "));
    }
    QString cash(const std::function<void(savetest::FakeScreen&)>& enter) { return save(enter, CashLinePosters()); }

    QString deposit()
    {
        // Whole hundreds from 100.00 to 3000.00: a draw of 4 gives 100 * 5, "500.00". Amount and
        // tender are drawn in separate statements, which fixes the order of the two draws.
        const QString amount = QString::number(100 * (1 + pick(30))) + ".00";
        const auto tender = DayOfReceipts::Tender(pick(3));
        return cash([&](savetest::FakeScreen& s) { DayOfReceipts::deposit(s, "ANA CRUZ", amount, tender); });
    }
    QString assessment()
    {
        const QString number = any(Column(day, "select distinct RefNum from billing..tbCashAssessment where "
                                               "isnull(Status, '') = '' and RefNum like 'A%' order by 1"));
        if (number.isEmpty()) return "none open";
        return number + " " + cash([&](savetest::FakeScreen& s) { DayOfReceipts::assessment(s, number); });
    }
    QString chargeSlip()
    {
        // The query looks for the slip with a status set, so a row found means that it is no
        // longer open. There is just this one slip to draw on, and once it has a status every
        // later charge slip step of the day ends here.
        if (!Column(day, "select SlipNum from billing..tbCashChargeSlipMaster where SlipNum = 'CS000301' and "
                         "isnull(Status, '') <> ''").isEmpty())
            return "CS000301 not open";
        return cash([](savetest::FakeScreen& s) {
            DayOfReceipts::chargeSlip(s, "CS000301");
            s.entry.paymentCode = "CI - INPATIENT";
            s.entry.accountNum = "H000101";
        });
    }
    QString temporary()
    {
        switch (pick(3)) {
        case 0: return save<temporarysave::FakeTemporaryScreen>(DayOfReceipts::twoDeposits, TemporaryLinePosters());
        case 1: return save<temporarysave::FakeTemporaryScreen>(DayOfReceipts::inpatientsBill, TemporaryLinePosters());
        default:
            return save<temporarysave::FakeTemporaryScreen>(DayOfReceipts::feeOnTemporaryReceipt,
                                                            TemporaryLinePosters());
        }
    }
    // The temporary receipts with a blank status, narrowed to one amount if `amount` is given. The
    // text goes into the SQL unquoted, so it must be a plain number: "45" adds "and Amount = 45".
    QStringList standingTemporary(const QString& amount = {})
    {
        return Column(day, "select RefNum from billing..tbCashORMaster where RefNum like 'PR%' and "
                           "isnull(Status, '') = ''" + (amount.isEmpty() ? QString() : " and Amount = " + amount)
                               + " order by 1");
    }
    QString postTemporary()
    {
        const QString pr = any(standingTemporary());
        if (pr.isEmpty()) return "none standing";
        payment::temporary::frmTRPosting window;
        auto* box = window.findChild<QLineEdit*>("txtPRNumber");
        // keyClicks types into whatever the box already holds, so it is emptied first.
        box->clear();
        QTest::keyClicks(box, pr);
        MessageBoxScript boxes;
        // A number the window turns down is not posted; the messages collected so far are the
        // outcome. The Yes is queued before the click because the question comes up while the
        // click is still being handled.
        if (window.ValidatePRNumber()) {
            boxes.answerNext(ui::Answer::Yes);
            printingtest::ModalCloser closer;
            window.findChild<QPushButton*>("cmdCancel(0)")->click();
        }
        return pr + ": " + boxes.texts().join(" | ");
    }
    QString depositByTemporary()
    {
        const QString pr = any(standingTemporary("45"));
        if (pr.isEmpty()) return "none of 45.00 standing";
        return pr + " " + cash([&](savetest::FakeScreen& s) { DayOfReceipts::depositByTemporaryReceipt(s, pr); });
    }
    // Receipts are not filtered by status, so one already cancelled or adjusted can be drawn again
    // and the windows get to refuse it.
    QStringList officialReceipts()
    {
        return Column(day, "select RefNum from billing..tbCashORMaster where RefNum not like 'PR%' and "
                           "CutOffDate >= '2026-03-12' order by 1");
    }
    QString cancel()
    {
        const QString number = any(officialReceipts());
        if (number.isEmpty()) return "none";
        const int button = int(pick(3));
        printingtest::ModalCloser closer;
        return number + " button " + QString::number(button) + ": "
               + correctionstest::CancelInWindow(number, button).join(" | ");
    }
    QString adjustLines()
    {
        const QString number = any(officialReceipts());
        if (number.isEmpty()) return "none";
        // From 1 to 7, so at least one of the three bits is set. Bit n decides for rows n, n + 3,
        // n + 6 and so on, counted by the calls to the lambda: 5 (binary 101) tags rows 0, 2, 3
        // and 5. A receipt of one line with mask 4 still has nothing tagged.
        const unsigned mask = unsigned(pick(7)) + 1;
        int row = 0;
        const QStringList told = AdjustLines(number, [&](const QTreeWidgetItem&) { return (mask >> (row++ % 3)) & 1; });
        return number + " tags " + QString::number(mask) + ": " + told.join(" | ");
    }
    QString refundItem()
    {
        const QString number = any(officialReceipts());
        if (number.isEmpty()) return "none";
        MessageBoxScript told;
        correctionstest::RefundWindow window;
        if (!window.lookUp(number)) return number + ": " + told.texts().join(" | ");
        // Drawn before the list's length is known and brought into range by the remainder: a
        // choice of 3 in a list of two rows selects row 1.
        const size_t choice = pick(4);
        // The list may go by either of two names, so both are tried. With no list or no rows the
        // dialog is closed, as it would otherwise stay open with nothing to select; the save below
        // is then still tried.
        window.pickWith(1, [choice](QWidget& w) {
            auto* list = w.findChild<QTableWidget*>("grdDispWindow");
            if (!list) list = w.findChild<QTableWidget*>("lvwDispWindow");
            if (!list || list->rowCount() == 0) {
                w.close();
                return;
            }
            list->setCurrentCell(int(choice % size_t(list->rowCount())), 1);
            ModalDriver::click(w, "cmdSelect");
        }, true);
        window.save();
        return number + " item " + QString::number(choice) + ": " + told.texts().join(" | ");
    }
    QString cardCancel()
    {
        const QString number = any(Column(day, "select RefNum from billing..tbCashCardMaster where "
                                               "TransDate >= '2026-03-12' order by 1"));
        if (number.isEmpty()) return "none";
        const int button = int(pick(2));
        return number + " button " + QString::number(button) + ": "
               + correctionstest::CardCancelInWindow(number, button).join(" | ");
    }
    // A memo of a random posted item of a random receipt, processed whole:
    // the receipt may be one the memo refuses, or hold no item to pick.
    QString creditMemo()
    {
        const QString number = any(officialReceipts());
        if (number.isEmpty()) return "none";
        const size_t choice = pick(4);
        // MemoOfPickedItemLater returns something to call, and the trailing () calls it at once.
        // The picker answers -1 for an empty list, which also keeps the remainder from dividing by
        // zero.
        const QStringList told = creditmemotest::MemoOfPickedItemLater(
            number,
            [choice](const QTableWidget& list) {
                return list.rowCount() > 0 ? int(choice % size_t(list.rowCount())) : -1;
            },
            session::Working().CollectorID)();
        return number + " item " + QString::number(choice) + ": " + told.join(" | ");
    }
    // Every fee pending on the day numbered as refund vouchers.
    QString vouchers()
    {
        // The one day serves as start, end and process date, and it is the date from which
        // officialReceipts lists. VoucherPendingFees also sets the session's ServerDate to
        // 08:00:00 of that day and does not put it back itself.
        const QDate theDay(2026, 3, 12);
        return VoucherPendingFees(theDay, theDay, theDay).join(" | ");
    }
    // A credit advice applied as a deposit to its patient's bill, refused
    // or not (the third is processed already).
    QString depositMemo()
    {
        const QString advice = any({"CA0000101", "CA0000102", "CA0000103"});
        return advice + ": " + creditmemotest::ProcessAdviceAsDeposit(advice).join(" | ");
    }
    // A voucher of the day listed in the doctors' window, recalled,
    // released or its date changed, refused or not.
    QString recallVoucher()
    {
        const QDate theDay(2026, 3, 12);
        static const char* const buttons[] = {"cmdRecall", "cmdRelease", "cmdChangeDate"};
        const char* button = buttons[pick(3)];
        QString chosen;
        const auto told = RecallListedVoucher(
            [&](const controls::TextGrid& vouchers) {
                std::vector<int> listed;
                // Row 0 is skipped, as the listing's rows count from 1, and so are rows without a
                // voucher number. If rows 1, 2 and 4 have numbers, a draw of 2 returns row 4,
                // which RecallListedVoucher selects as index 3. Returning 0 makes it give up
                // before any button is pressed, reported as "none listed".
                for (int r = 1; r < vouchers.Rows(); ++r)
                    if (!vouchers.TextMatrix(r, doctors::VoucherCol::VoucherNo).trimmed().isEmpty()) listed.push_back(r);
                if (listed.empty()) return 0;
                const int row = listed[pick(listed.size())];
                chosen = vouchers.TextMatrix(row, doctors::VoucherCol::VoucherNo);
                return row;
            },
            theDay, theDay, button);
        return told ? QString(button) + " " + chosen + ": " + told->join(" | ") : "none listed";
    }
    // An in-patient's over-deposit refund, out of which a doctor's fee or
    // two were paid: a receipt of the fees less the refund, negative when
    // the refund is the larger.
    QString refundOverDeposit()
    {
        // Counts up from 701 so that no two refunds of a day share a number; each day has its own
        // folder and can start again from 701.
        const QString number = QString::number(700 + ++m_refunds);
        const QString gross = any({"500", "1000"});
        // The amounts are chosen so that the net falls on either side of zero: a fee of 300
        // against a refund of 1000 leaves -700, while 1200 and 300 against 500 leave 1000.
        std::vector<correctionstest::OverDepositFee> fees = {{0, "D001", any({"300", "600", "1200"})}};
        if (pick(2)) fees.push_back({2, "D002", "300"});
        return number + " of " + gross + ": "
               + correctionstest::RefundOverDepositInWindow(number, "260001", gross, fees).join(" | ");
    }
    // A miscellaneous cancellation of an amount of the laboratory's revenue,
    // refused or not.
    QString cancelMiscellaneous()
    {
        // From 50 to 300 in steps of 50.
        const QString amount = QString::number(50 * (1 + pick(6)));
        return "LB " + amount + ": " + correctionstest::CancelMiscellaneousInWindow("LB", amount).join(" | ");
    }
    QString otherCollector()
    {
        // Asks the session who is logged in instead of keeping a flag, then logs in the other of
        // the two. The steps that follow work as that collector until this action is drawn again.
        const bool santos = session::Working().CollectorID == Santos.id;
        day.logIn(santos ? Cruz : Santos);
        return session::Working().CollectorID;
    }
};

// Text that isn't a number reads as 0, and with 0 the test's loop from 1 runs no day at all.
unsigned SeedCount()
{
    const QByteArray asked = qgetenv("CASHIER_RANDOM_DAYS");
    return asked.isEmpty() ? RandomDaysSeeds : asked.toUInt();
}

} // namespace

// Runs the seeds from 1 up, or just the one asked for, in which case first and last are equal and
// the count is ignored. The first breach ends the whole test, so later seeds are not run.
TEST(RandomDays, NoStepLeavesTheBooksAgainstARule)
{
    const QByteArray one = qgetenv("CASHIER_RANDOM_DAYS_SEED");
    const unsigned first = one.isEmpty() ? 1 : one.toUInt();
    const unsigned last = one.isEmpty() ? SeedCount() : first;
    ASSERT_FALSE(StartingFolder().isEmpty());
    for (unsigned seed = first; seed <= last; ++seed) {
        RandomDay day(seed);
        QStringList trail;
        // Checked before any step, so that a breach already in the starting folder is not blamed
        // on the day's first action.
        ASSERT_EQ(BreachesAnywhere(day.day), QStringList()) << "seed " << seed << " before its first step";
        for (int i = 0; i < StepsADay; ++i) {
            trail << day.step();
            // Checking after each step, not once at the day's end, means that the last line of the
            // trail is the step after which the breach first showed.
            const QStringList breaches = BreachesAnywhere(day.day);
            ASSERT_EQ(breaches, QStringList()) << "seed " << seed << ", after:\n  "
                                               << trail.join("\n  ").toStdString();
        }
    }
}
