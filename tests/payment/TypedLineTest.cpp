// Typed lines of the manual OR and the temporary receipt screens by
// transaction and item code: a doctor, an exam or nothing for the item code,
// "BN " particulars for bank-note accounts, and "Invalid Code" for codes not
// on file.  One suite over both screens, on the demo hospital with an
// examining department whose revenue names no items, a revenue without an
// account code and a doctor with no withholding rate.
#include "manual/ManualSlipFixture.h"
#include "temporary/TemporarySlipFixture.h"
#include "ScreenNames.h"

#include "platform/ui/ProgramTitle.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace payment;

const QStringList Rows = {
    "INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, AccountCode, GroupCode, RWith, DRCR, LocationID, LGRP, CashierActive, VAT) VALUES ('AU', 'AUDIOMETRY', 'D', 'ANC', 'N', 'CR', '', 'R', 'Y', 0)",
    "INSERT INTO BUILD_FILE..tbCoExam (SectionID, ExamID, ExamName, RateA, RateB, RateC, RateD, RateE) VALUES ('AU', 'AU001', 'PURE TONE AUDIOMETRY', 500, 525, 550, 575, 600)",
    "INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, AccountCode, GroupCode, RWith, DRCR, LocationID, LGRP, CashierActive, VAT) VALUES ('DI', 'DIETARY', '', 'OTH', 'N', 'CR', '', 'R', 'Y', 0)",
    "INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, Department, DoctorCode, WRate) VALUES ('D009', 'OCAMPO', 'LUZ', 'MEDICINE', 'UB1009', NULL)",
};

class ManualTypedLine : public manualtest::ManualSlipFixture
{
protected:
    ManualTypedLine() : ManualSlipFixture(Rows) {}
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openScreen()); }
    void ready() { session::Working().CodeLookup->SearchMode = true; }
    static constexpr bool HasTaxBox = true;
};

class TemporaryTypedLine : public temporarytest::TemporarySlipFixture
{
protected:
    TemporaryTypedLine() : TemporarySlipFixture(Rows) {}
    void ready()
    {
        session::Working().CodeLookup->SearchMode = true;
        code(temporarytest::Cash);
    }
    // The screen has no withholding tax box.
    static constexpr bool HasTaxBox = false;
};

template <class Screen>
class TypedLine : public Screen
{
};

using Screens = ::testing::Types<ManualTypedLine, TemporaryTypedLine>;
TYPED_TEST_SUITE(TypedLine, Screens, paymenttest::ScreenNames<ManualTypedLine>);

TYPED_TEST(TypedLine, TheItemCodeTakesADoctorAnExamOrNothing)
{
    const struct
    {
        const char* trans;
        const char* item;
        const char* itemAfter;    // the box and column 10
        const char* gross;        // the amount box, typed "777" first
        const char* particulars;
        const char* wtax;
        const char* message;      // refused: the focus stays
    } cases[] = {
        {"PF", "D002", "D002", "777", "DR. LIM, ANGELA", "10", nullptr},
        {"PF", "D009", "D009", "777", "DR. OCAMPO, LUZ", "0", nullptr},  // no withholding rate
        {"LB", "LB002", "LB002", "120", "URINALYSIS", "", nullptr},      // items "Y": the exam's name
        {"AU", "AU001", "AU001", "500", "AUDIOMETRY MS1", "", nullptr},  // exam revenue: particulars kept
        {"SC", "X1", "", "777", "SENIOR CITIZEN DISCOUNT MS1", "", nullptr},  // other revenue: emptied
        {"LB", "ZZZ", "ZZZ", "777", "LABORATORY MS1", "", "Invalid Code"},
        {"PF", "ZZZ", "ZZZ", "777", "PROFESSIONAL FEE MS1", "", "Invalid Code"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.trans) + " " + c.item);
        ASSERT_NO_FATAL_FAILURE(this->openScreen());
        this->ready();
        ASSERT_NO_FATAL_FAILURE(this->manualSlip("MS1"));
        ASSERT_TRUE(this->typeAndLeave("txtTransCode", c.trans));
        ASSERT_TRUE(this->typeAndLeave("txtGrossAmount", "777"));
        const size_t before = this->boxes.shown().size();
        EXPECT_EQ(this->typeAndLeave("txtItemCode", c.item), c.message == nullptr);
        EXPECT_EQ(this->box("txtItemCode")->text(), c.itemAfter);
        EXPECT_EQ(this->slip(1, SlipCol::ItemID), c.itemAfter);
        EXPECT_EQ(this->box("txtGrossAmount")->text(), c.gross);
        EXPECT_EQ(this->slip(1, SlipCol::Amount), c.gross);
        EXPECT_EQ(this->particulars(), c.particulars);
        if (TestFixture::HasTaxBox) {
            EXPECT_EQ(this->box("txtWTax")->text(), c.wtax);
        }
        if (c.message) {
            ASSERT_EQ(this->boxes.shown().size(), before + 1);
            EXPECT_EQ(this->boxes.last().text, c.message);
            EXPECT_EQ(this->boxes.last().icon, ui::Icon::None);
            EXPECT_EQ(this->boxes.last().title, ui::ProgramTitle());
        } else {
            EXPECT_EQ(this->boxes.shown().size(), before);
        }
        this->screen.reset();
    }
}

