#pragma once
// "Cash and Card Discount": shows the pharmacy discount recorded for a
// patient and records a new amount.  Opened modally by the payment screen for
// its patient, and free from the main window's toolbar without one.  Its four
// values belong to the run, not to one opening: a dialog opened without
// setting them shows the patient of the last opening.

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace payment::cash {

class frmDiscount : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(QString IDNum READ IDNum WRITE SetIDNum)
    Q_PROPERTY(QString PxName READ PxName WRITE SetPxName)
    Q_PROPERTY(QString AccountNum READ AccountNum WRITE SetAccountNum)
    Q_PROPERTY(QString Hospnum READ Hospnum WRITE SetHospnum)
public:
    explicit frmDiscount(QWidget* parent = nullptr);

    QString IDNum() const;
    void SetIDNum(const QString& value);
    QString PxName() const;
    void SetPxName(const QString& value);
    QString AccountNum() const;
    void SetAccountNum(const QString& value);
    QString Hospnum() const;
    void SetHospnum(const QString& value);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void load();
    void cmdSave_Click();

    QLineEdit* txtIDNum = nullptr;
    QLineEdit* txtPxName = nullptr;
    QLineEdit* txtAmount = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdCancel = nullptr;
};

} // namespace payment::cash
