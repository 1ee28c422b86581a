// The doctors' refund window as a user works it: the pending fees of a date
// range filtered by doctor and patient, tagged by button, pop-up menu and
// double-click, saved through the process-date dialog; the last-number
// dialog of the File menu.
#include "RefundWindowFixture.h"
#include "platform/text/Format.h"
#include "support/CellText.h"
#include "support/DatePickerKeys.h"
#include "support/PostingFaults.h"

using namespace doctors;
using namespace refundtest;

TEST_F(RefundWindow, OpensWithTheListOfPendingFeesAndItsExactHeaders)
{
    EXPECT_EQ(window->windowTitle(), "Doctors Refund Transactions");
    EXPECT_EQ(pending().RowTexts(0),
              QStringList({"", "TrnDate", "Patient#", "Patient Name", "   Prof. Fee ", "       WTax", "      Net Amt",
                           "Patient Class", "Doctor Name", "", "Refund #(Assigned)", ""}));
    EXPECT_EQ(window->VoucherGrid().RowTexts(0).mid(0, 8),
              QStringList({"", "VchrDate", "Voucher#", "Doctor Name", "Patient Name ", "Gross Ref", "Net Amt",
                           "Patient Class"}));
    // "Search by: In Patient" at the start; every kind of patient's fees.
    EXPECT_TRUE(find<QRadioButton>("OptionPatient(0)")->isChecked());
    ASSERT_EQ(pending().Rows(), 4);
    // The tax is what the fee's voucher will withhold: of the house case's
    // 2,500.00, PHIC's 500.00 and the hospital's share come off, then the
    // doctor's VAT, before his 10 %.
    EXPECT_EQ(pending().RowTexts(1),
              QStringList({"", "03/11/2026", "260001", "DELA CRUZ, JUAN", "2,500.00", "142.86", "2,357.14",
                           "In Patient", "DR. REYES, JOSE", "D001", "", ""}));
    EXPECT_EQ(column(pending(), PendingCol::PatientClass), QStringList({"In Patient", "In Patient", "Out Patient"}));
    for (int c : {PendingCol::WTax, PendingCol::NetAmount, PendingCol::ItemID, PendingCol::Mark})
        EXPECT_TRUE(grid()->isColumnHidden(c)) << c;
    // At the columns' widths every text shows whole, the dates among them.
    EXPECT_EQ(testsupport::CutCells(*grid()), QStringList());
    EXPECT_FALSE(window->PendingEmpty());
    for (const char* b : {"cmdTag", "cmdUntag", "cmdTagAll", "cmdUntagAll"}) EXPECT_TRUE(enabled(b)) << b;
    EXPECT_FALSE(enabled("cmdSave"));
    EXPECT_TRUE(window->VouchersEmpty());
}

// "Search by:" says which listing a typed patient number is looked up in;
// the browse button looks in-patients up whatever it says.  The pending
// list is the server's for the dates, doctor and patient alone: choosing a
// kind of patient loads nothing and filters nothing.
TEST_F(RefundWindow, SearchByChoosesWhereATypedPatientIsLookedUpAndFiltersNothing)
{
    struct Step
    {
        int kind;               // the option clicked
        QString patient;        // typed and left, or browsed (empty: none)
        bool browse;
        QString found;          // the box afterwards
        QStringList patients;   // the fees' patients listed
        QString name;           // the patient's name shown
    };
    const QStringList all = {"260001", "260001", "O260001"};
    const Step steps[] = {
        {1, "", false, "", all, ""},
        {1, "O260001", false, "O260001", {"O260001"}, "NAVARRO, PEDRO"},
        {0, "260001", false, "260001", {"260001", "260001"}, "DELA CRUZ, JUAN"},
        {1, "260001", true, "260001", {"260001", "260001"}, "DELA CRUZ, JUAN"},
        {0, "", false, "260001", {"260001", "260001"}, "DELA CRUZ, JUAN"},
    };
    testsupport::Recorder rec;
    for (const Step& step : steps) {
        SCOPED_TRACE(QString("%1 %2").arg(step.kind).arg(step.patient).toStdString());
        rec.clear();
        searchBy(step.kind);
        EXPECT_TRUE(rec.matching(QRegularExpression("sp_Bill_xDoctorsReport")).isEmpty());
        if (!step.patient.isEmpty() && step.browse) {
            find<QLineEdit>("txtPatientID")->setText(step.patient);
            click("cmdPatient");
        } else if (!step.patient.isEmpty()) {
            typeAndLeave("txtPatientID", step.patient, "txtDoctorID");
        }
        EXPECT_EQ(find<QLineEdit>("txtPatientID")->text(), step.found);
        EXPECT_EQ(column(pending(), PendingCol::PatientID), step.patients);
        EXPECT_EQ(find<QLabel>("lblPatientName")->text(), step.name);
        for (const QString& sent : rec.matching(QRegularExpression("sp_Bill_xDoctorsReport")))
            EXPECT_EQ(sent, "billing..sp_Bill_xDoctorsReport '03/01/2026','03/31/2026','','" + step.found + "'");
    }
}

TEST_F(RefundWindow, TagsFollowTheButtonsTheMenuAndDoubleClicksAndSaveFollowsTheTags)
{
    select(1);
    click("cmdTag");
    select(2);
    find<QMenu>("popMenu")->findChild<QAction*>("mnuPopTag")->trigger();
    EXPECT_EQ(tags(), QStringList({"*", "*", ""}));
    EXPECT_EQ(pictures(), tags());
    EXPECT_TRUE(enabled("cmdSave"));

    select(1);
    click("cmdUntag");
    EXPECT_TRUE(enabled("cmdSave"));
    select(2);
    click("cmdUntag");
    EXPECT_FALSE(enabled("cmdSave"));

    doubleClick(2);
    EXPECT_EQ(tags(), QStringList({"", "*", ""}));
    pending().SetTextMatrix(2, PendingCol::RefundNo, "RF00000126");
    doubleClick(2);
    EXPECT_EQ(tags(), QStringList({"", "", ""}));
    EXPECT_EQ(pending().TextMatrix(2, PendingCol::RefundNo), "");
    EXPECT_EQ(pictures(), tags());

    click("cmdTagAll");
    EXPECT_EQ(pictures(), QStringList({"*", "*", "*"}));
    find<QMenu>("popMenu")->findChild<QAction*>("mnuPopUntagAll")->trigger();
    EXPECT_EQ(pictures(), QStringList({"", "", ""}));
    EXPECT_FALSE(enabled("cmdSave"));

    // Refresh drops every tag; another kind of patient chosen keeps them.
    select(1);
    click("cmdTag");
    click("cmdRetrieve");
    EXPECT_EQ(tags(), QStringList({"", "", ""}));
    EXPECT_EQ(pictures(), tags());
    click("cmdTagAll");
    searchBy(1);
    EXPECT_EQ(tags(), QStringList({"*", "*", "*"}));
}

TEST_F(RefundWindow, AnEmptyListOffersNothingToTag)
{
    dates(QDate(2026, 4, 1), QDate(2026, 4, 30));
    click("cmdRetrieve");
    EXPECT_TRUE(window->PendingEmpty());
    EXPECT_EQ(pending().Rows(), 2);
    EXPECT_EQ(pending().RowTexts(1), QStringList(12, QString()));
    for (const char* b : {"cmdTag", "cmdUntag", "cmdTagAll", "cmdUntagAll", "cmdSave"}) EXPECT_FALSE(enabled(b)) << b;
    doubleClick(1);
    EXPECT_EQ(tags(), QStringList({""}));
    QTest::mouseClick(grid()->viewport(), Qt::RightButton);
    EXPECT_FALSE(find<QMenu>("popMenu")->isVisible());
}

