#pragma once
// The doctors' bank report window on a server of a test's own with the
// demo hospital: user 1001 logged in, the collection date 03/11/2026 (the
// day of the demo's doctors' fees: Dr. Reyes 2,500.00 and Dr. Lim 1,200.00
// for an in-patient, Dr. Bautista 1,200.00 net for a walk-in), the doctors'
// bank codes stored by the doctor-code window's own statement, and the bank
// report files in a folder of the test's own, where exports land.
#include "doctors/DoctorCodes.h"
#include "doctors/RefundWindowFixture.h"
#include "doctors/RegisterScreens.h"
#include "doctors/frmUnionBank.h"

#include "controls/ctlGrid.h"
#include "platform/report/RenderedReport.h"
#include "platform/report/Report.h"
#include "platform/report/ReportViewer.h"
#include "printing/frmReportViewer.h"
#include "services/CurrentUserFixture.h"
#include "services/PrintQString.h"
#include "session/WorkingValues.h"
#include "suite/clsCurrentUser.h"
#include "support/MessageBoxScript.h"
#include "support/Recorder.h"
#include "support/TestServer.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace banktest {

using doctors::frmUnionBank;

inline const QStringList BankReportFiles = {"PerDoctorsReport_UB.rpt", "PerDoctorsReport_WO.rpt",
                                            "PerDoctorsReport_UB_Summary.rpt"};

inline QString shippedReports() { return QDir(QString(CASHIER_SERVER_DIR) + "/../Reports").absolutePath(); }

// The parameter fields' values of a report or subreport as text, dates as
// "MM/dd/yyyy"; "-" for a field that got none.
inline QStringList valuesOf(const report::ReportPart& part)
{
    QStringList out;
    for (const report::ParameterField& f : part.ParameterFields()) {
        const QVariant v = f.CurrentValue();
        if (!f.HasCurrentValue())
            out << "-";
        else if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime)
            out << v.toDate().toString("MM/dd/yyyy");
        else
            out << v.toString();
    }
    return out;
}

// The viewer a View left open, read and closed; printing and exporting a report.
using refundtest::expectPrintedAndExported;
using refundtest::takeViewer;
using refundtest::Viewer;

class BankWindow : public ::testing::Test
{
protected:
    testsupport::TestServer server{{}, true};
    std::unique_ptr<testsupport::CurrentUserFixture> user;
    QTemporaryDir reports;
    QPointer<frmUnionBank> window;
    MessageBoxScript boxes;

    void SetUp() override
    {
        session::ResetWorkingValues();
        auto& w = session::Working();
        w.DBConnection = server.connect();
        user = std::make_unique<testsupport::CurrentUserFixture>("1001", server);
        w.CutOffDate = QDateTime(QDate(2026, 3, 11), QTime());
        w.CashierName = "Maria L. Santos";
        w.HospitalName = "SAINT ALDERIC MEDICAL CENTER";
        w.HospitalAddress = "12 Harbor Road, Port Elling";
        for (const QString& file : BankReportFiles)
            ASSERT_TRUE(QFile::copy(QDir(shippedReports()).filePath(file), reports.filePath(file)));
        w.ReportPath = reports.path();
        for (const auto& [doctor, code] : {std::pair{"D001", "UB1001"}, {"D002", "UB1002"}, {"D003", ""}})
            server.connect()->Execute(doctors::SaveDoctorCodeSQL(doctor, code, "10"));
        open();
    }
    void TearDown() override
    {
        takeViewer();
        delete window.data();
        user.reset();
        session::ResetWorkingValues();
    }

    void open(const QString& strReport = "1")
    {
        delete window.data();
        window = new frmUnionBank;
        window->setStrReport(strReport);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.data()));
    }
    template <typename T = QWidget> T* find(const QString& name)
    {
        T* w = window->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    void click(const QString& name) { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }
    // A click on an option's circle.
    void choose(const QString& name)
    {
        auto* option = find<QRadioButton>(name);
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    }
    QLineEdit* box(const QString& name) { return find<QLineEdit>(name); }
    // As the user types: into the box she has clicked, over its text.
    void type(const QString& name, const QString& text)
    {
        QLineEdit* into = box(name);
        into->setFocus(Qt::MouseFocusReason);
        into->selectAll();
        if (text.isEmpty()) QTest::keyClick(into, Qt::Key_Delete);
        else QTest::keyClicks(into, text);
    }
    void period(const QDate& start, const QDate& end)
    {
        find<QDateEdit>("dtpReportDate(0)")->setDate(start);
        find<QDateEdit>("dtpReportDate(1)")->setDate(end);
    }
    void dvNumber(const QString& year, const QString& month, const QString& batch)
    {
        type("txtYear", year);
        type("txtMonth", month);
        type("txtBatch", batch);
    }
    // Whether the window has gone (it deletes itself once closed).
    bool closed()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return window.isNull() || !window->isVisible();
    }
    controls::ctlGrid& grid() { return window->Grid(); }
    // The grid's voucher numbers, rows 1 to the last.
    QStringList gridVouchers()
    {
        QStringList out;
        for (int r = 1; r < grid().Rows(); ++r) out << grid().GetText(r, frmUnionBank::ColVoucherNum);
        return out;
    }
    QString employeeName() const { return session::Working().CurrentUser->EmployeeName(); }
    // Today's text export of PerDoctorsReport_UB<suffix>.rpt.
    QString exportName(const QString& suffix = {}) const
    {
        return reports.filePath("PerDoctorsReport_UB" + suffix + QDate::currentDate().toString("MMddyyyy") + ".txt");
    }
};

} // namespace banktest
