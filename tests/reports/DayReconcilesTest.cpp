// The demo hospital's day reconciled: two collectors in two shifts store
// cash, check and card receipts, a manual OR, a temporary receipt posted as
// an OR, another applied on the cash screen and a doctor's fee on one
// applied to a deposit, a cancellation, the refund of one exam of an
// assessment, the adjustment of a receipt's line, a miscellaneous
// cancellation, a credit memo, an over-deposit refund and the
// doctors' refund vouchers (a fee refunded before them, a fee taken through
// the MD look-up, a fee vouchered and then refused to the refund window),
// each through the program's own saves and windows; then handbacks in
// combination: a package paid by check and card
// with two refunds in two windows, a refund then a line adjustment on one
// receipt and the reverse order on another, the adjustment of a line of a
// receipt of the day before, and a temporary receipt refunded in part and
// then posted as an OR. Every figure of the day's collection
// reports, the list of payments, the Checks Report, the card report, the
// credit memo lists and the month's reports, run from their menu items and
// windows, is then held against the sum that the stored rows give: the
// receipts stand as received and each handback as cash handed back on its
// own day, the modes of payment add up to the collection, so do the
// departments and the collectors, every check and card payment received is
// listed, and each document stands on its own day, the day before unchanged.
#include "session/WorkingValues.h"
#include "DayOfReceipts.h"
#include "LaunchRecorder.h"
#include "PendingFees.h"
#include "ShownReports.h"

#include "../corrections/CancellationWindow.h"
#include "../corrections/OverDepositRefundWindow.h"
#include "../corrections/RefundWindow.h"
#include "../creditmemo/CreditMemoWorld.h"
#include "../payment/PaymentScreenDriver.h"

#include "corrections/frmMiscellaneousCancellation.h"
#include "corrections/frmORDetailedCancellation.h"
#include "corrections/frmRefund.h"
#include "payment/cash/frmDataEntry.h"
#include "platform/report/RenderedReport.h"
#include "platform/report/ReportViewer.h"
#include "printing/frmCashPosition.h"
#include "printing/frmPrincipalOR.h"
#include "platform/text/Format.h"
#include "selection/SelectionDialogs.h"
#include "suite/ModalDriver.h"
#include "suite/clsCodeSearch.h"
#include "suite/clsMenthar.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTreeWidget>

#include <algorithm>
#include <functional>

using namespace reportstest;

namespace {

const QString OnTheDay = "m.CutOffDate >= '2026-03-12' and m.CutOffDate < '2026-03-13'";
const QString InMarch = "m.CutOffDate >= '2026-03-01' and m.CutOffDate < '2026-04-01'";
// The official receipts that stand.
const QString Standing = " from billing..tbCashORMaster m where m.RefNum like 'OR%' and isnull(m.Status, '') <> 'C' and ";
const QDate TheDay(2026, 3, 12);
const QDate DayBefore(2026, 3, 11);
// The day after: no receipts, a handback of a receipt of the tenth.
const QDate DayAfter(2026, 3, 13);
const QDate Tenth(2026, 3, 10);

double amountOf(const QString& shown) { return QString(shown).remove(',').toDouble(); }
QString money(double value) { return text::Format(value, "#,##0.00"); }

void settle()
{
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

class DayReconciles : public ::testing::Test
{
protected:
    std::unique_ptr<DayOfReceipts> day;
    MessageBoxScript boxes;
    QString refunded;   // the receipt of the assessment whose urinalysis was refunded
    QString applied;    // the temporary receipt applied on the cash screen
    QString appliedTo;  // the official receipt it was applied to
    QString fee, feeAppliedTo;  // a temporary receipt of a doctor's fee applied to a deposit
    QString memo;       // the credit memo's number
    QString package;    // the package paid by check and card, two items refunded
    QString refundedThenAdjusted, adjustedThenRefunded;  // two typed lines each
    QString earlier;    // a receipt of the day before, a line adjusted on the day
    // Receipts wholly given back after part of them was: after a refund, a
    // line adjustment and a credit memo.
    QString cancelledAfterRefund, cancelledAfterAdjustment, cancelledAfterMemo;
    // Doctors' fees: a company's lump sum whose fee was refunded before the
    // vouchers were numbered, one whose fee they numbered and the refund
    // window was then refused (what it told), a fee taken through the MD
    // look-up of a temporary receipt.
    QString feeRefunded, feeVouchered, feeLookedUp;
    QStringList feeRefundTold;
    // Each stock item's card before the day, and what the day's receipts
    // that stand keep out of it (the assessment the temporary receipt was
    // applied to: 20 tablets) or the memo brought back (2 vials).
    struct Card
    {
        const char* item;
        double before;
        double standing;
    };
    std::vector<Card> cards = {{"PH0101", 0, 20}, {"PH0003", 0, -2}};
    // The day before's reports as they stood before the adjustment on the day.
    std::vector<std::pair<const char*, QString>> dayBefore;
    QTemporaryDir program;

    void SetUp() override
    {
        session::ResetWorkingValues();
        selection::ResetSelectionDialogs();
        day = std::make_unique<DayOfReceipts>();
        for (Card& c : cards) c.before = card(c.item);
        day->Day();
        if (HasFatalFailure()) return;
        // The second collector takes an assessment of two exams in cash and
        // refunds its urinalysis in the per-item refund window.
        day->cashReceipt([](savetest::FakeScreen& s) { DayOfReceipts::assessment(s, "AS000101"); });
        if (HasFatalFailure()) return;
        refunded = day->saved.last();
        ASSERT_EQ(correctionstest::RefundOneItem(refunded, "LB002"), QStringList({"Refund has been posted and receipt has been updated."}));
        DayOfReceipts::lookUps();
        ASSERT_NO_FATAL_FAILURE(applyTemporaryReceipt("AS000201", "224.00"));
        // A doctor's fee paid on a temporary receipt, applied as the tender of
        // a deposit: before the doctors' vouchers are numbered.
        day->temporaryReceipt(DayOfReceipts::feeOnTemporaryReceipt);
        if (HasFatalFailure()) return;
        fee = day->saved.last();
        day->cashReceipt([this](savetest::FakeScreen& s) { DayOfReceipts::depositByTemporaryReceipt(s, fee); });
        if (HasFatalFailure()) return;
        feeAppliedTo = day->saved.last();
        ASSERT_NO_FATAL_FAILURE(adjustLine("OR001501I", "PROFESSIONAL FEE"));
        ASSERT_NO_FATAL_FAILURE(cancelMiscellaneous("LB", "150"));
        ASSERT_NO_FATAL_FAILURE(processCreditMemo());
        ASSERT_NO_FATAL_FAILURE(refundOverDeposit());
        ASSERT_NO_FATAL_FAILURE(doctorsFees());
        ASSERT_NO_FATAL_FAILURE(processDoctorsVouchers());
        feeRefundTold = correctionstest::RefundOneItem(feeVouchered, "DR015");
        layOutProgramFolder(program);
        ASSERT_NO_FATAL_FAILURE(handBack());
        ASSERT_NO_FATAL_FAILURE(cardReceiptRefundedThenCancelled());
        ASSERT_NO_FATAL_FAILURE(refundedThenPosted());
        ASSERT_NO_FATAL_FAILURE(giveBackWhole());
        // Further combinations of reversals on the day go here, before the
        // reports are read; the tables below take every stored row in.
        day->logIn(Santos);
        selection::ResetSelectionDialogs();
    }
    void TearDown() override
    {
        closeViewers();
        reports::SetProgramFolder(QString());
        selection::ResetSelectionDialogs();
        day.reset();
    }


    // A temporary receipt of the assessment's amount (as the cash screen
    // totals it, its discounts taken), saved as a deposit of the
    // assessment's patient, then applied on the cash screen as the whole
    // tender of the assessment: its number typed into the TR # box, F2.
    void applyTemporaryReceipt(const QString& assessment, const QString& amount)
    {
        day->temporaryReceipt([&amount](temporarysave::FakeTemporaryScreen& s) {
            s.entry.payor = "NAVARRO, PEDRO";
            s.entry.paymentCode = "DE - DEPOSIT";
            s.entry.idNum = "O260001";
            s.entry.accountNum = "H000103";
            s.entry.payorHospnum = "H000103";
            s.line(1, {{SlipCol::Reference, "PY"}, {SlipCol::Code, "DE"}, {SlipCol::Description, "DEPOSIT ON ACCOUNT"},
                       {SlipCol::Net, amount}, {SlipCol::Amount, amount}, {SlipCol::DiscAmount, "0.00"},
                       {SlipCol::AccountCode, "O260001"}});
            DayOfReceipts::pay(s.entry, amount, DayOfReceipts::Tender::Cash);
        });
        if (HasFatalFailure()) return;
        applied = day->saved.last();

        payment::cash::frmDataEntry cash;
        ASSERT_TRUE(cash.Load());
        cash.show();
        cash.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&cash));
        settle();
        const auto box = [&cash](const char* name) { return cash.findChild<QLineEdit*>(name); };
        appliedTo = box("txtRefNum")->text();
        MessageBoxScript told;
        // An out-patient's cash transaction, its type of payment not asked.
        auto* codes = cash.findChild<QComboBox*>("cboPaymentCode");
        codes->setFocus();
        codes->setCurrentIndex(0);
        told.answerNext(ui::Answer::Cancel);
        QTest::keyClick(codes, Qt::Key_Return);
        settle();
        told.answerNext(ui::Answer::Yes);  // "Change Payee Name ...?"
        paymenttest::TypeAndLeave(box("txtChargeSlip"), assessment, box("txtCheckNum"));
        settle();
        QLineEdit* search = box("txtSearch");
        search->setFocus();
        search->setText(applied);
        QTest::keyClick(search, Qt::Key_Return);
        settle();
        search->setFocus();
        QTest::keyClick(search, Qt::Key_Return);
        settle();
        ASSERT_EQ(box("txtTotalAmount")->text(), amount) << told.texts().join(" | ").toStdString();
        {
            printingtest::ModalCloser closer;
            QTest::keyClick(&cash, Qt::Key_F2);
            settle();
        }
        ASSERT_EQ(told.texts(), QStringList({"OUTPATIENT - Type of payment?",
                                             "Change Payee Name from [CASH] to [NAVARRO, PEDRO]?"}));
        day->saved << appliedTo;
    }

