// The third tab: a doctor's receipt line looked up and marked as excluded
// from withholding tax (or not) on the in-patients' or the out-patients'
// lines by the patient's ID, every value made safe; Tag New Entry.
#include "BankFixture.h"

using namespace banktest;

namespace {

class TaxExclusion : public BankWindow
{
protected:
    // An out-patient's fee line whose ID holds an apostrophe and an
    // in-patient's, each of one doctor, neither excluded.
    void SetUp() override
    {
        BankWindow::SetUp();
        server.exec("INSERT INTO billing..tbBillOpDailyOut (IDNum, Payor, Amount, UserID, TransDate, TransCode, ItemID, "
                    "RefNum, WTaxYN) VALUES ('O''2609', 'O''HARA, ROSE', 800, '1001', '03/11/2026', 'FP', 'D001', "
                    "'OR0009001', '0')");
        server.exec("INSERT INTO billing..tbBillDailyBill (IDNum, Payor, Amount, UserID, TransDate, TransCode, ItemID, "
                    "RefNum, WTaxYN) VALUES ('260009', 'SY, LEA', 900, '1001', '03/11/2026', 'FP', 'D002', "
                    "'OR0009002', '0')");
        find<QTabWidget>("SSTab1")->setCurrentIndex(2);
    }
    void lookUp(const QString& number)
    {
        type("txtOR", number);
        click("cmdOR");
    }
    QString flag(const QString& table, const QString& receipt) const
    {
        return server.rows("select WTaxYN from billing.." + table + " where RefNum = '" + receipt + "'", {"WTaxYN"})
            .value(0);
    }
    QStringList updates(const testsupport::Recorder& rec) const
    {
        return rec.matching(QRegularExpression("^Update "));
    }
};

TEST_F(TaxExclusion, TheBoxMarksTheLineOfTheTableThePatientsIdChooses)
{
    struct Case
    {
        QString receipt, table, update;
    };
    const Case cases[] = {
        {"OR0009001", "tbBillOpDailyOut",
         "Update Billing..tbBillOpDailyOut set WTaxYN = '1' where IDNum = 'O''2609' and Refnum = 'OR0009001' and "
         "ItemID = 'D001'"},
        {"OR0009002", "tbBillDailyBill",
         "Update Billing..tbBillDailyBill set WTaxYN = '1' where IDNum = '260009' and Refnum = 'OR0009002' and "
         "ItemID = 'D002'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.receipt.toStdString());
        testsupport::Recorder rec;
        lookUp(c.receipt);
        EXPECT_EQ(box("txtOR")->text(), c.receipt);
        EXPECT_TRUE(box("txtOR")->hasFocus());
        EXPECT_FALSE(find<QCheckBox>("chkWTax")->isChecked());
        EXPECT_TRUE(updates(rec).isEmpty());
        find<QCheckBox>("chkWTax")->click();
        EXPECT_EQ(updates(rec), QStringList({c.update}));
        EXPECT_EQ(flag(c.table, c.receipt), "1");
        // Looked up again, the ticked line ticks the box without a change.
        click("cmdClear");
        lookUp(c.receipt);
        EXPECT_TRUE(find<QCheckBox>("chkWTax")->isChecked());
        EXPECT_EQ(flag(c.table, c.receipt), "1");
        find<QCheckBox>("chkWTax")->click();
        EXPECT_EQ(flag(c.table, c.receipt), "0");
        click("cmdClear");
    }
    EXPECT_EQ(box("txtORAmount")->text(), "");
}

TEST_F(TaxExclusion, TagNewEntryEmptiesTheBoxesBeforeTheUpdateItCauses)
{
    lookUp("OR0009001");
    EXPECT_EQ(box("txtORIDNum")->text(), "O'2609");
    EXPECT_EQ(box("txtORAmount")->text(), "800");
    EXPECT_EQ(box("txtORDoctorID")->text(), "D001");
    find<QCheckBox>("chkWTax")->click();
    testsupport::Recorder rec;
    click("cmdClear");
    EXPECT_EQ(updates(rec), QStringList({"Update Billing..tbBillOpDailyOut set WTaxYN = '0' where IDNum = '' and "
                                         "Refnum = '' and ItemID = ''"}));
    for (const char* name : {"txtOR", "txtORDoctor", "txtORAmount", "txtORDoctorID", "txtORDate", "txtORIDNum"})
        EXPECT_TRUE(box(name)->text().isEmpty()) << name;
    EXPECT_FALSE(find<QCheckBox>("chkWTax")->isChecked());
    EXPECT_TRUE(box("txtOR")->hasFocus());
    // The receipt's line keeps its mark.
    EXPECT_EQ(flag("tbBillOpDailyOut", "OR0009001"), "1");
}

TEST_F(TaxExclusion, LeavingTheBoxLooksUpOnlyTypedText)
{
    auto* orBox = box("txtOR");
    {
        testsupport::Recorder rec;
        orBox->setFocus();
        box("txtORDoctorID")->setFocus();
        QTest::qWait(20);
        EXPECT_TRUE(rec.texts().isEmpty());
    }
    MessageBoxScript script;
    type("txtOR", "ZZ9");
    orBox->setFocus();
    find<QPushButton>("cmdClear")->setFocus();
    QTest::qWait(20);
    EXPECT_EQ(script.texts(), QStringList({"Item does not exists."}));
    EXPECT_TRUE(orBox->hasFocus());
    // Letters typed become capitals; the apostrophe is not taken.
    orBox->clear();
    QTest::keyClicks(orBox, "or'9");
    EXPECT_EQ(orBox->text(), "OR9");
}

// A fee marked with the rate to withhold and then excluded from withholding
// tax is reported with no tax withheld: the exclusion's "1" is a flag, not a
// rate of one per cent.
TEST_F(TaxExclusion, AnExcludedFeeIsReportedWithNoTaxWithheld)
{
    server.exec("INSERT INTO billing..tbBillDailyBill (IDNum, Payor, Amount, UserID, TransDate, TransCode, ItemID, "
                "RefNum, FirstMark, WTaxYN) VALUES ('260010', 'LIM, ANA', 1000, '1001', '03/11/2026', 'FP', 'D003', "
                "'OR0009003', 'Y', '10')");
    const auto withheld = [this] {
        return server.rows("select Withholding, Net from billing..vwDoctorFeeLines where RefNum = 'OR0009003'",
                           {"Withholding", "Net"});
    };
    EXPECT_EQ(withheld(), QStringList({"100|900"}));
    lookUp("OR0009003");
    ASSERT_FALSE(find<QCheckBox>("chkWTax")->isChecked());
    find<QCheckBox>("chkWTax")->click();
    EXPECT_EQ(flag("tbBillDailyBill", "OR0009003"), "1");
    EXPECT_EQ(withheld(), QStringList({"0|1000"}));
}

} // namespace
