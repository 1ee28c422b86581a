// Every payment code of the temporary receipt screen keyed as a cashier keys
// it on the demo hospital and saved once: the receipt stored is the one the
// screen showed (its total, payor and ID number, its lines adding up to the
// total), and no receipt pays one patient's slip under another payor.
#include "TemporarySaveScreen.h"

#include "services/Module1.h"

using namespace temporarytest;

namespace {

class TemporaryEveryCode : public TemporarySaveScreen
{
protected:
    // The header of a stored receipt: amount, cash, check, ID number, payor,
    // patient type and payment letter, joined with "|".
    QString header(const QString& pr) const
    {
        return rows("select Amount, CashAmount, CheckAmount, IDNum, PaymentFrom, PaymentType, PrintType "
                    "from billing..tbCashORMaster where RefNum = '" + pr + "'",
                    {"Amount", "CashAmount", "CheckAmount", "IDNum", "PaymentFrom", "PaymentType", "PrintType"})
            .value(0);
    }
    double linesTotal(const QString& pr) const
    {
        double total = 0;
        for (const QString& net : rows("select NetAmount from billing..tbCashChargeSlips where RefNum = '" + pr + "'",
                                       {"NetAmount"}))
            total += net.toDouble();
        return total;
    }
};

} // namespace

TEST_F(TemporaryEveryCode, EachCodeIsSavedAsTheScreenShowedIt)
{
    const struct
    {
        const char* what;
        Code code;
        const char* admission;      // typed in Admission No.; nullptr: left as the code sets it
        ui::Answer inpatient;       // the deposit's "In Patient Deposit?"
        const char* slip;           // typed in Charge Slip; nullptr: none
        const char* amountBox;      // where the amount is typed; nullptr: the slip's
        const char* amount;
        bool byCheck;
        const char* stored;         // the header stored
        const char* lines;          // the receipt's lines: charge slip, amount, net
    } cases[] = {
        {"a charge slip, its patient made the payor", Cash, nullptr, ui::Answer::No, "CS000301", nullptr, "370",
         false, "370|370|0|260001|DELA CRUZ, JUAN|I|C", "CS000301|370|370"},
        // The partial payment's line names no slip (its receipt line has no
        // charge slip): typed in the total, in the item amount, paid in cash
        // or by check.
        {"a deposit typed in the total, in cash", Deposit, "260001", ui::Answer::Yes, nullptr, "txtTotalAmount",
         "2000", false, "2000|2000|0|260001|DELA CRUZ, JUAN|I|D", "|2000|2000"},
        {"a deposit typed in the item amount, by check", Deposit, "260001", ui::Answer::Yes, nullptr,
         "txtGrossAmount", "2000", true, "2000|0|2000|260001|DELA CRUZ, JUAN|I|D", "|2000|2000"},
        {"an out-patient's deposit", Deposit, "O260001", ui::Answer::No, nullptr, "txtTotalAmount", "500", false,
         "500|500|0|O260001|NAVARRO, PEDRO|O|D", "|500|500"},
        {"an in-patient's bill", Inpatient, "260002", ui::Answer::No, "HB", "txtGrossAmount", "1500", false,
         "1500|1500|0|260002|GARCIA, ELENA|I|I", "HB|1500|1500"},
        {"an out-patient's bill", Outpatient, "O260001", ui::Answer::No, "HB", "txtGrossAmount", "800", false,
         "800|800|0|O260001|NAVARRO, PEDRO|O|O", "HB|800|800"},
        {"a company's lump sum", LumpSum, "C002", ui::Answer::No, "HB", "txtGrossAmount", "850", false,
         "850|850|0|C002|PORT ELLING SHIPYARD|O|L", "HB|850|850"},
    };
    int number = 123;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString pr = QString("PR%1I").arg(number, 7, 10, QChar('0'));
        ASSERT_EQ(box("txtRefNum")->text(), pr);
        code(c.code);
        if (c.admission) {
            if (c.code == Deposit) boxes.answerNext(c.inpatient);
            ASSERT_TRUE(typeAndLeave("txtIDNum", c.admission));
        }
        if (c.slip) {
            if (c.code == Cash) boxes.answerNext(ui::Answer::Yes);  // "Change Payee Name from [CASH] to [...]?"
            ASSERT_TRUE(typeAndLeave("txtChargeSlip", c.slip));
        }
        if (c.amountBox) {
            ASSERT_TRUE(typeAndLeave(c.amountBox, c.amount));
        }
        if (c.byCheck) {
            ASSERT_TRUE(typeAndLeave("txtCheckAmount", c.amount));
            box("txtCheckNum")->setText("004512");
            box("txtDraweeBank")->setText("LAND BANK");
        } else {
            ASSERT_TRUE(typeAndLeave("txtCashAmount", c.amount));
            ASSERT_TRUE(typeAndLeave("txtCashTendered", c.amount));
        }
        // What the screen shows when Save is clicked.
        const QString total = box("txtTotalAmount")->text();
        const QString payor = box("txtPatientName")->text();
        const QString id = box("txtIDNum")->text();
        ASSERT_EQ(services::ToDouble(total), QString(c.amount).toDouble());
        ASSERT_EQ(services::ToDouble(box("txtTotalPayment")->text()), QString(c.amount).toDouble());

        const size_t shown = shownCount();
        EXPECT_EQ(save(), 1);
        EXPECT_EQ(shownSince(shown).join("|").toStdString(), "");
        EXPECT_EQ(header(pr), c.stored);
        EXPECT_EQ(header(pr).section('|', 0, 0).toDouble(), services::ToDouble(total));
        EXPECT_EQ(header(pr).section('|', 3, 3), id);
        EXPECT_EQ(header(pr).section('|', 4, 4), payor);
        EXPECT_EQ(linesTotal(pr), services::ToDouble(total));
        EXPECT_EQ(lines(pr), QStringList({c.lines}));
        EXPECT_EQ(box("txtRefNum")->text(), QString("PR%1I").arg(++number, 7, 10, QChar('0')));
    }
    EXPECT_EQ(session::Working().PRNumber, number);
}

