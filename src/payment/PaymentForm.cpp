#include "PaymentForm.h"

#include "FlexGrid.h"
#include "ScreenParts.h"
#include "TextGrid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace payment {

InformationBlock BuildInformation()
{
    InformationBlock b;
    auto* block = new QWidget;
    b.block = block;
    auto* g = new QGridLayout(block);
    g->setContentsMargins(0, 0, 0, 0);
    QLineEdit* txtTotalHospbill = b.txtTotalHospbill = Box("txtTotalHospbill", true);
    QLineEdit* txtCollector = b.txtCollector = Box("txtCollector", true);
    QLineEdit* txtCreditLimit = b.txtCreditLimit = Box("txtCreditLimit", true);
    QLineEdit* txtAccountName = b.txtAccountName = Box("txtAccountName", true);
    QLineEdit* txtCollectionDate = b.txtCollectionDate = Box("txtCollectionDate", true);
    QLineEdit* txtShift = b.txtShift = Box("txtShift", true);
    // Locked boxes are read, not typed in: Enter and Tab pass them by.
    for (QLineEdit* locked : {txtTotalHospbill, txtCollector, txtCreditLimit, txtAccountName, txtCollectionDate, txtShift})
        locked->setFocusPolicy(Qt::ClickFocus);
    g->addWidget(Caption("Total Hospital Bills"), 0, 0);
    g->addWidget(txtTotalHospbill, 0, 1);
    g->addWidget(Caption("User"), 0, 2);
    g->addWidget(txtCollector, 0, 3);
    g->addWidget(Caption("Credit Limit"), 1, 0);
    g->addWidget(txtCreditLimit, 1, 1);
    g->addWidget(Caption("Comp."), 1, 2);
    g->addWidget(txtAccountName, 1, 3);
    g->addWidget(Caption("Collection Date"), 2, 0);
    g->addWidget(txtCollectionDate, 2, 1);
    g->addWidget(Caption("Shift"), 2, 2);
    g->addWidget(txtShift, 2, 3);
    return b;
}

ModeOfPaymentBlock BuildModeOfPayment(QWidget* draweeList)
{
    ModeOfPaymentBlock b;
    auto* frame = b.frame = Named<QGroupBox>("fraModeOfPayment");
    frame->setTitle("Mode Of Payment");
    auto* v = new QVBoxLayout(frame);

    auto* check = Named<QGroupBox>("fraCheck");
    check->setTitle("Check");
    {
        auto* g = new QGridLayout(check);
        QLineEdit* txtDraweeBank = b.txtDraweeBank = Box("txtDraweeBank");
        if (draweeList) txtDraweeBank->hide();  // the list fills it; the list lies on top
        QLineEdit* txtCheckNum = b.txtCheckNum = Box("txtCheckNum");
        QDateEdit* dtpCheckDate = b.dtpCheckDate = Named<QDateEdit>("dtpCheckDate");
        dtpCheckDate->setCalendarPopup(true);
        dtpCheckDate->setDisplayFormat("MM/dd/yyyy");
        QLineEdit* txtCheckAmount = b.txtCheckAmount = Box("txtCheckAmount");
        g->addWidget(Caption("Drawee Bank"), 0, 0);
        if (draweeList) g->addWidget(draweeList, 0, 1);
        g->addWidget(txtDraweeBank, 0, 1);
        g->addWidget(Caption("Check No."), 0, 2);
        g->addWidget(txtCheckNum, 0, 3);
        g->addWidget(Caption("Check Date"), 1, 0);
        g->addWidget(dtpCheckDate, 1, 1);
        g->addWidget(Caption("Check Amount"), 1, 2);
        g->addWidget(txtCheckAmount, 1, 3);
    }
    QGroupBox* fraCard = b.fraCard = Named<QGroupBox>("fraCard");
    fraCard->setTitle("Credit Card");
    {
        auto* g = new QGridLayout(fraCard);
        QComboBox* cboCard = b.cboCard = Named<QComboBox>("cboCard");
        QLineEdit* txtApproval = b.txtApproval = Box("txtApproval");
        QDateEdit* dtpCardDate = b.dtpCardDate = Named<QDateEdit>("dtpCardDate");
        dtpCardDate->setCalendarPopup(true);
        dtpCardDate->setDisplayFormat("MM/dd/yyyy");
        QLineEdit* txtCardAmount = b.txtCardAmount = Box("txtCardAmount");
        g->addWidget(Caption(" Card"), 0, 0);
        g->addWidget(cboCard, 0, 1);
        g->addWidget(Caption(" Approval #"), 0, 2);
        g->addWidget(txtApproval, 0, 3);
        g->addWidget(Caption(" Date"), 1, 0);
        g->addWidget(dtpCardDate, 1, 1);
        g->addWidget(Caption(" Card Amount"), 1, 2);
        g->addWidget(txtCardAmount, 1, 3);
    }
    auto* cash = Named<QGroupBox>("fraCash");
    cash->setTitle("Cash");
    {
        auto* g = new QGridLayout(cash);
        QLineEdit* txtCashAmount = b.txtCashAmount = Box("txtCashAmount");
        QLineEdit* txtCashTendered = b.txtCashTendered = Box("txtCashTendered");
        QLineEdit* txtChange = b.txtChange = Box("txtChange", true);
        g->addWidget(Caption("Cash Amount"), 0, 0);
        g->addWidget(txtCashAmount, 0, 1);
        g->addWidget(Caption("Cash Tendered"), 0, 2);
        g->addWidget(txtCashTendered, 0, 3);
        g->addWidget(Caption("Change"), 1, 2);
        g->addWidget(txtChange, 1, 3);
    }
    v->addWidget(check);
    v->addWidget(fraCard);
    v->addWidget(cash);
    return b;
}

TemporaryReceiptBlock BuildTemporaryReceipts(TextGrid& list)
{
    TemporaryReceiptBlock b;
    auto* frame = b.frame = Named<QGroupBox>("fraTR");
    frame->setTitle("TR #");
    auto* g = new QGridLayout(frame);
    QLineEdit* txtSearch = b.txtSearch = Box("txtSearch");
    QPushButton* cmdSearch = b.cmdSearch = Button("cmdSearch", "Add");
    FlexGrid* grdTR = b.grdTR = new FlexGrid(&list);
    grdTR->setObjectName("grdTR");
    grdTR->setMaximumHeight(64);
    QLineEdit* txtTRAmount = b.txtTRAmount = Box("txtTRAmount", true);
    g->addWidget(txtSearch, 0, 0);
    g->addWidget(cmdSearch, 0, 1);
    g->addWidget(grdTR, 1, 0, 1, 2);
    g->addWidget(Caption("Total"), 2, 0, Qt::AlignRight);
    g->addWidget(txtTRAmount, 2, 1);
    return b;
}

StatusBlock BuildStatusBar()
{
    StatusBlock b;
    b.sbarMessage = Named<QStatusBar>("sbarMessage");
    b.sbarPanel1 = Named<QLabel>("sbarPanel1");
    b.sbarMessage->addWidget(b.sbarPanel1, 1);
    b.sbarMessage->setSizeGripEnabled(false);
    return b;
}

} // namespace payment