TEST_F(RefundWindow, FiltersByDoctorAndPatient)
{
    testsupport::Recorder rec;
    typeAndLeave("txtDoctorID", "D001", "txtPatientID");
    EXPECT_EQ(find<QLabel>("lblDoctorName")->text(), "DR. REYES, JOSE");
    EXPECT_EQ(column(pending(), PendingCol::ItemID), QStringList({"D001"}));

    // An out-patient typed with "Out Patient" chosen.
    find<QLineEdit>("txtDoctorID")->clear();
    searchBy(1);
    typeAndLeave("txtPatientID", "O260001", "txtDoctorID");
    EXPECT_EQ(find<QLabel>("lblPatientName")->text(), "NAVARRO, PEDRO");
    EXPECT_EQ(column(pending(), PendingCol::PatientID), QStringList({"O260001"}));

    // The browse button looks in-patients up, whatever "Search by:" says.
    auto* patient = find<QLineEdit>("txtPatientID");
    patient->setText("260001");
    click("cmdPatient");
    EXPECT_EQ(patient->text(), "260001");
    EXPECT_EQ(find<QLabel>("lblPatientName")->text(), "DELA CRUZ, JUAN");
    EXPECT_EQ(column(pending(), PendingCol::ItemID), QStringList({"D001", "D002"}));
    EXPECT_EQ(QApplication::focusWidget(), patient);

    // Typed letters are capitals; an apostrophe is not taken.
    auto* doctor = find<QLineEdit>("txtDoctorID");
    doctor->clear();
    QTest::keyClicks(doctor, "d'001");
    EXPECT_EQ(doctor->text(), "D001");

    // Emptying the doctor box blanks the name and does not reload.
    find<QLineEdit>("txtDoctorID")->setText("D001");
    rec.clear();
    typeAndLeave("txtDoctorID", "", "txtPatientID");
    EXPECT_TRUE(rec.matching(QRegularExpression("sp_Bill_xDoctorsReport")).isEmpty());

    // A typed patient never confirmed is looked up before the list uses
    // it, as text, apostrophes and all: found nowhere, it is refused and
    // the list is not filtered by it.
    click("cmdRetrieve");
    rec.clear();
    find<QLineEdit>("txtPatientID")->setText("X' OR '1'='1");
    window->LoadPendingTransactions();
    EXPECT_TRUE(rec.texts().value(0).endsWith("P.IDNum = 'X'' OR ''1''=''1'")) << rec.texts().value(0).toStdString();
    EXPECT_TRUE(rec.matching(QRegularExpression("sp_Bill_xDoctorsReport")).isEmpty());
    EXPECT_EQ(boxes.texts().value(boxes.texts().size() - 1), "Patient X' OR '1'='1 is not on file.");
    EXPECT_EQ(column(pending(), PendingCol::ItemID), QStringList({""}));
    EXPECT_EQ(PendingTransactionsSQL({QDate(2026, 3, 1), QDate(2026, 3, 31), "", "X' OR '1'='1"}),
              "billing..sp_Bill_xDoctorsReport '03/01/2026','03/31/2026','','X'' OR ''1''=''1'");
}

