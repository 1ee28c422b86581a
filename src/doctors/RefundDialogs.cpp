/*
 * Builds the three refund selection dialogs from ready-made selection parts and two parts of its
 * own, one for direct printing and one for choosing a doctor. Each dialog is made on the first
 * request and kept in a function-local static, so later requests get the same object with its last
 * results. A part lays out its controls in build, sets their defaults in load, can hold the dialog
 * open in allowsView and writes its answers in view. Parts find their controls again by object
 * name, so a name given in build must match the one used in the other methods.
 */
#include "RefundDialogs.h"

#include "DoctorCodes.h"


#include "platform/ui/LeaveCheck.h"
#include "lookups/clsRevenue.h"
#include "platform/db/Error.h"
#include "platform/text/Convert.h"
#include "platform/ui/EntryBehaviour.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/FormKit.h"
#include "selection/PartsPanel.h"
#include "selection/SelectionParts.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>

#include <memory>

namespace doctors {

using selection::Picker;
using selection::Results;
using selection::PartsPanel;

namespace {

QLineEdit* textBox(PartsPanel& form, const QString& name)
{
    auto* box = ui::box(&form, name);
    // Typed as the user types it: no capitals forced.
    box->setProperty(ui::EntryBehaviour::KeepCaseProperty, true);
    return box;
}

// "Direct to Printer" and its number of copies, which only direct printing
// reads: the copies box is open exactly while the box is ticked.
class DirectPrintPart : public selection::Part
{
public:
    void build(PartsPanel& form) const override
    {
        auto* direct = ui::named<QCheckBox>(&form, "chkDirectPrint", "Direct to &Printer");
        auto* label = ui::named<QLabel>(&form, "LblNoOfCopies", "No. of Copies:");
        QLineEdit* copies = textBox(form, "txtNoOfCopies");
        copies->setMaximumWidth(60);
        auto* row = new QHBoxLayout;
        row->addWidget(direct);
        row->addStretch();
        row->addWidget(label);
        row->addWidget(copies);
        form.area("Print Option").addLayout(row);
        // The form is the context of this connection, so the lambda and the two pointers it holds
        // are dropped when the form is destroyed.
        QObject::connect(direct, &QCheckBox::toggled, &form, [label, copies](bool ticked) {
            label->setEnabled(ticked);
            copies->setEnabled(ticked);
        });
    }

    void load(PartsPanel& form) const override
    {
        form.control<QCheckBox>("chkDirectPrint")->setChecked(false);
        form.control<QLineEdit>("txtNoOfCopies")->setText("4");
        // Disabled here by hand as well: toggled is sent only when the tick changes, so
        // setChecked(false) on a box that is already unticked does not run the lambda from build.
        form.control("LblNoOfCopies")->setEnabled(false);
        form.control("txtNoOfCopies")->setEnabled(false);
    }

    bool allowsView(PartsPanel& form) const override
    {
        if (!form.control<QCheckBox>("chkDirectPrint")->isChecked()) return true;
        QLineEdit* copies = form.control<QLineEdit>("txtNoOfCopies");
        // No copies to print: the dialog waits for a number.
        if (text::Val(copies->text()) == 0) return false;
        // What gets this far has a value other than 0 but may still be no usable count: "2.5" and
        // "40000" both come back as nullopt and lead to the message.
        if (CopiesNumber(copies->text())) return true;
        ui::MsgBox("The number of copies must be a whole number.", ui::Buttons::OKOnly, ui::Icon::Exclamation,
                   form.window()->windowTitle());
        copies->setFocus();
        copies->selectAll();
        return false;
    }

