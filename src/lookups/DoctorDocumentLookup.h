#pragma once
// The look-ups of the doctors' bank report screen (doctors' ORs and refund
// vouchers): statements from a procedure of the connection's default
// database by mode, the pick list of vouchers, and a quiet Search.

#include "lookups/LookupRecord.h"

namespace lookups {

class DoctorDocumentLookup : public LookupRecord
{
public:
    bool Validate(const QString& number);
    // Exact, without message or list: Found tells whether the number exists;
    // the properties change only when it does.
    void Search(const QString& number);

    bool Found() const { return m_Found; }
    void SetFound(bool value) { m_Found = value; }
    bool Active() const { return m_Active; }
    void SetActive(bool value) { m_Active = value; }

protected:
    explicit DoctorDocumentLookup(QString procedure) : m_procedure(std::move(procedure)) {}
    QString BuildSearchQuery(int mode, const QString& text) const { return ModeCall(m_procedure, mode, text); }

private:
    QString m_procedure;
    bool m_Found = false;
    bool m_Active = false;
};

} // namespace lookups