// A doctor or patient the look-up does not confirm is refused with a
// message, the focus staying in its box, and nothing of the one shown
// before stays: neither the name nor the fees listed for it.
TEST_F(RefundWindow, ARefusedDoctorOrPatientLeavesNothingOfThePreviousOne)
{
    struct Case
    {
        const char* box;
        const char* next;
        const char* found;
        const char* name;
        const char* label;
        const char* refused;
        const char* refusal;
    };
    const Case cases[] = {
        {"txtDoctorID", "txtPatientID", "D002", "DR. LIM, ANGELA", "lblDoctorName", "ZZZ", "Doctor ZZZ is not on file."},
        {"txtDoctorID", "txtPatientID", "D002", "DR. LIM, ANGELA", "lblDoctorName", "UB1002",
         "Doctor UB1002 is not on file."},
        {"txtPatientID", "txtDoctorID", "O260001", "NAVARRO, PEDRO", "lblPatientName", "999999",
         "Patient 999999 is not on file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refused);
        click("cmdRetrieve");
        searchBy(QString(c.found).startsWith("O") ? 1 : 0);
        typeAndLeave(c.box, c.found, c.next);
        ASSERT_EQ(find<QLabel>(c.label)->text(), c.name);
        ASSERT_FALSE(window->PendingEmpty());
        const size_t before = boxes.shown().size();

        typeAndLeave(c.box, c.refused, c.next);
        EXPECT_EQ(boxes.texts().mid(int(before)), QStringList({c.refusal}));
        EXPECT_EQ(boxes.last().icon, ui::Icon::Exclamation);
        EXPECT_EQ(QApplication::focusWidget(), find<QWidget>(c.box));
        EXPECT_EQ(find<QLineEdit>(c.box)->text(), c.refused);
        EXPECT_EQ(find<QLabel>(c.label)->text(), "");
        EXPECT_TRUE(window->PendingEmpty());
        EXPECT_EQ(pending().RowTexts(1), QStringList(12, QString()));
        for (const char* b : {"cmdTag", "cmdTagAll", "cmdSave"}) EXPECT_FALSE(enabled(b)) << b;
    }
}

TEST_F(RefundWindow, EqualDatesListThatDaysFees)
{
    auto* end = find<QDateEdit>("DTPickerEnd");
    end->setFocus();
    end->setDate(QDate(2026, 3, 11));
    find<QDateEdit>("DTPickerStart")->setDate(QDate(2026, 3, 11));
    find<QWidget>("txtDoctorID")->setFocus();
    QTest::qWait(20);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(column(pending(), PendingCol::ItemID), QStringList({"D001", "D002", "D003"}));
}

TEST_F(RefundWindow, DatesOutOfOrderAreRefusedAndTheListKept)
{
    testsupport::Recorder rec;
    auto* start = find<QDateEdit>("DTPickerStart");
    start->setFocus();
    start->setDate(QDate(2026, 4, 1));
    find<QWidget>("txtDoctorID")->setFocus();
    QTest::qWait(20);
    EXPECT_EQ(boxes.texts(), QStringList({"Start Date should be less than End Date"}));
    EXPECT_EQ(boxes.last().title, "Date Error");
    EXPECT_EQ(QApplication::focusWidget(), start);
    EXPECT_EQ(pending().Rows(), 4);

    // Save refuses too, before the date dialog.
    click("cmdTagAll");
    click("cmdSave");
    EXPECT_EQ(boxes.texts().size(), 2);
    EXPECT_TRUE(rec.matching(QRegularExpression("spCash_")).isEmpty());
}

TEST_F(RefundWindow, SaveNumbersTheTaggedFeesWithTheProcessDateAndReloads)
{
    // An in-patient's fee, then the out-patient's, listed after the other
    // in-patient's fee left.
    testsupport::Recorder rec;
    for (int row : {1, 2}) {
        select(row);
        click("cmdTag");
        ModalDriver driver;
        processDate(driver, QDate(2026, 3, 12));
        click("cmdSave");
        EXPECT_EQ(rec.texts().last(), "billing..sp_Bill_xDoctorsReport '03/01/2026','03/31/2026','',''");
    }
    EXPECT_EQ(boxes.texts(), QStringList({processed, processed}));
    EXPECT_EQ(boxes.last().title, "Process Completed");
    EXPECT_EQ(window->ProcessDate(), "03/12/2026");
    EXPECT_EQ(rec.matching(QRegularExpression("spCash_Updat")),
              QStringList({"Billing..spCash_UpdateVoucherNo 'RF00000126', '03/11/2026', '03/11/2026', '260001', "
                           "'D001', '03/12/2026' ",
                           "Billing..spCash_UpdatNextVoucher 'RF00000126' ",
                           "Billing..spCash_UpdateVoucherNo 'RF00000127', '03/11/2026', '03/11/2026', 'O260001', "
                           "'D003', '03/12/2026' ",
                           "Billing..spCash_UpdatNextVoucher 'RF00000127' "}));
    EXPECT_EQ(column(pending(), PendingCol::ItemID), QStringList({"D002"}));
    EXPECT_FALSE(enabled("cmdSave"));
    EXPECT_EQ(newVouchers(server), QStringList({"RF00000126 D001 260001 1428", "RF00000127 D003 O260001 1009.8"}));
    EXPECT_EQ(stored(server, "SELECT IssuedDate FROM billing..tbBillRefundVoucher WHERE VoucherNum = 'RF00000126'")
                  .left(9),
              "3/12/2026");
}

TEST_F(RefundWindow, ACancelledDateDialogOrAFailedSaveKeepsTheTags)
{
    enum class Ending { Cancelled, Failed };
    for (Ending ending : {Ending::Cancelled, Ending::Failed}) {
        SCOPED_TRACE(ending == Ending::Cancelled ? "cancelled" : "failed");
        click("cmdTagAll");
        testsupport::Recorder rec;
        if (ending == Ending::Failed) rec.failMatching(QRegularExpression("spCash_UpdatNextVoucher"));
        {
            ModalDriver driver;
            processDate(driver, QDate(2026, 3, 12), ending == Ending::Failed);
            click("cmdSave");
        }
        const QStringList sent = rec.texts();
        EXPECT_EQ(tags(), QStringList({"*", "*", "*"}));
        EXPECT_EQ(column(pending(), PendingCol::RefundNo), QStringList({"", "", ""}));
        EXPECT_TRUE(enabled("cmdSave"));
        EXPECT_EQ(lastNumber(server), "RF00000125");
        EXPECT_TRUE(newVouchers(server).isEmpty());
        if (ending == Ending::Cancelled) {
            EXPECT_TRUE(sent.isEmpty()) << sent.join('|').toStdString();
            EXPECT_TRUE(boxes.shown().empty());
        } else {
            EXPECT_EQ(boxes.texts(), QStringList({"The refund transactions were not processed: Simulated failure\n\n"
                                                  "Nothing was saved and the last voucher number is unchanged; the "
                                                  "tagged transactions stay tagged."}));
        }
    }
}

// The in-patient's two fees of Dr. Reyes on one day, the second tagged
// alone: Save says which fee it would pass over before the process date is
// asked, and sends nothing; with both tagged each row's voucher pays its
// own fee.
TEST_F(RefundWindow, ATagPassingOverAnEarlierFeeOfTheSameDayPatientAndDoctorIsRefused)
{
    server.exec("INSERT INTO billing..tbBillDailyBill (IDNum, Payor, Amount, UserID, LineKind, TransDate, PayorIDNum, "
                "TransCode, ItemID, PatientType, RefNum, PaymentLetter, FirstMark, SecondMark) VALUES ('260001', "
                "'DELA CRUZ, JUAN', 700, '1001', 'P', '03/11/2026', '260001', 'FP', 'D001', 'I', 'OR0002061', 'I', "
                "'Y', 'N')");
    // ... typed on the receipt as a line of its own, which the receipt was paid.
    server.exec("INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountCode, "
                "DiscountPercent, DiscountAmount, NetAmount, RefNo, UserID, Particulars, IDNum, TransDate, "
                "TransactionType) SELECT RefNum, ChargeSlip, RevenueID, ItemID, 700, '', 0, 0, 700, RefNo, UserID, "
                "Particulars, IDNum, TransDate, TransactionType FROM billing..tbCashChargeSlips WHERE RefNum = "
                "'OR0002061' AND ItemID = 'D001'");
    server.exec("UPDATE billing..tbCashORMaster SET Amount = Amount + 700, CashAmount = CashAmount + 700, "
                "CashTendered = CashTendered + 700 WHERE RefNum = 'OR0002061'");
    click("cmdRetrieve");
    ASSERT_EQ(column(pending(), PendingCol::ProfFee), QStringList({"2,500.00", "1,200.00", "700.00", "1,200.00"}));
    select(3);
    click("cmdTag");
    testsupport::Recorder rec;
    click("cmdSave");   // no process date is asked
    EXPECT_EQ(boxes.texts(), QStringList({"The fee of 700.00 of DELA CRUZ, JUAN (260001) for DR. REYES, JOSE on "
                                          "03/11/2026 cannot be vouchered without the fee of 2,500.00 of DELA CRUZ, "
                                          "JUAN (260001) for DR. REYES, JOSE on 03/11/2026 listed above it (row 1): a "
                                          "voucher pays the first fee of a day, patient and doctor still pending. Tag "
                                          "that fee too, or untag this one."}));
    EXPECT_EQ(boxes.last().title, "Warning");
    EXPECT_TRUE(rec.texts().isEmpty()) << rec.texts().join('|').toStdString();
    EXPECT_EQ(tags(), QStringList({"", "", "*", ""}));
    EXPECT_TRUE(newVouchers(server).isEmpty());

    select(1);
    click("cmdTag");
    {
        ModalDriver driver;
        processDate(driver, QDate(2026, 3, 12));
        click("cmdSave");
    }
    EXPECT_EQ(boxes.texts().last(), processed);
    EXPECT_EQ(newVouchers(server), QStringList({"RF00000126 D001 260001 1428", "RF00000127 D001 260001 142.8"}));
    EXPECT_EQ(stored(server, "SELECT group_concat(FeeAmount, ' ') FROM billing..tbBillRefundVoucher "
                             "WHERE VoucherNum > 'RF00000125'"),
              "2500 700");
}

// Another terminal vouchers a fee this window lists tagged: Save stores
// nothing, says why, and the list shows what is pending now, so that the
// next Save numbers the others instead of meeting the same fee again.
TEST_F(RefundWindow, AFeeAnotherTerminalTookIsGoneFromTheListAfterTheRefusal)
{
    click("cmdTagAll");
    ASSERT_EQ(column(pending(), PendingCol::ItemID), QStringList({"D001", "D002", "D003"}));
    server.exec("Billing..spCash_UpdateVoucherNo 'RF00000900', '03/11/2026', '03/11/2026', '260001', 'D001', "
                "'03/12/2026'");
    {
        ModalDriver driver;
        processDate(driver, QDate(2026, 3, 12));
        click("cmdSave");
    }
    EXPECT_EQ(boxes.texts(), QStringList({"The refund transactions were not processed: The fee of 260001 for D001 on "
                                          "03/11/2026 is not pending.\n\nNothing was saved and the last voucher "
                                          "number is unchanged; the list now shows the fees still pending, none of "
                                          "them tagged."}));
    EXPECT_EQ(column(pending(), PendingCol::ItemID), QStringList({"D002", "D003"}));
    EXPECT_EQ(tags(), QStringList({"", ""}));
    EXPECT_FALSE(enabled("cmdSave"));
    EXPECT_EQ(lastNumber(server), "RF00000125");
    EXPECT_EQ(newVouchers(server).size(), 1);

    click("cmdTagAll");
    {
        ModalDriver driver;
        processDate(driver, QDate(2026, 3, 12));
        click("cmdSave");
    }
    EXPECT_EQ(boxes.texts().last(), processed);
    EXPECT_EQ(lastNumber(server), "RF00000127");
    EXPECT_EQ(newVouchers(server).size(), 3);
}

TEST_F(RefundWindow, TheLastNumberDialogShowsAndStoresTheLastNumber)
{
    struct Case
    {
        const char* typed;
        QStringList messages;
        QString stored;
    };
    // A voucher numbered past the counter (set back by hand): no number
    // behind it is stored, or every Save would meet it.
    server.exec("INSERT INTO billing..tbBillRefundVoucher (VoucherNum) VALUES ('RF00000130')");
    const Case cases[] = {
        {"", {}, "RF00000125"},
        {"PF", {"The last voucher number is RF followed by eight digits, as RF00000125."}, "RF00000125"},
        {"RF00000129",
         {"The last voucher number cannot be lower than RF00000130, the highest voucher number already used."},
         "RF00000125"},
        {"RF00000125", {}, "RF00000125"},
        {"RF00000500", {}, "RF00000500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        MessageBoxScript messages;
        testsupport::Recorder rec;
        bool closed = false;
        {
            ModalDriver driver;
            driver.on("frmUpdateNextVoucherNo", [&](QWidget& d) {
                EXPECT_EQ(ModalDriver::field(d, "txtVoucherNo")->text(), lastNumber(server));
                ModalDriver::field(d, "txtVoucherNo")->setText(c.typed);
                ModalDriver::click(d, "cmdSave");
                closed = !d.isVisible();
                if (!closed) ModalDriver::click(d, "cmdCancel");
            });
            find<QAction>("mnuUpdateNextVoucher")->trigger();
        }
        EXPECT_EQ(messages.texts(), c.messages);
        EXPECT_EQ(closed, QString(c.typed) == "RF00000125" || QString(c.typed) == "RF00000500");
        EXPECT_EQ(lastNumber(server), c.stored);
        EXPECT_EQ(rec.matching(QRegularExpression("spCash_UpdatNextVoucher")).size(),
                  QString(c.typed) == "RF00000500" ? 1 : 0);
    }

    // The next Save starts after it.
    select(2);
    click("cmdTag");
    ModalDriver driver;
    processDate(driver, QDate(2026, 3, 12));
    click("cmdSave");
    EXPECT_EQ(newVouchers(server), QStringList({"RF00000130   ", "RF00000501 D002 260001 504"}));
}

// ---------------------------------------------------------------- processed vouchers


TEST_F(ProcessedVouchers, ListsTheVouchersWithTheirAmountsAndDetails)
{
    for (const char* b : sixButtons) EXPECT_FALSE(enabled(b)) << b;
    EXPECT_TRUE(enabled("cmBankCopy"));
    EXPECT_TRUE(enabled("cmdRefresh2"));
    testsupport::Recorder rec;
    click("cmdRefresh2");
    EXPECT_EQ(rec.texts(), QStringList({"billing..sp_Bill_DoctorsRefundByOrder '03/01/2026','03/31/2026','','','V'"}));
    ASSERT_EQ(vouchers().Rows(), 6);
    EXPECT_EQ(column(vouchers(), VoucherCol::VoucherNo),
              QStringList({"RF00000126", "RF00000127", "RF00000128", "RF00000001", "RF00000002"}));
    // A house case of a doctor with VAT and capital stock, and an
    // out-patient's fee (no case type: private).
    EXPECT_EQ(vouchers().RowTexts(1),
              QStringList({"", "03/12/2026", "RF00000126", "DR. REYES, JOSE", "DELA CRUZ, JUAN", "1,600.00",
                           "1,428.00", "House Case", "D001", "2,500.00", "500.00", "400.00", "171.43", "1,428.57",
                           "142.86", "1,457.14", "29.14"}));
    EXPECT_EQ(vouchers().RowTexts(3).mid(5),
              QStringList({"1,200.00", "1,009.80", "Private Case", "D003", "1,200.00", "0.00", "0.00", "0.00",
                           "1,200.00", "180.00", "1,020.00", "10.20"}));
    EXPECT_EQ(column(vouchers(), VoucherCol::NetAmount),
              QStringList({"1,428.00", "504.00", "1,009.80", "1,785.00", "4,500.00"}));
    EXPECT_NEAR(window->NetTotal(), 1428 + 504 + 1009.8 + 1785 + 4500, 1e-6);
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(controls::RowColor(vouchers(), r), GetColor(6)) << r;
    EXPECT_EQ(testsupport::CutCells(*list()), QStringList());
    for (const char* b : sixButtons) EXPECT_TRUE(enabled(b)) << b;

    // The details of the selected voucher; a left click on the list hides them.
    list()->selectRow(0);
    click("cmdDetails");
    EXPECT_TRUE(find<QWidget>("PictureDetails")->isVisible());
    EXPECT_EQ(label("labelDoctorName"), " DR. REYES, JOSE");
    EXPECT_EQ(QStringList({label("labelVoucherNo"), label("labelProfFee"), label("labelPHIC"),
                           label("labelHospShare"), label("labelGrossRefund"), label("labelVat"),
                           label("labelNetVat"), label("labelWtax"), label("labelNetTax"),
                           label("labelCapitalStock"), label("labelNetAmount")}),
              QStringList({"RF00000126", "2,500.00", "500.00", "400.00", "1,600.00", "171.43", "1,428.57", "142.86",
                           "1,457.14", "29.14", "1,428.00"}));
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualRect(vouchers().index(1, 3)).center());
    EXPECT_FALSE(find<QWidget>("PictureDetails")->isVisible());

    // Each load adds its net amounts to the running total.
    click("cmdRefresh2");
    EXPECT_NEAR(window->NetTotal(), 2 * (1428 + 504 + 1009.8 + 1785 + 4500), 1e-6);
}

TEST_F(ProcessedVouchers, ReleasedVouchersShowOnlyWhenAskedAtTheNextLoad)
{
    release("RF00000002", "");            // an empty text is a release too
    release("RF00000127", "03/20/2026");
    click("cmdRefresh2");
    EXPECT_EQ(column(vouchers(), VoucherCol::VoucherNo), QStringList({"RF00000126", "RF00000128", "RF00000001"}));
    find<QCheckBox>("ChkIncludeReleased")->click();
    EXPECT_TRUE(find<QWidget>("ShapeRelVoucher")->isVisible());
    EXPECT_EQ(vouchers().Rows(), 4);      // ticking reloads nothing
    click("cmdRefresh2");
    ASSERT_EQ(vouchers().Rows(), 6);
    EXPECT_EQ(column(vouchers(), VoucherCol::Released), QStringList({"", "*", "", "", "*"}));
    EXPECT_EQ(controls::RowColor(vouchers(), 2), GetColor(2));
    EXPECT_EQ(controls::RowColor(vouchers(), 5), GetColor(2));
    EXPECT_EQ(controls::RowColor(vouchers(), 1), GetColor(6));

    // Every voucher hidden: one blank row, the buttons on, yet nothing to act on.
    find<QCheckBox>("ChkIncludeReleased")->click();
    release("RF00000126", "03/20/2026");
    release("RF00000128", "03/20/2026");
    release("RF00000001", "03/20/2026");
    click("cmdRefresh2");
    EXPECT_EQ(vouchers().Rows(), 2);
    EXPECT_EQ(vouchers().RowTexts(1), QStringList(VoucherColumns, ""));
    EXPECT_FALSE(window->VouchersEmpty());
    for (const char* b : sixButtons) EXPECT_TRUE(enabled(b)) << b;
    click("cmdDetails");
    EXPECT_FALSE(find<QWidget>("PictureDetails")->isVisible());
}

TEST_F(ProcessedVouchers, AnEmptyRangeAndDatesOutOfOrder)
{
    click("cmdRefresh2");
    ASSERT_EQ(vouchers().Rows(), 6);
    // Leaving the end date set before the start: refused, rows kept.
    auto* end = find<QDateEdit>("DTPickerEnd2");
    end->setFocus();
    end->setDate(QDate(2026, 2, 28));
    find<QWidget>("TxtDoctorID2")->setFocus();
    QTest::qWait(20);
    EXPECT_EQ(newBoxes(), QStringList({"End Date should be greater than Start Date"}));
    EXPECT_EQ(boxes.last().title, "Date Error");
    EXPECT_EQ(QApplication::focusWidget(), end);
    EXPECT_EQ(vouchers().Rows(), 6);

    // Equal dates pass and reload: a day without vouchers.
    end->setDate(QDate(2026, 3, 1));
    find<QWidget>("TxtDoctorID2")->setFocus();
    QTest::qWait(20);
    EXPECT_EQ(newBoxes().size(), 1);
    EXPECT_EQ(vouchers().Rows(), 2);
    EXPECT_TRUE(window->VouchersEmpty());
    for (const char* b : sixButtons) EXPECT_FALSE(enabled(b)) << b;
    EXPECT_TRUE(enabled("cmBankCopy"));
}

TEST_F(ProcessedVouchers, ATypedDoctorFiltersAndIsSentSafely)
{
    testsupport::Recorder rec;
    typeAndLeave("TxtDoctorID2", "D001", "DTPickerStart2");
    EXPECT_EQ(column(vouchers(), VoucherCol::VoucherNo), QStringList({"RF00000126", "RF00000001"}));
    EXPECT_FALSE(label("lblDoctorName2").isEmpty());
    // Emptied: the name goes, the rows stay until a refresh lists every doctor.
    typeAndLeave("TxtDoctorID2", "", "DTPickerStart2");
    EXPECT_TRUE(label("lblDoctorName2").isEmpty());
    EXPECT_EQ(vouchers().Rows(), 3);
    click("cmdRefresh2");
    EXPECT_EQ(vouchers().Rows(), 6);

    // A doctor not on file is refused, the focus kept: neither the doctor
    // shown before nor his vouchers stay.
    typeAndLeave("TxtDoctorID2", "D001", "DTPickerStart2");
    const size_t before = boxes.shown().size();
    typeAndLeave("TxtDoctorID2", "ZZZ", "DTPickerStart2");
    EXPECT_EQ(boxes.texts().mid(int(before)), QStringList({"Doctor ZZZ is not on file."}));
    EXPECT_EQ(QApplication::focusWidget(), find<QWidget>("TxtDoctorID2"));
    EXPECT_TRUE(label("lblDoctorName2").isEmpty());
    EXPECT_TRUE(window->VouchersEmpty());
    EXPECT_EQ(vouchers().Rows(), 2);
    EXPECT_EQ(vouchers().RowTexts(1), QStringList(VoucherColumns, ""));

    // An apostrophe reaches the server as text, not as SQL.
    doctors::VoucherFilter odd{QDate(2026, 3, 1), QDate(2026, 3, 31), "D0'1"};
    EXPECT_EQ(VouchersSQL(odd), "billing..sp_Bill_DoctorsRefundByOrder '03/01/2026','03/31/2026','D0''1','','V'");
    TextGrid grid(1), pendingGrid(1);
    InitializeGrids(pendingGrid, grid);
    EXPECT_FALSE(LoadVouchers(*server.connect(), grid, odd, true).received);
}

// ---------------------------------------------------------------- voucher ranges

TEST(VoucherRange, OnlyAGivenRangeInTextOrderReachesTheServer)
{
    const struct { const char* start; const char* end; bool asked; } cases[] = {
        {"RF00000015", "RF00000015", true},  {"RF00000010", "RF00000020", true},
        {"RF00000020", "RF00000010", false}, {"", "RF00000010", false},
        {"RF00000010", "", false},           {"RF9", "RF10", false},
        {"RF10", "RF9", true},               {"rf00000001", "RF00000002", false},
    };
    for (const auto& c : cases) EXPECT_EQ(VoucherRangeInOrder(c.start, c.end), c.asked) << c.start << " " << c.end;
    EXPECT_EQ(VoucherRangeSQL("Recall", "RF1", "RF2", "03/20/2026"), "Billing..spCash_RecallVoucherNo 'RF1', 'RF2' ");
    EXPECT_EQ(VoucherRangeSQL("Release", "RF1", "RF'2", "03/20/2026"),
              "Billing..spCash_ReleaseVoucherNo 'RF1', 'RF''2', '03/20/2026' ");
    EXPECT_EQ(VoucherRangeSQL("Change", "RF1", "RF2", "03/20/2026"),
              "Billing..spCash_ChangeVoucherDate 'RF1', 'RF2', '03/20/2026' ");
}

namespace {

// The range dialog as the user meets it: its captions and boxes checked,
// then `act` on it (which ends by OK or Cancel).
struct RangeDialog
{
    QString title, ok, start, end;
    bool dateShown = false, dateEnabled = false;
    QDate date;
};

} // namespace

TEST_F(ProcessedVouchers, RecallReleaseAndChangeDateOfTheSelectedVoucher)
{
    click("cmdRefresh2");
    const QString today = QDate::currentDate().toString("MM/dd/yyyy");
    auto run = [&](const char* button, const QString& number, const std::function<void(QWidget&)>& act) {
        const int row = int(column(vouchers(), VoucherCol::VoucherNo).indexOf(number)) + 1;
        EXPECT_GE(row, 1) << number.toStdString();
        list()->selectRow(row - 1);
        RangeDialog seen;
        {
            ModalDriver driver;
            driver.on("frmRecallVoucherNo", [&](QWidget& d) {
                seen.title = d.windowTitle();
                seen.ok = d.findChild<QPushButton*>("cmdOK")->text();
                seen.start = ModalDriver::field(d, "txtStartVoucherNo")->text();
                seen.end = ModalDriver::field(d, "txtEndVoucherNo")->text();
                seen.dateShown = d.findChild<QLabel*>("lblRelease")->isVisible();
                seen.dateEnabled = d.findChild<QDateEdit*>("DTPickerRelease")->isEnabled();
                seen.date = d.findChild<QDateEdit*>("DTPickerRelease")->date();
                act(d);
            });
            click(button);
        }
        return seen;
    };
    auto ok = [](QWidget& d) { ModalDriver::click(d, "cmdOK"); };

    testsupport::Recorder rec;
    const auto selected = [&] {
        const int row = list()->currentIndex().row() + 1;
        return row >= 1 ? vouchers().TextMatrix(row, VoucherCol::VoucherNo) : QString();
    };
    RangeDialog recall = run("cmdRecall", "RF00000126", ok);
    EXPECT_EQ(recall.title, "Recall Voucher Number");
    EXPECT_EQ(recall.ok, "Recall");
    EXPECT_EQ(recall.start, "RF00000126");
    EXPECT_EQ(recall.end, "RF00000126");
    EXPECT_FALSE(recall.dateShown);
    EXPECT_FALSE(recall.dateEnabled);
    // The date it takes none of still shows a day of its own, today.
    EXPECT_EQ(recall.date, QDate::currentDate());
    // The recalled voucher leaves the list at once, and the selection with it.
    EXPECT_FALSE(column(vouchers(), VoucherCol::VoucherNo).contains("RF00000126"));
    EXPECT_NE(selected(), "RF00000126");
    EXPECT_FALSE(selected().isEmpty());

    RangeDialog rel = run("cmdRelease", "RF00000127", ok);
    EXPECT_EQ(rel.title, "Release Refund Voucher");
    EXPECT_TRUE(rel.dateShown);
    EXPECT_EQ(rel.date, QDate::currentDate());

    RangeDialog change = run("cmdChangeDate", "RF00000128", [](QWidget& d) {
        d.findChild<QDateEdit*>("DTPickerRelease")->setDate(QDate(2026, 3, 20));
        ModalDriver::click(d, "cmdOK");
    });
    EXPECT_EQ(change.title, "Change Refund Date");
    EXPECT_EQ(change.ok, "Change");

    // Cancel runs nothing.
    run("cmdChangeDate", "RF00000001", [](QWidget& d) { ModalDriver::click(d, "cmdCancel"); });

    EXPECT_EQ(rec.matching(QRegularExpression("^Billing..spCash_\\w*Voucher")),
              QStringList({"Billing..spCash_RecallVoucherNo 'RF00000126', 'RF00000126' ",
                           "Billing..spCash_ReleaseVoucherNo 'RF00000127', 'RF00000127', '" + today + "' ",
                           "Billing..spCash_ChangeVoucherDate 'RF00000128', 'RF00000128', '03/20/2026' "}));
    EXPECT_TRUE(newBoxes().isEmpty());

    // The list shows each action at once, with no Refresh: the recalled
    // voucher gone, the released one hidden, the re-dated one on its new date.
    EXPECT_EQ(column(vouchers(), VoucherCol::VoucherNo), QStringList({"RF00000001", "RF00000002", "RF00000128"}));
    EXPECT_EQ(vouchers().TextMatrix(3, VoucherCol::VoucherDate), "03/20/2026");
    click("cmdRefresh2");
    EXPECT_EQ(column(vouchers(), VoucherCol::VoucherNo), QStringList({"RF00000001", "RF00000002", "RF00000128"}));
    find<QCheckBox>("ChkIncludeReleased")->click();
    click("cmdRefresh2");
    EXPECT_EQ(column(vouchers(), VoucherCol::Released), QStringList({"*", "", "", ""}));
    window->findChild<QTabWidget*>()->setCurrentIndex(0);
    click("cmdRetrieve");
    EXPECT_EQ(column(pending(), PendingCol::ItemID), QStringList({"D001"}));
    EXPECT_EQ(column(pending(), PendingCol::PatientID), QStringList({"260001"}));
}

namespace {

namespace faults = testsupport::postingfaults;

// The range dialog on RF00000126 (Dr. Reyes's fee of OR0002061), OK pressed:
// whether it closed accepted, and the messages it showed.
std::pair<bool, QStringList> pressOK(const char* ok)
{
    frmRecallVoucherNo dialog("Range", ok, "RF00000126");
    dialog.show();
    MessageBoxScript told;
    dialog.findChild<QPushButton*>("cmdOK")->click();
    return {dialog.result() == QDialog::Accepted && !dialog.isVisible(), told.texts()};
}

} // namespace

// A recall or a release is one transaction with the books' check of the
// receipts its vouchers' fees are on: each statement failing in turn
// (outright, by a message, after it ran) changes no voucher and keeps the
// dialog open; a commit that took effect but reported an error is done.
TEST_F(ProcessedVouchers, EachStatementOfARecallOrReleaseFailingChangesNoVoucher)
{
    const auto vouchersNow = [&] {
        return server.rows("SELECT VoucherNum, Status, ReleaseDate FROM billing..tbBillRefundVoucher "
                           "ORDER BY VoucherNum",
                           {"VoucherNum", "Status", "ReleaseDate"});
    };
    const QStringList before = vouchersNow();
    for (const char* ok : {"Recall", "Release"}) {
        SCOPED_TRACE(ok);
        std::vector<faults::Sent> sent;
        {
            testsupport::Recorder rec;
            rec.failMatching(QRegularExpression("^COMMIT TRANSACTION$"));
            EXPECT_FALSE(pressOK(ok).first);
            sent = faults::postingStatements(rec);
        }
        ASSERT_EQ(sent.size(), 7u);
        EXPECT_EQ(sent[3].sql, "Billing..spCash_LedgerCheck 'OR0002061', 0");
        sent.pop_back();  // the rollback
        for (const auto& [statement, fault] : faults::faultsOf(sent)) {
            SCOPED_TRACE(faults::describe(statement, fault));
            testsupport::Recorder rec;
            faults::inject(rec, statement, fault);
            const auto [closed, told] = pressOK(ok);
            EXPECT_FALSE(closed);
            EXPECT_EQ(told.size(), 1);
            EXPECT_EQ(vouchersNow(), before);
        }
    }
    testsupport::Recorder rec;
    rec.failAfter(QRegularExpression("^COMMIT TRANSACTION$"));
    const auto [closed, told] = pressOK("Recall");
    EXPECT_TRUE(closed);
    EXPECT_TRUE(told.isEmpty()) << told.join(" | ").toStdString();
    EXPECT_EQ(stored(server, "SELECT Status FROM billing..tbBillRefundVoucher WHERE VoucherNum = 'RF00000126'"), "R");
}

TEST_F(ProcessedVouchers, RangesRefusedStayOpen)
{
    click("cmdRefresh2");
    release("RF00000002", "03/20/2026");
    struct Case { const char* start; const char* end; const char* refusal; };
    const char* form = "A voucher number is RF followed by eight digits, as RF00000125.";
    const Case cases[] = {
        {"RF00000020", "RF00000010", nullptr},   // reversed: silently kept open
        {"", "RF00000010", nullptr},
        // Other texts would reach the vouchers sorting between them.
        {"RF9", "RF10", form},
        {"RF00000126", "RF5", form},
        {"abc", "xyz", form},
        {"rf00000126", "RF00000128", form},
        {"RF00000900", "RF00000901", "No refund voucher from RF00000900 to RF00000901 to recall."},
        // A paid voucher's fee must not become pending again.
        {"RF00000001", "RF00000002", "Refund voucher RF00000002 is released: it cannot be recalled."},
    };
    list()->selectRow(0);
    testsupport::Recorder rec;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        const qsizetype before = boxes.texts().size();
        bool stayedOpen = false;
        {
            ModalDriver driver;
            driver.on("frmRecallVoucherNo", [&](QWidget& d) {
                ModalDriver::field(d, "txtStartVoucherNo")->setText(c.start);
                ModalDriver::field(d, "txtEndVoucherNo")->setText(c.end);
                ModalDriver::click(d, "cmdOK");
                stayedOpen = d.isVisible();
                ModalDriver::click(d, "cmdCancel");
            });
            click("cmdRecall");
        }
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(boxes.texts().mid(before), c.refusal ? QStringList({c.refusal}) : QStringList());
    }
    EXPECT_EQ(rec.matching(QRegularExpression("spCash_Recall")).size(), 2);
    EXPECT_EQ(stored(server, "SELECT count(*) FROM billing..tbBillRefundVoucher WHERE Status = 'R'"), "0");
}