    void view(const PartsPanel& form, Results& results) const override
    {
        results["PrintDirect"] = form.control<QCheckBox>("chkDirectPrint")->isChecked();
        // This also runs when direct printing is off, and allowsView has then not looked at the
        // box. Text that is no whole number is handed on as "0"; the untouched default gives "4".
        const std::optional<short> copies = CopiesNumber(form.control<QLineEdit>("txtNoOfCopies")->text());
        results["NoOfCopies"] = QString::number(copies.value_or(0));
    }
};

// All doctors or one, the one typed in the code box and confirmed by the
// doctor look-up when the box is left (a doctor not found keeps the focus
// there), its name beside it.
class DoctorPart : public selection::Part
{
public:
    void build(PartsPanel& form) const override
    {
        auto* all = ui::named<QRadioButton>(&form, "optOptionDoctors(0)", "All Doctors");
        auto* one = ui::named<QRadioButton>(&form, "optOptionDoctors(1)", "Per Doctor");
        auto* id = ui::box(&form, "txtDoctorID");
        id->setMaximumWidth(90);
        auto* name = ui::box(&form, "txtDoctorName");
        name->setReadOnly(true);
        name->setMinimumWidth(220);
        auto* options = new QHBoxLayout;
        options->addWidget(all);
        options->addWidget(one);
        options->addStretch();
        auto* boxes = new QHBoxLayout;
        boxes->addWidget(id);
        boxes->addWidget(name);
        form.area("Report Options").addLayout(options);
        form.area("Report Options").addLayout(boxes);
        // Choosing "All Doctors" only disables the boxes and leaves their text in place; view
        // ignores the code in that case.
        auto follow = [&form, one, id, name] {
            id->setEnabled(one->isChecked());
            name->setEnabled(one->isChecked());
            if (one->isChecked()) id->setFocus();
        };
        // clicked, not toggled: a choice made by the user moves the focus to the code box, while
        // the setChecked in load sends no clicked and leaves the focus alone.
        QObject::connect(all, &QRadioButton::clicked, &form, follow);
        QObject::connect(one, &QRadioButton::clicked, &form, follow);
        // The look-up runs once the focus has left the box for another field
        // of the dialog, Cancel aside; a doctor not found brings it back.
        ui::LeaveCheck::on(id, [&form] { return confirm(form); })
            .skipCheckWhen([](const QWidget* to) { return to->objectName() == "cmdCancel"; })
            .runOnceMoved();
    }

    void load(PartsPanel& form) const override
    {
        form.control<QRadioButton>("optOptionDoctors(0)")->setChecked(true);
        // The follow lambda from build does not run on setChecked, so the boxes are closed here to
        // match "All Doctors".
        form.control("txtDoctorID")->setEnabled(false);
        form.control("txtDoctorName")->setEnabled(false);
    }

    bool allowsView(PartsPanel& form) const override
    {
        // A typed doctor not yet confirmed is looked up first.
        auto* id = form.control<QLineEdit>("txtDoctorID");
        // The "confirmed" property holds the code of the last successful look-up. Text equal to it
        // passes without asking the database again; typing 124 over a confirmed 123 makes the two
        // differ and forces a new look-up. "All Doctors" passes at once, and so does an empty box,
        // for which view hands on an empty SelectedDoctor just as it does for all doctors.
        if (!perDoctor(form) || id->text().isEmpty() || id->property("confirmed").toString() == id->text()) return true;
        if (confirm(form)) return true;
        id->setFocus();
        return false;
    }

    void view(const PartsPanel& form, Results& results) const override
    {
        results["SelectedDoctor"] =
            perDoctor(form) ? form.control<QLineEdit>("txtDoctorID")->text().trimmed() : QString();
    }

private:
    static bool perDoctor(const PartsPanel& form)
    {
        return form.control<QRadioButton>("optOptionDoctors(1)")->isChecked();
    }