    // A line of a receipt of the day adjusted in the OR Detailed
    // Cancellation window: the receipt typed, the line holding `line`
    // tagged, "&Adjust tagged items" confirmed.
    void adjustLine(const QString& receipt, const QString& line)
    {
        session::Working().CurrentUserRights = "AS";
        int tagged = 0;
        const QStringList told = AdjustLines(receipt, [&](const QTreeWidgetItem& row) {
            for (int c = 0; c < row.columnCount(); ++c)
                if (row.text(c) == line) {
                    ++tagged;
                    return true;
                }
            return false;
        });
        ASSERT_EQ(tagged, 1);
        ASSERT_EQ(told, QStringList({"Are you sure you want to adjust these item(s)?", "OR has been Adjusted."}));
    }

    // The handbacks of the day in combination, by the collector on duty
    // (2001, second shift), each in its window:
    // - the package AS000205 paid by a check of 500.00 and a card payment of
    //   260.00, its x-ray refunded in one refund window and its pharmacy item
    //   in a second;
    // - a walk-in's two typed fees: one refunded, then the other's line
    //   adjusted; on another receipt the reverse order;
    // - a walk-in's typed fee paid in cash and by check on 03/11/2026, its
    //   line adjusted on the day by 1001 in the first shift; the day
    //   before's reports kept as they stood before it.
    void handBack()
    {
        const QStringList posted = {"Refund has been posted and receipt has been updated."};
        day->cashReceipt([](savetest::FakeScreen& s) {
            DayOfReceipts::assessment(s, "AS000205");
            DayOfReceipts::payByCheckAndCard(s.entry, "500.00", "260.00");
        });
        if (HasFatalFailure()) return;
        package = day->saved.last();
        ASSERT_EQ(correctionstest::RefundOneItem(package, "XR001"), posted);
        ASSERT_EQ(correctionstest::RefundOneItem(package, "PH0101"), posted);

        day->manualReceipt([](manualsave::FakeManualScreen& s) { twoTypedFees(s, "ELSA GO"); });
        if (HasFatalFailure()) return;
        refundedThenAdjusted = day->saved.last();
        ASSERT_EQ(correctionstest::RefundOneItem(refundedThenAdjusted, "ER002"), posted);
        ASSERT_NO_FATAL_FAILURE(adjustLine(refundedThenAdjusted, "ER001"));

        day->manualReceipt([](manualsave::FakeManualScreen& s) { twoTypedFees(s, "FIDEL ONG"); });
        if (HasFatalFailure()) return;
        adjustedThenRefunded = day->saved.last();
        ASSERT_NO_FATAL_FAILURE(adjustLine(adjustedThenRefunded, "ER001"));
        ASSERT_EQ(correctionstest::RefundOneItem(adjustedThenRefunded, "ER002"), posted);

        session::WorkingValues& w = session::Working();
        w.CutOffDate = QDateTime(QDate(2026, 3, 11), QTime());
        db::embedded::setServerClock([] { return QDateTime(QDate(2026, 3, 11), QTime(16, 0)); });
        day->manualReceipt(DayOfReceipts::typedFee);
        w.CutOffDate = QDateTime(TheDay, QTime());
        db::embedded::setServerClock([] { return QDateTime(QDate(2026, 3, 12), QTime(10, 0)); });
        if (HasFatalFailure()) return;
        earlier = day->saved.takeLast();
        // The supervisor on duty in the first shift adjusts it.
        day->logIn(Santos);
        selection::ResetSelectionDialogs();
        for (const auto& [item, dialog, caption, detailed] : dayBeforeReports())
            dayBefore.emplace_back(item, run(item, dialog, caption, "", DayBefore, {}, detailed));
        ASSERT_NO_FATAL_FAILURE(adjustLine(earlier, "ER001"));
    }
    // A temporary receipt of two deposits (250.00 and 120.00) by the
    // collector on duty in the first shift, its 120.00 refunded in the
    // refund window, then posted as an OR in TR posting.
    void refundedThenPosted()
    {
        const QString pr = day->temporaryReceipt(DayOfReceipts::twoDeposits);
        if (HasFatalFailure()) return;
        ASSERT_EQ(correctionstest::RefundOneItem(pr, "PY2"), QStringList({"Refund has been posted and receipt has been updated."}));
        ASSERT_NO_FATAL_FAILURE(day->postTemporaryReceipt(pr));
    }
    static std::vector<std::tuple<const char*, const char*, const char*, bool>> dayBeforeReports()
    {
        return {{"mnuDailyCollectionAll", "frmReportDateShift", "Daily Collection Report", false},
                {"mnuDetailed", "frmReportDateShift", "Daily Collection Report", false},
                {"mnuPerDept", "frmReportDateShift", "Daily Collection Report", true},
                {"mnuChecksReport", "frmReportDateRangeShift", "Checks Report", false}};
    }

