#pragma once
// What the credit memo tests share: the demo hospital (its receipt
// OR0000650I: 10 x PH0001 at 1,000.00 less 100.00 with 6 already returned,
// 3 x PH0003 at 1,500.00 and LB001 at 250.00; the advices CA0000101
// (pharmacy), CA0000102 (laboratory) and CA0000103 (processed)) with a few
// rows more, cashier 1001 logged in, and the screens as the main window
// opens them, shown offscreen.

#include "creditmemo/ReturnedItemGrid.h"
#include "creditmemo/frmCreditMemo.h"

#include "controls/ctlGrid.h"
#include "printing/PrintingTestSupport.h"
#include "services/CurrentUserFixture.h"
#include "services/PrintQString.h"
#include "session/WorkingValues.h"
#include "suite/ModalDriver.h"
#include "suite/clsMenthar.h"
#include "support/MessageBoxScript.h"
#include "support/Recorder.h"
#include "support/TestServer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <functional>

namespace creditmemotest {

using creditmemo::frmCreditMemo;
namespace col = creditmemo::col;

inline const QStringList rows = {
    // A receipt whose lines add up to nothing, a cancelled and a posted one.
    "INSERT INTO billing..tbCashORMaster (RefNum, CutOffDate, Amount, UserID, PaymentFrom, Status) VALUES "
    "('OR0001160I', '03/10/2026', 0, '1001', 'NAVARRO, PEDRO', '')",
    "INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountAmount, NetAmount, "
    "Particulars, IDNum) VALUES ('OR0001160I', 'CS-1', 'PH', 'PH0001', 0, 0, 0, 'PARACETAMOL 500MG', 'CASH')",
    "INSERT INTO billing..tbCashORMaster (RefNum, CutOffDate, Amount, UserID, Status) VALUES "
    "('OR0001161I', '03/10/2026', 1, '1001', 'C')",
    "INSERT INTO billing..tbCashORMaster (RefNum, CutOffDate, Amount, UserID, Status) VALUES "
    "('PR0000091I', '03/10/2026', 1, '1001', 'P')",
    // An advice of two lines.
    "INSERT INTO billing..tbCashCreditAdvice (CANumber, Payee, RevenueID, RefNum, ChargeSlip, ItemID, Quantity) VALUES "
    "('CA0000104', 'DELA CRUZ, JUAN', 'PH', 'OR0000650I', 'CS-PH-0281', 'PH0001', 2)",
    "INSERT INTO billing..tbCashCreditAdvice (CANumber, Payee, RevenueID, RefNum, ChargeSlip, ItemID, Quantity) VALUES "
    "('CA0000104', 'DELA CRUZ, JUAN', 'PH', 'OR0000650I', 'CS-PH-0281', 'PH0003', 1)",
    // The supervisor's terminal of the demo keeps the second shift.
};

struct World
{
    testsupport::TestServer server{rows, true};
    testsupport::CurrentUserFixture user;

    explicit World(const QString& userCode = "1001") : user{userCode, server}
    {
        session::WorkingValues& w = session::Working();
        w.DBConnection = w.CurrentUser->SQLConnection();
        w.UVAKEdition = true;
        w.PatientLookup = std::make_shared<suite::clsMenthar>();
        w.PatientLookup->InitConnection = w.DBConnection;
    }
    ~World() { session::ResetWorkingValues(); }
};

// A screen as the main window opens it, shown and active.
struct Screen
{
    frmCreditMemo dialog;

