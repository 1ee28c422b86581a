#pragma once
// The doctors' report forms and the batch report dialogs: one small window
// that asks for what a report covers, runs it through the report engine with
// the values it builds, closes itself and leaves the report in a modeless
// viewer of the main window, then offers the text export when its design
// says so. The forms differ only in their designs (DoctorReportForms.h):
// their fields, the report file, values, subreports, viewer caption, group
// tree and export.
//
// "&View Report" (cmdView) runs the report; "&Cancel" (cmdCancel), Esc and
// the close box close the window without one. A report file or subreport
// that the engine cannot open is told to the user and leaves the window
// open; a failure to show or export the report is told the same way.

#include <QDialog>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <utility>
#include <vector>

class QDateEdit;
class QGridLayout;
class QPushButton;

namespace doctors {

class PeriodEncoderPart;
class DoctorReportForm;

// A date picker of these forms: "MM/dd/yyyy" with a drop-down calendar.
QDateEdit* ReportDatePicker(QWidget* parent, const QString& name);

// What "&View Report" hands the report engine.
struct DoctorReportRun
{
    QString file;  // full path
    QVariantList values;
    std::vector<std::pair<QString, QVariantList>> subreports = {};
    QString caption = {};
    bool groupTree = false;
    bool exportText = false;  // "Do you wish to export the report?" after the viewer shows
};

struct DoctorReportDesign
{
    // The report forms' sizable window without a caption, with a picture at
    // the left, centred on its owner; or a small fixed window centred on
    // the screen.
    enum class Frame { Report, Fixed };

    QString name;
    QString caption;
    Frame frame = Frame::Report;
    // The period-and-encoder part, when the form has one.
    bool periodAndEncoder = true;
    bool shiftList = false;
    // Further fields, laid out in the grid under the part (or alone), and
    // their defaults, set whenever the form loads.
    std::function<void(DoctorReportForm&, QGridLayout&)> fields = {};
    std::function<void(DoctorReportForm&)> load = {};
    // The further fields in which Enter moves to the next field.
    QStringList enterMovesOn = {};
    // The report of the form as it stands when View Report is pressed.
    std::function<DoctorReportRun(const DoctorReportForm&)> run;
};

class DoctorReportForm : public QDialog
{
    Q_OBJECT

public:
    explicit DoctorReportForm(DoctorReportDesign design, QWidget* parent = nullptr);

    // The part, or nullptr when the design has none.
    PeriodEncoderPart* Period() const { return period_; }

    template <typename T = QWidget>
    T* control(const QString& name) const
    {
        return findChild<T*>(name);
    }

    // What View Report runs, without running it.
    DoctorReportRun Run() const { return design_.run(*this); }
    // View Report: the report opened, the form closed, the report shown and
    // its export offered; false when the report did not open (the form
    // stays open) or the check of the code box refused it.
    bool View();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    DoctorReportDesign design_;
    PeriodEncoderPart* period_ = nullptr;
    QPushButton* cmdView_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};

} // namespace doctors
