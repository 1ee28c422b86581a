// The totals and balances of a patient account, read through
// billing..sp_transactions_with_doctor_related_entries on a fixture server.
#include "services/clsBalance.h"

#include "platform/db/Error.h"
#include "services/LinePostings.h"
#include "support/Recorder.h"
#include "support/TestServer.h"

#include "PrintQString.h"
#include <gtest/gtest.h>

using db::Currency;
using services::clsBalance;

namespace {

// Ledger lines as the receipts' saves store them, and doctors' fees charged.
QString inLine(const QString& id, const QString& kind, const QString& revenue, const QString& amount)
{
    // Only the ID is wrapped in quotes here. Kind, revenue and amount go in as raw SQL, so callers
    // bring their own quotes and can pass a bare NULL. An apostrophe in the ID must already be
    // doubled by the caller.
    return QString("insert into billing..tbBillDailyBill (IDNum, LineKind, TransCode, Amount, PatientType) "
                   "values ('%1', %2, %3, %4, 'I')")
        .arg(id, kind, revenue, amount);
}
// Same argument rules as inLine, but the row goes to the out-patient table with type 'O'. One ID
// can therefore have lines in both ledgers.
QString outLine(const QString& id, const QString& kind, const QString& revenue, const QString& amount)
{
    return QString("insert into billing..tbBillOpDailyOut (IDNum, LineKind, TransCode, Amount, PatientType) "
                   "values ('%1', %2, %3, %4, 'O')")
        .arg(id, kind, revenue, amount);
}
// A charge carries no line kind of its own. The expected totals count it as a debit and, under
// revenue 'MD', as a medical fee.
QString feeCharge(const QString& chargeNum, const QString& id, const QString& revenue, const QString& amount)
{
    return QString("insert into billing..tbBillProfCharges (ChargeNum, IDNum, DoctorCode, RevenueID, Amount) "
                   "values ('%1', '%2', 'UB1001', %3, %4)")
        .arg(chargeNum, id, revenue, amount);
}

// Each ID is a separate account serving one case, so a line added to an existing ID changes that
// case's expected totals. Amounts are chosen to show mistakes: the 999 of unknown kind would swamp
// the 50 beside it, and BOTH holds 10 in one ledger and 20 in the other. O''NEIL is doubled
// because inLine pastes it into a quoted literal; the stored ID has one apostrophe.
QStringList fixture()
{
    return {
        inLine("PAY", "'C'", "'PY'", "100"),
        inLine("LOWER", "' c '", "' py '", "100"),
        inLine("DEPOSIT", "'C'", "'PP'", "250.50"),
        inLine("OTHERCR", "'C'", "'OT'", "40"),
        inLine("DEBIT", "'D'", "'LB'", "300"),
        feeCharge("PF1", "FEES", "'MD'", "500"),
        inLine("FEES", "'P'", "'FP'", "200"),
        inLine("UNKNOWN", "'X'", "'PY'", "999"),
        inLine("UNKNOWN", "'D'", "'LB'", "50"),
        inLine("ONLYUNKNOWN", "''", "'PY'", "75"),
        inLine("NULLS", "NULL", "'PY'", "70"),
        inLine("NULLS", "'P'", "NULL", "30"),
        inLine("NULLS", "'C'", "'PY'", "NULL"),
        inLine("NULLS", "'D'", "'LB'", "NULL"),
        inLine("MIXED", "'D'", "'LB'", "1000.25"),
        inLine("MIXED", "'C'", "'PY'", "300"),
        inLine("MIXED", "'C'", "'PP'", "200"),
        inLine("MIXED", "'C'", "'DS'", "50.10"),
        feeCharge("PF2", "MIXED", "'MD'", "400"),
        inLine("MIXED", "'P'", "'FP'", "150"),
        inLine("BOTH", "'D'", "'LB'", "10"),
        outLine("BOTH", "'D'", "'LB'", "20"),
        inLine("O''NEIL", "'D'", "'LB'", "5"),
    };
}

// For literals known to be valid amounts: the parse result is unwrapped on the spot, so tests can
// compare plain Currency values.
Currency M(const char* text)
{
    return Currency::parse(QString::fromLatin1(text)).value();
}

// Every total of the object by name, so one comparison shows all that differ.
QStringList totals(const clsBalance& b)
{
    // A new total has to be added here as well as in Expected and its overload of totals;
    // otherwise no comparison in these tests notices it.
    const std::pair<const char*, Currency> values[] = {
        {"CreditWithoutPaymentAndDeposit", b.CreditWithoutPaymentAndDeposit()},
        {"DebitWithoutPaymentAndDeposit", b.DebitWithoutPaymentAndDeposit()},
        {"Deposit", b.Deposit()},
        {"Payment", b.Payment()},
        {"BalanceWithoutMedicalFees", b.BalanceWithoutMedicalFees()},
        {"MedicalFeeTotal", b.MedicalFeeTotal()},
        {"MedicalFeeCredit", b.MedicalFeeCredit()},
        {"MedicalFeeDebit", b.MedicalFeeDebit()},
        {"BalanceWithMedicalFees", b.BalanceWithMedicalFees()},
        {"DebitWithoutMedicalFees", b.DebitWithoutMedicalFees()},
        {"DebitWithMedicalFees", b.DebitWithMedicalFees()},
        {"CreditWithoutMedicalFees", b.CreditWithoutMedicalFees()},
        {"CreditWithMedicalFees", b.CreditWithMedicalFees()},
    };
    QStringList out;
    for (const auto& [name, value] : values)
        out << QString("%1=%2").arg(QLatin1String(name), value.toString());
    return out;
}

// Expected totals; the three balances are written out, not derived.
struct Expected {
    // The cases fill these by position and all share one type, so reordering them shifts expected
    // values without a compile error. creditOther and debitOther still include medical fees, and
    // only payments and deposits are left out. The "without" totals drop fees but include payments
    // and deposits.
    Currency creditOther, debitOther, deposit, payment, balanceWithout, feeTotal, feeCredit, feeDebit, balanceWith,
        debitWithout, debitWith, creditWithout, creditWith;
};

// Loads the expected values into a clsBalance so that both sides of a comparison pass through the
// same getters and the same text form. No connection is needed, since nothing is computed.
QStringList totals(const Expected& e)
{
    clsBalance b;
    b.SetCreditWithoutPaymentAndDeposit(e.creditOther);
    b.SetDebitWithoutPaymentAndDeposit(e.debitOther);
    b.SetDeposit(e.deposit);
    b.SetPayment(e.payment);
    b.SetBalanceWithoutMedicalFees(e.balanceWithout);
    b.SetMedicalFeeTotal(e.feeTotal);
    b.SetMedicalFeeCredit(e.feeCredit);
    b.SetMedicalFeeDebit(e.feeDebit);
    b.SetBalanceWithMedicalFees(e.balanceWith);
    b.SetDebitWithoutMedicalFees(e.debitWithout);
    b.SetDebitWithMedicalFees(e.debitWith);
    b.SetCreditWithoutMedicalFees(e.creditWithout);
    b.SetCreditWithMedicalFees(e.creditWith);
    return totals(b);
}

class Balance : public ::testing::Test {
protected:
    // Must stay above connection: members are initialised in order of declaration and destroyed in
    // reverse, so the server exists before it is connected to and outlives this handle. gtest
    // builds a new fixture object for each test.
    testsupport::TestServer server{fixture()};
    db::ConnectionPtr connection = server.connect();
};

} // namespace

