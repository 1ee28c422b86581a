// A doctor's fee picked with "MD" on the manual OR and the temporary receipt
// screens, as the cashier takes it: the fee listed, picked, the tax question
// answered, the cash typed and Save clicked.  The fee counts at the amount
// the list offers, without retyping it in the item amount box.
#include "manual/ManualSlipFixture.h"
#include "temporary/TemporarySlipFixture.h"
#include "ScreenNames.h"

#include "platform/report/ReportPrinter.h"
#include "printing/PrintingTestSupport.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace payment;

class ManualFee : public manualtest::ManualSlipFixture
{
protected:
    // The nine-code list holds the bill codes.
    void openFor() { openScreen(false); }
    void underInpatientBill() { chooseCode("INPATIENT-BILL"); }
};

class TemporaryFee : public temporarytest::TemporarySlipFixture
{
protected:
    void openFor() { openScreen(); }
    void underInpatientBill() { code(temporarytest::Inpatient); }
};

template <class Screen>
class FeeLine : public Screen
{
protected:
    QTemporaryDir pdfs;

    void SetUp() override { ASSERT_NO_FATAL_FAILURE(this->openFor()); }
    void beforeOpen() override
    {
        Screen::beforeOpen();
        session::Working().ReportPath = printingtest::shippedReports();
        session::Working().DirectPrint = true;
        report::SaveReportPrinterSetting("PDF:" + pdfs.path() + "/");
    }
    void TearDown() override
    {
        Screen::TearDown();
        report::SaveReportPrinterSetting("");
    }
    void save()
    {
        printingtest::ModalCloser closer;
        QTest::mouseClick(this->template field<QPushButton>("cmdSave"), Qt::LeftButton);
        this->settle();
        this->backFromList();
    }
};

using Screens = ::testing::Types<ManualFee, TemporaryFee>;
TYPED_TEST_SUITE(FeeLine, Screens, paymenttest::ScreenNames<ManualFee>);

TYPED_TEST(FeeLine, TheFeeCountsAtTheAmountOfferedAndIsSavedSo)
{
    this->underInpatientBill();
    ASSERT_TRUE(this->typeAndLeave("txtIDNum", "260002"));
    ModalDriver driver;
    driver.on("frmAssess", this->pick("UB1002"));
    this->boxes.answerNext(ui::Answer::No);  // "Tax already withheld??"
    ASSERT_TRUE(this->typeAndLeave("txtChargeSlip", "MD"));
    EXPECT_TRUE(driver.done());
    this->backFromList();
    ASSERT_EQ(this->boxes.last().text, "Tax already withheld??");

    // The boxes and the total say what the line holds, at once.
    EXPECT_EQ(this->slip(1, SlipCol::Amount), "5,000.00");
    EXPECT_EQ(this->slip(1, SlipCol::Net), "5,000.00");
    EXPECT_EQ(this->box("txtGrossAmount")->text(), "5,000.00");
    EXPECT_EQ(this->box("txtNetAmount")->text(), "5,000.00");
    EXPECT_EQ(this->total(), "5,000.00");

    const QString receipt = this->box("txtRefNum")->text();
    const size_t before = this->shownCount();
    EXPECT_TRUE(this->typeAndLeave("txtCashAmount", "5000"));
    EXPECT_TRUE(this->typeAndLeave("txtCashTendered", "5000"));
    this->save();
    EXPECT_EQ(this->shownSince(before), QStringList());
    EXPECT_EQ(this->server.rows("select Amount, CashAmount from billing..tbCashORMaster where RefNum = '" + receipt
                                    + "'",
                                {"Amount", "CashAmount"}),
              QStringList({"5000|5000"}));
    EXPECT_EQ(this->server.rows("select ChargeSlip, NetAmount from billing..tbCashChargeSlips where RefNum = '"
                                    + receipt + "'",
                                {"ChargeSlip", "NetAmount"}),
              QStringList({"MDUB1002|5000"}));
}

} // namespace