TEST_F(ProcessedVouchers, TheFileMenuStartsFromTheLastNumberAndAHiddenListOffersNone)
{
    // The last number comes up as a voucher number the dialog takes: OK
    // recalls it at once.
    QString start, end;
    bool stayedOpen = true;
    {
        testsupport::Recorder sent;
        ModalDriver driver;
        driver.on("frmRecallVoucherNo", [&](QWidget& d) {
            start = ModalDriver::field(d, "txtStartVoucherNo")->text();
            end = ModalDriver::field(d, "txtEndVoucherNo")->text();
            ModalDriver::click(d, "cmdOK");
            stayedOpen = d.isVisible();
            if (stayedOpen) ModalDriver::click(d, "cmdCancel");
        });
        window->findChild<QAction*>("menuRecallVoucherNumber")->trigger();
        EXPECT_EQ(sent.matching(QRegularExpression("spCash_Recall")),
                  QStringList({"Billing..spCash_RecallVoucherNo 'RF00000128', 'RF00000128' "}));
    }
    EXPECT_EQ(start, "RF00000128");
    EXPECT_EQ(end, "RF00000128");
    EXPECT_FALSE(stayedOpen);
    EXPECT_TRUE(newBoxes().isEmpty());
    click("cmdRefresh2");
    EXPECT_FALSE(column(vouchers(), VoucherCol::VoucherNo).contains("RF00000128"));

    // Every voucher released and hidden: the buttons are on, yet open nothing.
    server.connect()->Execute("UPDATE billing..tbBillRefundVoucher SET ReleaseDate = '03/20/2026'");
    click("cmdRefresh2");
    ASSERT_FALSE(window->VouchersEmpty());
    testsupport::Recorder rec;
    for (const char* b : {"cmdRecall", "cmdRelease", "cmdChangeDate"}) {
        ASSERT_TRUE(enabled(b));
        click(b);   // a dialog would wait here for a driver that is not there
    }
    EXPECT_TRUE(rec.texts().isEmpty());
}

