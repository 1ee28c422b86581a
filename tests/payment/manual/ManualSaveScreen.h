#pragma once
// The manual OR screen on a server of its own, as a cashier completes a
// receipt on it: the payor and the lines put in the grids the way the slip
// box and the line boxes leave them, the boxes typed into and left, and its
// receipts opened in the viewer and printed to PDF files.

#include "payment/entry/CellValues.h"
#include "payment/manual/frmManualOREntry.h"

#include "platform/report/ReportPrinter.h"
#include "platform/text/Format.h"
#include "session/WorkingValues.h"
#include "printing/PrintingTestSupport.h"
#include "support/MessageBoxScript.h"
#include "support/TestServer.h"

#include "../../services/CurrentUserFixture.h"
#include "../PaymentScreenDriver.h"
#include "ManualTerminal.h"

#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace manualtest {

using namespace payment;
using namespace payment::manual;

class ManualSaveScreen : public ::testing::Test, protected paymenttest::PaymentScreenDriver<frmManualOREntry>
{
protected:
    testsupport::TestServer server{{
        "INSERT INTO billing..tbCashORMaster (RefNum, Amount, UserID, Status) VALUES ('PR0000901I', 300, '1001', '')",
        "INSERT INTO billing..tbCashChargeSlipMaster (SlipNum, SlipDate, Name, IDNum, HospNum, DepartmentID, "
        "AccountCode, Status) VALUES ('CS000305', '03/11/2026', 'NAVARRO, PEDRO', 'O260001', 'H000103', 'XR', 'D', '')",
        "INSERT INTO billing..tbCashChargeSlipDetail (SlipNum, RevenueID, ItemID, Description, Quantity, Amount, "
        "RequestDocID, Communication, QFSProc) VALUES ('CS000305', 'XR', 'XR001', 'CHEST PA', 1, 450, 'D002', 1, 'N')",
        "INSERT INTO billing..tbCashChargeSlipDetail (SlipNum, RevenueID, ItemID, Description, Quantity, Amount, "
        "RequestDocID, Communication, QFSProc) VALUES ('CS000305', 'XR', 'XR002', 'SKULL AP', 1, 200, 'D002', 1, 'N')",
        "INSERT INTO station..tbNurseDischargeNotice (IDNum, NoticeDate) VALUES ('O260001', '03/11/2026')",
    }, true};
    testsupport::CurrentUserFixture user{"1001", server};
    MessageBoxScript boxes;
    QTemporaryDir pdfs;

    void SetUp() override
    {
        manualtest::useDemoTerminal();
        manualtest::useDemoTerminalRecord();
        session::Working().ReportPath = printingtest::shippedReports();
        report::SaveReportPrinterSetting("PDF:" + pdfs.path() + "/");
    }
    void TearDown() override
    {
        screen.reset();
        report::SaveReportPrinterSetting("");
        session::ResetWorkingValues();
    }

    TextGrid& slips() { return screen->Slips(); }
    void setCells(int row, const std::vector<std::pair<int, QString>>& cells)
    {
        if (slips().Rows() <= row) slips().SetRows(row + 1);
        for (const auto& [column, text] : cells) payment::SetSlipCell(slips(), row, column, text);
    }
    // Types into a box and leaves it for a field that runs no check.
    void type(const char* name, const QString& text)
    {
        QLineEdit* b = box(name);
        b->setFocus();
        settle();
        b->clear();
        QTest::keyClicks(b, text);
        field<QPlainTextEdit>("txtParticulars")->setFocus();
        settle();
    }

    // The payor as the payor look-ups leave a walk-in payor, with the
    // details they keep.
    void enterPayor(const QString& name)
    {
        box("txtPatientName")->setText(name);
        box("txtIDNum")->setText("CASH");
        screen->Details().SetAddress("3 Quay Street");
    }
    // Line 1, keyed by transaction code: what the line boxes write, then
    // the class chosen from the list and 20 percent typed.
    void enterTypedLine()
    {
        setCells(1, {{SlipCol::Reference, "ER-17"}, {SlipCol::Code, "ER"},
                     {SlipCol::Description, "EMERGENCY ROOM FEE"}, {SlipCol::Amount, "500.00"},
                     {SlipCol::AccountCode, "4-01-100"}, {SlipCol::ItemID, "ER001"}, {SlipCol::DrCr, "D"},
                     {SlipCol::Group, "ER"}, {SlipCol::SourceID, "ER"}, {SlipCol::FeeWithTax, "N"},
                     {SlipCol::FeeSecondFlag, "N"}});
        // The boxes hold what the line holds, as the line-code checks leave
        // them (the particulars' check writes its box back into the line).
        field<QPlainTextEdit>("txtParticulars")->setPlainText("EMERGENCY ROOM FEE");
        box("txtAccountCode")->setText("4-01-100");
        screen->Money().SelectDiscountClass("C1-MSS CLASS C1");
        type("txtPercent", "20");
    }
    // Line 2, the charge slip as the slip box loads it and writes its line.
    void enterChargeSlip(const QString& number)
    {
        setCells(2, {});
        ASSERT_EQ(screen->SlipEntry().LoadChargeSlip(number), SlipLoad::Loaded);
        const LoadedSlip& slip = screen->LoadedValues();
        setCells(2, {{SlipCol::Mark, "*"}, {SlipCol::Reference, slip.SlipRef},
                     {SlipCol::Description, slip.SlipDescription + " " + slip.SlipRef},
                     {SlipCol::Amount, text::FormatNumber(slip.SlipAmount)}, {SlipCol::DiscAmount, "0.00"},
                     {SlipCol::AccountCode, slip.SlipAccountCode}, {SlipCol::FromCharge, slip.SlipFromCharge},
                     {SlipCol::IDNum, slip.SlipIDNum}, {SlipCol::SourceID, slip.SlipDepartmentID}});
        screen->Money().ComputeLineTotals(2);
    }
    void applyTemporaryReceipt(const QString& number)
    {
        QLineEdit* search = box("txtSearch");
        search->setFocus();
        search->setText(number);
        QTest::keyClick(search, Qt::Key_Return);
        settle();
    }
    QStringList rows(const QString& sql, const QStringList& columns) const
    {
        return server.rows(sql, columns);
    }
};

} // namespace manualtest
