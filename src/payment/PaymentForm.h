#pragma once
// The form of a payment screen: the blocks of boxes every payment screen
// lays out alike (the number and payor, the hidden controls, the payor's
// information, the line entry with its amounts, the slip and item tabs, the
// totals with Save and Reset, the status bar), built on demand and kept by
// block for the parts that work on them.  Each screen arranges the blocks
// its own way and may add boxes of its own beside them.

#include "PaymentBlocks.h"

#include <QString>

#include <functional>
#include <utility>

class QFont;
class QLayout;
class QLineEdit;
class QTabWidget;
class QWidget;

namespace payment {

class EntryGrids;
class PayorDetails;
class ReceiptNumberBox;
class TenderBoxes;

class PaymentForm
{
public:
    // What the blocks are built over: the screen they stand in, the parts
    // that build boxes of their own into them, and what Reset does.
    struct Parts
    {
        QWidget* screen;
        ReceiptNumberBox& number;
        PayorDetails& details;
        TenderBoxes& tender;
        EntryGrids& grids;
        std::function<void()> reset;
    };
    explicit PaymentForm(Parts parts) : m_parts(std::move(parts)) {}
    PaymentForm(const PaymentForm&) = delete;
    PaymentForm& operator=(const PaymentForm&) = delete;

    // The number box under its caption, the payment codes and the payor.
    QWidget* BuildPayor(const QString& numberCaption);
    // The controls that take part without being shown: the batch options,
    // the principal OR and the remittance date.
    QWidget* BuildHidden();
    QWidget* BuildInformation();
    // `quantity`, when given, stands beside the item code; without
    // `withholding` the screen has no withholding-tax box.
    QWidget* BuildLineEntry(QLineEdit* quantity, bool withholding = true);
    struct TabCaptions
    {
        QString edit, remove, removeDetail;
    };
    // The slip and item tabs; `nextOnTab` puts Next beside the line buttons
    // (else the caller places it).
    QTabWidget* BuildTabs(const TabCaptions& captions, bool nextOnTab, const QFont& totalFont);
    // "Total Payment" with its box, Save and Reset in a row.
    QLayout* BuildTotals(double pointSize);
    // Spacing for a cashier's screen, the status bar under `body`.
    void Finish(QLayout* body);

    // The boxes by block; a box a screen does without stays null.
    PayorBlock& Payor() { return m_payor; }
    const PayorBlock& Payor() const { return m_payor; }
    LineBlock& Line() { return m_line; }
    const LineBlock& Line() const { return m_line; }
    AmountBlock& Amounts() { return m_amounts; }
    const AmountBlock& Amounts() const { return m_amounts; }
    GridBlock& Grids() { return m_grids; }
    const GridBlock& Grids() const { return m_grids; }
    FormBlock& SaveAndStatus() { return m_form; }
    const FormBlock& SaveAndStatus() const { return m_form; }

private:
    Parts m_parts;
    PayorBlock m_payor;
    LineBlock m_line;
    AmountBlock m_amounts;
    GridBlock m_grids;
    FormBlock m_form;
};

} // namespace payment
