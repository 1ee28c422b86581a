// The memo screens' processing pressed by its key (Alt+P) with a value
// still unchecked in a box, side by side with the click: the same checks,
// the same messages, the same rows stored (none when refused), the focus
// left in the same box.  And a picked row whose item code is typed over, on
// both screens: the row takes that item's own line of the receipt, or the
// code is refused.
#include "ProcessingWorld.h"

#include <gtest/gtest.h>

using namespace creditmemotest;

namespace {

const frmCreditMemo::Variant Refund = frmCreditMemo::Variant::Refund;
const frmCreditMemo::Variant Deposit = frmCreditMemo::Variant::Deposit;

void settle()
{
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

// Types `text` over a box without leaving it.
void typeOver(QLineEdit* box, const QString& text)
{
    box->setFocus();
    settle();
    box->selectAll();
    QTest::keyClicks(box, text);
}

// Types `text` over a grid cell and stays in its editor.
void typeInCell(Screen& s, int r, int c, const QString& text)
{
    s.openCell(r, c);
    s.entry()->selectAll();
    QTest::keyClicks(s.entry(), text);
}

QString patientOfDeposit()
{
    return scalar("SELECT IDNum || ' ' || IFNULL(Payor, '') FROM billing..tbBillDailyBill WHERE Memo = 'CM42'");
}

struct Outcome
{
    QStringList boxes;
    QString stored, focus;
};

struct Case
{
    const char* name;
    frmCreditMemo::Variant variant;
    std::function<void(Screen&)> readied;
    // Leaves the unchecked value where the cashier typed it.
    std::function<void(Screen&)> typed;
    bool refused;
};

Outcome press(const Case& c, bool byKey)
{
    Processing p;
    Screen s(c.variant);
    c.readied(s);
    c.typed(s);
    MessageBoxScript boxes;
    ModalDriver viewer;
    if (!c.refused) {
        boxes.answerNext(ui::Answer::Yes);
        viewer.on("frmReportViewervbModal", [](QWidget& w) { static_cast<QDialog&>(w).reject(); });
    }
    if (byKey) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
        QTest::qWait(300);  // a key's press is shown before it clicks
    } else {
        QTest::mouseClick(s.button("cmdCancel(0)"), Qt::LeftButton);
    }
    settle();
    Outcome out;
    out.boxes = boxes.texts();
    out.stored = counters() + " " + memoLines() + " " + deposits() + " " + patientOfDeposit();
    const QWidget* focus = QApplication::focusWidget();
    out.focus = focus && s.dialog.isVisible() ? focus->objectName() : QString("closed");
    return out;
}

} // namespace

