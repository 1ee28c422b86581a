#pragma once
// The charge look-up of the payment screens while a cashier types a line: the
// settings of a revenue (transaction) code from the build file, an exam or
// item of a section with its rate for a room class, and a doctor for a
// professional-fee line.  Exams, items and doctors come from the program's
// code look-up (session::Working().CodeLookup), which may offer its pick list.
//
// One object keeps the result of its last look-up.  A look-up that finds
// nothing leaves Code, Exam and Rate as the last successful one left them;
// callers read them only after a True result.

#include <QString>

namespace lookups {

class clsRevenue
{
public:
    // True when the build file has the revenue code; WithItems, DRCR and
    // LocationID then hold its settings.  Otherwise they are emptied.
    // Database errors reach the caller.
    bool LoadRevenueInfo(const QString& revenueCode);

    // True when the code look-up found the doctor or the cashier chose one:
    // Code is the doctor's code, Exam "DR. " + last name + ", " + first name.
    // Rate is not touched.  Errors reach the caller.
    bool ValidateDoctor(const QString& criteria);

    // True when an exam of the section (or an item of any other section) was
    // found or chosen: Code, Exam and, for the room classes "A" to "E", Rate.
    // Traps its own errors: "no current record" clears the criteria and looks
    // again once with the empty criteria (the section's whole list); any
    // other error is shown in a message box and gives False.
    bool ValidateExams(const QString& section, QString& criteria, const QString& roomClass);

    QString Exam() const { return m_exam; }
    QString Code() const { return m_code; }
    // The stored rate as "#####.00" reads back: two decimals.
    double Rate() const;
    bool CanEdit() const { return m_canEdit; }
    QString WithItems() const { return m_withItems; }
    QString DRCR() const { return m_drcr; }
    QString LocationID() const { return m_locationID; }

private:
    QString m_withItems;
    QString m_drcr;
    QString m_locationID;
    QString m_code;
    QString m_exam;
    double m_rate = 0;
    bool m_found = false;
    bool m_canEdit = false;
};

} // namespace lookups