    // An empty box empties the name; a doctor the look-up confirms fills both.
    static bool confirm(PartsPanel& form)
    {
        // Used both when the focus leaves the code box and from allowsView. True means the box may
        // be left and the dialog may go on; false comes after a message has been shown.
        auto* id = form.control<QLineEdit>("txtDoctorID");
        auto* name = form.control<QLineEdit>("txtDoctorName");
        if (id->text().isEmpty()) {
            name->clear();
            return true;
        }
        lookups::clsRevenue revenue;
        bool found = false;
        try {
            found = revenue.ValidateDoctor(id->text());
        } catch (const db::DbException& e) {
            // A failed query says nothing about the doctor, so the name and the "confirmed"
            // property stay as they were. Returning false still holds the dialog back.
            ui::MsgBox(e.Description(), ui::Buttons::OKOnly, ui::Icon::Critical, form.window()->windowTitle());
            return false;
        }
        if (!found) {
            // The doctor named before is no longer the one chosen.
            name->clear();
            // With the property emptied, the text left in the box cannot match it, so View Report
            // runs the look-up again instead of accepting the refused code.
            id->setProperty("confirmed", QString());
            ui::MsgBox(DoctorNotOnFile(id->text()), ui::Buttons::OKOnly, ui::Icon::Exclamation,
                       form.window()->windowTitle());
            return false;
        }
        // The box takes the code as the look-up returns it, which need not be spelled as typed.
        // The same string goes into "confirmed"; if the two differed, allowsView would look the
        // doctor up once more.
        id->setText(revenue.Code());
        name->setText(revenue.Exam());
        id->setProperty("confirmed", revenue.Code());
        return true;
    }
};

Picker picker(const QString& name, const QString& result, const QString& label)
{
    Picker p;
    p.name = name;
    p.result = result;
    p.label = label;
    p.enterMovesOn = true;
    return p;
}

// The settings that the three dialogs share. Each caller adds its own parts and the results that
// Cancel clears before it makes the dialog from the design.
selection::SelectionDesign design(const QString& name, const QString& caption)
{
    selection::SelectionDesign d;
    d.name = name;
    d.caption = caption;
    d.frame = selection::SelectionDesign::Frame::Picture;
    d.formKeys = true;
    return d;
}

std::unique_ptr<selection::SelectionDialog>& voucherRange()
{
    // The lambda runs once, on the first call. Later calls return the same pointer, which is what
    // keeps the results from one showing to the next.
    static std::unique_ptr<selection::SelectionDialog> dialog = [] {
        selection::SelectionDesign d = design("frmReportRefundByVoucherNo", "Print Doctors Refund Form");
        d.viewCaption = "&Print Report";
        // The captions and the letters of the Choice run in parallel: "Private Case" stands for
        // "P" and "House Case" for "H". A change in the order of one list needs the same change in
        // the other.
        d.parts = {selection::TextBoxes("Voucher No. Range Options",
                                        {{"txtStartNumber", "Start:", "StartNumber"},
                                         {"txtEndNumber", "End:", "EndNumber"}}),
                   selection::Choice("Case Type", "OptionCase", 0,
                                                QStringList{"Private Case", "House Case"}, QStringList{"P", "H"}, 0,
                                                "CaseType"),
                   std::make_shared<DirectPrintPart>()};
        // These strings must match result names set by the parts above: the first two come from
        // the text boxes, "PrintDirect" from DirectPrintPart::view.
        d.clearedByCancel = {"StartNumber", "EndNumber", "PrintDirect"};
        return std::make_unique<selection::SelectionDialog>(d);
    }();
    return dialog;
}

std::unique_ptr<selection::SelectionDialog>& summaryDates()
{
    static std::unique_ptr<selection::SelectionDialog> dialog = [] {
        selection::SelectionDesign d = design("frmReportDateRefundSummary", QString());
        // These pickers start at today's date, those of summaryDoctor at the cut-off date.
        d.parts = {selection::Dates(selection::DefaultDate::Today,
                                    {picker("dtpReportDate(0)", "StartDate", "Refund Date:"),
                                     picker("dtpReportDate(1)", "EndDate", "to")},
                                    true),
                   selection::Choice("Case Options", "optReportOption", 0,
                                                QStringList{"All Case", "Private Case", "House Case"},
                                                QStringList{"", "P", "H"}, 0, "CaseType")};
        d.clearedByCancel = {"StartDate"};
        return std::make_unique<selection::SelectionDialog>(d);
    }();
    return dialog;
}

std::unique_ptr<selection::SelectionDialog>& summaryDoctor()
{
    static std::unique_ptr<selection::SelectionDialog> dialog = [] {
        selection::SelectionDesign d = design("frmReportDateRangeRefund", "Print Doctors Refund Summary");
        // House Case comes first in this Choice, the reverse of the voucher range dialog, so code
        // that goes by a button's position cannot be shared between the two; the letters "H" and
        // "P" mean the same in both.
        d.parts = {selection::Dates(selection::DefaultDate::CutOffDate,
                                    {picker("dtpReportDate(0)", "SelectedStartDate", "Refund Date:"),
                                     picker("dtpReportDate(1)", "SelectedEndDate", "to")},
                                    true),
                   std::make_shared<DoctorPart>(),
                   selection::Choice("Case Type", "optOptionCaseType", 1,
                                                QStringList{"House Case", "Private Case"}, QStringList{"H", "P"}, 0,
                                                "SelectedCaseType")};
        d.clearedByCancel = {"SelectedStartDate"};
        return std::make_unique<selection::SelectionDialog>(d);
    }();
    return dialog;
}

} // namespace

selection::SelectionDialog& frmReportRefundByVoucherNo() { return *voucherRange(); }
selection::SelectionDialog& frmReportDateRefundSummary() { return *summaryDates(); }
selection::SelectionDialog& frmReportDateRangeRefund() { return *summaryDoctor(); }

void ResetRefundDialogs()
{
    // Taking the addresses calls the three functions, so a dialog that was not asked for before is
    // built here and then reset.
    for (auto* dialog : {&voucherRange(), &summaryDates(), &summaryDoctor()}) (*dialog)->Reset();
}

std::optional<short> CopiesNumber(const QString& text)
{
    // Only digits with an optional sign and blanks around them match, so "2.5", "1e3" and an empty
    // box are refused before any conversion.
    static const QRegularExpression whole("^\\s*[+-]?[0-9]+\\s*$");
    if (!whole.match(text).hasMatch()) return std::nullopt;
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    // ok is false for digits too long for an int, such as "99999999999", which the pattern lets
    // through. The range test must come before the cast: 40000 cut down to a short would become
    // -25536.
    if (!ok || n < -32768 || n > 32767) return std::nullopt;
    return short(n);
}

} // namespace doctors
