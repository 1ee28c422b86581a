#pragma once
// The temporary receipt screen open on the demo hospital for a cashier
// naming payors, slips and lines: the patient and code look-ups on the
// cashier's connection, the line being entered settable, the boxes typed
// into and left as the cashier does.

#include "payment/temporary/frmTemporaryReceipt.h"

#include "session/WorkingValues.h"
#include "suite/clsCodeSearch.h"
#include "suite/clsMenthar.h"
#include "support/MessageBoxScript.h"
#include "support/TestServer.h"

#include "../../services/CurrentUserFixture.h"
#include "../../suite/ModalDriver.h"
#include "../PaymentScreenDriver.h"
#include "TemporaryTerminal.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace temporarytest {

using namespace payment;
using namespace payment::temporary;

// The list entries by the letter of their code.
enum Code { Cash = 0, Deposit = 1, Inpatient = 2, Outpatient = 3, LumpSum = 4 };

class LinedScreen : public frmTemporaryReceipt
{
public:
    void SetCurrentLine(int line) { m_currentLine = line; }
};

class TemporarySlipFixture : public ::testing::Test, protected paymenttest::PaymentScreenDriver<LinedScreen>
{
protected:
    explicit TemporarySlipFixture(const QStringList& rows = {}) : server{rows, true} {}

    testsupport::TestServer server;
    testsupport::CurrentUserFixture user{"1001", server};
    MessageBoxScript boxes;

    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openScreen()); }
    void openScreen()
    {
        useTerminal();
        session::WorkingValues& w = session::Working();
        w.PatientLookup = std::make_shared<suite::clsMenthar>();
        w.PatientLookup->InitConnection = w.DBConnection;
        w.CodeLookup = std::make_shared<suite::clsCodeSearch>();
        w.CodeLookup->Connection = w.DBConnection;
        ASSERT_NO_FATAL_FAILURE(open());
    }
    void TearDown() override
    {
        screen.reset();
        session::ResetWorkingValues();
    }

    // The code chosen; the focus stays in the list, so no look-up runs.
    void code(Code entry) { pickCode(int(entry)); }
    // Types into a box and leaves it for the check-number box; true when the
    // focus could leave.
    bool typeAndLeave(const char* name, const QString& text)
    {
        QLineEdit* edit = box(name);
        edit->setEnabled(true);
        paymenttest::TypeAndLeave(edit, text, box("txtCheckNum"));
        return !QTest::qWaitFor([edit] { return edit->hasFocus(); }, 100);
    }
    // How many item rows carry this slip reference.
    int itemsOf(const QString& reference) const
    {
        int n = 0;
        for (int r = 1; r < screen->Items().Rows(); ++r) n += item(r, ItemCol::SlipRef) == reference;
        return n;
    }
    size_t shownCount() const { return boxes.shown().size(); }
    QStringList shownSince(size_t before) const { return boxes.texts().mid(int(before)); }

    static ModalDriver::Step pick(const QString& code, QStringList* offered = nullptr)
    {
        return ModalDriver::chooseRowHolding(code, offered);
    }
};

} // namespace temporarytest