// ---------------------------------------------------------------- bank copy


// The window's date boxes keyed as the cashier keys them (the end first, so
// that each range typed stays in order), and the bank copy's range typed as
// start, Tab, end: each date lands in its own box and reaches the listing.
TEST_F(ProcessedVouchers, EachDateTypedLandsInItsOwnBox)
{
    const struct
    {
        int tab;
        testsupport::PickerKeys end, start;
    } tabs[] = {
        {1, {"DTPickerEnd2", "DTPickerStart2", "flexProcessedTrans"}, {"DTPickerStart2", "TxtDoctorID2", "DTPickerEnd2"}},
        {0, {"DTPickerEnd", "DTPickerStart", "OptionPatient(0)"}, {"DTPickerStart", "txtPatientID", "DTPickerEnd"}},
    };
    for (const auto& t : tabs) {
        window->findChild<QTabWidget*>()->setCurrentIndex(t.tab);
        testsupport::ExpectPickerKeys(*window, t.end);
        testsupport::ExpectPickerKeys(*window, t.start);
    }
    EXPECT_EQ(newBoxes(), QStringList());

    window->findChild<QTabWidget*>()->setCurrentIndex(1);
    session::Working().ReportPath = QDir(QString(CASHIER_SERVER_DIR) + "/../Reports").absolutePath();
    testsupport::Recorder rec;
    {
        ModalDriver driver;
        driver.on("frmSelectDateRange", [](QWidget& d) {
            auto* start = d.findChild<QDateEdit*>("dtpStartDate");
            QTest::mouseClick(start->findChild<QLineEdit*>(), Qt::LeftButton, {}, QPoint(4, 4));
            QTest::keyClicks(start, "03132026");
            QTest::keyClick(start, Qt::Key_Tab);
            QTest::keyClicks(QApplication::focusWidget(), "03202026");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(start->date(), QDate(2026, 3, 13));
            EXPECT_EQ(d.findChild<QDateEdit*>("dtpEndDate")->date(), QDate(2026, 3, 20));
            ModalDriver::click(d, "cmdView");
        });
        click("cmBankCopy");
    }
    EXPECT_EQ(rec.matching(QRegularExpression("RefundByOrder")),
              QStringList({"billing..sp_Bill_DoctorsRefundByOrder '03/13/2026','03/20/2026','','','D'"}));
    EXPECT_EQ(takeViewer().title, "Payroll for Doctors Report");
    EXPECT_EQ(newBoxes(), QStringList());
}

