/*
 * Holds the parts that report windows have in common: the dialog frame, the read-only box and the
 * row of view and cancel buttons, together with the registration of the card and accounting
 * windows. A window calls SetUpReportDialog while it is being constructed, adds its fields, and
 * then connects the buttons that AddViewButtons returns, which do nothing by themselves.
 */
#include "ReportWindows.h"

#include "accounting/frmAcctgPrepare.h"
#include "accounting/frmTotalMonthlyCollection.h"
#include "creditcard/frmCCReport.h"

#include "platform/db/Connection.h"
#include "session/Screens.h"
#include "session/WorkingValues.h"
#include "platform/ui/FormKit.h"

#include <QBoxLayout>
#include <QWidget>
#include <QLineEdit>
#include <QPushButton>

#include <stdexcept>

namespace reports {

void SetUpReportDialog(QWidget* dialog, const char* name, const char* caption)
{
    dialog->setObjectName(name);
    dialog->setWindowTitle(caption);
    // setWindowFlags replaces all flags, so Qt::Dialog has to be named again. It also hides a
    // window already on screen, which is why this belongs in the constructor.
    dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint);
}

QLineEdit* ReadOnlyBox(QWidget* parent, const char* name)
{
    return ui::box(parent, name, true);
}

ViewButtons AddViewButtons(QWidget* parent, QBoxLayout* layout)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    ViewButtons buttons = {new QPushButton("&View Report", parent), new QPushButton("&Cancel", parent)};
    buttons.view->setObjectName("cmdView");
    buttons.cancel->setObjectName("cmdCancel");
    for (QPushButton* b : {buttons.view, buttons.cancel}) {
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a field
        // would then click one of them.
        b->setAutoDefault(false);
        row->addWidget(b);
    }
    layout->addLayout(row);
    return buttons;
}

void RegisterCardAndAccountingScreens()
{
    session::Screens::registerFactory("frmCCReport", [] { return new frmCCReport; });
    session::Screens::registerFactory("frmTotalMonthlyCollection", [] { return new frmTotalMonthlyCollection; });
    session::Screens::registerFactory("frmAcctgPrepare", [] { return new frmAcctgPrepare; });
}

} // namespace reports
