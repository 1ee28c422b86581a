/*
 * Looks up document numbers through one procedure: Validate can offer the voucher list, while
 * Search sends the same mode-1 call without it and records the outcome in m_Found.
 */
#include "lookups/DoctorDocumentLookup.h"

#include "lookups/frmSearchVoucher.h"

namespace lookups {

bool DoctorDocumentLookup::Validate(const QString& number)
{
    QString typed = number;
    return ValidateWith({[this](int mode, const QString& text) { return BuildSearchQuery(mode, text); },
                         &frmSearchVoucher::Instance(), QString()},
                        typed);
}

void DoctorDocumentLookup::Search(const QString& number)
{
    m_Found = FindWith(BuildSearchQuery(ExactMode, number));
}

} // namespace lookups