TEST_F(ProcessedVouchers, BankCopyStoresEachDoctorsTotalAndShowsThePayroll)
{
    auto& w = session::Working();
    w.ReportPath = QDir(QString(CASHIER_SERVER_DIR) + "/../Reports").absolutePath();
    const QDate today = QDate::currentDate();

    // Cancelled: nothing stored; the range opened on today, while the
    // cashier's collection date stays hers.
    w.CutOffDate = QDateTime(QDate(2026, 3, 1), QTime(0, 0));
    testsupport::Recorder rec;
    {
        ModalDriver driver;
        driver.on("frmSelectDateRange", [&](QWidget& d) {
            EXPECT_EQ(d.findChild<QDateEdit*>("dtpStartDate")->date(), today);
            ModalDriver::click(d, "cmdCancel");
        });
        click("cmBankCopy");
    }
    EXPECT_EQ(w.CutOffDate, QDateTime(QDate(2026, 3, 1), QTime(0, 0)));
    EXPECT_TRUE(rec.texts().isEmpty());

    bankCopyOfMarch();
    const QString run = today.toString("MM/dd/yyyy");
    EXPECT_EQ(rec.matching(QRegularExpression("toBank|_Disk|ByOrder")).join("\n").toStdString(),
              QStringList({"billing..sp_Bill_DoctorsRefundByOrder '03/01/2026','03/31/2026','','','D'",
                           "Billing..spCash_SaveDocRefundtoBank '" + run + "', 'D001', 'DR. REYES, JOSE', 'REYES', "
                           "'JOSE', '0012-3456-78', '3213', '03/01/2026', '03/31/2026'",
                           "Billing..spCash_SaveDocRefundtoBank '" + run + "', 'D002', 'DR. LIM, ANGELA', 'LIM', "
                           "'ANGELA', '0098-7654-32', '5004', '03/01/2026', '03/31/2026'",
                           "Billing..spCash_SaveDocRefundtoBank '" + run + "', 'D003', 'DR. BAUTISTA, CARLOS', "
                           "'BAUTISTA', 'CARLOS', '0055-1212-90', '1009.8', '03/01/2026', '03/31/2026'",
                           "Billing.. sp_Report_BankDoctorRefunds_Disk '" + run + "'"})
                  .join("\n")
                  .toStdString());
    EXPECT_EQ(w.CutOffDate, QDateTime(QDate(2026, 3, 1), QTime(0, 0)));
    EXPECT_TRUE(newBoxes().isEmpty()) << newBoxes().join("|").toStdString();

    // The payroll: each doctor's total is the sum of the net amounts the
    // voucher list shows for that doctor.
    const Viewer viewer = takeViewer();
    EXPECT_EQ(viewer.title, "Payroll for Doctors Report");
    for (const QString& line : {QString("D001\tDR. REYES, JOSE\t0012-3456-78\t3,213.00"),
                                QString("D002\tDR. LIM, ANGELA\t0098-7654-32\t5,004.00"),
                                QString("D003\tDR. BAUTISTA, CARLOS\t0055-1212-90\t1,009.80"),
                                QString("TOTAL\t9,226.80")})
        EXPECT_TRUE(viewer.text.split('\n').contains(line)) << line.toStdString() << "\n" << viewer.text.toStdString();
    // Printed to a PDF file, exported to PDF and to a spreadsheet.
    ASSERT_TRUE(viewer.report);
    expectPrintedAndExported(*viewer.report);

    click("cmdRefresh2");
    double listed = 0;
    for (const QString& net : column(vouchers(), VoucherCol::NetAmount)) listed += QString(net).remove(',').toDouble();
    EXPECT_NEAR(listed, 9226.80, 1e-9);
}