TEST(MemoKeys, ProcessAllByItsKeyChecksTheBoxItLeavesAsTheClickDoes)
{
    const auto receiptLines = [](Screen& s) {
        ready(s, "OR0000650I", false);
        typeReceiptLines(s);
    };
    const auto depositLines = [](Screen& s) {
        readyDeposit(s, "OR0000650I", false);
        typeReceiptLines(s);
    };
    const Case cases[] = {
        {"a receipt not on file typed over the number", Refund, receiptLines,
         [](Screen& s) { typeOver(s.number(), "OR9999999"); }, true},
        {"an admission no patient holds", Deposit, depositLines,
         [](Screen& s) { typeOver(s.box("txtIDNum"), "269999"); }, true},
        // Another in-patient typed: found, the deposit is his, under his name.
        {"another in-patient's admission", Deposit, depositLines,
         [](Screen& s) { typeOver(s.box("txtIDNum"), "260002"); }, false},
        {"an item the receipt does not hold typed over a row", Refund, receiptLines,
         [](Screen& s) { typeInCell(s, 1, col::ItemID, "ZZ999"); }, true},
        {"an item the receipt does not hold typed over a row, deposit screen", Deposit, depositLines,
         [](Screen& s) { typeInCell(s, 1, col::ItemID, "ZZ999"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome clicked = press(c, false);
        const Outcome keyed = press(c, true);
        EXPECT_EQ(keyed.boxes, clicked.boxes);
        EXPECT_EQ(keyed.stored, clicked.stored);
        EXPECT_EQ(keyed.focus, clicked.focus);
        if (c.refused) {
            EXPECT_FALSE(keyed.boxes.contains("Credit Memo Advise has been processed.")) << keyed.boxes.join('|').toStdString();
            EXPECT_EQ(keyed.stored, "42/12 0 lines, 0 stock, 0 pharmacy 0 of 0 ") << keyed.stored.toStdString();
            EXPECT_NE(keyed.focus, "closed");
        } else {
            EXPECT_TRUE(keyed.boxes.contains("Credit Memo Advise has been processed.")) << keyed.boxes.join('|').toStdString();
            EXPECT_TRUE(keyed.stored.endsWith(" 260002 GARCIA, ELENA RAMOS"))
                << keyed.stored.toStdString();
        }
    }
}

// A picked row's item code typed over, on both screens: another item of the
// receipt brings that item's own line (its amounts, its slip) and the memo
// posts it; a code the receipt has no line of, or whose line another row
// holds, is refused and the row keeps what was picked.
TEST(MemoKeys, AnItemCodeTypedOverAPickedRowTakesThatItemsOwnLineOrIsRefused)
{
    struct Row
    {
        const char* typed;
        QString told;       // empty: taken
        const char* item;   // the row's line after, and its net amount shown
        const char* net;
    };
    const Row rows[] = {
        {"PH0003", "", "PH0003", "1,500.00"},
        {"ZZ999", "ZZ999 is not an item of OR0000650I.", "LB001", "250.00"},
        {"PH0001", "The same medicine was already requested", "LB001", "250.00"},
    };
    for (frmCreditMemo::Variant variant : {Refund, Deposit}) {
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(variant == Refund ? "refund " : "deposit ") + r.typed);
            Processing p;
            Screen s(variant);
            if (variant == Refund) ready(s, "OR0000650I", false);
            else readyDeposit(s, "OR0000650I", false);
            ASSERT_TRUE(s.pickPosted(answerPicker("LB001")));
            // A second row holding PH0001's line, as picked.
            {
                db::Recordset rs = services::CurrentUserConnection().OpenRecordset(
                    "Billing..spCash_ORDetailCredit 'OR0000650I', ''");
                for (; !rs.Eof(); rs.MoveNext())
                    if (rs.Fields("ItemID").Text() == "PH0001") s.dialog.Grid().SetLine(2, creditmemo::ReadPickedLine(rs));
            }
            MessageBoxScript boxes;
            typeInCell(s, 1, col::ItemID, r.typed);
            QTest::keyClick(s.entry(), Qt::Key_Return);
            settle();
            EXPECT_EQ(boxes.texts(), r.told.isEmpty() ? QStringList() : QStringList{r.told});
            const creditmemo::MemoLine* line = s.dialog.Grid().LineOf(1);
            ASSERT_TRUE(line);
            EXPECT_EQ(line->itemID, r.item);
            EXPECT_EQ(s.grid()->GetText(1, col::NetAmount), r.net);
            if (!r.told.isEmpty()) {
                // Refused: the code stays hers to put right.
                EXPECT_TRUE(s.entry()->isVisible());
                EXPECT_EQ(s.entry()->text(), r.typed);
                continue;
            }
            EXPECT_EQ(s.grid()->GetText(1, col::ItemID), "PH0003");
            EXPECT_EQ(s.grid()->GetText(1, col::ChargeSlip), line->chargeSlip);
            // Posted on its own: the memo's line is the vial's, at the vial's money.
            s.clickCell(1, col::Description);
            MessageBoxScript more;
            processWith(s, "cmdProcessInv", more);
            EXPECT_EQ(more.texts().value(1), "Credit Memo Advise has been processed.") << more.texts().join('|').toStdString();
            EXPECT_EQ(scalar("SELECT ItemID || ' ' || Amount FROM Billing..tbCashCreditMemo WHERE CMNumber = 'CM42'"),
                      "PH0003 1500");
        }
    }
}