    explicit Screen(frmCreditMemo::Variant variant = frmCreditMemo::Variant::Refund) : dialog(variant)
    {
        const bool deposit = variant == frmCreditMemo::Variant::Deposit;
        dialog.setProperty("CancelMode", true);
        dialog.setProperty("Caller", "frmMainCashier");
        dialog.setWindowTitle(deposit ? "Credit Memo (Apply as Deposit)" : "Credit Memo");
        button("cmdCancel(0)")->setVisible(true);
        dialog.findChild<QGroupBox*>("Frame1")->setTitle("Header");
        number()->setReadOnly(false);
        dialog.show();
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    QLineEdit* box(const char* name) { return dialog.findChild<QLineEdit*>(name); }
    QLineEdit* number() { return box("txtORNumber"); }
    QPushButton* button(const char* name) { return dialog.findChild<QPushButton*>(name); }
    QRadioButton* option(const char* name) { return dialog.findChild<QRadioButton*>(name); }
    QComboBox* shifts() { return dialog.findChild<QComboBox*>("cmbShift"); }
    controls::ctlGrid* grid() { return dialog.Grid().Grid(); }

    // Types the number and leaves the box with Tab, as the cashier does.
    void lookUp(const QString& typed, bool advice = false)
    {
        if (advice != option("optCreditAdvise")->isChecked())
            QTest::mouseClick(option(advice ? "optCreditAdvise" : "optOR"), Qt::LeftButton);
        number()->setFocus();
        number()->selectAll();
        QTest::keyClicks(number(), typed);
        QTest::keyClick(number(), Qt::Key_Tab);
        QCoreApplication::processEvents();
    }

    // A data row's cells 1 .. 34 as one text, "|" between them.
    QString row(int r)
    {
        QStringList cells;
        for (int c = 1; c < col::Count; ++c) cells << grid()->GetText(r, c);
        return cells.join('|');
    }

    // Posted Medicines opened from the first row's item cell and answered
    // by `answer`; whether it was shown and answered.
    bool pickPosted(const ModalDriver::Step& answer)
    {
        ModalDriver driver;
        driver.on("frmPostedOR", answer);
        clickCell(1, col::ItemID);
        grid()->findChild<QPushButton*>("cmdEntry")->click();
        return driver.done();
    }

    // The grid's view and its editor, as the cashier reaches them.
    QTableView* view() { return grid()->findChild<QTableView*>("grdGrid"); }
    QLineEdit* entry() { return grid()->findChild<QLineEdit*>("txtEntry"); }
    void clickCell(int r, int c)
    {
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {},
                          view()->visualRect(view()->model()->index(r - 1, c - 1)).center());
    }
    // Opens the editor on the cell.
    void openCell(int r, int c) { clickCell(r, c); }
    // Types into the cell and commits it with Enter.
    void typeInto(int r, int c, const QString& keys)
    {
        openCell(r, c);
        entry()->selectAll();
        QTest::keyClicks(entry(), keys);
        QTest::keyClick(entry(), Qt::Key_Return);
    }
};

// The picker answered: the list row holding `item` chosen with Select, or
// closed with Close when `item` is empty; `listed` receives its item codes
// and `total` the total shown.
inline ModalDriver::Step answerPicker(const QString& item, QStringList* listed = nullptr, QString* total = nullptr)
{
    return [item, listed, total](QWidget& w) {
        auto* list = w.findChild<QTableWidget*>("flexORDetails");
        ASSERT_TRUE(list);
        int chosen = -1;
        for (int r = 0; r < list->rowCount(); ++r) {
            const QString code = list->item(r, 4) ? list->item(r, 4)->text() : QString();
            if (listed) *listed << code;
            if (code == item) chosen = r;
        }
        if (total) *total = w.findChild<QLabel*>("lblTotal")->text();
        if (item.isEmpty()) {
            ModalDriver::click(w, "cmdCancel");
            return;
        }
        ASSERT_GE(chosen, 0) << item.toStdString();
        list->setCurrentCell(chosen, 1);
        ModalDriver::click(w, "cmdSelect");
    };
}

// A memo of a posted receipt's item processed whole in the memo window, as
// the cashier on duty (`collector`, first shift) does it: the receipt looked
// up, the item picked from its posted items, "Process All" confirmed, the
// memo's viewer closed (`refused`: the server refuses the memo, which shows
// no viewer).  The boxes shown.
inline QStringList ProcessReceiptMemo(const QString& receipt, const QString& item, const QString& collector,
                                      bool refused = false)
{
    Screen s;
    s.lookUp(receipt);
    EXPECT_TRUE(s.pickPosted(answerPicker(item)));
    s.box("txtCollectorID")->setText(collector);
    QTest::keyClick(s.box("txtCollectorID"), Qt::Key_Return);
    s.shifts()->setCurrentIndex(0);
    s.dialog.findChild<QCheckBox*>("chkPrint")->setChecked(false);
    MessageBoxScript told;
    told.answerNext(ui::Answer::Yes);
    ModalDriver viewer;
    if (!refused) viewer.on("frmReportViewervbModal", [](QWidget& w) { static_cast<QDialog&>(w).reject(); });
    QTest::mouseClick(s.button("cmdCancel(0)"), Qt::LeftButton);
    return told.texts();
}

// A memo of one posted item of `receipt` processed whole in the memo window
// by the cashier on duty (`collector`, first shift), the press of "Process
// All" kept for the caller to run: the receipt looked up, the list of its
// posted items answered with the row `choose` gives (-1: the list closed,
// nothing picked), the collector and shift entered.  The press answers Yes
// and closes the memo's viewer should it open; it returns every box shown,
// the look-up's included.  A receipt the look-up refuses, or a list with
// nothing picked, gives a press that processes nothing.
inline std::function<QStringList()> MemoOfPickedItemLater(const QString& receipt,
                                                          const std::function<int(const QTableWidget&)>& choose,
                                                          const QString& collector)
{
    auto s = std::make_shared<Screen>();
    MessageBoxScript told;
    s->lookUp(receipt);
    const auto nothingProcessed = [said = told.texts()] { return said; };
    if (!told.texts().isEmpty()) return nothingProcessed;
    bool picked = false;
    {
        printingtest::ModalCloser picker([&](QWidget& w) {
            auto* list = w.findChild<QTableWidget*>("flexORDetails");
            if (!list) return;
            const int row = choose(*list);
            picked = row >= 0 && row < list->rowCount();
            if (picked) list->setCurrentCell(row, 1);
            ModalDriver::click(w, picked ? "cmdSelect" : "cmdCancel");
        });
        s->clickCell(1, col::ItemID);
        s->grid()->findChild<QPushButton*>("cmdEntry")->click();
    }
    if (!picked) return [said = told.texts()] { return said; };
    s->box("txtCollectorID")->setText(collector);
    QTest::keyClick(s->box("txtCollectorID"), Qt::Key_Return);
    s->shifts()->setCurrentIndex(0);
    s->dialog.findChild<QCheckBox*>("chkPrint")->setChecked(false);
    return [s, before = told.texts()] {
        MessageBoxScript told;
        told.answerNext(ui::Answer::Yes);
        printingtest::ModalCloser viewer;
        QTest::mouseClick(s->button("cmdCancel(0)"), Qt::LeftButton);
        return before + told.texts();
    };
}

} // namespace creditmemotest