// A payment code chosen again over DELA CRUZ's slip sets the payor to
// "CASH": the slip goes with the payor it was brought for.  A second slip of
// another patient, the first one's payor kept, is saved on the receipt, each
// line to its own patient.
TEST_F(TemporaryEveryCode, TwoPatientsSlipsAreSavedEachToItsOwnPatient)
{
    code(Cash);
    boxes.answerNext(ui::Answer::Yes);  // "Change Payee Name from [CASH] to [DELA CRUZ, JUAN]?"
    ASSERT_TRUE(typeAndLeave("txtChargeSlip", "CS000301"));
    ASSERT_EQ(box("txtIDNum")->text(), "260001");
    chooseCode("CASH TRANS");
    EXPECT_EQ(box("txtPatientName")->text(), "CASH");
    EXPECT_EQ(box("txtIDNum")->text(), "CASH");
    EXPECT_EQ(slip(1, SlipCol::Reference), "");
    EXPECT_EQ(itemsOf("CS000301"), 0);
    EXPECT_EQ(services::ToDouble(total()), 0);

    code(Cash);
    boxes.answerNext(ui::Answer::Yes);
    ASSERT_TRUE(typeAndLeave("txtChargeSlip", "CS000301"));
    click("cmdNext");
    boxes.answerNext(ui::Answer::No);  // "Change Payee Name from [DELA CRUZ, JUAN] to [NAVARRO, PEDRO]?"
    ASSERT_TRUE(typeAndLeave("txtChargeSlip", "AS000201"));
    ASSERT_EQ(slip(2, SlipCol::IDNum), "O260001");
    pay(total(), total());
    const size_t shown = shownCount();
    save();
    EXPECT_EQ(shownSince(shown).join("|").toStdString(), "");
    EXPECT_EQ(header("PR0000123I"), "650|650|0|260001|DELA CRUZ, JUAN|I|C");
    EXPECT_EQ(rows("select ChargeSlip, IDNum from billing..tbCashChargeSlips where RefNum = 'PR0000123I' "
                   "order by ChargeSlip",
                   {"ChargeSlip", "IDNum"}),
              QStringList({"AS000201|O260001", "CS000301|260001"}));
    EXPECT_EQ(rows("select distinct IDNum from billing..tbBillDailyBill where RefNum = 'PR0000123I'", {"IDNum"}),
              QStringList({"260001"}));
    EXPECT_EQ(rows("select distinct IDNum from billing..tbBillOpDailyOut where RefNum = 'PR0000123I'", {"IDNum"}),
              QStringList({"O260001"}));
    EXPECT_EQ(box("txtRefNum")->text(), "PR0000124I");
}
