#pragma once
// The doctors' refund window on a test server of its own with the demo
// hospital: the pending fees of March 2026 listed (RefundWindow), or
// numbered on 03/12/2026 and the processed tab open on March
// (ProcessedVouchers); and the modeless viewer a command left open.
#include "RefundFixture.h"
#include "services/PrintQString.h"

#include "doctors/RefundDialogs.h"
#include "doctors/RegisterScreens.h"
#include "doctors/frmDoctorsRefund.h"
#include "doctors/frmRecallVoucherNo.h"
#include "platform/report/RenderedReport.h"
#include "platform/report/Report.h"
#include "platform/report/ReportPrinter.h"
#include "platform/report/ReportViewer.h"
#include "printing/frmReportViewer.h"

#include "controls/FlexGrid.h"
#include "controls/TextGridLooks.h"
#include "selection/SelectionDialogs.h"
#include "session/WorkingValues.h"
#include "suite/ModalDriver.h"
#include "suite/clsCodeSearch.h"
#include "suite/clsMenthar.h"
#include "support/MessageBoxScript.h"
#include "support/Recorder.h"

#include <QAction>
#include <cmath>
#include <functional>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QDateEdit>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

using namespace doctors;
using namespace refundtest;

namespace refundtest {

inline const QString processed = "Refund transactions have been processed and updated. Click OK to exit the program.";

class RefundWindow : public ::testing::Test
{
protected:
    testsupport::TestServer server{lastUsed("RF00000125"), true};
    std::unique_ptr<frmDoctorsRefund> window;
    MessageBoxScript boxes;

    void SetUp() override
    {
        session::ResetWorkingValues();
        selection::ResetSelectionDialogs();
        doctors::ResetRefundDialogs();
        doctors::RegisterScreens();
        auto& w = session::Working();
        w.DBConnection = server.connect();
        w.ServerDate = "03/12/2026 08:00:00";
        auto patients = std::make_shared<suite::clsMenthar>();
        patients->InitConnection = w.DBConnection;
        w.PatientLookup = patients;
        auto codes = std::make_shared<suite::clsCodeSearch>();
        codes->Connection = w.DBConnection;
        w.CodeLookup = codes;
        window = std::make_unique<frmDoctorsRefund>();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // March, where the demo's fees are.
        dates(QDate(2026, 3, 1), QDate(2026, 3, 31));
        click("cmdRetrieve");
    }
    void TearDown() override
    {
        window.reset();
        selection::ResetSelectionDialogs();
        doctors::ResetRefundDialogs();
        session::ResetWorkingValues();
    }

