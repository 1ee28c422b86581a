#pragma once
// Registered patients to choose from: the caller's query holds "#1" for the
// current-registration flag, "#2" for the search type (0 last name, 1
// admission number) and "#3" for the search text.  Enter in the search box
// lists again; the admission number of the chosen row (list column 1) is the
// result.

#include "lookups/PickListWindow.h"

namespace lookups {

class frmPatientList : public PickListWindow
{
    Q_OBJECT
public:
    explicit frmPatientList(QWidget* parent = nullptr);
    // The one window of this kind that the look-ups share.
    static frmPatientList& Instance() { return Shared<frmPatientList>(); }

    void ListCaption(const QString& value) { SetSearchCaption(value); }
    void CurrentCaption(const QString& value) { PickListWindow::SetCurrentCaption(value); }
    void PatientRecord(const QString& value) { SetCriteria(value); }
    void PatientQuery(const QString& value) { SetQuery(value); }
    // Kept for a caller that sets it; the window offers no way to add a patient.
    void EnableAddPatient(bool value) { m_enableAddPatient = value; }
    bool EnableAddPatient() const { return false; }

    // The query with "#1", "#2" and "#3" replaced, in that order; the search
    // text has its apostrophes doubled, as it only ever stands inside a
    // quoted text.
    QString spPatientList(const QString& currentFlag, const QString& searchType, const QString& searchText) const;

protected:
    QString ListQuery() const override;

private:
    bool m_enableAddPatient = false;
};

} // namespace lookups