// A voucher keeps what it was issued with: the stored row holds the amounts
// the list shows, and a later change of the doctors' rates and accounts or
// of the admission's case and PHIC part changes neither the list nor the
// payroll.
TEST_F(ProcessedVouchers, AnIssuedVoucherKeepsWhatItWasIssuedWith)
{
    session::Working().ReportPath = QDir(QString(CASHIER_SERVER_DIR) + "/../Reports").absolutePath();
    click("cmdRefresh2");
    ASSERT_EQ(vouchers().Rows(), 6);
    std::vector<QStringList> listed;
    for (int r = 1; r < vouchers().Rows(); ++r) listed.push_back(vouchers().RowTexts(r));

    const int columns[] = {VoucherCol::ProfFee,   VoucherCol::PHIC,     VoucherCol::HospShare, VoucherCol::GrossRefund,
                           VoucherCol::Vat,       VoucherCol::NetOfVat, VoucherCol::WTax,      VoucherCol::NetOfTax,
                           VoucherCol::CapitalStock, VoucherCol::NetAmount};
    for (int r = 1; r <= 3; ++r) {
        const QString number = vouchers().TextMatrix(r, VoucherCol::VoucherNo);
        SCOPED_TRACE(number.toStdString());
        db::Recordset v = server.connect()->OpenRecordset(
            "SELECT FeeAmount, PHICAmount, HospShare, GrossRefund, VatAmount, NetOfVat, WTaxAmount, NetOfTax, "
            "CapitalStock, NetAmount, RefundAmount FROM billing..tbBillRefundVoucher WHERE VoucherNum = '" + number + "'");
        ASSERT_FALSE(v.Eof());
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(text::FormatNumber(v.Fields(i).Number()), vouchers().TextMatrix(r, columns[i])) << i;
        EXPECT_EQ(text::FormatNumber(v.Fields("RefundAmount").Number()), vouchers().TextMatrix(r, VoucherCol::NetAmount));
    }

    server.exec("UPDATE BUILD_FILE..tbCoDoctor SET VatRate = 0, WRate = 5, CapitalStock = 3, BankAccount = '9999'");
    server.exec("UPDATE patient_Data..tbPatient SET CaseType = 'Private Case', PHICPF = 0");
    click("cmdRefresh2");
    for (int r = 1; r < vouchers().Rows(); ++r) EXPECT_EQ(vouchers().RowTexts(r), listed[size_t(r - 1)]) << r;

    testsupport::Recorder rec;
    bankCopyOfMarch();
    takeViewer();
    EXPECT_EQ(rec.matching(QRegularExpression("SaveDocRefundtoBank")).replaceInStrings(QRegularExpression("^[^,]*, "), ""),
              QStringList({"'D001', 'DR. REYES, JOSE', 'REYES', 'JOSE', '0012-3456-78', '3213', '03/01/2026', "
                           "'03/31/2026'",
                           "'D002', 'DR. LIM, ANGELA', 'LIM', 'ANGELA', '0098-7654-32', '5004', '03/01/2026', "
                           "'03/31/2026'",
                           "'D003', 'DR. BAUTISTA, CARLOS', 'BAUTISTA', 'CARLOS', '0055-1212-90', '1009.8', "
                           "'03/01/2026', '03/31/2026'"}));
}

