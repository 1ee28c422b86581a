// Receipt inquiry: the receipts of the collection date matching a search,
// and the lines of one of them.
#include "ReprintFixture.h"

#include "printing/frmReceiptInquiry.h"
#include "support/MessageBoxScript.h"
#include "support/QueryPlan.h"
#include "support/Recorder.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace printingtest;

namespace {

// Types searches into the receipt inquiry dialog and checks the statement sent, the receipts
// listed and the lines shown for a chosen one. InquiryScreen opens the dialog and acts as the
// user, and rowsOf() turns a list into one string per row, cells joined by '|', so that whole
// lists compare at once. The world is built before the screen and outlives it. A Recorder is made
// right before the action under test, so it holds that action's statements and nothing earlier.
QStringList rowsOf(const QTreeWidget* list)
{
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QStringList cells;
        for (int c = 0; c < list->columnCount(); ++c) cells << list->topLevelItem(i)->text(c);
        rows << cells.join('|');
    }
    return rows;
}

// The constructor does not use its PrintingWorld argument; asking for it makes sure a world exists
// before the dialog is built. The widget pointers belong to the dialog and are valid as long as
// this object is.
struct InquiryScreen {
    explicit InquiryScreen(PrintingWorld&)
    {
        // The source of the '03/10/2026' in the expected statements, set before the dialog is
        // shown.
        session::Working().CutOffDate = QDateTime(QDate(2026, 3, 10), QTime(0, 0));
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        search = dialog.findChild<QLineEdit*>("txtSearch");
        issued = dialog.findChild<QTreeWidget*>("lvwIssued");
        details = dialog.findChild<QTreeWidget*>("lvwDetails");
        frame = dialog.findChild<QGroupBox*>("fraReceiptDetails");
        past = dialog.findChild<QCheckBox*>("chkPast");
    }
    // Works through key events as a user would. An empty `typed` leaves the box blank, and Return
    // then searches without a filter.
    void find(const QString& typed)
    {
        search->setFocus();
        search->clear();
        QTest::keyClicks(search, typed);
        QTest::keyClick(search, Qt::Key_Return);
    }
    printing::frmReceiptInquiry dialog;
    QLineEdit* search;
    QTreeWidget* issued;
    QTreeWidget* details;
    QGroupBox* frame;
    QCheckBox* past;
};

TEST(ReceiptInquiry, ListsTheReceiptsOfTheDayThatMatchTheSearch)
{
    PrintingWorld world(receiptRows());
    InquiryScreen s(world);
    // `past` sets chkPast and shows up as the last argument, '0' or '1'. GARCIA's only receipt is
    // of 03/09/2026, so it is listed with '1' and missing with '0' even when searched by name.
    // Lower-case typing reaches the statement in capitals: dela becomes 'DELA'.
    struct Case {
        QString typed;
        bool past;
        QString call;
        QStringList rows;
    };
    const QString r1 = "OR0001|DELA CRUZ, JUAN|03/10/2026|ISSUED|Maria Santos|1";
    const QString r2 = "OR0002|O'NEIL, ROSA|03/10/2026|ISSUED|Maria Santos|1";
    const QString r3 = "OR0003|NAVARRO, PEDRO|03/10/2026|CANCELLED|Maria Santos|1";
    const QString r0 = "OR0000|GARCIA, ELENA|03/09/2026|ISSUED|Maria Santos|1";
    const std::vector<Case> cases = {
        {"", false, "BILLING..spCash_InquiryList '03/10/2026','','0'", {r1, r2, r3}},
        {"dela", false, "BILLING..spCash_InquiryList '03/10/2026','DELA','0'", {r1}},
        {"or0003", false, "BILLING..spCash_InquiryList '03/10/2026','OR0003','0'", {r3}},
        {"", true, "BILLING..spCash_InquiryList '03/10/2026','','1'", {r1, r2, r3, r0}},
        {"garcia", false, "BILLING..spCash_InquiryList '03/10/2026','GARCIA','0'", {}},
    };
    for (const Case& c : cases) {
        s.past->setChecked(c.past);
        testsupport::Recorder rec;
        s.find(c.typed);
        EXPECT_EQ(rec.texts(), QStringList({c.call}));
        // The recorded text serves twice: compared as it stands, then handed to fullScans() with
        // the same server, which has to report nothing.
        EXPECT_EQ(testsupport::fullScans(world.server, rec.texts()), QStringList());
        EXPECT_EQ(rowsOf(s.issued), c.rows) << c.call.toStdString();
    }
    // A search text holding an apostrophe is made safe.
    s.search->setText("O'NEIL");
    // The button's handler is called directly this time. chkPast is still unchecked from the last
    // case, hence the '0'. Doubled inside the quotes, the apostrophe stays part of the search text
    // and finds O'NEIL.
    testsupport::Recorder rec;
    s.dialog.cmdSearch_Click();
    EXPECT_EQ(rec.texts(), QStringList({"BILLING..spCash_InquiryList '03/10/2026','O''NEIL','0'"}));
    EXPECT_EQ(rowsOf(s.issued), QStringList({r2}));
}

