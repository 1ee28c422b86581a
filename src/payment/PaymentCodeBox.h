#pragma once
// The payment-code list of a payment screen: the code an entry stands for,
// the states its choice puts the screen's fields in, the letters that choose
// entries by position, and the hint the status bar shows while the list has
// the focus.  What differs between the screens is given as rules; making the
// entry under the code chosen (what goes with a code of another kind) is the
// screen's.

#include "FieldStates.h"
#include "PaymentBlocks.h"

#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QEvent;
class QKeyEvent;
class QObject;
class QWidget;

namespace payment {

class PaymentCodeBox
{
public:
    struct Rules
    {
        // The status-bar hint while the list has the focus.
        QString hint = {};
        // The letters that choose the entries by position (a letter beyond
        // the list's end chooses nothing); none: the keys are the list's.
        QString letters = {};
        // The code of a list entry.
        std::function<QString(const QString& entry)> codeOf = PaymentCodeOf;
        // The states the choice of a code puts the fields in (none: no
        // change).
        std::function<std::vector<FieldState>(const QString& code)> statesFor = {};
    };
    struct Screen
    {
        // The form whose fields the states name.
        QWidget* form = nullptr;
        // Whether the screen is filling or clearing itself.
        std::function<bool()> resetting;
        // Makes the entry under `code`; `applyStates` puts the code's states
        // on the fields.
        std::function<void(const QString& code, const std::function<void()>& applyStates)> enterCode;
        std::function<void(const QString& text)> setStatus;
    };

    // `boxes`: the payor block, whose list this is.
    PaymentCodeBox(Rules rules, Screen screen, const PayorBlock& boxes)
        : m_rules(std::move(rules)), m_screen(std::move(screen)), m_boxes(boxes)
    {
    }
    PaymentCodeBox(const PaymentCodeBox&) = delete;
    PaymentCodeBox& operator=(const PaymentCodeBox&) = delete;

    // The entry chosen, as the list shows it.
    QString Text() const;
    // The selection of the list: the code's field states and the working
    // payment type, unless the screen is filling or clearing itself (false:
    // nothing was done).
    bool Choose();
    // A key in the list: Enter applies the entry shown and moves on; a code
    // letter chooses its entry.  True when the key was the list's and goes
    // no further.
    bool Key(const QKeyEvent* key);
    // The hint while the list has the focus, cleared as it loses it.
    void FocusWork(const QObject* watched, const QEvent* event);

private:
    Rules m_rules;
    Screen m_screen;
    const PayorBlock& m_boxes;
};

} // namespace payment