TEST_F(Balance, SumsEachKindOfLineIntoItsTotals)
{
    const Currency _;  // zero
    const struct {
        const char* what;
        // The ID as a caller passes it, with a single apostrophe in O'NEIL; the doubled form
        // belongs only in the sql field.
        QString id;
        // True asks for the in-patient ledger and ends the statement in '1'; false asks for the
        // out-patient ledger and ends it in '2'.
        bool kindOne;
        QString sql;
        // MIXED traced: debits are 1000.25 plus the 400 fee, 1400.25. Credits without fees are 300
        // + 200 + 50.10 = 550.10, and the fee payment of 150 makes 700.10. The balance without
        // fees is 1000.25 - 550.10 = 450.15, the fee total 400 - 150 = 250, and their sum 700.15.
        // In NULLS only the 30 of kind P counts; it is a fee credit by its kind alone, giving -30.
        Expected expected;
    } cases[] = {
        {"a payment", "PAY", true, "billing..sp_transactions_with_doctor_related_entries 'PAY','1'",
         {_, _, _, M("100"), M("-100"), _, _, _, M("-100"), _, _, M("100"), M("100")}},
        {"kind and revenue with blanks, in lower case", "LOWER", true,
         "billing..sp_transactions_with_doctor_related_entries 'LOWER','1'",
         {_, _, _, M("100"), M("-100"), _, _, _, M("-100"), _, _, M("100"), M("100")}},
        {"a deposit", "DEPOSIT", true, "billing..sp_transactions_with_doctor_related_entries 'DEPOSIT','1'",
         {_, _, M("250.5"), _, M("-250.5"), _, _, _, M("-250.5"), _, _, M("250.5"), M("250.5")}},
        {"another credit", "OTHERCR", true, "billing..sp_transactions_with_doctor_related_entries 'OTHERCR','1'",
         {M("40"), _, _, _, M("-40"), _, _, _, M("-40"), _, _, M("40"), M("40")}},
        {"a debit", "DEBIT", true, "billing..sp_transactions_with_doctor_related_entries 'DEBIT','1'",
         {_, M("300"), _, _, M("300"), _, _, _, M("300"), M("300"), M("300"), _, _}},
        {"a fee charged (MD) and a fee paid", "FEES", true,
         "billing..sp_transactions_with_doctor_related_entries 'FEES','1'",
         {M("200"), M("500"), _, _, _, M("300"), M("200"), M("500"), M("300"), _, M("500"), _, M("200")}},
        {"an unknown kind adds nothing", "UNKNOWN", true,
         "billing..sp_transactions_with_doctor_related_entries 'UNKNOWN','1'",
         {_, M("50"), _, _, M("50"), _, _, _, M("50"), M("50"), M("50"), _, _}},
        {"Null kind skipped, Null revenue of a fee not MD, Null amounts 0", "NULLS", true,
         "billing..sp_transactions_with_doctor_related_entries 'NULLS','1'",
         {M("30"), _, _, _, _, M("-30"), M("30"), _, M("-30"), _, _, _, M("30")}},
        {"every kind on one account", "MIXED", true,
         "billing..sp_transactions_with_doctor_related_entries 'MIXED','1'",
         {M("200.1"), M("1400.25"), M("200"), M("300"), M("450.15"), M("250"), M("150"), M("400"), M("700.15"),
          M("1000.25"), M("1400.25"), M("550.1"), M("700.1")}},
        {"kind one reads the in-patient ledger", "BOTH", true,
         "billing..sp_transactions_with_doctor_related_entries 'BOTH','1'",
         {_, M("10"), _, _, M("10"), _, _, _, M("10"), M("10"), M("10"), _, _}},
        {"kind two reads the out-patient ledger", "BOTH", false,
         "billing..sp_transactions_with_doctor_related_entries 'BOTH','2'",
         {_, M("20"), _, _, M("20"), _, _, _, M("20"), M("20"), M("20"), _, _}},
        {"an apostrophe in the ID stays inside the literal", "O'NEIL", true,
         "billing..sp_transactions_with_doctor_related_entries 'O''NEIL','1'",
         {_, M("5"), _, _, M("5"), _, _, _, M("5"), M("5"), M("5"), _, _}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new object for each case, because a computation that finds nothing keeps the former
        // totals and could pass on an earlier case's values.
        clsBalance balance;
        balance.SetSQLConnection(connection);
        // Created inside the loop so that its list holds this case's statement alone; the check
        // below also fails if a second statement is sent.
        testsupport::Recorder recorder;
        EXPECT_TRUE(balance.ComputeDebitCreditAndBalance(c.id, c.kindOne));
        EXPECT_EQ(recorder.texts(), QStringList{c.sql});
        EXPECT_EQ(totals(balance), totals(c.expected));
    }
}

TEST_F(Balance, OnlyLinesOfUnknownKindStillSetEveryTotal)
{
    clsBalance balance;
    balance.SetSQLConnection(connection);
    // Puts 300 into the debit totals first, so the zeros expected below can only come from the
    // second computation overwriting them.
    ASSERT_TRUE(balance.ComputeDebitCreditAndBalance("DEBIT", true));
    // True because a line was found, even though its blank kind keeps the 75 out of every total.
    // The result reports lines read, not amounts added.
    EXPECT_TRUE(balance.ComputeDebitCreditAndBalance("ONLYUNKNOWN", true));
    EXPECT_EQ(totals(balance), totals(clsBalance()));
}

TEST_F(Balance, NoLinesOrAFailureKeepTheFormerTotals)
{
    clsBalance balance;
    balance.SetSQLConnection(connection);
    balance.SetIDNum("260001");

    // A new object: nothing found, everything stays at its start value.
    testsupport::Recorder recorder;
    EXPECT_FALSE(balance.ComputeDebitCreditAndBalance("NONE", false));
    EXPECT_EQ(recorder.texts(), QStringList{"billing..sp_transactions_with_doctor_related_entries 'NONE','2'"});
    EXPECT_EQ(totals(balance), totals(clsBalance()));

    // Fills the totals with non-zero values, so that the two calls below have something to lose.
    ASSERT_TRUE(balance.ComputeDebitCreditAndBalance("MIXED", true));
    const QStringList mixed = totals(balance);

    // The in-patient account has no out-patient lines.
    EXPECT_FALSE(balance.ComputeDebitCreditAndBalance("PAY", false));
    EXPECT_EQ(totals(balance), mixed);

    // From here the procedure call fails, although DEBIT has lines. The totals must survive the
    // exception whole, with no partial sums left behind.
    recorder.failMatching(QRegularExpression("sp_transactions_with_doctor_related_entries"));
    EXPECT_THROW(balance.ComputeDebitCreditAndBalance("DEBIT", true), db::DbException);
    EXPECT_EQ(totals(balance), mixed);
    EXPECT_EQ(balance.IDNum(), "260001");  // never touched by a computation

    // A missing connection has to throw as well, since false already means that the account has no
    // lines.
    clsBalance unconnected;
    EXPECT_THROW(unconnected.ComputeDebitCreditAndBalance("DEBIT", true), db::DbException);
}

TEST_F(Balance, EveryLineCountsHoweverManyThereAre)
{
    // The largest signed 16-bit value, one past it, and a count well beyond, so a line counter of
    // that width would be caught.
    for (int lines : {32767, 32768, 40000}) {
        SCOPED_TRACE(lines);
        testsupport::Recorder recorder;
        // Field order must follow the column names given to the recorder below: kind, revenue,
        // amount.
        std::vector<db::Row> rows(std::size_t(lines),
                                  db::Row{QString("D"), QString("LB"), QVariant::fromValue(M("0.25"))});
        // The single credit comes last, so reading that stops early loses the payment of 1 and not
        // just some debits.
        rows.push_back({QString("C"), QString("PY"), QVariant::fromValue(M("1"))});
        // The recorder answers in place of the server, so MANY needs no rows in the fixture.
        recorder.answer(QRegularExpression("sp_transactions_with_doctor_related_entries"),
                        {"DRCR", "RevenueID", "Amount"}, rows);
        clsBalance balance;
        balance.SetSQLConnection(connection);
        ASSERT_TRUE(balance.ComputeDebitCreditAndBalance("MANY", true));
        // For 40000 lines this is 10000, and the balance below 9999.
        EXPECT_EQ(balance.DebitWithoutMedicalFees(), M("0.25") * double(lines));
        EXPECT_EQ(balance.Payment(), M("1"));
        EXPECT_EQ(balance.BalanceWithMedicalFees(), M("0.25") * double(lines) - M("1"));
    }
}

TEST_F(Balance, ReadsTheLinesThatAReceiptSavePosts)
{
    services::StoredProcs::PaymentDiscountValues v;
    v.payor = "DELA CRUZ, JUAN";
    v.user = "1001";
    v.collectionDate = "03/12/2026";
    // Has to agree with the true passed to the computation, which reads the in-patient ledger.
    v.patientType = "I";
    v.patientIDNum = "260777";
    v.receiptNumber = "OR0000100";

    v.lineKind = "C";
    v.transactionCode = "PY";
    v.amount = *db::Currency::parse(u"1500.75");
    connection->Execute(services::StoredProcs::BuildSavePaymentDiscountSQL(v));
    // The second save reuses v and changes only kind, code and amount, so both lines belong to the
    // same patient and receipt.
    v.lineKind = "P";
    v.transactionCode = "FP";
    v.amount = db::Currency::fromInt(800);
    connection->Execute(services::StoredProcs::BuildSavePaymentDiscountSQL(v));
    // The charge equals the fee payment, so the fee total is 800 - 800 = 0 and both balances come
    // to -1500.75.
    server.exec(feeCharge("PF9", "260777", "'MD'", "800"));

    clsBalance balance;
    balance.SetSQLConnection(connection);
    ASSERT_TRUE(balance.ComputeDebitCreditAndBalance("260777", true));
    EXPECT_EQ(balance.Payment(), M("1500.75"));
    EXPECT_EQ(balance.MedicalFeeDebit(), M("800"));
    EXPECT_EQ(balance.MedicalFeeCredit(), M("800"));
    EXPECT_EQ(balance.MedicalFeeTotal(), Currency());
    EXPECT_EQ(balance.BalanceWithoutMedicalFees(), M("-1500.75"));
    EXPECT_EQ(balance.BalanceWithMedicalFees(), M("-1500.75"));
    // Neither save posted a debit.
    EXPECT_EQ(balance.DebitWithoutMedicalFees(), Currency());
}