    // A walk-in's assessment AS000206 (a urinalysis and ten tablets of
    // PH0101) paid by card by the collector on duty in the first shift, its
    // tablets refunded in the refund window, then the receipt cancelled in
    // the cancellation window.
    QString cardCancelled;
    void cardReceiptRefundedThenCancelled()
    {
        day->cashReceipt([](savetest::FakeScreen& s) {
            DayOfReceipts::assessment(s, "AS000206");
            s.entry.cashAmount = s.entry.cashTendered = TypedAmount();
            s.entry.cardAmount = s.entry.totalAmount;
            s.entry.card = "VISA";
            s.entry.approval = "AP-06";
        });
        if (HasFatalFailure()) return;
        cardCancelled = day->saved.last();
        ASSERT_EQ(correctionstest::RefundOneItem(cardCancelled, "PH0101"),
                  QStringList({"Refund has been posted and receipt has been updated."}));
        day->cancelReceipt(cardCancelled);
    }
    // The item's movements on the stock card for a receipt (under its
    // number and its "AS" number) as "quantity>value".
    QString stockOf(const QString& receipt, const QString& item) const
    {
        return day->read("select round(sum(Quantity), 2) || '>' || round(sum(Amount), 2) from INVENTORY..tbStockCard "
                         "where ItemID = '" + item + "' and RefNum in ('" + receipt + "', '"
                         + QString(receipt).replace("OR", "AS") + "')");
    }
    // Whole cancellations after part of a receipt was given back, by the
    // collector on duty (1001, first shift), in the OR Cancellation window:
    // - a walk-in's assessment (a urinalysis and 10 tablets) whose tablets
    //   were refunded;
    // - the same assessment paid again with a typed fee, its assessment
    //   line adjusted (its tablets come back with it);
    // - a company's lump sum whose doctor's fee a credit memo returned.
    void giveBackWhole()
    {
        const QStringList posted = {"Refund has been posted and receipt has been updated."};
        day->cashReceipt([](savetest::FakeScreen& s) { DayOfReceipts::assessment(s, "AS000206"); });
        if (HasFatalFailure()) return;
        cancelledAfterRefund = day->saved.last();
        ASSERT_EQ(correctionstest::RefundOneItem(cancelledAfterRefund, "PH0101"), posted);
        day->cancelReceipt(cancelledAfterRefund);
        if (HasFatalFailure()) return;

        day->cashReceipt([](savetest::FakeScreen& s) {
            DayOfReceipts::assessment(s, "AS000206");
            s.line(2, {{SlipCol::Reference, "ER-23"}, {SlipCol::Code, "er"}, {SlipCol::Description, "SUTURE KIT"},
                       {SlipCol::Net, "300.00"}, {SlipCol::Amount, "300.00"}, {SlipCol::AccountCode, "4-01-100"},
                       {SlipCol::ItemID, "ER002"}, {SlipCol::DrCr, "D"}, {SlipCol::Group, "ER"},
                       {SlipCol::SourceID, "ER"}, {SlipCol::FeeWithTax, "N"}, {SlipCol::FeeSecondFlag, "N"}});
            DayOfReceipts::pay(s.entry, "470.00", DayOfReceipts::Tender::Cash);
        });
        if (HasFatalFailure()) return;
        cancelledAfterAdjustment = day->saved.last();
        ASSERT_NO_FATAL_FAILURE(adjustLine(cancelledAfterAdjustment, "AS000206"));
        day->cancelReceipt(cancelledAfterAdjustment);
        if (HasFatalFailure()) return;

        day->cashReceipt(DayOfReceipts::companyWithDoctorsFee);
        if (HasFatalFailure()) return;
        cancelledAfterMemo = day->saved.last();
        session::Working().CurrentUserRights = "S";
        ASSERT_EQ(creditmemotest::ProcessReceiptMemo(cancelledAfterMemo, "DR015", "1001").value(1),
                  "Credit Memo Advise has been processed.");
        day->cancelReceipt(cancelledAfterMemo);
    }
    // A walk-in's two typed fees in cash on 03/10/2026 under a principal OR
    // of their own; the first fee's line adjusted on 03/13/2026, a day
    // without receipts; the receipt cancelled on 03/14/2026 (under its own
    // collection date, as the cancellation window takes no receipt of
    // another).  The principal OR's listing, the day after's summary and its
    // cash position as they stood before each later action.
    QString handedBackLater;
    QString principalAsRemitted, principalAfterHandback, dayAfterSummary, dayAfterPosition;
    std::map<QString, QString> receiptDayTotals;  // the receipt's day's reports: their totals
    static std::vector<std::tuple<QString, const char*, bool>> tenthReports()
    {
        return {{"mnuDailyCollectionAll", "Daily Collection Report", false},
                {"mnuDetailed", "Daily Collection Report", false},
                {"mnuPerDept", "Daily Collection Report", true},
                {"mnuDailyCashReport", "Daily Cash Report", false}};
    }
    void handBackOnALaterDay()
    {
        session::WorkingValues& w = session::Working();
        const auto onDay = [&w](QDate d, QDate collection = {}) {
            w.CutOffDate = QDateTime(collection.isValid() ? collection : d, QTime());
            db::embedded::setServerClock([d] { return QDateTime(d, QTime(10, 0)); });
        };
        const QString principal = w.PrincipalOR;
        onDay(Tenth);
        w.PrincipalOR = "P0310";
        day->manualReceipt([](manualsave::FakeManualScreen& s) { twoTypedFees(s, "GINA SY"); });
        w.PrincipalOR = principal;
        if (!HasFatalFailure()) {
            handedBackLater = day->saved.takeLast();
            principalAsRemitted = principalListing("P0310");
            // The supervisor on duty in the first shift looks at it from
            // here on.  A report menu item run right after the principal OR
            // listing, on the same log-in, now and then showed no dialog at
            // all (not understood yet): each listing is followed by a fresh
            // log-in before the reports.
            day->logIn(Santos);
            selection::ResetSelectionDialogs();
            for (const auto& [item, caption, detailed] : tenthReports())
                receiptDayTotals[item] = figure(run(item, "frmReportDateShift", caption, "", Tenth, {}, detailed), "TOTAL");
            onDay(DayAfter);
            adjustLine(handedBackLater, "ER001");
        }
        if (!HasFatalFailure()) {
            principalAfterHandback = principalListing("P0310");
            day->logIn(Santos);
            selection::ResetSelectionDialogs();
            dayAfterSummary = run("mnuDailyCollectionAll", "frmReportDateShift", "Daily Collection Report", "", DayAfter);
            dayAfterPosition = cashPosition(DayAfter);
            onDay(DayAfter.addDays(1), Tenth);
            day->cancelReceipt(handedBackLater);
        }
        onDay(TheDay);
    }
    // The principal OR listing of a number, viewed in its dialog: the text
    // shown and every value the listing was given.
    static QString principalListing(const QString& number)
    {
        printing::frmPrincipalOR dialog;
        dialog.findChild<QLineEdit*>("txtPrincipalOR")->setText(number);
        QString seen;
        printingtest::ModalCloser closer([&seen](QWidget& w) {
            auto* viewer = w.findChild<report::ReportViewer*>("crvReport");
            if (!viewer) return;
            seen = viewer->Rendered() ? viewer->Rendered()->Text() : QString();
            for (const report::ParameterField& f : viewer->ReportSource()->ParameterFields())
                seen += "\n" + f.ParameterFieldName() + "=" + f.CurrentValue().toString();
        });
        dialog.cmdView_Click();
        return seen;
    }
    // The cash position of a day as its dialog loads it: the receipt series
    // and amount.
    static QString cashPosition(QDate date)
    {
        printing::frmCashPosition dialog;
        dialog.setProperty("ReportDate", date.toString("MM/dd/yyyy"));
        dialog.Load();
        return dialog.findChild<QLineEdit*>("txtReceiptSeries")->text() + "|"
               + dialog.findChild<QLineEdit*>("txtReceiptAmount")->text();
    }
    double card(const QString& item) const
    {
        db::Recordset rs = day->server.connect()->OpenRecordset(
            "select sum(Quantity) from INVENTORY..tbStockCard where ItemID = '" + item + "'");
        return rs.Eof() ? 0 : rs.Fields(0).Number();
    }