    template <typename T = QWidget> T* find(const QString& name)
    {
        T* w = window->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    void click(const QString& name) { find<QPushButton>(name)->click(); }
    bool enabled(const QString& name) { return find<QPushButton>(name)->isEnabled(); }
    void dates(const QDate& start, const QDate& end)
    {
        find<QDateEdit>("DTPickerStart")->setDate(start);
        find<QDateEdit>("DTPickerEnd")->setDate(end);
    }
    TextGrid& pending() { return window->PendingGrid(); }
    controls::FlexGrid* grid() { return find<controls::FlexGrid>("flexDocRefundTrans"); }
    void select(int row) { grid()->selectRow(row - 1); }
    void doubleClick(int row)
    {
        const QRect cell = grid()->visualRect(pending().index(row - 1, PendingCol::PatientName));
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::qWait(QApplication::doubleClickInterval() + 20);   // the next click is not a third one
    }
    // Types into a box and leaves it for the next field, as Tab does.
    void typeAndLeave(const QString& box, const QString& text, const QString& next)
    {
        auto* edit = find<QLineEdit>(box);
        edit->setFocus();
        edit->setText(text);
        find<QWidget>(next)->setFocus();
        QTest::qWait(20);
    }
    QStringList tags() { return column(pending(), PendingCol::Mark); }
    QStringList pictures()
    {
        QStringList shown;
        for (int r = 1; r < pending().Rows(); ++r)
            shown << (controls::HasCellPicture(pending(), r, PendingCol::TagPicture) ? "*" : "");
        return shown;
    }
    // "Search by:" clicked to the in-patients' (0) or out-patients' (1) fees.
    void searchBy(int kind)
    {
        auto* option = find<QRadioButton>(QString("OptionPatient(%1)").arg(kind));
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(4, option->height() / 2));
    }
    // The process-date dialog answered with a date, or cancelled.
    void processDate(ModalDriver& driver, const QDate& date, bool proceed = true)
    {
        driver.on("frmSelectDate", [date, proceed](QWidget& d) {
            EXPECT_EQ(d.findChild<QLabel*>("Label1")->text(), "Select Process Date");
            EXPECT_EQ(d.findChild<QPushButton*>("cmdView")->text(), "Proceed");
            d.findChild<QDateEdit*>("dtpReportDate")->setDate(date);
            ModalDriver::click(d, proceed ? "cmdView" : "cmdCancel");
        });
    }
};



class ProcessedVouchers : public RefundWindow
{
protected:
    void SetUp() override
    {
        RefundWindow::SetUp();
        // Number the demo's three pending fees on 03/12/2026, beside its two
        // older vouchers of 03/13 and 03/14: the in-patients' two, then the
        // out-patient's, as the list shows them.
        click("cmdTagAll");
        {
            ModalDriver driver;
            processDate(driver, QDate(2026, 3, 12));
            click("cmdSave");
        }
        seen = boxes.texts().size();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->findChild<QTabWidget*>()->setCurrentIndex(1);
        find<QDateEdit>("DTPickerStart2")->setDate(QDate(2026, 3, 1));
        find<QDateEdit>("DTPickerEnd2")->setDate(QDate(2026, 3, 31));
    }
    qsizetype seen = 0;
    QStringList newBoxes() { return boxes.texts().mid(seen); }
    TextGrid& vouchers() { return window->VoucherGrid(); }
    controls::FlexGrid* list() { return find<controls::FlexGrid>("flexProcessedTrans"); }
    QString label(const char* name) { return find<QLabel>(name)->text(); }
    void release(const QString& number, const QString& date)
    {
        server.connect()->Execute("UPDATE billing..tbBillRefundVoucher SET ReleaseDate = '" + date
                                  + "' WHERE VoucherNum = '" + number + "'");
    }
    // Bank Copy with the range March 2026.
    void bankCopyOfMarch()
    {
        ModalDriver driver;
        driver.on("frmSelectDateRange", [](QWidget& d) {
            d.findChild<QDateEdit*>("dtpStartDate")->setDate(QDate(2026, 3, 1));
            d.findChild<QDateEdit*>("dtpEndDate")->setDate(QDate(2026, 3, 31));
            ModalDriver::click(d, "cmdView");
        });
        click("cmBankCopy");
    }
    const char* const sixButtons[6] = {"cmdRecall", "cmdPrint", "cmdPrintAll", "cmdDetails", "cmdChangeDate",
                                       "cmdRelease"};
};



struct Viewer
{
    QString title, text;
    std::shared_ptr<report::Report> report;
};

// The payroll viewer left open by a bank copy, closed after reading.
inline Viewer takeViewer()
{
    Viewer v;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* viewer = qobject_cast<printing::frmReportViewer*>(w);
        if (!viewer || !viewer->isVisible()) continue;
        v.title = viewer->windowTitle();
        v.text = viewer->CRViewer1()->Rendered() ? viewer->CRViewer1()->Rendered()->Text() : QString();
        v.report = viewer->CRViewer1()->ReportSource();
        viewer->close();
    }
    QApplication::processEvents();
    return v;
}


// Prints the report to a PDF file and exports it to PDF and to a
// spreadsheet: two PDF files and a workbook, each with its format's mark.
inline void expectPrintedAndExported(report::Report& r)
{
    QTemporaryDir dir;
    report::SaveReportPrinterSetting("PDF:" + dir.path() + "/");
    r.SetDisplayProgressDialog(false);
    r.PrintOut(false, 1);
    report::SaveReportPrinterSetting("");
    r.ExportToPdf(dir.filePath("export.pdf"));
    r.ExportToXlsx(dir.filePath("export.xlsx"));
    const QStringList pdfs = QDir(dir.path()).entryList({"*.pdf"}, QDir::Files);
    EXPECT_EQ(pdfs.size(), 2);
    for (const QString& name : pdfs + QStringList{"export.xlsx"}) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_EQ(file.read(2), name.endsWith(".xlsx") ? QByteArray("PK") : QByteArray("%P")) << name.toStdString();
    }
}

} // namespace refundtest
