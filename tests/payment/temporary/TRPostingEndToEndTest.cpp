// Temporary receipts saved on the real screen of the demo hospital and then
// posted as official receipts in "TR Posting", opened as the main window
// opens it (the temporary receipt screen closed first): the statements the
// posting sends, the PR marked posted and refused a second time, the OR's
// header, lines and stock card read back, found by the inquiry and the
// reprint, printed to PDF, the counters stored, and the cash-transaction
// screen brought up.  A commit that takes effect but reports an error is
// found posted by the posting's own check, and the PR is not posted twice.
#include "TemporarySaveScreen.h"

#include "payment/cash/RegisterScreens.h"
#include "payment/temporary/RegisterScreens.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/report/RenderedReport.h"
#include "platform/report/ReportViewer.h"
#include "printing/frmReceiptEntry.h"
#include "session/Screens.h"
#include "support/PostingFaults.h"
#include "support/Recorder.h"

#include "../../suite/ModalDriver.h"

#include <QDir>
#include <QMdiArea>
#include <QRegularExpression>

using namespace temporarytest;

namespace {

class TRPostingEndToEnd : public TemporarySaveScreen
{
protected:
    QMdiArea area;

    void SetUp() override
    {
        // The lines the save stores carry the server's time.
        db::embedded::setServerClock([] { return QDateTime(QDate(2026, 3, 12), QTime(9, 30)); });
        TemporarySaveScreen::SetUp();
        session::Screens::setArea(&area);
        payment::cash::RegisterScreens();
        payment::temporary::RegisterScreens();
    }
    void TearDown() override
    {
        session::Screens::setArea(nullptr);
        TemporarySaveScreen::TearDown();
        db::embedded::setServerClock({});
    }

    // TR Posting opened as the main window opens it, the PR typed and the box
    // left with Enter; `then` acts on the dialog (posts it or closes it).
    // What the OR box proposed.
    QString trPosting(const QString& typed, const std::function<void(QWidget&)>& then)
    {
        QString proposed;
        ModalDriver driver;
        driver.on("frmTRPosting", [&](QWidget& dialog) {
            auto* pr = dialog.findChild<QLineEdit*>("txtPRNumber");
            pr->setFocus();
            QTest::keyClicks(pr, typed);
            QTest::keyClick(pr, Qt::Key_Return);
            proposed = dialog.findChild<QLineEdit*>("txtORNumber")->text();
            then(dialog);
        });
        EXPECT_TRUE(session::Screens::showModal("frmTRPosting"));
        return proposed;
    }
    // Posted: the question answered Yes.
    QString post(const QString& typed)
    {
        return trPosting(typed, [this](QWidget& dialog) {
            boxes.answerNext(ui::Answer::Yes);
            ModalDriver::click(dialog, "cmdCancel(0)");
            // A posting that failed leaves the dialog open.
            if (dialog.isVisible()) ModalDriver::click(dialog, "cmdClose");
        });
    }
    QString lookedUpAndClosed(const QString& typed)
    {
        return trPosting(typed, [](QWidget& dialog) { ModalDriver::click(dialog, "cmdClose"); });
    }

