// An over-deposit refund saved in its window is a receipt of the day whose
// amount is the doctors' fees less the refund: the list of payments lists
// it and its totals are those of the stored receipts, the refund taken off.
#include "../../corrections/MaintenanceWorld.h"
#include "../LaunchRecorder.h"
#include "../ShownReports.h"

#include "corrections/frmRefund.h"
#include "platform/text/Format.h"
#include "selection/SelectionDialogs.h"
#include "suite/ModalDriver.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace correctionstest;

namespace {

// OR555 for the in-patient 260010: a refund of 1,000.00 and the fees of
// 600.00 (D001) and 300.00 (D002), saved with "Save && Exit".
void saveRefund()
{
    corrections::frmRefund dialog;
    showActive(dialog);
    const auto box = [&dialog](const QString& name) { return dialog.findChild<QLineEdit*>(name); };
    type(box("txtRefNum"), "555");
    // The checks are called directly after each entry, and each must pass before the next box is
    // filled. A failed assertion leaves only this helper, so the caller has to look for it.
    ASSERT_TRUE(dialog.ValidateRefNum());
    auto* code = dialog.findChild<QComboBox*>("cboPaymentCode");
    code->setFocus();
    QTest::keyClicks(code, "i");
    type(box("txtIDNum"), "260010");
    ASSERT_TRUE(dialog.ValidateIDNum());
    type(box("txtGrossAmount"), "1000");
    // Rows 0 and 2 are filled and row 1 is left empty, so the fees must be added up across a gap:
    // 600 + 300 - 1000 = -100.
    for (const auto& [row, doctor, amount] : {std::tuple{0, "D001", "600"}, std::tuple{2, "D002", "300"}}) {
        type(box(QString("txtItemCode(%1)").arg(row)), doctor);
        ASSERT_TRUE(dialog.ValidateItemCode(row));
        type(box(QString("txtPFAmount(%1)").arg(row)), amount);
    }
    QTest::mouseClick(dialog.findChild<QPushButton*>("cmdSaveExit"), Qt::LeftButton);
}

QString sum(const QString& column, const QString& where)
{
    db::Recordset rs = session::Working().DBConnection->OpenRecordset(
        "select sum(" + column + ") from billing..tbCashORMaster where " + where);
    // A sum over no rows is one row holding Null, which becomes "0.00" here. The format is that of
    // the list, so the two can be compared as text.
    return text::Format(rs.Fields(0).IsNull() ? 0.0 : rs.Fields(0).Number(), "#,##0.00");
}

TEST(ListingDepositRefund, TheListOfPaymentsTotalsTheDayWithTheRefund)
{
    MaintenanceWorld world;
    session::WorkingValues& w = session::Working();
    w.ReportPath = QDir(QString(CASHIER_SERVER_DIR) + "/../Reports").absolutePath();
    w.ClientName = "DEMO";
    MessageBoxScript boxes;
    saveRefund();
    // Without this a failed assertion in saveRefund would let the test go on with no refund
    // stored.
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(boxes.shown().empty()) << boxes.texts().join('|').toStdString();

    selection::ResetSelectionDialogs();
    // The answer and the handler below are prepared before the launch, because the dialogs come up
    // while RunLaunch is still running.
    boxes.answerNext(ui::Answer::No);
    ModalDriver driver;
    driver.on("frmReportDate", [](QWidget& d) {
        d.findChild<QDateEdit*>("dtpReportDate")->setDate(QDate(2026, 3, 12));
        d.findChild<QRadioButton*>("optReportOption(0)")->click();
        ModalDriver::click(d, "cmdView");
    });
    reports::RunLaunch(reportstest::launchOf("mnuListOfPayments"));
    EXPECT_TRUE(driver.done());
    // The text must be taken before the viewers are closed.
    const QString text = reportstest::shown("List of Payments");
    reportstest::closeViewers();

    // A Null Status compared with 'C' is neither true nor false in SQL and would drop the receipt,
    // hence isnull. The date runs up to but not including 03/13, so receipts at any hour of 03/12
    // count.
    const QString standing = "RefNum like 'OR%' and isnull(Status, '') <> 'C' and CutOffDate >= '2026-03-12' "
                             "and CutOffDate < '2026-03-13'";
    QStringList total = {"TOTAL"};
    // The order of the columns is that of the figures on the list's total line.
    for (const char* c : {"CashAmount", "CheckAmount", "CardAmount", "Amount"}) total << sum(c, standing);
    QString line;
    // Without a total line, line stays empty and the comparison below fails, printing the whole
    // list.
    for (const QString& l : text.split('\n'))
        if (l.startsWith("TOTAL\t")) line = l;
    EXPECT_EQ(line, total.join('\t')) << text.toStdString();
    EXPECT_EQ(sum("Amount", "RefNum = 'OR555'"), "-100.00");
    EXPECT_TRUE(text.contains("OR555\tTORRES, LUIS\t")) << text.toStdString();
    EXPECT_TRUE(text.contains("\t-100.00\n")) << text.toStdString();
}

} // namespace
