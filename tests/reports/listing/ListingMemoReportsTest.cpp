// The credit memo and refund voucher lists over memos processed through the
// credit memo screen: each totals the stored lines of its kind from the
// first to the whole last day of its period, stamped times included, by the
// date each memo was processed on.
#include "session/WorkingValues.h"
#include "../../creditmemo/CreditMemoWorld.h"
#include "../LaunchRecorder.h"

#include "platform/db/Recordset.h"
#include "platform/report/RenderedReport.h"
#include "platform/report/ReportViewer.h"
#include "platform/text/Format.h"
#include "printing/frmReportViewer.h"
#include "selection/SelectionDialogs.h"
#include "services/CurrentUserValues.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <gtest/gtest.h>

using namespace creditmemotest;

namespace {

QString scalar(const QString& sql)
{
    db::Recordset rs = services::CurrentUserConnection().OpenRecordset(sql);
    return rs.Eof() || rs.Fields(0).IsNull() ? QString() : rs.Fields(0).Text();
}
QString money(const QString& sql) { return text::Format(scalar(sql).toDouble(), "#,##0.00"); }

// The advice CA0000104 processed whole on the screen, as a credit memo or
// as a refund voucher; what the memo's own viewer showed, closed.
QString processAdvice(bool voucher)
{
    session::Working().CurrentUserRights = "S";
    Screen s;
    s.lookUp("CA0000104", true);
    s.box("txtCollectorID")->setText("1001");
    QTest::keyClick(s.box("txtCollectorID"), Qt::Key_Return);
    s.shifts()->setCurrentIndex(0);
    s.dialog.findChild<QCheckBox*>("chkPrint")->setChecked(voucher);
    MessageBoxScript boxes;
    boxes.answerNext(ui::Answer::Yes);
    QString printed;
    ModalDriver driver;
    driver.on("frmReportViewervbModal", [&printed](QWidget& w) {
        if (auto* v = w.findChild<report::ReportViewer*>(); v && v->Rendered()) printed = v->Rendered()->Text();
        static_cast<QDialog&>(w).reject();
    });
    QTest::mouseClick(s.button("cmdCancel(0)"), Qt::LeftButton);
    EXPECT_EQ(boxes.texts(), QStringList({"Are you sure you want to process the Credit Memo Advise?",
                                          "Credit Memo Advise has been processed."}));
    return printed;
}

// The list of the item over the period, as its viewer shows it.
QString listed(const QString& item, const QString& caption, QDate from, QDate to)
{
    selection::ResetSelectionDialogs();
    ModalDriver driver;
    driver.on("frmReportDateRangeShift", [from, to](QWidget& d) {
        d.findChild<QDateEdit*>("dtpReportDate(0)")->setDate(from);
        d.findChild<QDateEdit*>("dtpReportDate(1)")->setDate(to);
        ModalDriver::click(d, "cmdView");
    });
    reports::RunLaunch(reportstest::launchOf(item));
    EXPECT_TRUE(driver.done());
    QString text;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<printing::frmReportViewer*>(w) && w->isVisible() && w->windowTitle() == caption) {
            if (auto* v = w->findChild<report::ReportViewer*>(); v && v->Rendered()) text = v->Rendered()->Text();
            w->close();
        }
    QApplication::processEvents();
    return text;
}

QString totalLine(const QString& text)
{
    for (const QString& line : text.split('\n'))
        if (line.startsWith("TOTAL\t")) return line;
    return {};
}

// A memo is dated, printed and listed by the collection date it was
// processed on: the receipt it returns to was collected on 03/06/2026, the
// memo is processed on 04/02/2026 and belongs to April, not to March.
TEST(ListingMemoReports, EachListTotalsTheStoredLinesOfItsKindOverWholeDaysOfTheMemosOwnDate)
{
    for (const bool voucher : {false, true}) {
        SCOPED_TRACE(voucher ? "refund voucher" : "credit memo");
        World world;
        session::WorkingValues& w = session::Working();
        w.ReportPath = QDir(QString(CASHIER_SERVER_DIR) + "/../Reports").absolutePath();
        w.HospitalName = "DEMO GENERAL HOSPITAL";
        w.HospitalAddress = "1 MAIN ST.";
        w.CutOffDate = QDateTime(QDate(2026, 4, 2), QTime(0, 0));
        w.Shift = "1";
        const QString printed = processAdvice(voucher);
        if (::testing::Test::HasFailure()) return;
        const QString number = voucher ? "RV12" : "CM42";
        // The line keeps the receipt's day, 03/06/2026 (collected at 10:20,
        // held as a day like every memo line), and takes the memo's own.
        EXPECT_EQ(scalar("SELECT MIN(ReportDate) FROM Billing..tbCashCreditMemo WHERE CMNumber = '" + number + "'"),
                  "3/6/2026");
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM Billing..tbCashCreditMemo WHERE CMNumber = '" + number
                         + "' AND CutOffDate = '2026-04-02'"),
                  scalar("SELECT COUNT(*) FROM Billing..tbCashCreditMemo WHERE CMNumber = '" + number + "'"));
        // The memo's paper carries its own date.
        EXPECT_TRUE(printed.contains("Date:\t04/02/2026")) << printed.toStdString();
        EXPECT_FALSE(printed.contains("03/06/2026")) << printed.toStdString();
        MessageBoxScript boxes;
        struct Case
        {
            const char* item;
            const char* caption;
            const char* kind;
        };
        for (const Case& c : {Case{"mnuCM", "Credit Memo Report", "CM"}, Case{"mnuRV", "Refund Voucher Report", "RV"}}) {
            SCOPED_TRACE(c.item);
            for (const auto& [from, to] : {std::pair{QDate(2026, 4, 2), QDate(2026, 4, 2)},
                                           std::pair{QDate(2026, 4, 1), QDate(2026, 4, 30)}}) {
                const QString text = listed(c.item, c.caption, from, to);
                ASSERT_FALSE(text.isEmpty());
                const QString stored = money(
                    QString("SELECT SUM(Amount) FROM Billing..tbCashCreditMemo WHERE CMNumber LIKE '%1%' "
                            "AND CutOffDate >= '%2' AND CutOffDate < '%3'")
                        .arg(c.kind, from.toString("yyyy-MM-dd"), to.addDays(1).toString("yyyy-MM-dd")));
                EXPECT_EQ(totalLine(text), "TOTAL\t" + stored) << text.toStdString();
                // The memo just processed is listed in its own kind's list
                // only, under its own date.
                EXPECT_EQ(text.contains(number + "\t04/02/2026\tOR0000650I"), number.startsWith(c.kind))
                    << text.toStdString();
            }
            // Neither the receipt's month nor the day before the memo lists it.
            for (const auto& [from, to] : {std::pair{QDate(2026, 3, 1), QDate(2026, 3, 31)},
                                           std::pair{QDate(2026, 4, 1), QDate(2026, 4, 1)}}) {
                const QString other = listed(c.item, c.caption, from, to);
                EXPECT_FALSE(other.contains(number + "\t")) << other.toStdString();
            }
        }
        const QString thisMemo = money("SELECT SUM(Amount) FROM Billing..tbCashCreditMemo WHERE CMNumber = '" + number + "'");
        EXPECT_EQ(thisMemo, "680.00");
        EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join("|").toStdString();
    }
}

} // namespace
