// The manual OR and the temporary receipt screens driven as the cashier
// drives them where both answer alike: the next free number, Reset, a
// server error in a handler, a screen that cannot read its lists or has no
// connection, and the registration under the screen's name.
// One suite over both screens; each screen's own cases are in its folder.
#include "manual/ManualEntry.h"
#include "temporary/TemporaryEntry.h"
#include "ScreenNames.h"

#include "payment/manual/RegisterScreens.h"
#include "payment/temporary/RegisterScreens.h"
#include "platform/ui/ProgramTitle.h"
#include "session/Screens.h"
#include "support/Recorder.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace payment;

class ManualEntryScreen : public manualtest::ManualEntry
{
protected:
    using Form = payment::manual::frmManualOREntry;
    static constexpr const char* Name = "frmManualOREntry";
    static constexpr const char* Title = "Manual OR Data Entry";
    static void Register() { payment::manual::RegisterScreens(); }
    static double& counter() { return session::Working().ManualORNumber; }

    // The numbers another cashier used (the fixture's), and where the
    // counter goes on from them.
    static constexpr double FirstUsed = 7;
    static QStringList usedTexts()
    {
        return {"OR00007I was already used by Jose P. Rizal", "OR00008I was already used by Jose P. Rizal"};
    }
    static constexpr const char* NextFree = "OR00009I";
    static constexpr double NextCounter = 9;
    // A counter beyond the number's digits is written whole.
    static constexpr double LongCounter = 123456;
    static constexpr const char* LongNumber = "OR123456I";

    static constexpr Qt::Key LumpSumKey = Qt::Key_P;
    static constexpr double ResetCounter = 805;
    static constexpr const char* ResetNumber = "OR00805I";
    // A payor and a slip on the first line; the payor as the screen keeps it.
    void enterPayment()
    {
        keyInList(Qt::Key_Return);
        box("txtPatientName")->setText("JUAN DELA CRUZ");
        box("txtChargeSlip")->setText("CS1001");
    }
    static constexpr const char* EnteredPayor = "JUAN DELA CRUZ";

    static constexpr const char* UnreadableNumber = "OR00020I";
    // "D" in the list: the in-patient cash transaction, a walk-in's.
    static constexpr const char* KeyDCode = "CI";
    static constexpr const char* KeyDIDNum = "CASH";
    static constexpr bool KeyDPayorOpen = true;

    // How its messages name the screen.
    static constexpr const char* Called = "manual OR screen";
    // It reads on the program's connection and opens none of its own.
    static void expectOwnConnectionClosed(const Form&) {}
};

class TemporaryEntryScreen : public temporarytest::TemporaryEntry
{
protected:
    using Form = payment::temporary::frmTemporaryReceipt;
    static constexpr const char* Name = "frmTemporaryReceipt";
    static constexpr const char* Title = "Temporary Receipt Entry";
    static void Register() { payment::temporary::RegisterScreens(); }
    static double& counter() { return session::Working().PRNumber; }

    static constexpr double FirstUsed = 42;
    static QStringList usedTexts()
    {
        return {"PR0000042I was already used by Jose P. Rizal", "PR0000043I was already used by Jose P. Rizal"};
    }
    static constexpr const char* NextFree = "PR0000044I";
    static constexpr double NextCounter = 44;
    static constexpr double LongCounter = 12345678;
    static constexpr const char* LongNumber = "PR12345678I";

    static constexpr Qt::Key LumpSumKey = Qt::Key_L;
    static constexpr double ResetCounter = 130;
    static constexpr const char* ResetNumber = "PR0000130I";
    void enterPayment()
    {
        keyInList(Qt::Key_Return);
        enterLine("CS1001", "100");
    }
    static constexpr const char* EnteredPayor = "CASH";

    static constexpr const char* UnreadableNumber = "PR0000200I";
    // "D" in the list: the deposit, whose payor comes from the admission.
    static constexpr const char* KeyDCode = "D";
    static constexpr const char* KeyDIDNum = "";
    static constexpr bool KeyDPayorOpen = false;

    static constexpr const char* Called = "temporary receipt screen";
    // Its own connection is not left open.
    static void expectOwnConnectionClosed(const Form& form)
    {
        ASSERT_TRUE(form.EntryConnection());
        EXPECT_NE(form.EntryConnection()->State(), db::ObjectState::Open);
    }
};

template <class Screen>
class EntryScreen : public Screen
{
protected:
    void clickReset()
    {
        QTest::mouseClick(this->template field<QPushButton>("cmdReset"), Qt::LeftButton);
        this->settle();
    }
};