TEST(ReceiptInquiry, ShowsTheLinesOfTheChosenReceipt)
{
    PrintingWorld world(receiptRows());
    InquiryScreen s(world);
    EXPECT_EQ(s.frame->title(), "Receipt Details");

    s.find("");
    s.issued->setFocus();
    // Enter with nothing selected changes nothing.
    QTest::keyClick(s.issued, Qt::Key_Return);
    EXPECT_EQ(s.details->topLevelItemCount(), 0);
    EXPECT_EQ(s.frame->title(), "Receipt Details");

    // The 0.00 line is listed like the others. The amounts add up to 820.00, the same figure the
    // principal OR test expects for the batch of OR0001.
    const QStringList lines = {"LB001|LABORATORY|250.00", "LB002|URINALYSIS|120.00", "XR001|X-RAY|450.00", "MI|NOTHING|0.00"};
    // The first row is OR0001, as the list follows the order seen in the search test.
    s.issued->setCurrentItem(s.issued->topLevelItem(0));
    testsupport::Recorder rec;
    QTest::keyClick(s.issued, Qt::Key_Return);
    EXPECT_EQ(rec.texts(), QStringList({"BILLING..spCash_InquiryDetail 'OR0001'"}));
    EXPECT_EQ(s.frame->title(), "Receipt Details: OR0001");
    EXPECT_EQ(rowsOf(s.details), lines);

    // A double-click shows the same; a new search leaves the details alone.
    s.details->clear();
    // Emits the list's own signal in place of mouse events. The details were cleared just before,
    // so the lines can only come from this call.
    emit s.issued->itemDoubleClicked(s.issued->topLevelItem(0), 0);
    EXPECT_EQ(rowsOf(s.details), lines);
    // This search has a result but not OR0001, which is then no longer in the upper list while its
    // lines and title stay.
    s.find("NAVARRO");
    EXPECT_EQ(rowsOf(s.details), lines);
    EXPECT_EQ(s.frame->title(), "Receipt Details: OR0001");
    // One that finds nothing leaves no receipt's lines shown, and says nothing.
    MessageBoxScript boxes;
    s.find("ZZZ");
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(rowsOf(s.issued), QStringList());
    EXPECT_EQ(rowsOf(s.details), QStringList());
    EXPECT_EQ(s.frame->title(), "Receipt Details");
    // The focus is back in the search box, so another text can be typed at once.
    EXPECT_TRUE(s.search->hasFocus());
}

} // namespace

namespace {

TEST(ReceiptInquiry, TheDemoReceiptsAreThere)
{
    // No rows of its own: the server is filled with the demo data instead.
    PrintingWorld world({}, true);
    session::Working().CutOffDate = QDateTime(QDate(2026, 3, 10), QTime(0, 0));
    printing::frmReceiptInquiry dialog;
    // The beginning of a number is enough. It matches four receipts, and the cancelled one is
    // listed with the rest.
    dialog.findChild<QLineEdit*>("txtSearch")->setText("OR00011");
    dialog.cmdSearch_Click();
    EXPECT_EQ(rowsOf(dialog.findChild<QTreeWidget*>("lvwIssued")),
              QStringList({"OR0001195I|DELA CRUZ, JUAN|03/10/2026|ISSUED|MARIA SANTOS|1",
                           "OR0001196I|GARCIA, ELENA|03/10/2026|ISSUED|MARIA SANTOS|1",
                           "OR0001197I|NAVARRO, PEDRO|03/10/2026|CANCELLED|MARIA SANTOS|1",
                           "OR0001198I|NAVARRO, PEDRO|03/10/2026|ISSUED|MARIA SANTOS|1"}));
}

} // namespace