    // A walk-in's manual OR of two typed fees of the emergency room, 500.00
    // (ER001) and 300.00 (ER002), in cash.
    static void twoTypedFees(manualsave::FakeManualScreen& s, const QString& payor)
    {
        s.entry.payor = payor;
        s.entry.paymentCode = "CA - CASH TRANS/OPD";
        s.entry.idNum = "CASH";
        const auto fee = [&s](int row, const char* slip, const char* item, const char* name, const char* amount) {
            s.line(row, {{SlipCol::Reference, slip}, {SlipCol::Code, "er"}, {SlipCol::Description, name},
                         {SlipCol::Net, amount}, {SlipCol::Amount, amount}, {SlipCol::AccountCode, "4-01-100"},
                         {SlipCol::ItemID, item}, {SlipCol::DrCr, "D"}, {SlipCol::Group, "ER"},
                         {SlipCol::SourceID, "ER"}, {SlipCol::FeeWithTax, "N"}, {SlipCol::FeeSecondFlag, "N"}});
        };
        fee(1, "ER-21", "ER001", "EMERGENCY ROOM FEE", "500.00");
        fee(2, "ER-22", "ER002", "SUTURE KIT", "300.00");
        DayOfReceipts::pay(s.entry, "800.00", DayOfReceipts::Tender::Cash);
    }


    // A miscellaneous cancellation of an amount of a revenue code.
    void cancelMiscellaneous(const QString& code, const QString& amount)
    {
        ASSERT_EQ(correctionstest::CancelMiscellaneousInWindow(code, amount),
                  QStringList({"Data successfully cancelled!"}));
    }

    // An over-deposit refund saved in its window with "Save && Exit": the
    // in-patient 260001's refund of 1,000.00 out of which the fees of
    // 600.00 (D001) and 300.00 (D002) were paid, a receipt of -100.00.
    void refundOverDeposit()
    {
        session::Working().ShiftName = "2nd Shift";
        const QStringList told = correctionstest::RefundOverDepositInWindow(
            "555", "260001", "1000", {{0, "D001", "600"}, {2, "D002", "300"}});
        ASSERT_TRUE(told.isEmpty()) << told.join(" | ").toStdString();
        db::Recordset rs = day->server.connect()->OpenRecordset(
            "select RefNum from billing..tbCashORMaster where Amount = -100 and UserID = '2001'");
        ASSERT_FALSE(rs.Eof());
        day->saved << rs.Fields(0).Text();
    }

    // The doctors' fees before the vouchers are numbered: two company lump
    // sums, the fee of one refunded, and Dr. Reyes's fee taken through the
    // MD look-up of a temporary receipt.
    void doctorsFees()
    {
        for (QString* lump : {&feeRefunded, &feeVouchered}) {
            day->cashReceipt(DayOfReceipts::companyWithDoctorsFee);
            if (HasFatalFailure()) return;
            *lump = day->saved.last();
        }
        ASSERT_EQ(correctionstest::RefundOneItem(feeRefunded, "DR015"),
                  QStringList({"Refund has been posted and receipt has been updated."}));
        feeLookedUp = day->temporaryReceipt(DayOfReceipts::feeThroughTheMDLookUp);
    }

    // The doctors' fees pending in March numbered as refund vouchers in
    // the doctors' refund window, all of them tagged and processed on the
    // day, in one list.
    void processDoctorsVouchers()
    {
        const QString processed = "Refund transactions have been processed and updated. Click OK to exit the program.";
        ASSERT_EQ(VoucherPendingFees(QDate(2026, 3, 1), QDate(2026, 3, 31), TheDay),
                  QStringList({processed}));
    }

    // The demo's advice of two vials of PH0003 (1,000.00) returned from a
    // receipt of 03/06/2026, processed whole in the credit memo window by
    // the cashier on duty, 1001 of the first shift; the memo's viewer
    // closed.
    void processCreditMemo()
    {
        session::Working().CurrentUserRights = "S";
        creditmemotest::Screen s;
        s.lookUp("CA0000101", true);
        s.box("txtCollectorID")->setText("1001");
        QTest::keyClick(s.box("txtCollectorID"), Qt::Key_Return);
        s.shifts()->setCurrentIndex(0);
        s.dialog.findChild<QCheckBox*>("chkPrint")->setChecked(false);
        MessageBoxScript told;
        told.answerNext(ui::Answer::Yes);
        ModalDriver driver;
        driver.on("frmReportViewervbModal", [](QWidget& w) { static_cast<QDialog&>(w).reject(); });
        QTest::mouseClick(s.button("cmdCancel(0)"), Qt::LeftButton);
        ASSERT_EQ(told.texts(), QStringList({"Are you sure you want to process the Credit Memo Advise?",
                                             "Credit Memo Advise has been processed."}));
        db::Recordset rs = day->server.connect()->OpenRecordset(
            "select distinct CMNumber from billing..tbCashCreditMemo where CMNumber like 'CM%' and RefNum = "
            "'OR0000650I' and ItemID = 'PH0003'");
        memo = rs.Fields(0).Text();
        ASSERT_FALSE(memo.isEmpty());
    }

    QString stored(const QString& sql) const
    {
        db::Recordset rs = day->server.connect()->OpenRecordset(sql);
        return money(rs.Eof() || rs.Fields(0).IsNull() ? 0.0 : rs.Fields(0).Number());
    }

