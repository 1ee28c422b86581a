#pragma once
// The cash-transaction screen open on the demo hospital with cashier 1001
// logged in: the terminal's counters set, the screen loaded, shown and
// active, and the outpatient code chosen with its payment-type question
// cancelled. Fixtures that need more of the working values before the screen
// loads (the look-ups, a fresh change) add them in beforeLoad().

#include "payment/cash/CashGrids.h"
#include "payment/cash/frmDataEntry.h"

#include "session/WorkingValues.h"
#include "suite/clsCodeSearch.h"
#include "suite/clsMenthar.h"
#include "support/MessageBoxScript.h"
#include "support/TestServer.h"

#include "../../services/CurrentUserFixture.h"
#include "../PaymentScreenDriver.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace cashtest {

using namespace payment;
using namespace payment::cash;

class CashScreenFixture : public ::testing::Test
{
protected:
    // The demo hospital plus the given rows.
    explicit CashScreenFixture(const QStringList& rows = {}) : server{rows, true} {}

    testsupport::TestServer server;
    testsupport::CurrentUserFixture user{"1001", server};
    std::unique_ptr<frmDataEntry> screen;
    MessageBoxScript boxes;

    // Runs once the connection and counters are set, before the screen loads.
    virtual void beforeLoad(session::WorkingValues&) {}

    // The patient and code look-ups on the cashier's connection.
    static void useLookups(session::WorkingValues& w)
    {
        w.PatientLookup = std::make_shared<suite::clsMenthar>();
        w.PatientLookup->InitConnection = w.DBConnection;
        w.CodeLookup = std::make_shared<suite::clsCodeSearch>();
        w.CodeLookup->Connection = w.DBConnection;
    }

    void SetUp() override
    {
        session::WorkingValues& w = session::Working();
        w.DBConnection = w.CurrentUser->SQLConnection();
        w.ORNumber = 1201;
        w.ORSuffix = "I";
        w.Batch = "1";
        w.ServerDate = "03/12/2026 09:00:00";
        beforeLoad(w);
        screen = std::make_unique<frmDataEntry>();
        ASSERT_TRUE(screen->Load());
        screen->show();
        screen->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
        auto* combo = screen->findChild<QComboBox*>("cboPaymentCode");
        combo->setFocus();
        combo->setCurrentIndex(0);
        boxes.answerNext(ui::Answer::Cancel);  // "OUTPATIENT - Type of payment?"
        QTest::keyClick(combo, Qt::Key_Return);
    }

    void TearDown() override
    {
        screen.reset();
        session::ResetWorkingValues();
    }

    QLineEdit* box(const char* name) const { return screen->findChild<QLineEdit*>(name); }
    QString slip(int line, int col) const { return screen->Slips().TextMatrix(line, col); }
    QString item(int row, int col) const { return screen->Items().TextMatrix(row, col); }
    void settle()
    {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }
    // Types into a box as the cashier does and leaves it for the check-number
    // box (the check-amount box when it is the check-number box itself); true
    // when the focus could leave.
    bool typeAndLeave(const char* name, const QString& text)
    {
        QLineEdit* edit = box(name);
        paymenttest::TypeAndLeave(edit, text, box(QString(name) == "txtCheckNum" ? "txtCheckAmount" : "txtCheckNum"));
        return !edit->hasFocus();
    }
    void click(const char* name)
    {
        QTest::mouseClick(screen->findChild<QPushButton*>(name), Qt::LeftButton);
        settle();
    }
};

} // namespace cashtest
