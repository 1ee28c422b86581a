/*
 * Owns the screen's connection and tracks the entry's payment code.
 */
#include "EntryState.h"

#include "FieldStates.h"
#include "ScreenParts.h"

#include <utility>

namespace payment {

EntryState::~EntryState()
{
    CloseConnection();
}

bool EntryState::OpenConnection(QWidget* screen, const QString& screenName)
{
    m_connection = OpenEntryConnection(screen, screenName);
    return m_connection != nullptr;
}

void EntryState::CloseConnection()
{
    CloseEntryConnection(m_connection);
}

bool EntryState::EnterCode(const QString& code)
{
    // The new code is stored whatever the answer: "CA" then "CI" gives false, "CA" then "CO" true.
    const QString before = std::exchange(m_entryCode, code);
    return !before.isEmpty() && !SamePaymentKind(before, code);
}

} // namespace payment