    // A report from its menu item over the days `from` to `to` (one day
    // when `to` is null): collector "" for all of them, the detail and card
    // boxes of the per-department report as given, `question` the answer to
    // the one question the item asks before its dialog.
    QString run(const QString& item, const QString& dialog, const QString& caption, const QString& collector = "",
                QDate from = TheDay, QDate to = {}, bool detailed = false, std::optional<ui::Answer> question = {})
    {
        if (!to.isValid()) to = from;
        ModalDriver driver;
        driver.on(dialog, [=](QWidget& d) {
            if (auto* detail = d.findChild<QCheckBox*>("chkDetail")) detail->setChecked(detailed);
            if (auto* card = d.findChild<QCheckBox*>("chkCard")) card->setChecked(false);
            for (auto* box : d.findChildren<QDateEdit*>())
                if (box->isVisible()) {
                    const bool end = box->objectName().contains("End") || box->objectName().endsWith("(1)");
                    box->setDate(end ? to : from);
                }
            if (auto* all = d.findChild<QRadioButton*>("optReportOption(0)"); all && collector.isEmpty()) all->click();
            if (auto* per = d.findChild<QRadioButton*>("optReportOption(1)"); per && !collector.isEmpty()) per->click();
            if (auto* id = d.findChild<QLineEdit*>("txtCollectorID")) id->setText(collector);
            if (auto* shifts = d.findChild<QRadioButton*>("optShift(0)")) shifts->click();
            QTest::mouseClick(d.findChild<QAbstractButton*>("cmdView"), Qt::LeftButton);
        });
        const qsizetype before = boxes.texts().size();
        if (question) boxes.answerNext(*question);
        reports::RunLaunch(launchOf(item));
        EXPECT_TRUE(driver.done()) << item.toStdString();
        EXPECT_EQ(boxes.texts().size() - before, question ? 1 : 0) << boxes.texts().join(" | ").toStdString();
        const QString text = shown(caption);
        closeViewers();
        return text;
    }
    static QStringList linesStarting(const QString& text, const QString& start)
    {
        QStringList out;
        for (const QString& line : text.split('\n'))
            if (line.startsWith(start)) out << line;
        return out;
    }
    // The figure in column `column` (from the end, 1 the last) of the one
    // line that starts with `label`.
    static QString figure(const QString& text, const QString& label, int column = 1)
    {
        const QStringList lines = linesStarting(text, label + "\t");
        if (lines.size() != 1) return "no single line " + label;
        return lines[0].section('\t', -column, -column);
    }
    // The last figure of the `n`th line (from 0) that starts with `label`.
    static QString nth(const QString& text, const QString& label, int n)
    {
        const QStringList lines = linesStarting(text, label + "\t");
        return n < lines.size() ? lines[n].section('\t', -1) : "no line " + label;
    }
    // The sum of the last figures of every line starting with `label`: the
    // departments' subtotals of the detailed reports.
    static QString sumOf(const QString& text, const QString& label)
    {
        double total = 0;
        for (const QString& line : linesStarting(text, label)) total += amountOf(line.section('\t', -1));
        return money(total);
    }
};

