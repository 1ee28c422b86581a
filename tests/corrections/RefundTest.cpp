// Over-deposit refund as the cashier uses it: the fields' checks and messages, the patient and
// doctor look-ups, the fees' total, the save's refusals, a refund saved and
// read back, Save/Next, every statement of the posting failing in turn, a
// commit that takes effect but reports an error, and a crash between the
// database files' commits.
#include "MaintenanceWorld.h"

#include "corrections/frmRefund.h"

#include "support/JournalFault.h"

#include <QComboBox>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace correctionstest;

namespace {

struct Window
{
    corrections::frmRefund dialog;
    Window() { showActive(dialog); }
    QLineEdit* box(const QString& name) { return dialog.findChild<QLineEdit*>(name); }
    QLineEdit* row(const char* name, int i) { return box(QString("%1(%2)").arg(name).arg(i)); }
    QPushButton* button(const char* name) { return dialog.findChild<QPushButton*>(name); }
    QComboBox* paymentCode() { return dialog.findChild<QComboBox*>("cboPaymentCode"); }

    // The payment code chosen by its letter and the patient picked by ID.
    void patient(const char* letter, const QString& idNum)
    {
        paymentCode()->setFocus();
        QTest::keyClicks(paymentCode(), letter);
        type(box("txtIDNum"), idNum);
        ASSERT_TRUE(dialog.ValidateIDNum());
    }
    void doctor(int i, const QString& code, const QString& amount)
    {
        type(row("txtItemCode", i), code);
        ASSERT_TRUE(dialog.ValidateItemCode(i));
        type(row("txtPFAmount", i), amount);
    }
    // The example: OR555 for in-patient 260010, refund 1000, fees of 600
    // (D001) and 300 (D002) in rows 0 and 2.
    void example()
    {
        type(box("txtRefNum"), "555");
        ASSERT_TRUE(dialog.ValidateRefNum());
        patient("i", "260010");
        type(box("txtGrossAmount"), "1000");
        doctor(0, "D001", "600");
        doctor(2, "D002", "300");
    }
};

// What is stored of a receipt: its header's amount and payment-for text,
// and its lines on the patient's account as kind>code>item>amount>tax.
QString stored(const testsupport::TestServer& server, const QString& number)
{
    QStringList lines;
    db::Recordset rs = server.connect()->OpenRecordset(
        "select LineKind, TransCode, ItemID, Amount, WTaxYN from billing..tbBillDailyBill where RefNum = '" + number
        + "' order by LineID");
    for (; !rs.Eof(); rs.MoveNext())
        lines << QStringList({rs.Fields(0).Text(), rs.Fields(1).Text(), rs.Fields(2).Text(), rs.Fields(3).Text(),
                              rs.Fields(4).Text()})
                     .join('>');
    return first(server, "select Amount, PaymentFor from billing..tbCashORMaster where RefNum = '" + number + "'")
           + " | " + lines.join(" ");
}

const QString none = "- | ";

TEST(Refund, TheWindowOpensWithTheEnvironmentAndChecksEachFieldItLeaves)
{
    MaintenanceWorld world;
    Window window;
    MessageBoxScript boxes;
    EXPECT_EQ(window.box("txtCollector")->text(), "Maria Santos");
    EXPECT_EQ(window.box("txtShift")->text(), "1st Shift");
    EXPECT_EQ(window.box("txtCollectionDate")->text(), "03/12/2026");
    EXPECT_TRUE(window.dialog.findChild<QRadioButton*>("optBatch2")->isChecked());
    EXPECT_EQ(window.paymentCode()->currentIndex(), -1);

    struct Case
    {
        QString box;
        const char* typed;
        const char* message;  // empty: accepted
        ui::Icon icon;
        const char* after;    // the box's text afterwards
    };
    const Case cases[] = {
        // Each field's accepted entry comes last: a refused one keeps the
        // focus and is checked again when the next field is clicked.
        {"txtRefNum", "OR0000123", "OR0000123 was already used.", ui::Icon::Information, "OR0000123"},
        {"txtRefNum", "0000124", "OR0000124 was already used.", ui::Icon::Information, "OR0000124"},
        {"txtRefNum", "PR12", "", ui::Icon::None, "PR12"},
        {"txtRefNum", "555", "", ui::Icon::None, "OR555"},
        {"txtGrossAmount", "", "Amount entered is not a valid number.", ui::Icon::Exclamation, ""},
        {"txtGrossAmount", "12A", "Amount entered is not a valid number.", ui::Icon::Exclamation, "12A"},
        {"txtGrossAmount", "0", "Amount must not be equal or less than zero.", ui::Icon::None, "0"},
        {"txtGrossAmount", "-5", "Amount must not be equal or less than zero.", ui::Icon::None, "-5"},
        {"txtGrossAmount", "1,000.50", "", ui::Icon::None, "1,000.50"},
        {"txtPFAmount(3)", "X", "Amount entered is not a valid number.", ui::Icon::Exclamation, "X"},
        {"txtPFAmount(3)", "0", "Amount must not be equal or less than zero.", ui::Icon::None, "0"},
        {"txtPFAmount(3)", "", "", ui::Icon::None, ""},
        {"txtWTax(3)", "", "Tax entered is not a valid number.", ui::Icon::Exclamation, ""},
        {"txtWTax(3)", "T", "Tax entered is not a valid number.", ui::Icon::Exclamation, "T"},
        {"txtWTax(3)", "12.5", "", ui::Icon::None, "12.5"},
        {"txtItemCode(3)", "ZZZ", "Invalid Code", ui::Icon::None, "ZZZ"},
        {"txtItemCode(3)", "d001", "", ui::Icon::None, "D001"},
    };
    // Until a payment code is chosen the list keeps the focus.
    window.paymentCode()->setFocus();
    window.box("txtRefNum")->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), window.paymentCode());
    QTest::keyClick(window.paymentCode(), Qt::Key_O);
    EXPECT_EQ(window.paymentCode()->currentText(), "OPD BILL");
    EXPECT_EQ(QApplication::focusWidget(), window.box("txtIDNum"));
    QTest::keyClicks(window.box("txtIDNum"), "O260011");
    for (const Case& c : cases) {
        SCOPED_TRACE((c.box + " " + c.typed).toStdString());
        QLineEdit* edit = window.box(c.box);
        ASSERT_TRUE(edit);
        edit->setFocus();
        type(edit, c.typed);
        const size_t before = boxes.shown().size();
        // Left with Enter, as the cashier does.
        QTest::keyClick(edit, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(edit->text(), c.after);
        if (QString(c.message).isEmpty()) {
            EXPECT_EQ(boxes.shown().size(), before);
            EXPECT_NE(QApplication::focusWidget(), edit);
        } else {
            ASSERT_EQ(boxes.shown().size(), before + 1) << boxes.texts().join("|").toStdString();
            EXPECT_EQ(boxes.last().text, c.message);
            EXPECT_EQ(boxes.last().icon, c.icon);
            EXPECT_EQ(QApplication::focusWidget(), edit);
        }
    }
    // The doctor found: the name and that doctor's tax rate.
    EXPECT_EQ(window.row("txtItemName", 3)->text(), "DR. REYES, JOSE");
    EXPECT_EQ(window.row("txtWTax", 3)->text(), "10");
    // An unknown code typed over him is refused, and takes both away.
    QLineEdit* code = window.box("txtItemCode(3)");
    code->setFocus();
    code->selectAll();
    type(code, "ZZZ");
    QTest::keyClick(code, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(boxes.last().text, "Invalid Code");
    EXPECT_EQ(QApplication::focusWidget(), code);
    EXPECT_EQ(window.row("txtItemName", 3)->text(), "");
    EXPECT_EQ(window.row("txtWTax", 3)->text(), "");
}

TEST(Refund, PatientsDoctorsAndBillsAreLookedUp)
{
    MaintenanceWorld world;
    Window window;
    MessageBoxScript boxes;
    testsupport::Recorder rec;
    window.patient("i", "260010");
    EXPECT_EQ(window.paymentCode()->currentText(), "IN PATIENT BILL");
    EXPECT_EQ(session::Working().PaymentTypeCode, "I");
    EXPECT_EQ(window.box("txtPatientName")->text(), "TORRES, LUIS");
    EXPECT_EQ(window.box("txtTotalHospbill")->text(), "15,000.00");
    EXPECT_EQ(rec.matching(QRegularExpression("ComputeHospitalBill")),
              QStringList({"billing..spCash_ComputeHospitalBill'260010',''"}));
    // A Null bill reads "0"; a patient without a bill shows none.
    window.patient("i", "260012");
    EXPECT_EQ(window.box("txtPatientName")->text(), "O'BRIEN, MAE");
    EXPECT_EQ(window.box("txtTotalHospbill")->text(), "0.00");
    window.patient("o", "O260011");
    EXPECT_EQ(window.paymentCode()->currentText(), "OPD BILL");
    EXPECT_EQ(session::Working().PaymentTypeCode, "O");
    EXPECT_EQ(window.box("txtPatientName")->text(), "NAVARRO, PEDRO");
    EXPECT_EQ(window.box("txtTotalHospbill")->text(), "");
    // An in-patient's number is no out-patient.
    window.box("txtIDNum")->setText("260010");
    EXPECT_FALSE(window.dialog.SearchOutpatient());

    // Each row's tax is read with its own doctor's code; a doctor without a
    // rate gets "0"; an emptied code empties its row's name and tax.
    rec.clear();
    window.doctor(0, "D002", "");
    window.doctor(1, "D009", "");
    EXPECT_EQ(rec.matching(QRegularExpression("fn_GetWithHoldingTax")),
              QStringList({"Select Billing.dbo.fn_GetWithHoldingTax('D002') as WTax",
                           "Select Billing.dbo.fn_GetWithHoldingTax('D009') as WTax"}));
    EXPECT_EQ(window.row("txtItemName", 0)->text(), "DR. LIM, ANGELA");
    EXPECT_EQ(window.row("txtWTax", 0)->text(), "15");
    EXPECT_EQ(window.row("txtWTax", 1)->text(), "0");
    window.doctor(1, "", "");
    EXPECT_EQ(window.row("txtItemName", 1)->text(), "");
    EXPECT_EQ(window.row("txtWTax", 1)->text(), "");
    EXPECT_TRUE(boxes.shown().empty());
}

// A number no patient answers to, typed over the patient picked: the focus
// stays without a message, and the patient picked before is no longer shown
// (nor taken by the save).
TEST(Refund, ANumberNoPatientAnswersToLeavesNoPatientName)
{
    MaintenanceWorld world;
    Window window;
    MessageBoxScript boxes;
    QLineEdit* id = window.box("txtIDNum");
    window.paymentCode()->setFocus();
    QTest::keyClick(window.paymentCode(), Qt::Key_I);
    QTest::keyClicks(id, "260010");
    QTest::keyClick(id, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(window.box("txtPatientName")->text(), "TORRES, LUIS");
    ASSERT_NE(QApplication::focusWidget(), id);

    id->setFocus();
    id->selectAll();
    QTest::keyClicks(id, "ZZZ");
    QTest::keyClick(id, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), id);
    EXPECT_EQ(id->text(), "ZZZ");
    EXPECT_EQ(window.box("txtPatientName")->text(), "");
    EXPECT_TRUE(boxes.shown().empty()) << boxes.texts().join("|").toStdString();
}

TEST(Refund, TheFeesTotalFollowsEveryAmountABlankedOneToo)
{
    MaintenanceWorld world;
    Window window;
    const std::pair<std::pair<int, const char*>, const char*> steps[] = {
        {{0, "600"}, "600"}, {{2, "300.5"}, "900.5"}, {{14, "1,000"}, "1900.5"},
        {{0, ""}, "1300.5"}, {{2, ""}, "1000"}, {{14, ""}, ""},
    };
    for (const auto& [entry, total] : steps) {
        type(window.row("txtPFAmount", entry.first), entry.second);
        EXPECT_EQ(window.box("txtPFPayment")->text(), total) << entry.first << " " << entry.second;
    }
}

TEST(Refund, TheSaveRefusesAnIncompleteEntryAndPostsNothing)
{
    struct Case
    {
        const char* what;
        std::function<void(Window&)> change;  // on the complete example
        const char* message;                   // empty: refused by a field's own check
        QString focus;
    };
    const Case cases[] = {
        {"no number", [](Window& w) { w.box("txtRefNum")->clear(); }, "Please enter the OR number.", "txtRefNum"},
        {"number taken since", [](Window& w) { w.box("txtRefNum")->setText("OR0000123"); }, "", "txtRefNum"},
        {"no patient", [](Window& w) { w.box("txtIDNum")->clear(); }, "Please choose the patient.", "txtIDNum"},
        {"no amount",
         [](Window& w) {
             for (const char* name : {"txtGrossAmount", "txtPFAmount(0)", "txtPFAmount(2)"}) w.box(name)->clear();
         },
         "Please enter the hospital refund or the professional fees.", "txtGrossAmount"},
        {"refund not a number", [](Window& w) { w.box("txtGrossAmount")->setText("1O0"); }, "", "txtGrossAmount"},
        {"fee without doctor", [](Window& w) { w.row("txtPFAmount", 4)->setText("50"); }, "Invalid Code", "txtItemCode(4)"},
        {"fee without tax", [](Window& w) { w.row("txtWTax", 2)->clear(); }, "", "txtWTax(2)"},
        {"doctor changed to none", [](Window& w) { w.row("txtItemCode", 2)->setText("ZZZ"); }, "", "txtItemCode(2)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MaintenanceWorld world;
        Window window;
        window.example();
        c.change(window);
        MessageBoxScript boxes;
        testsupport::Recorder rec;
        QTest::mouseClick(window.button("cmdSaveExit"), Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(boxes.shown().size(), 1u);
        if (QString(c.message).size()) {
            EXPECT_EQ(boxes.last().text, c.message);
        }
        EXPECT_TRUE(postingStatements(rec).empty());
        EXPECT_EQ(stored(world.server, "OR555"), none);
        EXPECT_TRUE(window.dialog.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), window.box(c.focus));
    }
}

TEST(Refund, ARefundIsSavedWholeAndReadBack)
{
    MaintenanceWorld world;
    Window window;
    MessageBoxScript boxes;
    window.example();
    testsupport::Recorder rec;
    QTest::mouseClick(window.button("cmdSaveExit"), Qt::LeftButton);
    EXPECT_TRUE(boxes.shown().empty()) << boxes.texts().join('|').toStdString();
    QStringList texts;
    for (const auto& s : postingStatements(rec)) texts << s.sql.left(36);
    EXPECT_EQ(texts, QStringList({"BEGIN TRANSACTION", "billing..spCash_SaveOR_Master'OR555'",
                                  "billing..spCash_SavePayment_Discount", "billing..spCash_SavePayment_Discount",
                                  "billing..spCash_SavePayment_Discount", "Billing..spCash_LedgerCheck 'OR555',",
                                  "COMMIT TRANSACTION"}));
    EXPECT_EQ(stored(world.server, "OR555"),
              "-100>OVER DEPOSIT REFUND | C>DO>>-1000>0 P>PO>D001>600>10 P>PO>D002>300>15");
    EXPECT_EQ(first(world.server, "select IDNum, PaymentFrom, PaymentType, PrintType, TransactionCode, UserID, Shift, "
                                  "PrincipalOR, Batch from billing..tbCashORMaster where RefNum = 'OR555'"),
              "260010>TORRES, LUIS>I>I>DO>C01>1>0000500>2");
    EXPECT_EQ(window.dialog.result(), QDialog::Accepted);

    // The number is used now.
    Window again;
    type(again.box("txtRefNum"), "555");
    EXPECT_FALSE(again.dialog.ValidateRefNum());
    EXPECT_EQ(boxes.last().text, "OR555 was already used.");
}

// However the cashier writes the amounts, and whichever rows hold the fees,
// the refund stores the same rows; boxes shown again in another form after
// they were checked change nothing of them either.
TEST(Refund, AmountsInAnyFormAndFeesInAnyRowsStoreTheSameRefund)
{
    const struct
    {
        const char* name;
        const char* refund;
        int rows[2];
        const char* fees[2];
    } cases[] = {
        {"plain, first rows", "1000", {0, 1}, {"600", "300"}},
        {"grouped with cents, last rows", "1,000.00", {13, 14}, {"600.00", "300.0"}},
        {"scattered rows, the later one first", "1000.00", {9, 4}, {"600", "300.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MaintenanceWorld world;
        Window window;
        MessageBoxScript boxes;
        type(window.box("txtRefNum"), "555");
        ASSERT_TRUE(window.dialog.ValidateRefNum());
        window.patient("i", "260010");
        type(window.box("txtGrossAmount"), c.refund);
        window.doctor(c.rows[0], "D001", c.fees[0]);
        window.doctor(c.rows[1], "D002", c.fees[1]);
        // The boxes shown again as a report would show them.
        for (QLineEdit* box : {window.box("txtPFPayment"), window.box("txtTotalHospbill")})
            box->setText("PHP " + box->text());
        QTest::mouseClick(window.button("cmdSaveExit"), Qt::LeftButton);
        EXPECT_TRUE(boxes.shown().empty()) << boxes.texts().join('|').toStdString();
        // The fees in the order of their rows.
        const QString fees = c.rows[0] < c.rows[1] ? "P>PO>D001>600>10 P>PO>D002>300>15"
                                                   : "P>PO>D002>300>15 P>PO>D001>600>10";
        EXPECT_EQ(stored(world.server, "OR555"), "-100>OVER DEPOSIT REFUND | C>DO>>-1000>0 " + fees);
    }
}

TEST(Refund, SaveNextLeavesTheWindowBlankButForThePaymentCodeAndTheEnvironment)
{
    MaintenanceWorld world;
    Window window;
    MessageBoxScript boxes;
    window.example();
    QTest::mouseClick(window.button("cmdSaveNext"), Qt::LeftButton);
    EXPECT_EQ(stored(world.server, "OR555"),
              "-100>OVER DEPOSIT REFUND | C>DO>>-1000>0 P>PO>D001>600>10 P>PO>D002>300>15");
    EXPECT_TRUE(window.dialog.isVisible());
    EXPECT_TRUE(window.button("cmdSaveNext")->isEnabled());
    EXPECT_EQ(window.paymentCode()->currentText(), "IN PATIENT BILL");
    for (QLineEdit* edit : window.dialog.findChildren<QLineEdit*>()) {
        const QString name = edit->objectName();
        if (name == "txtCollector" || name == "txtShift" || name == "txtCollectionDate") EXPECT_FALSE(edit->text().isEmpty()) << name.toStdString();
        else EXPECT_EQ(edit->text(), "") << name.toStdString();
    }
    EXPECT_TRUE(window.box("txtRefNum")->hasFocus());

    // The next refund, with no hospital refund: fees only, no "DO" line.
    type(window.box("txtRefNum"), "556");
    ASSERT_TRUE(window.dialog.ValidateRefNum());
    type(window.box("txtIDNum"), "260010");
    window.doctor(0, "D001", "250");
    QTest::mouseClick(window.button("cmdSaveNext"), Qt::LeftButton);
    EXPECT_EQ(stored(world.server, "OR556"), "250>OVER DEPOSIT REFUND | P>PO>D001>250>10");
    EXPECT_TRUE(boxes.shown().empty()) << boxes.texts().join('|').toStdString();
}

TEST(Refund, EachStatementFailingLeavesNoHeaderAndNoLine)
{
    std::vector<Sent> sent;
    {
        MaintenanceWorld world;
        Window window;
        MessageBoxScript boxes;
        window.example();
        testsupport::Recorder rec;
        ASSERT_TRUE(window.dialog.SaveOverDepositRefund());
        sent = postingStatements(rec);
        ASSERT_EQ(sent.size(), 7u);   // the books asked before the commit
    }
    for (const auto& [statement, fault] : faultsOf(sent)) {
        SCOPED_TRACE(describe(statement, fault));
        MaintenanceWorld world;
        Window window;
        MessageBoxScript boxes;
        window.example();
        testsupport::Recorder rec;
        inject(rec, statement, fault);
        EXPECT_FALSE(window.dialog.SaveOverDepositRefund());
        EXPECT_EQ(stored(world.server, "OR555"), none);
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_TRUE(boxes.last().text.startsWith("Posting of OR555 was not successful and nothing was stored."))
            << boxes.last().text.toStdString();
        EXPECT_EQ(boxes.last().title, "Over Deposit Refund");
        // The entry stays for another try.
        EXPECT_EQ(window.box("txtGrossAmount")->text(), "1000");
        EXPECT_TRUE(window.button("cmdSaveExit")->isEnabled());
    }
}

// The refund's number already holds a return of goods naming a sale not
// its own (written straight into the stock card): the books refuse the
// refund, naming the rule and the number; nothing is stored and the entry
// stays as typed.
TEST(Refund, ABreachOfTheBooksUnderItsNumberStoresNothing)
{
    MaintenanceWorld world;
    world.server.exec("INSERT INTO INVENTORY..tbStockCard (ItemID, RefNum, Quantity, SaleID) VALUES ('PH001', 'OR555', "
                      "-1, 999999)");
    Window window;
    MessageBoxScript boxes;
    window.example();
    EXPECT_FALSE(window.dialog.SaveOverDepositRefund());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(boxes.last().text.startsWith("Nothing was stored: it would leave OR555 against a rule of the books, "
                                             "goods leave once per sale and come back at most once (its return "))
        << boxes.last().text.toStdString();
    EXPECT_EQ(stored(world.server, "OR555"), none);
    EXPECT_EQ(window.box("txtGrossAmount")->text(), "1000");
    EXPECT_TRUE(window.button("cmdSaveExit")->isEnabled());
}

TEST(Refund, ACommitThatTakesEffectButFailsIsToldSavedAndSavedOnce)
{
    for (bool real : {false, true}) {
        SCOPED_TRACE(real ? "I/O error" : "recorder");
        MaintenanceWorld world;
        Window window;
        MessageBoxScript boxes;
        window.example();
        testsupport::Recorder rec;
        std::unique_ptr<testsupport::JournalFault> io;
        if (real) io = std::make_unique<testsupport::JournalFault>(1, testsupport::JournalFault::Mode::FailAfterDeleting);
        else rec.failAfter(QRegularExpression("^COMMIT TRANSACTION$"));
        EXPECT_TRUE(window.dialog.SaveOverDepositRefund());
        io.reset();
        EXPECT_TRUE(boxes.shown().empty());
        EXPECT_EQ(stored(world.server, "OR555"),
                  "-100>OVER DEPOSIT REFUND | C>DO>>-1000>0 P>PO>D001>600>10 P>PO>D002>300>15");
    }
}

// The commit never reaches the server and, before the read-back, another
// terminal of the same cashier stores a receipt of the same amount for
// another patient under the number: not taken for this refund, which the
// cashier is told was not stored.
TEST(Refund, AnotherTerminalsReceiptUnderTheNumberIsNotTakenForThisRefund)
{
    MaintenanceWorld world;
    Window window;
    MessageBoxScript boxes;
    window.example();
    testsupport::Recorder rec;
    rec.failOnce(QRegularExpression("^COMMIT TRANSACTION$"), 0);
    rec.afterRunning(QRegularExpression("^ROLLBACK TRANSACTION$"), 0, [&] {
        world.server.exec("INSERT INTO billing..tbCashORMaster (RefNum, Amount, CashAmount, CheckAmount, CardAmount, "
                          "UserID, IDNum, PaymentFrom, PaymentFor) VALUES ('OR555', -100, -100, 0, 0, 'C01', '260011', "
                          "'ANOTHER PATIENT', 'OVER DEPOSIT REFUND')");
    });
    EXPECT_FALSE(window.dialog.SaveOverDepositRefund());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(boxes.last().text.startsWith("Posting of OR555 was not successful and nothing was stored."))
        << boxes.last().text.toStdString();
    EXPECT_EQ(world.server.count("select * from billing..tbCashORMaster where RefNum = 'OR555' and IDNum = '260010'"), 0);
}

TEST(Refund, ACrashDuringTheCommitKeepsAllOrNothing)
{
    const QString whole = "-100>OVER DEPOSIT REFUND | C>DO>>-1000>0 P>PO>D001>600>10 P>PO>D002>300>15";
    const QStringList outcomes = WindowCrashOutcomes<MaintenanceWorld, Window>(
        [](Window& window) { window.example(); },
        [](Window& window, MessageBoxScript&) { window.dialog.SaveOverDepositRefund(); },
        [](const testsupport::TestServer& server) { return stored(server, "OR555"); }, whole, none);
    ExpectWholeOrNothing(outcomes, 2);
}

} // namespace