// A released voucher has been paid, and so cannot be recalled: the payroll
// leaves it out, so that no voucher is paid twice.  A reversed range is
// refused before anything is stored, the day's payroll kept.
TEST_F(ProcessedVouchers, BankCopyLeavesOutReleasedVouchersAndRefusesAReversedRange)
{
    session::Working().ReportPath = QDir(QString(CASHIER_SERVER_DIR) + "/../Reports").absolutePath();
    release("RF00000002", "03/20/2026");
    bankCopyOfMarch();
    ASSERT_EQ(takeViewer().title, "Payroll for Doctors Report");
    const QStringList payroll = {"D001|3213", "D002|504", "D003|1009.8"};
    EXPECT_EQ(server.rows("SELECT DoctorID, Total FROM billing..tbDocRefundBank ORDER BY DoctorID",
                          {"DoctorID", "Total"}),
              payroll);

    testsupport::Recorder rec;
    {
        ModalDriver driver;
        driver.on("frmSelectDateRange", [](QWidget& d) {
            d.findChild<QDateEdit*>("dtpStartDate")->setDate(QDate(2026, 3, 31));
            d.findChild<QDateEdit*>("dtpEndDate")->setDate(QDate(2026, 3, 1));
            ModalDriver::click(d, "cmdView");
        });
        click("cmBankCopy");
    }
    EXPECT_EQ(newBoxes(), QStringList({"Start Date should be less than End Date"}));
    EXPECT_TRUE(rec.texts().isEmpty()) << rec.texts().join("\n").toStdString();
    EXPECT_TRUE(takeViewer().title.isEmpty());
    EXPECT_EQ(server.rows("SELECT DoctorID, Total FROM billing..tbDocRefundBank ORDER BY DoctorID",
                          {"DoctorID", "Total"}),
              payroll);
}

TEST_F(ProcessedVouchers, AFailedBankCopyStoresNoDoctorAndShowsNoReport)
{
    session::Working().ReportPath = QDir(QString(CASHIER_SERVER_DIR) + "/../Reports").absolutePath();
    testsupport::Recorder rec;
    rec.failMatching(QRegularExpression("SaveDocRefundtoBank '.*', 'D002'"), 50000, "Disk full");
    bankCopyOfMarch();
    ASSERT_EQ(newBoxes().size(), 1);
    EXPECT_TRUE(newBoxes()[0].contains("Disk full")) << newBoxes()[0].toStdString();
    EXPECT_EQ(stored(server, "SELECT count(*) FROM billing..tbDocRefundBank"), "0");
    EXPECT_TRUE(takeViewer().title.isEmpty());
}

TEST_F(ProcessedVouchers, AVatOfMinusOneOrNullAmountsKeepTheListInNumbers)
{
    server.connect()->Execute("UPDATE billing..tbBillRefundVoucher SET VatRate = -100 WHERE DoctorID = 'D001'");
    server.connect()->Execute("UPDATE billing..tbBillRefundVoucher SET FeeAmount = NULL WHERE VoucherNum = 'RF00000127'");
    click("cmdRefresh2");
    ASSERT_EQ(vouchers().Rows(), 6);
    const QRegularExpression number("^-?[0-9]{1,3}(,[0-9]{3})*\\.[0-9]{2}$");
    for (int r = 1; r < vouchers().Rows(); ++r)
        for (int c : {5, 6, 9, 10, 11, 12, 13, 14, 15, 16})
            EXPECT_TRUE(number.match(vouchers().TextMatrix(r, c)).hasMatch()) << r << "," << c << " "
                                                                               << vouchers().TextMatrix(r, c).toStdString();
    // Without a net of VAT there is no VAT; a voucher without its fee refunds nothing.
    EXPECT_EQ(vouchers().TextMatrix(1, VoucherCol::Vat), "0.00");
    EXPECT_EQ(vouchers().TextMatrix(2, VoucherCol::ProfFee), "0.00");
    EXPECT_TRUE(std::isfinite(window->NetTotal()));
}

// The range typed into the date pickers as the cashier types dates, with
// and without separators, after a click or a Tab, is the range listed.
TEST_F(RefundWindow, TypedDatesAreTakenAsTyped)
{
    auto typeDate = [&](const char* name, const char* typed, bool byClick) {
        auto* picker = find<QDateEdit>(name);
        if (byClick) {
            QTest::mouseClick(picker->findChild<QLineEdit*>(), Qt::LeftButton, {}, QPoint(4, 4));
        } else {
            picker->setFocus(Qt::TabFocusReason);
        }
        QTest::keyClicks(picker, typed);
        find<QWidget>("txtDoctorID")->setFocus();
        QTest::qWait(20);
        return picker->date();
    };
    EXPECT_EQ(typeDate("DTPickerStart", "03012026", true), QDate(2026, 3, 1));
    EXPECT_EQ(typeDate("DTPickerEnd", "03/11/2026", true), QDate(2026, 3, 11));
    EXPECT_EQ(typeDate("DTPickerStart", "03/11/2026", false), QDate(2026, 3, 11));
    EXPECT_TRUE(boxes.shown().empty()) << boxes.texts().join('|').toStdString();
    click("cmdRetrieve");
    EXPECT_EQ(column(pending(), PendingCol::ItemID), QStringList({"D001", "D002", "D003"}));
}
