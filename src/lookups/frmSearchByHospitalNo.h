#pragma once
// A list of patients by hospital number, laid out as the general pick list.
// Nothing in the program opens it, and its buttons, search box and list do
// nothing; it shows the patients of the record set it is given.

#include "platform/db/Recordset.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace lookups {

class frmSearchByHospitalNo : public QDialog
{
    Q_OBJECT
public:
    explicit frmSearchByHospitalNo(QWidget* parent = nullptr);

    // The patients to list (Hospnum, LastName, FirstName, MiddleName, IDNum,
    // AdmDate); none unless given before the window is shown.
    void SetPatients(db::Recordset patients) { m_patients = std::move(patients); }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FillPatientGrid();
    void SetPatientRow(int row, const QString& hospNum, const QString& lastName, const QString& firstName,
                       const QString& middleName, const QString& idNum, const QString& admDate);
    // The list counts rows as the pick lists do: row 0 is the heading row.
    void setRows(int rows);

    QString m_caption;  // nothing sets it
    db::Recordset m_patients;

    QLabel* lblTitle = nullptr;
    QLabel* lblSTitle = nullptr;
    QLabel* lblHospital = nullptr;
    QLineEdit* txtSearchStr = nullptr;
    QTableWidget* grdDispWindow = nullptr;
};

} // namespace lookups