TEST_F(DayReconciles, EveryReportFigureIsTheSumOfTheStoredRows)
{
    // The collection over a period from the stored rows: the standing
    // receipts as received, less the cash handed back on those days; in
    // all, of one tender, of one collector.
    const auto sum = [&](const QString& column, const QString& period, const QString& collector = "") {
        return day->collected(period, "m." + column, collector);
    };
    // The departments' share: the lines of the period's receipts that no
    // handback wrote, the lines of the period's handbacks, and the amount of
    // a receipt that holds none of its own (the over-deposit refund).
    const auto linesOf = [&](const QString& period) {
        const QString standingLines = " from billing..tbCashChargeSlips l join billing..tbCashORMaster m on m.RefNum "
                                      "= l.RefNum where m.RefNum like 'OR%' and isnull(m.Status, '') <> 'C' and ";
        return money(amountOf(stored("select sum(l.NetAmount)" + standingLines + "l.HandbackID is null and " + period))
                     + amountOf(stored("select sum(l.NetAmount)" + standingLines + "l.HandbackID in (select "
                                       "h.RefundID from billing..tbCashRefunds h where "
                                       + QString(period).replace("m.CutOffDate", "h.CutOffDate") + ")"))
                     + amountOf(stored("select sum(m.Amount)" + Standing + period + " and not exists (select 1 from "
                                       "billing..tbCashChargeSlips l where l.RefNum = m.RefNum)")));
    };
    const auto memosOf = [&](const QString& period) {
        return stored("select sum(m.Amount) from billing..tbCashCreditMemo m where m.CMNumber like 'CM%' and " + period);
    };
    const QString total = sum("Amount", OnTheDay);
    const auto ofMode = [&](const char* column) { return sum(column, OnTheDay); };
    const auto ofCollector = [&](const char* id) { return sum("Amount", OnTheDay, id); };
    const QString lines = linesOf(OnTheDay);
    // The stored rows agree among themselves before any report is read:
    // the tenders and the lines of the receipts make up their totals.
    EXPECT_EQ(money(amountOf(ofMode("CashAmount")) + amountOf(ofMode("CheckAmount")) + amountOf(ofMode("CardAmount")))
                  .toStdString(),
              total.toStdString());
    EXPECT_EQ(money(amountOf(ofCollector("1001")) + amountOf(ofCollector("2001"))).toStdString(), total.toStdString());
    EXPECT_EQ(lines.toStdString(), total.toStdString());

    const QString summary = run("mnuDailyCollectionAll", "frmReportDateShift", "Daily Collection Report");
    const QString santos = run("mnuDailyCollectionAll", "frmReportDateShift", "Daily Collection Report", "1001");
    const QString cruz = run("mnuDailyCollectionAll", "frmReportDateShift", "Daily Collection Report", "2001");
    const QString detailed = run("mnuDetailed", "frmReportDateShift", "Daily Collection Report");
    const QString perDepartment =
        run("mnuPerDept", "frmReportDateShift", "Daily Collection Report", "", TheDay, {}, true);
    const QString cashSantos = run("mnuDailyCashReport", "frmReportDateShift", "Daily Cash Report", "1001");
    const QString cashCruz = run("mnuDailyCashReport", "frmReportDateShift", "Daily Cash Report", "2001");
    const QString cashiers = run("mnuCashierDailySummary", "frmSelectDate", "Cashier's Daily Summary Report");
    const QString summarySantos = run("mnuReportsDailySummary", "frmSelectDateCollector", "Daily Summary Report", "1001");
    const QString summaryCruz = run("mnuReportsDailySummary", "frmSelectDateCollector", "Daily Summary Report", "2001");
    const QDate first(2026, 3, 1), last(2026, 3, 31);
    const QString memos = run("mnuCM", "frmReportDateRangeShift", "Credit Memo Report");
    const QString memosOfMonth = run("mnuCM", "frmReportDateRangeShift", "Credit Memo Report", "", first, last);
    const QString payments =
        run("mnuListOfPayments", "frmReportDate", "List of Payments", "", TheDay, {}, false, ui::Answer::No);
    const QString monthly = run("mnuCashierMonthlySummary", "frmSelectMonth", "Cashier's Monthly Summary Report");
    const QString monthCollection =
        run("mnuMonthlyCollection", "frmReportDateShift", "Monthly Collection Report", "", first, last, true);
    const QString departmental =
        run("mnuDepartmentalIncomeSummary", "frmSelectDateRange", "Monthly Departmental Income Report", "", first, last);
    const QString checks = run("mnuChecksReport", "frmReportDateRangeShift", "Checks Report");
    const QString cards = dailyCardReport(TheDay);
    for (const QString* text : {&summary, &santos, &cruz, &detailed, &perDepartment, &cashSantos, &cashCruz, &cashiers,
                                &summarySantos, &summaryCruz, &memos, &memosOfMonth, &payments, &monthly,
                                &monthCollection, &departmental, &checks, &cards})
        ASSERT_FALSE(text->isEmpty());

    struct Row
    {
        const char* figure;
        QString shown, expected;
        const QString* text;
    };
    const Row rows[] = {
        {"summary: cash", figure(summary, "TOTAL", 4), ofMode("CashAmount"), &summary},
        {"summary: checks", figure(summary, "TOTAL", 3), ofMode("CheckAmount"), &summary},
        {"summary: cards", figure(summary, "TOTAL", 2), ofMode("CardAmount"), &summary},
        {"summary: total", figure(summary, "TOTAL"), total, &summary},
        {"summary: total collection", figure(summary, "Total collection"), total, &summary},
        {"summary: cash + checks + cards",
         money(amountOf(figure(summary, "TOTAL", 4)) + amountOf(figure(summary, "TOTAL", 3))
               + amountOf(figure(summary, "TOTAL", 2))),
         total, &summary},
        {"summary of 1001", figure(santos, "TOTAL"), ofCollector("1001"), &santos},
        {"summary of 2001", figure(cruz, "TOTAL"), ofCollector("2001"), &cruz},
        {"summaries of the collectors added",
         money(amountOf(figure(santos, "TOTAL")) + amountOf(figure(cruz, "TOTAL"))), total, &summary},
        {"detailed: total", figure(detailed, "TOTAL"), total, &detailed},
        {"detailed: departments added", sumOf(detailed, "Subtotal "), total, &detailed},
        {"per department: total", figure(perDepartment, "TOTAL"), total, &perDepartment},
        {"per department: departments added", sumOf(perDepartment, "Subtotal "), total, &perDepartment},
        {"per department: checks", figure(perDepartment, "Total checks"), ofMode("CheckAmount"), &perDepartment},
        {"per department: cards", figure(perDepartment, "Total cards"), ofMode("CardAmount"), &perDepartment},
        {"daily cash of 1001", figure(cashSantos, "TOTAL"), ofCollector("1001"), &cashSantos},
        {"daily cash of 2001", figure(cashCruz, "TOTAL"), ofCollector("2001"), &cashCruz},
        {"daily cash of the collectors added",
         money(amountOf(figure(cashSantos, "TOTAL")) + amountOf(figure(cashCruz, "TOTAL"))), total, &cashCruz},
        {"cashier's daily summary: total", figure(cashiers, "TOTAL"), total, &cashiers},
        {"cashier's daily summary: cash", figure(cashiers, "TOTAL", 4), ofMode("CashAmount"), &cashiers},
        {"daily summary of 1001", figure(summarySantos, "TOTAL"), ofCollector("1001"), &summarySantos},
        {"daily summary of 2001", figure(summaryCruz, "TOTAL"), ofCollector("2001"), &summaryCruz},
        {"list of payments: cash", figure(payments, "TOTAL", 4), ofMode("CashAmount"), &payments},
        {"list of payments: checks", figure(payments, "TOTAL", 3), ofMode("CheckAmount"), &payments},
        {"list of payments: cards", figure(payments, "TOTAL", 2), ofMode("CardAmount"), &payments},
        {"list of payments: total", figure(payments, "TOTAL"), total, &payments},
        {"list of payments of 1001", figure(payments, "Subtotal 1001"), ofCollector("1001"), &payments},
        {"list of payments of 2001", figure(payments, "Subtotal 2001"), ofCollector("2001"), &payments},
        {"credit memos of the day", figure(memos, "TOTAL"), memosOf(OnTheDay), &memos},
        {"credit memos of the day: the memo", figure(memos, memo, 1), "1,000.00", &memos},
        {"credit memos of the month", figure(memosOfMonth, "TOTAL"), memosOf(InMarch), &memosOfMonth},
        // The month holds the demo's receipts besides the day's, one of them
        // with lines short of its amount: the departments add up to the
        // lines, the modes of payment and the collectors to the receipts.
        {"cashier's monthly summary: cash", figure(monthly, "GRAND TOTAL", 4), sum("CashAmount", InMarch), &monthly},
        {"cashier's monthly summary: checks", figure(monthly, "GRAND TOTAL", 3), sum("CheckAmount", InMarch), &monthly},
        {"cashier's monthly summary: cards", figure(monthly, "GRAND TOTAL", 2), sum("CardAmount", InMarch), &monthly},
        {"cashier's monthly summary: total", figure(monthly, "GRAND TOTAL"), sum("Amount", InMarch), &monthly},
        {"cashier's monthly summary of 1001", nth(monthly, "Total", 0), sum("Amount", InMarch, "1001"), &monthly},
        {"cashier's monthly summary of 2001", nth(monthly, "Total", 1), sum("Amount", InMarch, "2001"), &monthly},
        {"monthly collection: departments", figure(monthCollection, "TOTAL BY DEPARTMENT"), linesOf(InMarch),
         &monthCollection},
        {"monthly collection: departments added", sumOf(monthCollection, "Total for "), linesOf(InMarch),
         &monthCollection},
        {"monthly collection: cash", figure(monthCollection, "Cash"), sum("CashAmount", InMarch), &monthCollection},
        {"monthly collection: checks", figure(monthCollection, "Checks"), sum("CheckAmount", InMarch), &monthCollection},
        {"monthly collection: cards", figure(monthCollection, "Credit cards"), sum("CardAmount", InMarch),
         &monthCollection},
        {"monthly collection: total", figure(monthCollection, "TOTAL COLLECTIONS"), sum("Amount", InMarch),
         &monthCollection},
        {"monthly departmental income: total", figure(departmental, "TOTAL"), linesOf(InMarch), &departmental},
        {"checks report: total", figure(checks, "TOTAL"), ofMode("CheckAmount"), &checks},
        {"card report: total", figure(cards, "TOTAL"),
         stored("select sum(c.Amount) from billing..tbCashCardMaster c where isnull(c.Status, '') <> 'C' and "
                + QString(OnTheDay).replace("m.CutOffDate", "c.TransDate")),
         &cards},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.shown.toStdString(), row.expected.toStdString()) << row.figure << "\n" << row.text->toStdString();

    // Each handback of the day stands in the collection report as a line of
    // cash handed back under its receipt; each check and each card payment
    // received on the day is listed at what was received.
    const auto listed = [](const QString& text, const std::function<bool(const QString&)>& kept) {
        QStringList out;
        for (const QString& line : text.split('\n'))
            if (line.contains(QRegularExpression("^(OR|PR|CC)[0-9]")) && kept(line))
                out << line.section('\t', 0, 0) + " " + line.section('\t', -1);
        out.sort();
        return out;
    };
    const auto storedList = [&](const QString& sql) {
        QStringList out;
        for (db::Recordset rs = day->server.connect()->OpenRecordset(sql); !rs.Eof(); rs.MoveNext())
            out << rs.Fields(0).Text() + " " + money(rs.Fields(1).Number());
        out.sort();
        return out;
    };
    const QStringList handbacks = storedList(
        "select h.RefNum, -h.Amount from billing..tbCashRefunds h join billing..tbCashORMaster m on m.RefNum = "
        "h.RefNum where isnull(m.Status, '') <> 'C' and " + QString(OnTheDay).replace("m.CutOffDate", "h.CutOffDate"));
    EXPECT_EQ(handbacks.size(), 11);
    EXPECT_EQ(listed(summary, [](const QString& l) { return l.contains("\tREFUND\t") || l.contains("\tADJUSTED\t"); }),
              handbacks)
        << summary.toStdString();
    const QStringList checksReceived =
        storedList("select m.RefNum, m.CheckAmount from billing..tbCashORMaster m where m.RefNum like 'OR%' and "
                   "isnull(m.CheckAmount, 0) <> 0 and " + OnTheDay);
    EXPECT_TRUE(checksReceived.contains(package + " 500.00")) << checksReceived.join(", ").toStdString();
    EXPECT_EQ(listed(checks, [](const QString&) { return true; }), checksReceived) << checks.toStdString();
    const QStringList cardsReceived =
        storedList("select c.RefNum, c.Amount from billing..tbCashCardMaster c where isnull(c.Status, '') <> 'C' and "
                   + QString(OnTheDay).replace("m.CutOffDate", "c.TransDate"));
    EXPECT_TRUE(cardsReceived.contains(package + " 260.00")) << cardsReceived.join(", ").toStdString();
    EXPECT_EQ(listed(cards, [](const QString&) { return true; }), cardsReceived) << cards.toStdString();

    // The refunded receipt holds what is left; its cash is what it received.
    EXPECT_EQ(stored("select m.Amount from billing..tbCashORMaster m where m.RefNum = '" + refunded + "'").toStdString(),
              "250.00");
    EXPECT_EQ(stored("select m.CashAmount from billing..tbCashORMaster m where m.RefNum = '" + refunded + "'").toStdString(),
              "370.00");
}

