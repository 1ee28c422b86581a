// The Save of the manual OR and the temporary receipt screens as a cashier
// clicks it, where both screens answer alike.  One suite over both screens;
// each screen's saves read back are in its own folder.
#include "manual/ManualSaveScreen.h"
#include "temporary/TemporarySaveScreen.h"
#include "ScreenNames.h"

#include "support/Recorder.h"

#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>


namespace {

class ManualScreenSave : public manualtest::ManualSaveScreen
{
protected:
    static constexpr const char* Number = "OR00801I";
    static constexpr double Counter = 801;
    static double counter() { return session::Working().ManualORNumber; }

    // A walk-in's typed line with its cash amount, nothing tendered yet.
    void enterTypedPayment()
    {
        ASSERT_NO_FATAL_FAILURE(open());
        enterPayor("O'NEIL, ANA");
        enterTypedLine();
        type("txtCashAmount", "400");
    }
    static constexpr const char* RefusedTender = "4OO";
    // Save clicked; the number of receipt viewers closed.
    int save()
    {
        printingtest::ModalCloser closer;
        QTest::mouseClick(field<QPushButton>("cmdSave"), Qt::LeftButton);
        settle();
        return closer.closed;
    }
};

class TemporaryScreenSave : public temporarytest::TemporarySaveScreen
{
protected:
    static constexpr const char* Number = "PR0000123I";
    static constexpr double Counter = 123;
    static double counter() { return session::Working().PRNumber; }

    void enterTypedPayment()
    {
        enterTypedLine();
        type("txtCashAmount", "500");
    }
    static constexpr const char* RefusedTender = "5OO";
};

template <class Screen>
class ScreenSave : public Screen
{
};

using Screens = ::testing::Types<ManualScreenSave, TemporaryScreenSave>;
TYPED_TEST_SUITE(ScreenSave, Screens, paymenttest::ScreenNames<ManualScreenSave>);

// A tired cashier types a tender the box refuses and clicks Save without
// leaving it: the box's check runs first, nothing is sent, the number and
// its counter stay.
TYPED_TEST(ScreenSave, SaveWithARefusedTenderStillInItsBoxStoresNothing)
{
    ASSERT_NO_FATAL_FAILURE(this->enterTypedPayment());
    QLineEdit* tender = this->box("txtCashTendered");
    tender->setFocus();
    this->settle();
    tender->clear();
    QTest::keyClicks(tender, TestFixture::RefusedTender);
    const size_t shown = this->boxes.shown().size();
    testsupport::Recorder rec;
    EXPECT_EQ(this->save(), 0);
    EXPECT_TRUE(rec.matching(QRegularExpression("^BEGIN TRANSACTION$")).isEmpty());
    const QStringList messages = this->boxes.texts().mid(int(shown));
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_EQ(messages.first(), "Invalid entry for Cash Tendered.") << messages.join("|").toStdString();
    EXPECT_EQ(this->server.count(QString("select * from billing..tbCashORMaster where RefNum = '%1'")
                                     .arg(TestFixture::Number)),
              0);
    EXPECT_EQ(TestFixture::counter(), TestFixture::Counter);
    EXPECT_EQ(this->box("txtRefNum")->text(), TestFixture::Number);
}

} // namespace
