// What a cashier types in the tender's boxes reaches the payment once, as
// amounts: the save's checks, the receipt's marks and the amounts it stores
// read those, each as the box's own check reads the text.
#include "payment/TenderBoxes.h"
#include "payment/entry/PaymentModes.h"
#include "payment/save/SaveChecks.h"

#include <QGroupBox>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <memory>

using namespace payment;

namespace {

db::Currency money(const char* text) { return *db::Currency::parse(QString::fromLatin1(text)); }

struct Boxes
{
    TenderBoxes boxes;
    std::unique_ptr<QGroupBox> frame{boxes.Build(nullptr)};
    std::unique_ptr<QLineEdit> total{boxes.BuildTotalPayment(10)};

    QLineEdit* box(const char* name) const { return frame->findChild<QLineEdit*>(name); }
    ReceiptEntry filled() const
    {
        ReceiptEntry e;
        boxes.Fill(e);
        return e;
    }
};

QString refusal(const ReceiptEntry& e, PaymentBox& box)
{
    const std::optional<SaveRefusal> refused = CheckPaymentBoxes(e);
    box = refused ? refused->box : PaymentBox::None;
    return refused ? refused->message.text : QString();
}

} // namespace

TEST(TenderBoxes, TypedAmountsReachTheSaveAsTheBoxesReadThem)
{
    const QString notANumber = "Invalid entry for Cash Amount.";
    const QString noTotal = "Invalid entry for Total Payment.";
    const QString notAbove = "Total Payment must not be Zero or less than Zero.";
    struct Case
    {
        const char* typed;
        bool blank;
        std::optional<db::Currency> money;  // what the checks and totals read
        double stored;                      // what the receipt stores
        QString asCash, asCheck;            // the save's refusal
        const char* mark;                   // beside the mode on the receipt
    };
    const Case cases[] = {
        {"", true, std::nullopt, 0, "", "", ""},
        {"   ", true, std::nullopt, 0, "", "", ""},
        {"0", false, money("0"), 0, "", notAbove, ""},
        {"1,234.50", false, money("1234.50"), 1234.5, "", "", "*"},
        {" 5 ", false, money("5"), 5, "", "", "*"},
        {"-5", false, money("-5"), -5, "", notAbove, ""},
        // The checks read the centavo, the receipt stores every decimal typed.
        {"1,234.505", false, money("1234.51"), 1234.505, "", "", "*"},
        {"12a", false, std::nullopt, 0, notANumber, noTotal, ""},
        {"1,2345", false, std::nullopt, 0, notANumber, noTotal, ""},
        {"99,999,999,999,999.99", false, std::nullopt, 99999999999999.99, notANumber, noTotal, "",},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Boxes t;
        t.box("txtCashAmount")->setText(c.typed);
        ReceiptEntry e = t.filled();
        EXPECT_EQ(e.cashAmount.Blank(), c.blank);
        EXPECT_EQ(e.cashAmount.Money(), c.money);
        EXPECT_DOUBLE_EQ(e.cashAmount.Number(), c.stored);
        EXPECT_EQ(PaymentModeMark(e.cashAmount), c.mark);
        PaymentBox box;
        EXPECT_EQ(refusal(e, box), c.asCash);
        EXPECT_EQ(box, c.asCash.isEmpty() ? PaymentBox::None : PaymentBox::CashAmount);
        // The box's own check, as the cashier leaves it, says the same.
        const std::optional<EntryMessage> left = CheckCashAmount(QString::fromLatin1(c.typed));
        EXPECT_EQ(left ? left->text : QString(), c.asCash);

        t.box("txtCashAmount")->clear();
        t.box("txtCheckAmount")->setText(c.typed);
        e = t.filled();
        EXPECT_EQ(e.checkAmount.Money(), c.money);
        EXPECT_EQ(refusal(e, box), c.asCheck);
        EXPECT_EQ(box, c.asCheck.isEmpty() ? PaymentBox::None : PaymentBox::CheckAmount);
        // The check amount's change works the total payment out, which the
        // save compares with the modes.
        EXPECT_EQ(PaymentAgrees(e), !c.blank && c.money.has_value());
    }
}

TEST(TenderBoxes, TheSaveChecksTheTenderAsTyped)
{
    struct Case
    {
        const char* cash;
        const char* tendered;
        QString refused;
        QString shown, change;  // the tender and the change worked out
    };
    const Case cases[] = {
        {"1,000.00", "", "Cash Tendered must not be Zero or less than Zero.", "", ""},
        {"1,000.00", "  ", "Cash Tendered must not be Zero or less than Zero.", "", ""},
        {"", "", "", "", ""},
        {"1,000.00", "12a", "Invalid entry for Cash Tendered.", "", ""},
        {"1,000.00", "0", "Cash Tendered must not be Zero or less than Zero.", "", ""},
        {"1,000.00", "999.99", "Cash Tendered must not be lesser than the Cash Amount.", "", ""},
        {"1,000.00", "1,500", "", "1,500.00", "500.00"},
        {"1,000.00", " 1000.004 ", "", "1,000.00", "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cash) + " / " + c.tendered);
        Boxes t;
        t.box("txtCashAmount")->setText(c.cash);
        t.box("txtCashTendered")->setText(c.tendered);
        const ReceiptEntry e = t.filled();
        const payment::Tender tender = CheckCashTendered(e.cashTendered, e.cashAmount, TenderRules{}, true);
        EXPECT_EQ(tender.message ? tender.message->text : QString(), c.refused);
        EXPECT_EQ(tender.tenderedText, c.shown);
        EXPECT_EQ(tender.changeText, c.change);
    }
}