using Screens = ::testing::Types<ManualEntryScreen, TemporaryEntryScreen>;
TYPED_TEST_SUITE(EntryScreen, Screens, paymenttest::ScreenNames<ManualEntryScreen>);

TYPED_TEST(EntryScreen, NextFreeNumberAnnouncesEachUsedOneWithItsCashier)
{
    TestFixture::counter() = TestFixture::FirstUsed;
    ASSERT_NO_FATAL_FAILURE(this->open());
    EXPECT_EQ(this->boxes.texts(), TestFixture::usedTexts());
    for (const auto& shown : this->boxes.shown()) {
        EXPECT_EQ(shown.icon, ui::Icon::Information);
        EXPECT_EQ(shown.title, ui::ProgramTitle());
    }
    EXPECT_EQ(this->refNum(), TestFixture::NextFree);
    EXPECT_EQ(TestFixture::counter(), TestFixture::NextCounter);

    TestFixture::counter() = TestFixture::LongCounter;
    EXPECT_EQ(this->screen->FindNextReceiptNumber(), TestFixture::LongNumber);
}

TYPED_TEST(EntryScreen, ResetAsksOnlyWithAPayorAndNoKeepsEverything)
{
    const QString question = "Do you want to ignore the data entry made on the screen? if YES, data entered will be "
                             "cleared and will not be saved. if NO, you may continue with this option.";
    ASSERT_NO_FATAL_FAILURE(this->open());
    this->keyInList(TestFixture::LumpSumKey);  // the lump sum, its particulars on the line
    TestFixture::counter() = TestFixture::ResetCounter;

    // Without a payor nothing is asked.
    this->box("txtPatientName")->clear();
    this->clickReset();
    EXPECT_TRUE(this->boxes.shown().empty());
    EXPECT_EQ(this->refNum(), TestFixture::ResetNumber);
    EXPECT_EQ(this->codes()->currentIndex(), 0);
    EXPECT_TRUE(this->codes()->hasFocus());
    EXPECT_TRUE(this->template field<QPlainTextEdit>("txtParticulars")->toPlainText().isEmpty());
    EXPECT_TRUE(this->screen->Slips().TextMatrix(1, SlipCol::Description).isEmpty());
    EXPECT_EQ(this->box("txtCreditLimit")->text(), "OPEN");
    // No code's states while clearing.
    EXPECT_TRUE(this->box("txtIDNum")->isEnabled());
    EXPECT_EQ(this->template field<QLabel>("lblAdmission")->text(), "Company Code");
    EXPECT_FALSE(this->screen->IsResetting());

    // With a payor it asks; No keeps all.
    this->enterPayment();
    this->box("txtTotalHospbill")->setText("1,500.00");
    this->box("txtChange")->setText("50.00");  // the change of a tender taken
    this->boxes.answerNext(ui::Answer::No);
    this->clickReset();
    ASSERT_EQ(this->boxes.shown().size(), 1u);
    EXPECT_EQ(this->boxes.last().text, question);
    EXPECT_EQ(this->boxes.last().buttons, ui::Buttons::YesNo);
    EXPECT_EQ(this->boxes.last().icon, ui::Icon::Question);
    EXPECT_EQ(this->boxes.last().defaultButton, ui::DefaultButton::Second);
    EXPECT_EQ(this->box("txtPatientName")->text(), TestFixture::EnteredPayor);
    EXPECT_EQ(this->screen->Slips().TextMatrix(1, SlipCol::Reference), "CS1001");
    EXPECT_EQ(this->box("txtTotalHospbill")->text(), "1,500.00");
    EXPECT_EQ(this->box("txtChange")->text(), "50.00");
    EXPECT_EQ(this->refNum(), TestFixture::ResetNumber);
    EXPECT_TRUE(this->screen->HoldsPayment());

    // Yes clears, with the next free number.
    this->boxes.answerNext(ui::Answer::Yes);
    this->clickReset();
    EXPECT_TRUE(this->box("txtPatientName")->text().isEmpty());
    EXPECT_TRUE(this->box("txtTotalHospbill")->text().isEmpty());
    EXPECT_TRUE(this->box("txtChange")->text().isEmpty());
    EXPECT_TRUE(this->screen->Slips().TextMatrix(1, SlipCol::Reference).isEmpty());
    EXPECT_TRUE(this->box("txtGrossAmount")->isEnabled());
    EXPECT_EQ(this->refNum(), TestFixture::ResetNumber);
    EXPECT_FALSE(this->screen->HoldsPayment());
}