// Each receipt wholly given back after a refund, a line adjustment or a
// memo gave back only what it still held, and each item's stock card stands
// where it stood before the day but for what the standing receipts keep out.
TEST_F(DayReconciles, AWholeCancellationAfterAHandbackGivesBackOnlyTheRest)
{
    struct Row
    {
        QString receipt;
        const char* given;  // the cancellation's reversal lines
    };
    const Row rows[] = {{cancelledAfterRefund, "-120.00"}, {cancelledAfterAdjustment, "-300.00"},
                        {cancelledAfterMemo, "-1,000.00"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.receipt.toStdString());
        EXPECT_EQ(stored("select sum(NetAmount) from billing..tbCashChargeSlips where RefNum = '" + row.receipt
                         + "' and TransactionType = 'REVERSAL'"),
                  row.given);
        EXPECT_EQ(stored("select count(*) from billing..tbCashORMaster where Status = 'C' and RefNum = '" + row.receipt
                         + "'"),
                  "1.00");
    }
    for (const Card& c : cards) EXPECT_EQ(card(c.item), c.before + c.standing) << c.item;
}

TEST_F(DayReconciles, EachDocumentStandsOnItsOwnDay)
{
    // Every receipt of the day, saved, cancelled, posted, applied, adjusted
    // or refunded, is stored on the day; so are the credit memo (its
    // receipt is of 03/06/2026) and the miscellaneous cancellation.
    QStringList all = day->saved + day->posted;
    for (const QString& number : all) {
        SCOPED_TRACE(number.toStdString());
        EXPECT_EQ(stored("select count(*) from billing..tbCashORMaster m where m.RefNum = '" + number + "' and " + OnTheDay),
                  "1.00");
    }
    EXPECT_EQ(stored("select count(*) from billing..tbCashCreditMemo m where m.CMNumber = '" + memo + "'"), "1.00");
    EXPECT_EQ(stored("select count(*) from billing..tbCashCreditMemo m where m.CMNumber = '" + memo + "' and " + OnTheDay),
              "1.00");
    EXPECT_EQ(stored("select count(*) from billing..tbCashOPDTrans where RevenueID = 'LB' and Amount = -150 and "
                     "UserID = '2001' and TransDate >= '2026-03-12' and TransDate < '2026-03-13'"),
              "1.00");
    // Each applied temporary receipt is closed by the OR it was applied to.
    for (const auto& [pr, official] : {std::pair{applied, appliedTo}, std::pair{fee, feeAppliedTo}})
        EXPECT_EQ(stored("select count(*) from billing..tbCashORMaster m where m.RefNum = '" + pr
                         + "' and m.Status = 'P' and m.AppliedOR = '" + official + "' and " + OnTheDay),
                  "1.00")
            << pr.toStdString();
    // The fee of the temporary receipt applied to the deposit is a fee
    // nowhere: the doctors' vouchers of the day numbered none for it.
    EXPECT_EQ(stored("select count(*) from billing..tbBillRefundVoucher where DoctorID = 'DR015' and IDNum = "
                     "'2600123' and FeeAmount = 45"),
              "0.00");
    // The refund vouchers numbered on the day carry the day as their date.
    EXPECT_NE(stored("select count(*) from billing..tbBillRefundVoucher where IssuedDate >= '2026-03-12' and "
                     "IssuedDate < '2026-03-13'"),
              "0.00");
    EXPECT_EQ(stored("select count(*) from billing..tbBillRefundVoucher where VoucherNum not in ('RF00000001', "
                     "'RF00000002') and not (IssuedDate >= '2026-03-12' and IssuedDate < '2026-03-13')"),
              "0.00");
    // The receipt of the day before stands on its own day as it was before
    // its line was adjusted on the day: every report of that day unchanged;
    // the adjustment stands on the day, as cash handed back.
    for (const auto& [item, dialog, caption, detailed] : dayBeforeReports()) {
        const auto before = std::find_if(dayBefore.begin(), dayBefore.end(), [item](const auto& r) { return r.first == item; });
        ASSERT_NE(before, dayBefore.end());
        EXPECT_TRUE(before->second.contains(earlier + "\t")) << item;
        EXPECT_EQ(run(item, dialog, caption, "", DayBefore, {}, detailed).toStdString(), before->second.toStdString()) << item;
    }
    EXPECT_EQ(stored("select count(*) from billing..tbCashRefunds h where h.RefNum = '" + earlier
                     + "' and h.Kind = 'A' and " + QString(OnTheDay).replace("m.CutOffDate", "h.CutOffDate")),
              "1.00");
    const QString summary = run("mnuDailyCollectionAll", "frmReportDateShift", "Daily Collection Report");
    QStringList shown;
    for (const QString& line : summary.split('\n'))
        if (line.startsWith(earlier + "\t")) shown << line.section('\t', -5);
    EXPECT_EQ(shown, QStringList({"ADJUSTED\t-400.00\t0.00\t0.00\t-400.00"})) << summary.toStdString();

    all << memo;
    // The reports of the days either side, and of the day of the memo's
    // receipt, show none of them.
    for (const QDate date : {QDate(2026, 3, 6), QDate(2026, 3, 11), QDate(2026, 3, 13)}) {
        SCOPED_TRACE(date.toString(Qt::ISODate).toStdString());
        for (const auto& [item, dialog, caption, question] :
             {std::tuple{"mnuDailyCollectionAll", "frmReportDateShift", "Daily Collection Report", false},
              std::tuple{"mnuDetailed", "frmReportDateShift", "Daily Collection Report", false},
              std::tuple{"mnuCashierDailySummary", "frmSelectDate", "Cashier's Daily Summary Report", false},
              std::tuple{"mnuListOfPayments", "frmReportDate", "List of Payments", true},
              std::tuple{"mnuCM", "frmReportDateRangeShift", "Credit Memo Report", false}}) {
            const QString text = run(item, dialog, caption, "", date, {}, false,
                                     question ? std::optional(ui::Answer::No) : std::nullopt);
            ASSERT_FALSE(text.isEmpty()) << item;
            for (const QString& number : all) EXPECT_FALSE(text.contains(number + "\t")) << item << " " << number.toStdString();
        }
    }
}

