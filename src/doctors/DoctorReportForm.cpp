/*
 * Builds a report window from a design, then runs the report the design describes. The constructor
 * lays out the optional period part and the design's own fields, connects the buttons and loads
 * the defaults, so every control exists before a load function looks it up by name. View asks the
 * period part for permission, collects the run, opens the report, closes the window and only then
 * shows the viewer. The run is a separate value, so the last steps need nothing from the form.
 */
#include "DoctorReportForm.h"

#include "PeriodEncoderPart.h"

#include "printing/ReportExport.h"
#include "printing/modReports.h"
#include "services/environment/CollectorIDCheck.h"
#include "platform/db/Error.h"
#include "platform/ui/EntryBehaviour.h"
#include "platform/ui/MessageBox.h"

#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace doctors {
namespace {

// What follows the form's closing: it touches nothing of the form, which
// may be gone by the time the export question is answered.
void showAndOffer(const DoctorReportRun& run)
{
    // If showing the report throws, the export offer after it is skipped.
    printing::RunReportLauncher([&run] {
        printing::ShowReport(run.groupTree, run.caption, false, false);
        if (run.exportText) printing::OfferReportExport(run.file, printing::ExportFormat::Text);
    });
}

} // namespace

QDateEdit* ReportDatePicker(QWidget* parent, const QString& name)
{
    // The object name is what control() later finds the picker by, so it must match the name used
    // in the design's functions. A date before the minimum cannot be set.
    auto* picker = new QDateEdit(parent);
    picker->setObjectName(name);
    picker->setDisplayFormat("MM/dd/yyyy");
    picker->setCalendarPopup(true);
    picker->setMinimumDate(QDate(1601, 1, 1));
    return picker;
}

DoctorReportForm::DoctorReportForm(DoctorReportDesign design, QWidget* parent)
    : QDialog(parent), design_(std::move(design))
{
    // Reads design_ and not the parameter, which has already been moved from.
    setObjectName(design_.name);
    setWindowTitle(design_.caption);
    Qt::WindowFlags flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (design_.frame == DoctorReportDesign::Frame::Fixed) flags |= Qt::MSWindowsFixedSizeDialogHint;
    setWindowFlags(flags);

    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* fields = new QVBoxLayout;
    if (design_.frame == DoctorReportDesign::Frame::Report) {
        auto* picture = new QLabel(this);
        picture->setObjectName("Image1");
        picture->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(48, 48));
        picture->setAlignment(Qt::AlignTop);
        top->addWidget(picture);
    } else {
        // Keeps the window at the size its layout asks for, so the user cannot resize it.
        outer->setSizeConstraint(QLayout::SetFixedSize);
    }
    top->addLayout(fields);
    outer->addLayout(top);

    if (design_.periodAndEncoder) {
        PeriodEncoderDesign part;
        part.shiftList = design_.shiftList;
        period_ = new PeriodEncoderPart(part, this);
        fields->addWidget(period_);
    }
    auto* grid = new QGridLayout;
    fields->addLayout(grid);
    // The design's fields must be created here, before design_.load runs below and looks them up.
    if (design_.fields) design_.fields(*this, *grid);
    fields->addStretch();

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    outer->addWidget(line);
    cmdView_ = new QPushButton("&View Report", this);
    cmdView_->setObjectName("cmdView");
    cmdCancel_ = new QPushButton("&Cancel", this);
    cmdCancel_->setObjectName("cmdCancel");
    // Enter on a button clicks it; elsewhere it moves on or does nothing.
    for (QPushButton* button : {cmdView_, cmdCancel_}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdView_);
    buttons->addWidget(cmdCancel_);
    outer->addLayout(buttons);

    connect(cmdView_, &QPushButton::clicked, this, [this] { View(); });
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
    if (period_) period_->CollectorCheck().skipCheckFor(cmdCancel_);

    try {
        // The part loads first, so the design's load may override its values. An exception from
        // the part also skips the design's load.
        if (period_) period_->Load();
        if (design_.load) design_.load(*this);
    } catch (const db::DbException& e) {
        // The form opens all the same, with what it could load.
        ui::MsgBox(e.Description(), ui::Buttons::OKOnly, ui::Icon::Critical);
    }
}

bool DoctorReportForm::View()
{
    if (period_ && !period_->Allows()) return false;
    // Collected while the fields still hold what the user entered; the later steps work from this
    // copy.
    const DoctorReportRun run = Run();
    const bool opened = printing::RunReportLauncher([&run] {
        // The main report is opened before its subreports get their values. A failure in either
        // leaves the window open for another try.
        printing::OpenReport("Billing", run.file, run.values);
        for (const auto& [name, values] : run.subreports) printing::SetSubreportParameters(name, values);
    });
    if (!opened) return false;
    accept();
    showAndOffer(run);
    return true;
}

void DoctorReportForm::keyPressEvent(QKeyEvent* event)
{
    // The keypad flag is ignored, but Esc together with Shift, Ctrl or Alt is left to QDialog.
    if (event->key() == Qt::Key_Escape && !(event->modifiers() & ~Qt::KeypadModifier)) {
        reject();
        return;
    }
    // Enter ends here in every case, so QDialog never gets to press a button on its own account. A
    // focused button is clicked; a field passes the focus on only when the design lists its name.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        QWidget* field = focusWidget();
        if (auto* button = qobject_cast<QPushButton*>(field)) button->click();
        else if (field && design_.enterMovesOn.contains(field->objectName())) ui::FocusNextField(field);
        return;
    }
    QDialog::keyPressEvent(event);
}

void DoctorReportForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    QRect area;
    // A report form without an owner falls back to the screen, as the fixed windows do.
    if (design_.frame == DoctorReportDesign::Frame::Report && owner) area = owner->frameGeometry();
    else if (const QScreen* s = screen()) area = s->availableGeometry();
    if (area.isEmpty()) return;
    // Centres the frame, title bar included. On a free area of 1920 by 1040 at 0,0, a frame of 400
    // by 300 goes to 760,370.
    QRect frame = frameGeometry();
    frame.moveCenter(area.center());
    move(frame.topLeft());
}

} // namespace doctors