    static std::string show(const QStringList& texts) { return texts.join("\n").toStdString(); }
    QStringList postingStatements(const testsupport::Recorder& rec) const
    {
        QStringList texts;
        for (const auto& s : testsupport::postingfaults::postingStatements(rec)) texts << s.sql;
        return texts;
    }
    QString header(const QString& receipt) const
    {
        return rows("select Amount, CashAmount, IDNum, PaymentFrom, PaymentType, PrintType, Status, AppliedOR "
                    "from billing..tbCashORMaster where RefNum = '" + receipt + "'",
                    {"Amount", "CashAmount", "IDNum", "PaymentFrom", "PaymentType", "PrintType", "Status",
                     "AppliedOR"})
            .join('/');
    }
    QStringList lineRows(const QString& receipt) const
    {
        return rows("select ChargeSlip, RevenueID, ItemID, NetAmount, RefNo, Particulars "
                    "from billing..tbCashChargeSlips where RefNum = '" + receipt + "' order by LineID",
                    {"ChargeSlip", "RevenueID", "ItemID", "NetAmount", "RefNo", "Particulars"});
    }
    QStringList stockCard(const QString& receipt) const
    {
        return rows("select ItemID, Quantity, Amount, ChargeSlip from INVENTORY..tbStockCard where RefNum = '" + receipt
                        + "' order by rowid",
                    {"ItemID", "Quantity", "Amount", "ChargeSlip"});
    }
    QString terminalCounters() const
    {
        return rows("select ORNumber, PRNumber, ManualORNumber, ORNumberV from billing..tbCashReceiptTerminal "
                    "where TerminalID = '1001'",
                    {"ORNumber", "PRNumber", "ManualORNumber", "ORNumberV"})
            .join('/');
    }
    // What the reprint screen renders of a receipt.
    QString reprinted(const QString& receipt)
    {
        printing::frmReceiptEntry reprint;
        reprint.show();
        QApplication::setActiveWindow(&reprint);
        reprint.findChild<QLineEdit*>("txtReceipt")->setText(receipt);
        QString shown;
        printingtest::ModalCloser closer([&shown](QWidget& w) {
            if (auto* viewer = w.findChild<report::ReportViewer*>("crvReport"))
                shown = viewer->Rendered() ? viewer->Rendered()->Text() : QString();
        });
        reprint.cmdView_Click();
        return shown;
    }

