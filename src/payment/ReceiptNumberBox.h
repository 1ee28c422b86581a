#pragma once
// The receipt number box of a payment screen: the OR or PR number the next
// payment is stored under, shown from the screen's series, refilled from its
// counter and checked against the stored receipts as the cashier leaves it.
// The screen says which series it shows (the cash screen switches between
// two) and whether a number outside the series is told to the cashier.

#include "ReceiptSeries.h"

#include <QString>

#include <functional>

class QLineEdit;
class QWidget;

namespace payment {

class ReceiptNumberBox
{
public:
    struct Rules
    {
        // The series the box shows and checks, asked each time it is used.
        std::function<ReceiptSeries()> series;
        // A text outside the series is told to the cashier (else it is only
        // kept from being left).
        bool tellsNumberOutsideSeries = true;
    };
    explicit ReceiptNumberBox(Rules rules) : m_rules(std::move(rules)) {}

    // The box (object name "txtRefNum"), red on yellow in a large bold font,
    // keeping its colours when it has the focus; the caller lays it out.
    QLineEdit* Build();
    // For the layout, the tab order and the screen's events.
    QLineEdit* Box() const { return m_box; }

    QString Text() const;
    void Show(const QString& number);

    // The next free number of the series, each used one announced.
    QString FindNext() const;
    // The next free number shown; a statement the server refuses is told
    // to the cashier (over `screen`) and false returned.
    bool ShowNext(QWidget* screen);
    // The same, only when the box is empty.
    void FillWhenEmpty(QWidget* screen);
    // Entering an empty box shows the series' counter without a look-up.
    void Entered();
    // The check as the box is left: the number written anew, a used one or
    // (when the rules say so) one outside the series told; false keeps the
    // focus there.  Database errors reach the caller.
    bool Validate();

private:
    Rules m_rules;
    QLineEdit* m_box = nullptr;
};

} // namespace payment