// A handback made on a later day than its receipt stands on that day alone:
// the receipt's principal OR prints again as it was remitted, the later
// day's cash position shows the cash handed back though the day took no
// receipt, and cancelling the receipt after it leaves that day as it was.
TEST_F(DayReconciles, AHandbackOnALaterDayStaysOnItsDayAndOffTheEarlierRemittance)
{
    ASSERT_NO_FATAL_FAILURE(handBackOnALaterDay());
    ASSERT_FALSE(handedBackLater.isEmpty());
    EXPECT_TRUE(principalAsRemitted.split('\n').contains("1\t" + handedBackLater + " - " + handedBackLater + "\t1\t800.00"))
        << principalAsRemitted.toStdString();
    EXPECT_TRUE(principalAsRemitted.contains("\nCASHAMOUNT=800\n")) << principalAsRemitted.toStdString();
    EXPECT_EQ(principalAfterHandback.toStdString(), principalAsRemitted.toStdString());

    EXPECT_EQ(dayAfterPosition.toStdString(), "|-500.00");
    QStringList shown;
    for (const QString& line : dayAfterSummary.split('\n'))
        if (line.startsWith(handedBackLater + "\t")) shown << line.section('\t', -5);
    EXPECT_EQ(shown, QStringList({"ADJUSTED\t-500.00\t0.00\t0.00\t-500.00"})) << dayAfterSummary.toStdString();
    EXPECT_EQ(figure(dayAfterSummary, "TOTAL").toStdString(), "-500.00") << dayAfterSummary.toStdString();

    // Cancelled on the day after that: the handback's day stands as it was.
    EXPECT_EQ(stored("select count(*) from billing..tbCashORMaster where Status = 'C' and RefNum = '" + handedBackLater
                     + "'"),
              "1.00");
    EXPECT_EQ(cashPosition(DayAfter).toStdString(), dayAfterPosition.toStdString());
    EXPECT_EQ(run("mnuDailyCollectionAll", "frmReportDateShift", "Daily Collection Report", "", DayAfter).toStdString(),
              dayAfterSummary.toStdString());
    // Its own day, on which it was cancelled, keeps of it the cash that the
    // handback paid out: every report of the day went down by the 300.00
    // the cancellation voided, and no more.
    for (const auto& [item, caption, detailed] : tenthReports()) {
        const QString now = figure(run(item, "frmReportDateShift", caption, "", Tenth, {}, detailed), "TOTAL");
        EXPECT_EQ(money(amountOf(receiptDayTotals[item]) - amountOf(now)).toStdString(), "300.00") << item.toStdString();
    }
}

// The card receipt refunded and then cancelled leaves the day's credit
// card transactions and the batch to come, and stands cancelled at nothing
// on the daily card report; its tablets stand on the stock card as before
// the sale.
TEST_F(DayReconciles, ACardReceiptRefundedAndCancelledLeavesTheCardReportsAndItsGoodsAreBack)
{
    ASSERT_FALSE(cardCancelled.isEmpty());
    EXPECT_EQ(day->read("select Status || CancelKind from billing..tbCashCardMaster where RefNum = '" + cardCancelled
                        + "'").toStdString(),
              "CC");
    const QString cards = dailyCardReport(TheDay);
    EXPECT_TRUE(cards.contains(package + "\t")) << cards.toStdString();
    EXPECT_FALSE(cards.contains(cardCancelled)) << cards.toStdString();
    {
        reports::frmCCReport window;
        window.show();
        window.findChild<QRadioButton*>("optPreview")->setChecked(true);
        window.findChild<QPushButton*>("cmdView")->click();
    }
    const QString batch = shown("Credit Card Transactions");
    closeViewers();
    EXPECT_TRUE(batch.contains(package + "\t")) << batch.toStdString();
    EXPECT_FALSE(batch.contains(cardCancelled)) << batch.toStdString();
    QStringList daily;
    for (db::Recordset rs = day->server.connect()->OpenRecordset("billing..spReport_DailyCards '03/12/2026', '', ''");
         !rs.Eof(); rs.MoveNext())
        if (rs.Fields("RefNum").Text() == cardCancelled)
            daily << rs.Fields("Mark").Text() + " " + money(rs.Fields("ShownAmount").Number()) + " "
                         + money(rs.Fields("Amount").Number());
    EXPECT_EQ(daily.join(" | ").toStdString(), "CANCELLED 170.00 0.00");
    EXPECT_EQ(stockOf(cardCancelled, "PH0101").toStdString(), "0.0>0.0");
}

// A doctor's fee is paid once, to its doctor: the fees refunded or adjusted
// before the vouchers were numbered got none; the fee they numbered stays with its
// voucher, the refund window refused naming it and nothing was handed back;
// the fee taken through the MD look-up, whose line keeps the doctor's code,
// was vouchered to its doctor by his ID and is listed under his name.
TEST_F(DayReconciles, ADoctorsFeeIsPaidOnceToItsDoctor)
{
    const auto vouchersOf = [&](const QString& receipt) {
        return day->read("select v.VoucherNum, v.DoctorID, v.FeeAmount from billing..tbBillRefundVoucher v where "
                         "v.FeeLine in (select 'I' || LineID from billing..tbBillDailyBill where RefNum = '" + receipt
                         + "' union all select 'O' || LineID from billing..tbBillOpDailyOut where RefNum = '" + receipt
                         + "')");
    };
    // The fee whose line was adjusted earlier in the day got none either.
    EXPECT_EQ(vouchersOf("OR001501I"), "");
    EXPECT_EQ(vouchersOf(feeRefunded), "");
    const QString vouchered = vouchersOf(feeVouchered);
    ASSERT_TRUE(vouchered.endsWith("|DR015|300")) << vouchered.toStdString();
    EXPECT_EQ(feeRefundTold,
              QStringList({"DR015 PROFESSIONAL FEE of " + feeVouchered + " is paid to its doctor by refund voucher "
                           + vouchered.section('|', 0, 0)
                           + ". Recall the voucher in Refund to Doctors before giving the fee back."}));
    EXPECT_EQ(day->read("select m.Amount, (select count(*) from billing..tbCashRefunds h where h.RefNum = m.RefNum) "
                        "from billing..tbCashORMaster m where m.RefNum = '" + feeVouchered + "'"),
              "1300|0");
    const QString reyes = vouchersOf(feeLookedUp);
    ASSERT_TRUE(reyes.endsWith("|D001|500")) << reyes.toStdString();
    EXPECT_TRUE(day->read("billing..sp_Bill_DoctorsRefundByOrder '03/12/2026','03/12/2026','D001','','V'")
                    .contains("|" + reyes.section('|', 0, 0) + "|DR. REYES, JOSE|D001|"));
}

} // namespace
