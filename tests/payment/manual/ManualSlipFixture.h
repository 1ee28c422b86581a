#pragma once
// The manual OR screen open on the demo hospital for a cashier naming slips
// and payors: the patient and code look-ups on the cashier's connection, the
// line being entered settable, the boxes typed into and left as the cashier
// does.

#include "payment/manual/frmManualOREntry.h"

#include "session/WorkingValues.h"
#include "suite/clsCodeSearch.h"
#include "suite/clsMenthar.h"
#include "support/MessageBoxScript.h"
#include "support/TestServer.h"

#include "../../services/CurrentUserFixture.h"
#include "../../suite/ModalDriver.h"
#include "../PaymentScreenDriver.h"
#include "ManualTerminal.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace manualtest {

using namespace payment;
using namespace payment::manual;

// The screen with the line being entered set from outside, as the line
// buttons set it.
class LinedScreen : public frmManualOREntry
{
public:
    void SetCurrentLine(int line) { m_currentLine = line; }
};

class ManualSlipFixture : public ::testing::Test, protected paymenttest::PaymentScreenDriver<LinedScreen>
{
protected:
    explicit ManualSlipFixture(const QStringList& rows = {}) : server{rows, true} {}

    testsupport::TestServer server;
    testsupport::CurrentUserFixture user{"1001", server};
    MessageBoxScript boxes;

    // `uvak` false: the nine-code list.
    void openScreen(bool uvak = true)
    {
        useDemoTerminal();
        session::WorkingValues& w = session::Working();
        w.UVAKEdition = uvak;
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

    // Chooses the entry of the code list with Enter, as the cashier does.
    void chooseCode(const QString& entry)
    {
        auto* codes = field<QComboBox>("cboPaymentCode");
        codes->setFocus();
        codes->setCurrentIndex(codes->findText(entry));
        settle();
        QTest::keyClick(codes, Qt::Key_Return);
        settle();
    }
    // Types into a box and leaves it for the check-number box; true when the
    // focus could leave.
    bool typeAndLeave(const char* name, const QString& text)
    {
        QLineEdit* edit = box(name);
        paymenttest::TypeAndLeave(edit, text, box("txtCheckNum"));
        return !QTest::qWaitFor([edit] { return edit->hasFocus(); }, 100);
    }
    size_t shownCount() const { return boxes.shown().size(); }
    QStringList shownSince(size_t before) const { return boxes.texts().mid(int(before)); }

    static ModalDriver::Step pickAssess(const QString& code, QStringList* offered = nullptr)
    {
        return ModalDriver::chooseRowHolding(code, offered);
    }
};

} // namespace manualtest
