#pragma once
// What a payment screen knows of the entry beside what its boxes show:
// whether it is loaded, whether it is clearing or filling itself (when the
// boxes' own work must not run), the payment code the entry was made under,
// whether the typed lines are a walk-in payor's items, and the screen's own
// connection, which its save's transaction holds.

#include "platform/db/Connection.h"

#include <QString>

class QWidget;

namespace payment {

class EntryState
{
public:
    EntryState() = default;
    EntryState(const EntryState&) = delete;
    EntryState& operator=(const EntryState&) = delete;
    // The connection goes with the screen.
    ~EntryState();

    // The screen's own connection, opened for `screen` (false after a
    // failure, which has been reported), and closed when the screen closes.
    bool OpenConnection(QWidget* screen, const QString& screenName);
    void CloseConnection();
    db::ConnectionPtr Connection() const { return m_connection; }

    // The screen has been filled once: its activation may fill it again.
    bool Loaded() const { return m_loaded; }
    void SetLoaded() { m_loaded = true; }

    // While a Resetting lives the screen clears or fills itself: the
    // payment-code list's choice and the boxes' change work stand still.
    // The first Resetting to end ends it.
    bool IsResetting() const { return m_resetting; }
    class Resetting
    {
    public:
        explicit Resetting(EntryState& state) : m_state(state) { m_state.m_resetting = true; }
        ~Resetting() { m_state.m_resetting = false; }
        Resetting(const Resetting&) = delete;
        Resetting& operator=(const Resetting&) = delete;

    private:
        EntryState& m_state;
    };

    // The entry is now made under `code`: true when what was entered before
    // was made under a code of another kind (a company's lump sum against a
    // walk-in's items), whose payor and lines must go first.  The first code
    // of an empty entry takes nothing away.
    bool EnterCode(const QString& code);
    // The entry was cleared: no code holds it any more.
    void ForgetCode() { m_entryCode.clear(); }

    // The typed lines are a walk-in payor's items to be assessed (only the
    // cash screen sets it).  The slip box and the line entry share the flag.
    bool CashItemMode() const { return m_cashItemMode; }
    void SetCashItemMode(bool on) { m_cashItemMode = on; }
    bool& CashItemModeFlag() { return m_cashItemMode; }

private:
    db::ConnectionPtr m_connection;
    bool m_loaded = false;
    bool m_resetting = false;
    QString m_entryCode;
    bool m_cashItemMode = false;
};

} // namespace payment
