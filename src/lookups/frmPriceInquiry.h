#pragma once
// The name and price of an exam: the user types a department (revenue) code
// and an exam code; the window shows the department's name, the exam's name
// and its rate for room class "A".  It writes nothing.
//
// Leaving a box runs its look-up, as Enter or a "..." button does.  The
// department look-up never holds the focus; the exam look-up always takes
// the focus back to the exam box, so that the next exam can be typed at
// once, and says "Invalid Code" when nothing was found or chosen.  Escape in
// either box closes the window without a look-up.

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace lookups {

class clsRevenue;

class frmPriceInquiry : public QDialog
{
    Q_OBJECT
public:
    // Centred on parent when there is one.
    explicit frmPriceInquiry(QWidget* parent = nullptr);
    ~frmPriceInquiry() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The look-ups of the two boxes, their leave checks; each fills its box
    // and labels when it finds something.  An exam not found is refused.
    void departmentLookup();
    bool examLookup();
    // Leaves a box as Enter, Tab or its "..." button does.
    void moveOnFrom(QLineEdit* box);
    void closeNow();

    std::unique_ptr<clsRevenue> m_revenue;  // created on first use, kept while the window lives
    bool m_closing = false;

    QLineEdit* txtTransCode = nullptr;
    QLineEdit* txtItemCode = nullptr;
    QPushButton* cmdTransactionCode = nullptr;
    QPushButton* cmdItemCode = nullptr;
    QPushButton* cmdClose = nullptr;
    QLabel* lblRevenue = nullptr;
    QLabel* lblItem = nullptr;
    QLabel* lblPrice = nullptr;
};

} // namespace lookups