TYPED_TEST(TypedLine, ParticularsBecomeBNForBankNoteAccountsOutsideDietary)
{
    const struct
    {
        const char* trans;
        const char* account;
        const char* particulars;
        const char* drcr;
    } cases[] = {
        {"LB", "2", "BN ", "D"},  {"LB", "4", "BN ", "D"}, {"LB", "5", "BN ", "D"},
        {"LB", "6", "BN ", "D"},  {"LB", "7", "BN ", "D"}, {"LB", "3", "LABORATORY MS1", "D"},
        {"LB", "", "LABORATORY MS1", "D"}, {"DI", "2", "DIETARY MS1", "D"},  // no account code: "D"
    };
    this->ready();
    ASSERT_NO_FATAL_FAILURE(this->manualSlip("MS1"));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.trans) + " " + c.account);
        this->box("txtAccountCode")->setText(c.account);
        ASSERT_TRUE(this->typeAndLeave("txtTransCode", c.trans));
        EXPECT_EQ(this->particulars(), c.particulars);
        EXPECT_EQ(this->slip(1, SlipCol::Description), c.particulars);
        EXPECT_EQ(this->slip(1, SlipCol::DrCr), c.drcr);
    }
}

TYPED_TEST(TypedLine, TypedLinesByTransactionAndItemCode)
{
    this->ready();
    // A manual slip opens the line for typing.
    ASSERT_NO_FATAL_FAILURE(this->manualSlip("MS1"));

    // An exam: its rate becomes the amount.
    ASSERT_TRUE(this->typeAndLeave("txtTransCode", "XR"));
    EXPECT_EQ(this->slip(1, SlipCol::Code), "XR");
    ASSERT_TRUE(this->typeAndLeave("txtItemCode", "XR001"));
    EXPECT_EQ(this->slip(1, SlipCol::ItemID), "XR001");
    EXPECT_EQ(this->box("txtGrossAmount")->text(), "450");

    // A doctor's line never takes the exam's rate.
    ASSERT_TRUE(this->typeAndLeave("txtTransCode", "PF"));
    this->box("txtGrossAmount")->clear();
    ASSERT_TRUE(this->typeAndLeave("txtItemCode", "D001"));
    EXPECT_EQ(this->particulars(), "DR. REYES, JOSE");
    EXPECT_EQ(this->box("txtGrossAmount")->text(), "");
    EXPECT_EQ(this->slip(1, SlipCol::FeeWithTax), "N");
    EXPECT_EQ(this->slip(1, SlipCol::FeeSecondFlag), "N");

    // "BN " with a bank-note account code outside "DI".
    this->box("txtAccountCode")->setText("5");
    ASSERT_TRUE(this->typeAndLeave("txtTransCode", "XR"));
    EXPECT_EQ(this->particulars(), "BN ");

    // Not found: "Invalid Code", the focus kept, the typed code on the line.
    const size_t before = this->shownCount();
    EXPECT_FALSE(this->typeAndLeave("txtItemCode", "NOSUCH"));
    EXPECT_EQ(this->shownSince(before), QStringList({"Invalid Code"}));
    EXPECT_EQ(this->slip(1, SlipCol::ItemID), "NOSUCH");
}

} // namespace