TYPED_TEST(EntryScreen, AServerErrorInAHandlerIsReportedAndTheScreenGoesOn)
{
    ASSERT_NO_FATAL_FAILURE(this->open());
    this->server.exec("DROP TABLE billing..tbCashORMaster");
    this->leaveNumberBox(TestFixture::UnreadableNumber);
    ASSERT_EQ(this->boxes.shown().size(), 1u);
    EXPECT_TRUE(this->boxes.last().text.startsWith("The server could not answer:\n"));
    EXPECT_EQ(this->boxes.last().icon, ui::Icon::Critical);
    EXPECT_EQ(this->boxes.last().title, TestFixture::Title);

    // Reset runs no checks and still clears; the list still answers.
    this->clickReset();
    EXPECT_EQ(this->boxes.shown().size(), 2u);  // the number could not be looked up
    EXPECT_FALSE(this->screen->IsResetting());
    this->keyInList(Qt::Key_D);
    EXPECT_EQ(session::Working().PaymentTypeCode, TestFixture::KeyDCode);
    EXPECT_EQ(this->box("txtIDNum")->text(), TestFixture::KeyDIDNum);
    EXPECT_EQ(this->box("txtPatientName")->isEnabled(), TestFixture::KeyDPayorOpen);
}

TYPED_TEST(EntryScreen, AScreenThatCannotReadItsListsOrConnectIsReportedAndNotOpened)
{
    using Form = typename TestFixture::Form;
    const QString unread = QString("The lists of the %1 could not be read:\n").arg(TestFixture::Called);
    const auto expectListsUnread = [&](size_t before) {
        EXPECT_FALSE(this->screen->Load());
        ASSERT_EQ(this->boxes.shown().size(), before + 1);
        EXPECT_TRUE(this->boxes.last().text.startsWith(unread)) << this->boxes.last().text.toStdString();
        EXPECT_EQ(this->boxes.last().icon, ui::Icon::Critical);
        EXPECT_EQ(this->boxes.last().title, TestFixture::Title);
        TestFixture::expectOwnConnectionClosed(*this->screen);
    };
    // The card list, then the discount classes, refused by the server.
    for (const char* list : {"tbCoCard", "tbcorevenuecode"}) {
        SCOPED_TRACE(list);
        testsupport::Recorder rec;
        rec.failMatching(QRegularExpression(list));
        const size_t before = this->boxes.shown().size();
        this->screen = std::make_unique<Form>();
        expectListsUnread(before);
        this->screen.reset();
    }
    // The card table gone.
    {
        SCOPED_TRACE("no card table");
        this->server.exec("DROP TABLE BUILD_FILE..tbCoCard");
        const size_t before = this->boxes.shown().size();
        this->screen = std::make_unique<Form>();
        expectListsUnread(before);
        this->screen.reset();
    }

    // Nor without a connection of the program's: the screen does not load,
    // and the main window is given no screen.
    const QString unconnected = QString("The %1 could not connect to the server:\n").arg(TestFixture::Called);
    session::Working().DBConnection.reset();
    this->screen = std::make_unique<Form>();
    EXPECT_FALSE(this->screen->Load());
    EXPECT_TRUE(this->boxes.last().text.startsWith(unconnected)) << this->boxes.last().text.toStdString();
    EXPECT_EQ(this->boxes.last().title, TestFixture::Title);
    this->screen.reset();
    TestFixture::Register();
    EXPECT_EQ(session::Screens::create(TestFixture::Name), nullptr);
    EXPECT_TRUE(this->boxes.last().text.startsWith(unconnected)) << this->boxes.last().text.toStdString();
    EXPECT_EQ(this->boxes.last().title, TestFixture::Title);
}

TYPED_TEST(EntryScreen, IsRegisteredUnderItsName)
{
    TestFixture::Register();
    std::unique_ptr<QWidget> opened(session::Screens::create(TestFixture::Name));
    ASSERT_TRUE(opened);
    EXPECT_TRUE(qobject_cast<typename TestFixture::Form*>(opened.get()));
    EXPECT_EQ(opened->windowTitle(), TestFixture::Title);
    EXPECT_FALSE(opened->property(session::Screens::PendingEntryProperty).toBool());
    opened->findChild<QLineEdit*>("txtPatientName")->setText("JUAN DELA CRUZ");
    EXPECT_TRUE(opened->property(session::Screens::PendingEntryProperty).toBool());
}

} // namespace
