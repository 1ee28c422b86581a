#pragma once
// The temporary receipt screen on the demo hospital with its receipts
// printed to PDF files: the Save clicked as the cashier clicks it (the
// receipt viewer that opens is printed and closed), the slips brought in,
// the payment typed, and what the save stored read back.

#include "payment/entry/CellValues.h"
#include "TemporarySlipFixture.h"

#include "platform/report/ReportPrinter.h"
#include "printing/PrintingTestSupport.h"

#include <QAction>
#include <QPushButton>
#include <QTemporaryDir>

namespace temporarytest {

class TemporarySaveScreen : public TemporarySlipFixture
{
protected:
    QTemporaryDir pdfs;
    std::vector<report::PrintJob> jobs;

    void SetUp() override
    {
        session::Working().ReportPath = printingtest::shippedReports();
        session::Working().DirectPrint = true;   // the receipt opens in the viewer all the same
        report::SaveReportPrinterSetting("PDF:" + pdfs.path() + "/");
        report::SetPrintObserver([this](const report::PrintJob& job) { jobs.push_back(job); });
        TemporarySlipFixture::SetUp();
    }
    void TearDown() override
    {
        report::SetPrintObserver({});
        report::SaveReportPrinterSetting("");
        TemporarySlipFixture::TearDown();
    }

    // Save clicked; the receipt viewer that opens is printed and closed.
    // The number of viewers closed.
    int save()
    {
        printingtest::ModalCloser closer([](QWidget& viewer) {
            if (auto* print = viewer.findChild<QAction*>("actPrint")) print->trigger();
        });
        QTest::mouseClick(field<QPushButton>("cmdSave"), Qt::LeftButton);
        settle();
        // Back in the screen, which the viewer took the focus from.
        backFromList();
        return closer.closed;
    }
    // A slip brought in on the current line, the payee kept.
    void bringIn(const QString& slipNumber)
    {
        boxes.answerNext(ui::Answer::No);   // "Change Payee Name ...?"
        ASSERT_TRUE(typeAndLeave("txtChargeSlip", slipNumber));
    }
    void pay(const QString& cash, const QString& tendered)
    {
        type("txtCashAmount", cash);
        type("txtCashTendered", tendered);
    }
    void setCells(int row, const std::vector<std::pair<int, QString>>& cells)
    {
        for (const auto& [column, text] : cells) payment::SetSlipCell(screen->Slips(), row, column, text);
        screen->Money().ComputeLineTotals(row);
    }
    // A cash payment of one typed line, the emergency room's fee of 500.00
    // for a payor and a description with an apostrophe, paid exactly.
    void enterTypedLine()
    {
        code(Cash);
        box("txtPatientName")->setText("O'NEIL, ANA");
        setCells(1, {{SlipCol::Reference, "ER-17"}, {SlipCol::Code, "ER"}, {SlipCol::Description, "ER'S FEE"},
                     {SlipCol::Amount, "500.00"}, {SlipCol::AccountCode, "4-01-100"}, {SlipCol::ItemID, "ER001"},
                     {SlipCol::DrCr, "D"}, {SlipCol::Group, "ER"}, {SlipCol::SourceID, "ER"},
                     {SlipCol::FeeWithTax, "N"}, {SlipCol::FeeSecondFlag, "N"}});
        // The particulars box holds what the line holds, as the line-code
        // checks leave it (its check writes it back into the line).
        field<QPlainTextEdit>("txtParticulars")->setPlainText("ER'S FEE");
        pay("500", "500");
    }
    QStringList rows(const QString& sql, const QStringList& columns) const
    {
        return server.rows(sql, columns);
    }
    QString master(const QString& pr) const
    {
        return rows("select Amount, CashAmount, IDNum, PaymentFrom, PaymentType, PrintType "
                    "from billing..tbCashORMaster where RefNum = '" + pr + "'",
                    {"Amount", "CashAmount", "IDNum", "PaymentFrom", "PaymentType", "PrintType"})
            .join(' ');
    }
    QStringList lines(const QString& pr) const
    {
        return rows("select ChargeSlip, Amount, NetAmount from billing..tbCashChargeSlips where RefNum = '" + pr
                        + "' order by ChargeSlip",
                    {"ChargeSlip", "Amount", "NetAmount"});
    }
    // After a stored receipt: the next PR, the screen cleared, printed once.
    void expectClearedFor(const QString& next, size_t printed)
    {
        EXPECT_EQ(box("txtRefNum")->text(), next);
        EXPECT_EQ(box("txtTotalAmount")->text(), "");
        // No change of the payment before is left for the next payor.
        EXPECT_EQ(box("txtChange")->text(), "");
        EXPECT_EQ(screen->Slips().TextMatrix(1, SlipCol::Reference), "");
        EXPECT_TRUE(field<QComboBox>("cboPaymentCode")->isEnabled());
        EXPECT_FALSE(screen->IsResetting());
        EXPECT_EQ(jobs.size(), printed);
    }
};

} // namespace temporarytest
