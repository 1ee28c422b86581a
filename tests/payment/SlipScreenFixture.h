#pragma once
// A payment screen open on the demo hospital for a cashier naming slips,
// payors and lines: the patient and code look-ups on the cashier's
// connection, the line being entered settable, the boxes typed into and left
// as the cashier does.
//
// A screen is a traits type:
//   Form                   the screen's class;
//   UseTerminal()          the logged-in cashier's terminal in the working values;
//   EnableBeforeTyping     whether a box is enabled before it is typed into
//                          (the screen's own tests type into boxes a code locks).

#include "session/WorkingValues.h"
#include "suite/clsCodeSearch.h"
#include "suite/clsMenthar.h"
#include "support/MessageBoxScript.h"
#include "support/TestServer.h"

#include "../services/CurrentUserFixture.h"
#include "../suite/ModalDriver.h"
#include "PaymentScreenDriver.h"

#include "controls/FlexGrid.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace paymenttest {

// The screen with the line being entered set from outside, as the line
// buttons set it.
template <class Form>
class LinedScreen : public Form
{
public:
    void SetCurrentLine(int line) { this->Grids().SetCurrentLine(line); }
};

template <class Screen>
class SlipScreenFixture : public ::testing::Test, protected PaymentScreenDriver<LinedScreen<typename Screen::Form>>
{
protected:
    explicit SlipScreenFixture(const QStringList& rows = {}) : server{rows, true} {}

    testsupport::TestServer server;
    testsupport::CurrentUserFixture user{"1001", server};
    MessageBoxScript boxes;

    void openScreen()
    {
        Screen::UseTerminal();
        beforeOpen();
        session::WorkingValues& w = session::Working();
        w.PatientLookup = std::make_shared<suite::clsMenthar>();
        w.PatientLookup->InitConnection = w.DBConnection;
        w.CodeLookup = std::make_shared<suite::clsCodeSearch>();
        w.CodeLookup->Connection = w.DBConnection;
        ASSERT_NO_FATAL_FAILURE(this->open());
    }
    // What a test's fixture changes of the terminal before the screen loads.
    virtual void beforeOpen() {}
    void TearDown() override
    {
        this->screen.reset();
        session::ResetWorkingValues();
    }

    // Chooses the entry of the code list with Enter, as the cashier does.
    void chooseCode(const QString& entry)
    {
        auto* codes = this->template field<QComboBox>("cboPaymentCode");
        codes->setFocus();
        codes->setCurrentIndex(codes->findText(entry));
        this->settle();
        QTest::keyClick(codes, Qt::Key_Return);
        this->settle();
    }
    // Types into a box and leaves it for the check-number box; true when the
    // focus could leave.
    bool typeAndLeave(const char* name, const QString& text)
    {
        QLineEdit* edit = this->box(name);
        if (Screen::EnableBeforeTyping) edit->setEnabled(true);
        TypeAndLeave(edit, text, this->box("txtCheckNum"));
        return !QTest::qWaitFor([edit] { return edit->hasFocus(); }, 100);
    }
    // A slip number not on file, taken as a manual slip as the cashier
    // answers the slip box's question.
    void manualSlip(const QString& number)
    {
        boxes.answerNext(ui::Answer::Yes);
        ASSERT_TRUE(typeAndLeave("txtChargeSlip", number));
        EXPECT_EQ(boxes.last().text, "Charge Slip not found on computer records. Is this a manual charge slip?");
    }
    void click(const char* name)
    {
        QTest::mouseClick(this->template field<QPushButton>(name), Qt::LeftButton);
        this->settle();
    }
    // A row of a grid chosen, as a click on it does.
    void selectRow(const char* grid, int row)
    {
        auto* view = this->template field<controls::FlexGrid>(grid);
        view->setCurrentIndex(view->model()->index(row - 1, 1));
    }
    QString total() const { return this->box("txtTotalAmount")->text(); }
    size_t shownCount() const { return boxes.shown().size(); }
    QStringList shownSince(size_t before) const { return boxes.texts().mid(int(before)); }

    // Picks the row holding `code` in the list that opens.
    static ModalDriver::Step pick(const QString& code, QStringList* offered = nullptr)
    {
        return ModalDriver::chooseRowHolding(code, offered);
    }
};

} // namespace paymenttest