    // Two PRs saved: a walk-in's assessment with the pharmacy's stock item
    // (PR0000123I), and a typed line.
    void saveAssessmentAndTypedPRs()
    {
        code(Cash);
        ASSERT_NO_FATAL_FAILURE(bringIn("AS000206"));
        pay("170", "200");
        ASSERT_EQ(save(), 1);
        enterTypedLine();
        ASSERT_EQ(save(), 1);
    }
};

TEST_F(TRPostingEndToEnd, SavedPRsArePostedAsORsReadBackPrintedAndRefusedASecondTime)
{
    ASSERT_NO_FATAL_FAILURE(saveAssessmentAndTypedPRs());
    ASSERT_EQ(jobs.size(), 2u);
    const QStringList prStock = stockCard("PR0000123I");
    ASSERT_EQ(prStock, QStringList({"PH0101|10|50|AS000206"}));

    // The main window closes the temporary receipt screen before TR posting.
    screen.reset();
    size_t shown = shownCount();
    {
        testsupport::Recorder rec;
        EXPECT_EQ(post("0000123I"), "OR0001201I");
        // The slip's line comes as what its laboratory test comes to and as
        // the pharmacy's item, whose stock moves from the PR to the OR.
        EXPECT_EQ(show(postingStatements(rec)),
                  show({"BEGIN TRANSACTION",
                        "select RefNum from BILLING..tbCashORMaster where RefNum in ('OR0001201I', 'OR001201I')",
                        "billing..spCash_RefuseNothingLeft 'PR0000123I', 'post'",
                        "billing..spCash_ORDetail 'PR0000123I', 'O'",
                        "billing..spCash_CancelORDetail_Slip '', 'PR0000123I', 'PR0000123I', '', '-120', '', '', '', "
                        "'CASH', '', '', '3/12/2026 9:30:00 AM', 'URINALYSIS AS000206','','LB','AS000206'",
                        "billing..spCash_PostTR_Slip '', 'OR0001201I', 'PR0000123I', '', '120', '', '', '', 'CASH', "
                        "'', '', '3/12/2026 9:30:00 AM', 'URINALYSIS AS000206','','LB','AS000206'",
                        "INVENTORY..Drug_AppendStockCard 'PH','CASH','CASH','PH0101','03/12/2026 09:30AM','PH',"
                        "'PR0000123I','-10','0','-50','','','CASH','D','','PH1','','OPD','','AS000206','O','0','1','',"
                        "'0'",
                        "INVENTORY..Drug_AppendStockCard 'PH','CASH','CASH','PH0101','03/12/2026 09:30AM','PH',"
                        "'OR0001201I','10','0','50','','','CASH','D','','PH1','','OPD','','AS000206','O','0','1','',"
                        "'0'",
                        "billing..spCash_CancelORDetail_Slip 'PH', 'PR0000123I', 'PR0000123I', '', '-50', '', '', '', "
                        "'CASH', '', '', '3/12/2026 9:30:00 AM', 'URINALYSIS AS000206','PH0101','LB','AS000206'",
                        "billing..spCash_PostTR_Slip 'PH', 'OR0001201I', 'PR0000123I', '', '50', '', '', '', 'CASH', "
                        "'', '', '3/12/2026 9:30:00 AM', 'URINALYSIS AS000206','PH0101','LB','AS000206'",
                        "billing..spCash_UpdateReceipt3 '1001','0','99999999','1202','I','OR0000500I','1',"
                        "'Maria L. Santos','A', ' 125', ' 0', '801', 'I', '0','V', ''",
                        "Billing..spCash_SaveChargeSlipPRtoOR 'PR0000123I', 'OR0001201I', '1001'",
                        "Billing..spCash_LedgerCheck 'PR0000123I', 0", "Billing..spCash_LedgerCheck 'OR0001201I', 0",
                        "COMMIT TRANSACTION"}));
    }
    EXPECT_EQ(show(shownSince(shown)), "This will CANCEL the receipt. Do you want to proceed?");
    EXPECT_TRUE(session::Screens::isShown("frmDataEntry"));

    // A second time it is refused, and nothing moves.
    shown = shownCount();
    EXPECT_EQ(lookedUpAndClosed("PR0000123I"), "");
    EXPECT_EQ(show(shownSince(shown)), "PR0000123I is already posted.");

    // The PR is posted, its lines reversed; the OR carries its header, lines
    // and stock.
    EXPECT_EQ(header("PR0000123I").toStdString(), "170|170|CASH|CASH|O|C|P|OR0001201I");
    EXPECT_EQ(header("OR0001201I").toStdString(), "170|170|CASH|CASH|O|C||");
    EXPECT_EQ(show(lineRows("PR0000123I")), show({"AS000206|||170|D|URINALYSIS AS000206",
                                                  "AS000206|||-120|PR0000123I|URINALYSIS AS000206",
                                                  "AS000206|PH|PH0101|-50|PR0000123I|URINALYSIS AS000206"}));
    EXPECT_EQ(show(lineRows("OR0001201I")), show({"AS000206|||120|PR0000123I|URINALYSIS AS000206",
                                                  "AS000206|PH|PH0101|50|PR0000123I|URINALYSIS AS000206"}));
    EXPECT_EQ(show(stockCard("PR0000123I")), show({"PH0101|10|50|AS000206", "PH0101|-10|-50|AS000206"}));
    EXPECT_EQ(show(stockCard("OR0001201I")), "PH0101|10|50|AS000206");
    // The OR's lines are read back as they were posted, each once, for a
    // later cancellation: amount, item, quantity, charge slip.
    EXPECT_EQ(show(rows("billing..spCash_ORDetail 'OR0001201I', 'O'", {"Revenue Code", "Amount", "Item Code", "Quantity",
                                                                       "Charge Slip", "Stock Amount"})),
              show({"|120||1|AS000206|120", "PH|50|PH0101|10|AS000206|50"}));
    // Printed to PDF, the counters stored.
    EXPECT_EQ(jobs.size(), 3u);
    EXPECT_EQ(QDir(pdfs.path()).entryList({"*.pdf"}, QDir::Files).size(), 3);
    EXPECT_EQ(session::Working().ORNumber, 1202);
    EXPECT_EQ(terminalCounters().toStdString(), "1202|125|801|0");

    // The inquiry finds the OR.
    EXPECT_EQ(show(rows("billing..spCash_InquiryList '03/12/2026', 'OR', '0'", {"Receipt #", "Payment From", "Status"})
                  .filter("OR0001201I")),
              "OR0001201I|CASH|ISSUED");
    EXPECT_EQ(show(rows("billing..spCash_InquiryDetail 'OR0001201I'", {"Code", "Description", "Amount"})),
              show({"|URINALYSIS AS000206|120", "PH0101|URINALYSIS AS000206|50"}));

    // The typed line's PR: its commit takes effect and then reports an
    // error.  The posting's own check on a fresh connection finds it posted,
    // so the cashier is told nothing failed, and it is refused afterwards.
    shown = shownCount();
    {
        testsupport::Recorder rec;
        rec.failAfter(QRegularExpression("^COMMIT TRANSACTION$"));
        EXPECT_EQ(post("PR0000124I"), "OR0001202I");
    }
    EXPECT_EQ(show(shownSince(shown)), "This will CANCEL the receipt. Do you want to proceed?");
    EXPECT_EQ(header("PR0000124I").toStdString(), "500|500|CASH|O`NEIL, ANA|O|C|P|OR0001202I");
    EXPECT_EQ(header("OR0001202I").toStdString(), "500|500|CASH|O`NEIL, ANA|O|C||");
    EXPECT_EQ(show(lineRows("OR0001202I")), "ER-17|ER|ER001|500|PR0000124I|ER`S FEE");
    EXPECT_EQ(show(stockCard("OR0001202I")), "");
    EXPECT_EQ(session::Working().ORNumber, 1203);
    EXPECT_EQ(terminalCounters().toStdString(), "1203|125|801|0");
    EXPECT_EQ(jobs.size(), 4u);
    shown = shownCount();
    EXPECT_EQ(lookedUpAndClosed("PR0000124I"), "");
    EXPECT_EQ(show(shownSince(shown)), "PR0000124I is already posted.");
    EXPECT_EQ(server.count("select * from billing..tbCashORMaster where AppliedOR = 'OR0001202I'"), 1);

    // The reprint finds the first OR and renders it.
    const QString text = reprinted("OR0001201I");
    for (const char* expected : {"OR0001201I", "CASH", "170.00"})
        EXPECT_TRUE(text.contains(QString(expected))) << expected << "\n" << text.toStdString();
}

// The OR that TR posting prints is the PR's own paper under the OR's number
// and title: the same payor, date, lines, amount in words, modes and
// cashier.  The PR's paper is titled as a temporary receipt.
TEST_F(TRPostingEndToEnd, ThePostedORPrintsThePRsOwnLinesUnderItsNumberAndTitle)
{
    // The pharmacy item of the assessment is posted as a line of its own.
    ASSERT_NO_FATAL_FAILURE(saveAssessmentAndTypedPRs());
    screen.reset();
    EXPECT_EQ(post("PR0000123I"), "OR0001201I");
    EXPECT_EQ(post("PR0000124I"), "OR0001202I");
    ASSERT_EQ(jobs.size(), 4u);
    const struct
    {
        QString pr, orNumber;
    } posted[] = {{"PR0000123I", "OR0001201I"}, {"PR0000124I", "OR0001202I"}};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(posted[i].pr.toStdString());
        const QString prPaper = jobs[i].text, orPaper = jobs[i + 2].text;
        EXPECT_TRUE(prPaper.contains("\nTEMPORARY RECEIPT\n")) << prPaper.toStdString();
        EXPECT_FALSE(prPaper.contains("OFFICIAL RECEIPT")) << prPaper.toStdString();
        EXPECT_TRUE(orPaper.contains("\nOFFICIAL RECEIPT\n")) << orPaper.toStdString();
        QString expected = prPaper;
        expected.replace("TEMPORARY RECEIPT", "OFFICIAL RECEIPT").replace(posted[i].pr, posted[i].orNumber);
        EXPECT_EQ(orPaper.toStdString(), expected.toStdString());
    }
    // The OR's reprint keeps its title.
    EXPECT_TRUE(reprinted("OR0001202I").contains("\nOFFICIAL RECEIPT\n"));
}

} // namespace
