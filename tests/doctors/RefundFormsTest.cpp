// The doctors' refund forms and refund summaries as the cashier prints them
// from the refund window: which file opens with which values and caption in
// which viewer, direct printing number by number, the ranges and copies it
// refuses, and what the printed forms and summaries say about the vouchers
// that the window processed from the fees that receipts stored.
#include "RefundWindowFixture.h"

#include "doctors/RefundAmounts.h"
#include "doctors/RefundForms.h"
#include "platform/text/Format.h"
#include "printing/frmReportViewervbModal.h"
#include "printing/modReports.h"


namespace {

// A report as a viewer showed it: its file, caption, values and text.
struct Shown
{
    // The bare file name without its folder, so a case compares it with a name such as
    // DoctorsRefundHouseCase2.rpt wherever the reports folder lies.
    QString file, caption;
    // The report's parameter values in parameter order, as text. A test that indexes or compares
    // this list relies on that order.
    QStringList values;
    // Stays empty when the viewer holds no rendered pages.
    QString text;
    bool modal = false;
};

// Copies what the tests compare out of the viewer into plain values, so the result can still be
// read once the viewer has closed. Whether the viewer was modal is the caller's word; it is not
// read from the widget.
Shown describe(report::ReportViewer* viewer, const QString& caption, bool modal)
{
    Shown s;
    s.caption = caption;
    s.modal = modal;
    const std::shared_ptr<report::Report> r = viewer->ReportSource();
    // Without a report only the caption and the modal flag are filled. The test then fails on an
    // empty file name instead of reading through a null pointer.
    if (!r) return s;
    s.file = QFileInfo(r->FilePath()).fileName();
    for (const report::ParameterField& f : r->ParameterFields()) s.values << f.CurrentValue().toString();
    s.text = viewer->Rendered() ? viewer->Rendered()->Text() : QString();
    return s;
}

// The Reports folder beside the server folder that the build passes in. QDir::absolutePath()
// resolves the "..", so the session receives a plain absolute path.
QString reportsFolder() { return QDir(QString(CASHIER_SERVER_DIR) + "/../Reports").absolutePath(); }

// Every print job, in order: "<file> <first line of the text>".
class PrintJobs
{
public:
    // Turns printing into something a test can count: an observer notes the jobs, and the printer
    // setting sends the output to PDF files in a temporary folder. It has to exist before the
    // click that prints.
    PrintJobs()
    {
        // SetPrintObserver hands back the observer it replaces, which the destructor needs. The
        // new one captures this, so the object must stay where it is until the destructor has
        // taken the observer out again.
        previous_ = report::SetPrintObserver([this](const report::PrintJob& job) {
            jobs << QFileInfo(job.reportFile).fileName() + " " + job.text.section('\n', 0, 0);
        });
        report::SaveReportPrinterSetting("PDF:" + dir.path() + "/");
    }
    // Runs while the members still exist: the observer that writes to jobs is removed before jobs
    // and the folder are destroyed.
    ~PrintJobs()
    {
        report::SaveReportPrinterSetting("");
        report::SetPrintObserver(previous_);
    }
    // Removed with its PDF files when the object goes, so files must be counted while it lives.
    QTemporaryDir dir;
    QStringList jobs;

private:
    report::PrintObserver previous_;
};

// Starts from vouchers the refund window has already processed. The tests rely on list rows 1 to 3
// being RF00000126 (house, D001), RF00000127 (house, D002) and RF00000128 (private, D003).
class RefundForms : public ProcessedVouchers
{
protected:
    void SetUp() override
    {
        // The base comes first: the click and the message count below work on the window and the
        // boxes it prepares.
        ProcessedVouchers::SetUp();
        // Set before a test prints, so that the window opens the report files of this source tree.
        session::Working().ReportPath = reportsFolder();
        click("cmdRefresh2");
        // Marks the messages shown during the set-up as seen, so that a later check for new boxes
        // concerns the test's own actions.
        seen = boxes.texts().size();
    }

    // The modal viewer read and closed.
    void viewModal(ModalDriver& driver, Shown& shown)
    {
        // Queued before the action that opens the viewer, because that action does not return
        // while a modal window is open. The viewer is described first and rejected afterwards, as
        // closing it releases the report. The variable behind shown must outlive the driver.
        driver.on("frmReportViewervbModal", [&shown](QWidget& w) {
            auto& viewer = static_cast<printing::frmReportViewervbModal&>(w);
            shown = describe(viewer.CRViewer1(), viewer.windowTitle(), true);
            viewer.reject();
        });
    }
    // The voucher-range dialog: checks its boxes, then fills it and presses
    // "&Print Report" (or Cancel when `end` is null).
    static ModalDriver::Step range(QString opensWith, const char* start, const char* end, bool house = false,
                                   bool direct = false, const char* copies = "4")
    {
        // Captures by copy, since the step runs long after this function has returned. The start,
        // end and copies are copied as pointers only, so they must point to literals or to text
        // that lives as long as the step.
        return [=](QWidget& d) {
            EXPECT_EQ(d.windowTitle(), "Print Doctors Refund Form");
            EXPECT_EQ(ModalDriver::field(d, "txtStartNumber")->text(), opensWith);
            EXPECT_EQ(ModalDriver::field(d, "txtEndNumber")->text(), opensWith);
            // These checks run at each opening, so a test that opens the dialog twice also proves
            // that a former choice is not offered again: after a run with House Case or 2 copies
            // the dialog is back at option 0 and 4 copies.
            EXPECT_TRUE(d.findChild<QRadioButton*>("OptionCase(0)")->isChecked());
            EXPECT_FALSE(ModalDriver::field(d, "txtNoOfCopies")->isEnabled());
            EXPECT_EQ(ModalDriver::field(d, "txtNoOfCopies")->text(), "4");
            if (!end) return ModalDriver::click(d, "cmdCancel");
            ModalDriver::field(d, "txtStartNumber")->setText(start);
            ModalDriver::field(d, "txtEndNumber")->setText(end);
            if (house) d.findChild<QRadioButton*>("OptionCase(1)")->setChecked(true);
            if (direct) {
                // Ticked before the copies are filled in, because the tick is what enables the
                // copies box and its label; without it they stay disabled, as checked above.
                d.findChild<QCheckBox*>("chkDirectPrint")->setChecked(true);
                EXPECT_TRUE(ModalDriver::field(d, "txtNoOfCopies")->isEnabled());
                EXPECT_TRUE(d.findChild<QLabel*>("LblNoOfCopies")->isEnabled());
                ModalDriver::field(d, "txtNoOfCopies")->setText(copies);
            }
            ModalDriver::click(d, "cmdView");
        };
    }
    // For menu and pop-up items, which are actions and not buttons. The call returns once the
    // modal dialogs it opens are closed, so their steps must be queued beforehand.
    void trigger(const char* action) { find<QAction>(action)->trigger(); }
    // The summary dialog answered: dates, case option, or Cancel.
    static ModalDriver::Step summary(QDate start, QDate end, int caseOption, bool view = true)
    {
        // The case option becomes the report's fourth value: 0 gives an empty text for both cases,
        // 1 gives P and 2 gives H.
        return [=](QWidget& d) {
            EXPECT_TRUE(d.windowTitle().isEmpty());
            EXPECT_EQ(d.findChild<QDateEdit*>("dtpReportDate(0)")->date(), QDate::currentDate());
            EXPECT_EQ(d.findChild<QDateEdit*>("dtpReportDate(1)")->date(), QDate::currentDate());
            EXPECT_TRUE(d.findChild<QRadioButton*>("optReportOption(0)")->isChecked());
            // An invalid date, written {} in the case tables, leaves the dialog's own date, which
            // is today.
            if (start.isValid()) d.findChild<QDateEdit*>("dtpReportDate(0)")->setDate(start);
            if (end.isValid()) d.findChild<QDateEdit*>("dtpReportDate(1)")->setDate(end);
            d.findChild<QRadioButton*>(QString("optReportOption(%1)").arg(caseOption))->setChecked(true);
            ModalDriver::click(d, view ? "cmdView" : "cmdCancel");
        };
    }
    // Collects the viewer after the action has returned, which works because the summaries open
    // modeless. When no viewer was opened the caption stays empty, and the cancel test relies on
    // that.
    Shown takeSummary()
    {
        Viewer v = takeViewer();
        Shown s;
        s.caption = v.title;
        if (v.report) {
            s.file = QFileInfo(v.report->FilePath()).fileName();
            for (const report::ParameterField& f : v.report->ParameterFields()) s.values << f.CurrentValue().toString();
        }
        s.text = v.text;
        return s;
    }
};

// The case chosen picks the file as well as the last value: H goes with this one and P with the
// next.
const QString house = "DoctorsRefundHouseCase2.rpt";
const QString privateCase = "DoctorsRefundPrivateCase2.rpt";

} // namespace

TEST_F(RefundForms, EachWayOfPrintingPreviewsItsFileValuesAndCaptionInTheModalViewer)
{
    struct Case
    {
        const char* how;       // a button, a menu item or a pop-up item
        // Counted from 1, as in the voucher grid, whose row 0 is the heading.
        int row;               // the voucher selected
        const char* filter;    // the doctor filter's text
        // Null for the two ways that print the selected voucher at once, without asking for a
        // range.
        ModalDriver::Step dialog;
        QString file;
        QStringList values;
        const char* caption;
    };
    // The ways differ in what they take from the window. The main menu's dialog opens with
    // RF00000128 though row 1 is selected, while the "print all" ways open with the selected row's
    // number and pass the filter's doctor on. Printing a single voucher ignores the filter: row 1
    // with the filter D002 still prints for D001, the voucher's own doctor.
    const Case cases[] = {
        {"mnuPrintRefundForm", 1, "", range("RF00000128", "RF00000126", "RF00000128", true), house,
         {"RF00000126", "RF00000128", "", "H"}, "Doctors Refund ReportHouse Case"},
        {"cmdPrint", 1, "D002", nullptr, house, {"RF00000126", "RF00000126", "D001", "H"},
         "Doctors Refund ReportHouse Case"},
        {"mnuPop2Print", 3, "", nullptr, privateCase, {"RF00000128", "RF00000128", "D003", "P"},
         "Doctors Refund ReportPrivate Case"},
        {"cmdPrintAll", 2, "D002", range("RF00000127", "RF00000127", "RF00000128"), privateCase,
         {"RF00000127", "RF00000128", "D002", "P"}, "Doctors Refund ReportPrivate Case"},
        {"mnuPop2PrintAll", 1, "", range("RF00000126", "RF00000126", "RF00000126", true), house,
         {"RF00000126", "RF00000126", "", "H"}, "Doctors Refund ReportHouse Case"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // The list widget counts its rows from 0, so the voucher in grid row 3 is selected as 2.
        list()->selectRow(c.row - 1);
        find<QLineEdit>("TxtDoctorID2")->setText(c.filter);
        // Made afresh for each case, so the statements checked below come from this way of
        // printing alone.
        testsupport::Recorder rec;
        Shown shown;
        {
            ModalDriver driver;
            // Steps are queued in the order the windows appear: the range dialog, if there is one,
            // and then the viewer.
            if (c.dialog) driver.on("frmReportRefundByVoucherNo", c.dialog);
            viewModal(driver, shown);
            if (QString(c.how).startsWith("cmd")) click(c.how);
            else trigger(c.how);
        }
        EXPECT_EQ(shown.file, c.file);
        EXPECT_EQ(shown.values, c.values);
        EXPECT_EQ(shown.caption, c.caption);
        EXPECT_TRUE(shown.modal);
        EXPECT_FALSE(printing::HasCurrentReport());   // the closed viewer released it
        EXPECT_TRUE(newBoxes().isEmpty()) << newBoxes().join("|").toStdString();
        // The form reads only the range it was given.
        const QStringList read = rec.matching(QRegularExpression("sp_Report_DoctorsRefunds"));
        // Without this, a form that read nothing would pass the loop below unchecked.
        ASSERT_FALSE(read.isEmpty());
        for (const QString& sql : read)
            EXPECT_EQ(sql, "Billing..sp_Report_DoctorsRefunds '" + c.values[0] + "', '" + c.values[1] + "', '"
                               + c.values[2] + "', '" + c.values[3] + "', 'N'");
    }
}

// The vouchers' doctors and patients changed after the list was read: a
// form or summary prints each voucher as it was issued, as the list shows it.
static void changeRatesAccountsAndCases(const testsupport::TestServer& server)
{
    // Touches every doctor. A form that took its rates or bank account from here, and not from the
    // voucher, would show other amounts or the account 9999.
    server.exec("UPDATE BUILD_FILE..tbCoDoctor SET VatRate = 5, WRate = 2, CapitalStock = 4, BankAccount = '9999'");
    // With every patient now private, a form that read the case from the patient would find no
    // house voucher at all.
    server.exec("UPDATE patient_Data..tbPatient SET CaseType = 'Private Case', PHICPF = 100");
}

TEST_F(RefundForms, TheFormsShowTheirVouchersWithTheAmountsOfTheVoucherList)
{
    // Done after the list was loaded and without refreshing it, so the grid still holds the
    // amounts the forms are compared with.
    changeRatesAccountsAndCases(server);
    Shown shown;
    {
        // The whole of March's vouchers, every case, every doctor.
        ModalDriver driver;
        // Reaches back to RF00000001 so that the demo's own voucher is on the forms beside those
        // the window processed.
        driver.on("frmReportRefundByVoucherNo", range("RF00000128", "RF00000001", "RF00000128", true));
        viewModal(driver, shown);
        trigger("mnuPrintRefundForm");
    }
    // House cases only: RF00000126 (Dr. Reyes), RF00000127 (Dr. Lim) and the
    // demo's RF00000001 (Dr. Reyes).
    EXPECT_EQ(shown.text.count("DOCTOR'S REFUND VOUCHER"), 3) << shown.text.toStdString();
    const QStringList lines = shown.text.split('\n');
    // In the order of the form's lines: an entry's place in this table gives the line its amount
    // is expected on.
    const struct
    {
        const char* label;
        int col;
    } amounts[] = {{"Prof Fee", VoucherCol::ProfFee},        {"PHIC", VoucherCol::PHIC},
                   {"Hospital Share", VoucherCol::HospShare}, {"Gross Refund", VoucherCol::GrossRefund},
                   {"VAT", VoucherCol::Vat},                  {"Net of VAT", VoucherCol::NetOfVat},
                   {"Withholding Tax", VoucherCol::WTax},     {"Net of Tax", VoucherCol::NetOfTax},
                   {"Capital Stock", VoucherCol::CapitalStock}, {"Net Amount", VoucherCol::NetAmount}};
    int form = 0;
    // The grid rows of the house cases. Row 3 is RF00000128, a private case, which the form for
    // house cases leaves out.
    for (int row : {1, 2, 4}) {
        SCOPED_TRACE(row);
        // The line that heads a voucher's form; the lines after it are found by their distance
        // from it.
        const int at = int(lines.indexOf("Refund No.:\t" + vouchers().TextMatrix(row, VoucherCol::VoucherNo)
                                         + "\tVoucher Date:\t" + vouchers().TextMatrix(row, VoucherCol::VoucherDate)));
        // Stops here when the heading is missing, since the lines below would otherwise be looked
        // up from -1.
        ASSERT_GE(at, 0) << shown.text.toStdString();
        EXPECT_EQ(lines[at + 1], "Doctor:\t" + vouchers().TextMatrix(row, VoucherCol::DoctorName) + "\tDoctor Code:\t"
                                     + vouchers().TextMatrix(row, VoucherCol::ItemID));
        EXPECT_TRUE(lines[at + 2].startsWith("Patient:\t" + vouchers().TextMatrix(row, VoucherCol::PatientName)));
        EXPECT_EQ(lines[at + 3], "Patient Class:\tHouse Case");
        // The reference matters: the entry's address less the table's start is its index, and a
        // copy would have no place in the table. VAT has index 4, so its line is 4 + 4 = 8 below
        // the heading.
        for (const auto& a : amounts)
            EXPECT_EQ(lines[at + 4 + int(&a - amounts)], QString(a.label) + "\t" + vouchers().TextMatrix(row, a.col));
        ++form;
    }
    EXPECT_EQ(form, 3);
}

// The same rules are written twice, in the program and in the database. A change to one without
// the other fails here.
TEST(RefundFormAmounts, TheServersAmountsAreTheRefundWindowsComputation)
{
    // The server's form and summary amounts against ComputeRefundAmounts,
    // on vouchers whose case, rates and fee take every branch.
    const testsupport::TestServer server;
    db::ConnectionPtr c = server.connect();
    struct Case
    {
        // A null value here is a Null column for the program and NULL for the server.
        QVariant fee, phic, caseType, vat, wtax, capital;
    };
    // The first row worked: the fee less PHIC is 4,000, of which the hospital keeps 800, leaving
    // 3,200 gross. Divided by 1.12 that is 2,857.14 net of VAT, and 10% of it, 285.71, is withheld
    // from the 3,200. Of the remaining 2,914.29, 2% or 58.29 goes to capital stock, and 2,856.00
    // is paid. With a VAT of -1 the divisor would be 0, hence its own row.
    const Case cases[] = {
        {5000.0, 1000.0, "House Case", 0.12, 0.10, 2.0},
        {5000.0, 1000.0, "Private Case", 0.12, 0.10, 2.0},
        {5000.0, 1000.0, QVariant(), 0.12, 0.10, 2.0},          // no case: private
        {5000.0, 1000.0, "", 0.0, 0.15, 1.0},                   // empty case, no VAT
        {1234.56, 0.0, "private case", 0.12, 0.05, 0.0},        // not "Private Case": shared
        {2500.0, 500.0, "House Case", -1.0, 0.10, 2.0},         // a VAT of -1 takes none
        {QVariant(), QVariant(), "House Case", QVariant(), QVariant(), QVariant()},
        {400.0, 500.0, "House Case", 0.12, 0.10, 2.0},          // a fee below its PHIC part: 0.00
        {400.0, 500.0, "Private Case", 0.12, 0.10, 2.0},
    };
    // Sent to the server as the name of the amount wanted. The order must match the values array
    // below, where the net of VAT also stands before the VAT.
    const char* names[] = {"ProfFee", "HospShare", "GrossRefund", "NetOfVat", "Vat",
                           "WTax",    "NetOfTax",  "CapitalStock", "NetAmount"};
    auto literal = [](const QVariant& v) {
        // Tested first, because a null variant would otherwise be turned into the number 0 and the
        // server would not see a NULL. An empty text is not null and goes on to the next line.
        if (v.isNull() || !v.isValid()) return QString("NULL");
        if (v.typeId() == QMetaType::QString) return "'" + v.toString() + "'";
        // Seventeen significant digits bring a double back unchanged, so both sides compute from
        // the same number.
        return "(" + QString::number(v.toDouble(), 'g', 17) + ")";
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(literal(k.caseType).toStdString() + " " + literal(k.vat).toStdString());
        // The numeric ID keeps the computation away from its fallback to PFFee. That matters
        // because the server's function is given a single fee.
        VoucherRecord record{"260001", k.fee, k.fee, 0, k.phic, k.vat, k.wtax, k.capital};
        // The program's side passes the case through VoucherCaseType, while the server gets the
        // raw NULL or empty text. The function must therefore make the same choice of a private
        // case by itself.
        const RefundAmounts expected = ComputeRefundAmounts(record, VoucherCaseType(k.caseType));
        const double values[] = {expected.ProfFee,  expected.HospShare, expected.GrossRefund,
                                 expected.NetOfVat, expected.Vat,       expected.WTax,
                                 expected.NetOfTax, expected.CapitalStock, expected.NetAmount};
        for (int i = 0; i < 9; ++i) {
            db::Recordset rs = c->OpenRecordset(QString("SELECT Billing.dbo.fn_DoctorRefundAmount('%1', %2, %3, %4, "
                                                        "%5, %6, %7) AS Amount")
                                                    .arg(names[i], literal(k.fee), literal(k.phic),
                                                         literal(k.caseType), literal(k.vat), literal(k.wtax),
                                                         literal(k.capital)));
            // Allows a difference of a few units in the last place and no more, so the server may
            // not round between the steps.
            EXPECT_DOUBLE_EQ(rs.Fields("Amount").Value().toDouble(), values[i]) << names[i];
        }
    }
}

TEST_F(RefundForms, DirectPrintingPrintsEachNumberItsCopiesInAscendingOrder)
{
    PrintJobs printed;
    {
        ModalDriver driver;
        // Crosses from two digits to three, so the numbers must be counted up with their zeros
        // kept: RF00000099 is followed by RF00000100.
        driver.on("frmReportRefundByVoucherNo", range("RF00000126", "RF00000098", "RF00000101", false, true, "2"));
        list()->selectRow(0);
        click("cmdPrintAll");
    }
    QStringList expected;
    // A number is printed as a range of its own, from itself to itself, and its two copies follow
    // each other before the next number starts.
    for (const char* n : {"RF00000098", "RF00000099", "RF00000100", "RF00000101"})
        expected << privateCase + " Refund Nos. " + n + " to " + n << privateCase + " Refund Nos. " + n + " to " + n;
    EXPECT_EQ(printed.jobs, expected);
    // Four numbers with two copies each, one PDF file for each job.
    EXPECT_EQ(QDir(printed.dir.path()).entryList({"*.pdf"}, QDir::Files).size(), 8);
    EXPECT_TRUE(newBoxes().isEmpty()) << newBoxes().join("|").toStdString();
    EXPECT_FALSE(printing::HasCurrentReport());

    // A printed form of a voucher: the copies of RF00000126, a house case.
    printed.jobs.clear();
    {
        ModalDriver driver;
        // The fresh dialog is back at 4 copies after the 2 given above, and the house option now
        // changes the file that is printed.
        driver.on("frmReportRefundByVoucherNo", range("RF00000126", "RF00000126", "RF00000126", true, true, "1"));
        click("cmdPrintAll");
    }
    ASSERT_EQ(printed.jobs, QStringList({house + " Refund Nos. RF00000126 to RF00000126"}));
}

TEST_F(RefundForms, CopiesAndRangesThatCannotBePrintedDirectly)
{
    PrintJobs printed;
    // Asked from the program, so the test follows the message's wording and checks when it
    // appears.
    const QString refused = PrintableRangeRefused();
    struct Case
    {
        const char* start;
        const char* end;
        const char* copies;
        bool staysOpen;      // the dialog refuses the copies
        QString message;
    };
    // Copies are judged by the dialog, which stays open: 0 and abc without a word, 2.5 and 40000
    // with a message. Ranges are judged after it has closed. They fail for a reversed order, a
    // letter among the digits or a small rf. RF000001010 fails for its ninth digit, though 1010 is
    // above 98.
    const Case cases[] = {
        {"RF00000098", "RF00000101", "0", true, ""},
        {"RF00000098", "RF00000101", "abc", true, ""},
        {"RF00000098", "RF00000101", "2.5", true, "The number of copies must be a whole number."},
        {"RF00000098", "RF00000101", "40000", true, "The number of copies must be a whole number."},
        {"RF00000098", "RF00000101", "-1", false, ""},   // walked, nothing printed
        {"RF1", "RF1", "2", false, refused},              // the menu's number before any numbering
        {"RF00000101", "RF00000098", "2", false, refused},
        {"RF0000009A", "RF00000101", "2", false, refused},
        {"RF00000098", "RF000001010", "2", false, refused},
        {"rf00000098", "RF00000101", "2", false, refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + ".." + c.end + " x " + c.copies);
        // Messages are counted from here, so the comparison below sees those of this case alone.
        const qsizetype before = boxes.texts().size();
        testsupport::Recorder rec;
        bool open = false;
        {
            ModalDriver driver;
            driver.on("frmReportRefundByVoucherNo", [&](QWidget& d) {
                // Builds the usual step and runs it at once, so that this step can look at the
                // dialog after View was pressed.
                range("RF00000126", c.start, c.end, false, true, c.copies)(d);
                // Lets the outcome of the click take effect before the dialog's visibility is
                // read.
                QApplication::processEvents();
                open = d.isVisible();
                // A dialog that refused the copies has to be closed here, or the click that opened
                // it would not return.
                if (open) ModalDriver::click(d, "cmdCancel");
            });
            list()->selectRow(0);
            click("cmdPrintAll");
        }
        EXPECT_EQ(open, c.staysOpen);
        const QStringList messages = boxes.texts().mid(before);
        // The whole list is compared, so a second message fails the case as much as a missing one.
        EXPECT_EQ(messages, c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_TRUE(printed.jobs.isEmpty());
        // Copies below 1 walk the range and print nothing: no form reads its voucher.
        EXPECT_TRUE(rec.matching(QRegularExpression("sp_Report_DoctorsRefunds")).isEmpty());
        EXPECT_FALSE(printing::HasCurrentReport());
    }

    // From the menu before any numbering: "RF1" in both boxes, refused.
    server.exec("DELETE FROM billing..tbCashNextVoucher");
    {
        ModalDriver driver;
        driver.on("frmReportRefundByVoucherNo", [](QWidget& d) {
            EXPECT_EQ(ModalDriver::field(d, "txtStartNumber")->text(), "RF1");
            // Enter moves from box to box; what is typed keeps its case.
            QLineEdit* start = ModalDriver::field(d, "txtStartNumber");
            start->setFocus();
            QTest::keyClick(start, Qt::Key_Return);
            EXPECT_TRUE(ModalDriver::field(d, "txtEndNumber")->hasFocus());
            QTest::keyClicks(ModalDriver::field(d, "txtEndNumber"), "x");
            // The box held RF1 when it opened. That the text is now x alone shows that Enter
            // selects the next box's content, so typing replaces it.
            EXPECT_EQ(ModalDriver::field(d, "txtEndNumber")->text(), "x");
            // Puts the number back, so the refusal concerns RF1 to RF1 and not the typed x.
            ModalDriver::field(d, "txtEndNumber")->setText("RF1");
            d.findChild<QCheckBox*>("chkDirectPrint")->setChecked(true);
            ModalDriver::click(d, "cmdView");
        });
        trigger("mnuPrintRefundForm");
    }
    EXPECT_EQ(boxes.texts().last(), refused);
    EXPECT_TRUE(printed.jobs.isEmpty());
}

// A range of other texts previews no form: as a text range, "abc" to "xyz"
// would reach every voucher.  A reversed range is refused as well.
TEST_F(RefundForms, APreviewOfARangeOfOtherTextsIsRefused)
{
    // RF5 is the subtle one: compared as text it comes after RF00000126, because 5 sorts after 0,
    // so a check of the order alone would let it pass.
    const std::pair<const char*, const char*> ranges[] = {
        {"abc", "xyz"}, {"RF00000126", "RF5"}, {"RF00000128", "RF00000126"}};
    for (const auto& [start, end] : ranges) {
        SCOPED_TRACE(std::string(start) + ".." + end);
        const qsizetype before = boxes.texts().size();
        testsupport::Recorder rec;
        {
            ModalDriver driver;
            // No step is queued for a viewer, since the refusal must come before one is opened.
            driver.on("frmReportRefundByVoucherNo", range("RF00000126", start, end));
            list()->selectRow(0);
            click("cmdPrintAll");
        }
        EXPECT_EQ(boxes.texts().mid(before), QStringList{PrintableRangeRefused()});
        EXPECT_TRUE(rec.matching(QRegularExpression("sp_Report_DoctorsRefunds")).isEmpty());
        EXPECT_FALSE(printing::HasCurrentReport());
    }
}

TEST_F(RefundForms, CancelOrTheCloseBoxPrintsNothingAgain)
{
    Shown shown;
    {
        ModalDriver driver;
        // A finished preview comes first, so the window has a range it could wrongly use again
        // when the dialog is dismissed.
        driver.on("frmReportRefundByVoucherNo", range("RF00000126", "RF00000126", "RF00000127"));
        viewModal(driver, shown);
        list()->selectRow(0);
        click("cmdPrintAll");
    }
    // Confirms that the preview really ran; otherwise the checks below would show nothing.
    ASSERT_EQ(shown.values, QStringList({"RF00000126", "RF00000127", "", "P"}));

    PrintJobs printed;
    // Cancel, or the close box, of either dialog: nothing is read or run again.
    auto dismiss = [](const char* dialog, const std::function<void()>& open, bool closeBox) {
        SCOPED_TRACE(std::string(dialog) + (closeBox ? " close box" : " Cancel"));
        testsupport::Recorder rec;
        ModalDriver driver;
        driver.on(dialog, [closeBox](QWidget& d) {
            if (closeBox) d.close();
            else ModalDriver::click(d, "cmdCancel");
        });
        open();
        // Work that the closing dialog left waiting runs now, while the recorder still listens.
        QApplication::processEvents();
        // Proves that the dialog did open and was dismissed. If it had not, the check for no
        // statements would pass for the wrong reason.
        EXPECT_TRUE(driver.done());
        EXPECT_TRUE(rec.texts().isEmpty()) << rec.texts().join("\n").toStdString();
    };
    for (bool closeBox : {false, true})
        dismiss("frmReportRefundByVoucherNo", [this] { click("cmdPrintAll"); }, closeBox);
    EXPECT_TRUE(printed.jobs.isEmpty());
    // Cancel kept the case and the copies, and emptied the range and the direct print.
    selection::SelectionDialog& dialog = frmReportRefundByVoucherNo();
    // The window reads its choices from this object after the dialog closes, so an emptied start
    // and end are what keep the earlier range from being printed again.
    EXPECT_EQ(dialog.Text("StartNumber"), "");
    EXPECT_EQ(dialog.Text("EndNumber"), "");
    EXPECT_FALSE(dialog.Flag("PrintDirect"));
    EXPECT_EQ(dialog.Text("CaseType"), "P");
    EXPECT_EQ(dialog.Text("NoOfCopies"), "4");

    for (bool closeBox : {false, true})
        dismiss("frmReportDateRefundSummary", [this] { trigger("mnuPrintRefundSummary"); }, closeBox);
    // An empty caption means that no summary viewer was opened.
    EXPECT_TRUE(takeSummary().caption.isEmpty());
    EXPECT_TRUE(newBoxes().isEmpty()) << newBoxes().join("|").toStdString();
}

TEST_F(RefundForms, TheSummariesRunTheirFileWithFiveValuesInAModelessViewer)
{
    // In the form the report receives its dates, month first.
    const QString today = QDate::currentDate().toString("MM/dd/yyyy");
    struct Case
    {
        const char* item;
        QDate start, end;
        int option;
        QString file;
        QStringList values;
    };
    // The menu item decides the file and the last value, V or D. In the third case the end date
    // lies before the start: unlike a reversed voucher range it is not refused, and both dates are
    // passed on as entered.
    const Case cases[] = {
        {"mnuPrintRefundSummary", {}, {}, 0, "DoctorsRefundSummary.rpt", {today, today, "", "", "V"}},
        {"mnuPrintRefundSummaryBank", QDate(2026, 3, 1), QDate(2026, 3, 31), 2, "DoctorsRefundSummaryToBank.rpt",
         {"03/01/2026", "03/31/2026", "", "H", "D"}},
        {"mnuPrintRefundSummary", QDate(2026, 3, 31), QDate(2026, 3, 1), 1, "DoctorsRefundSummary.rpt",
         {"03/31/2026", "03/01/2026", "", "P", "V"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        {
            ModalDriver driver;
            driver.on("frmReportDateRefundSummary", summary(c.start, c.end, c.option));
            trigger(c.item);
        }
        // Takes this case's viewer away, so that the next case finds its own.
        const Shown shown = takeSummary();
        EXPECT_EQ(shown.caption, "Doctors Refund Summary");
        EXPECT_EQ(shown.file, c.file);
        EXPECT_EQ(shown.values, c.values);
    }
    EXPECT_TRUE(newBoxes().isEmpty()) << newBoxes().join("|").toStdString();
}

TEST_F(RefundForms, TheSummariesTotalEachDoctorsStoredVouchers)
{
    // Comes after the grid was filled, so the totals below are added up from the vouchers as
    // issued.
    changeRatesAccountsAndCases(server);
    // March's five vouchers as the voucher list computes them, by doctor.
    QMap<QString, double> net;
    double all = 0;
    // Starts at 1 because row 0 holds the headings.
    for (int r = 1; r < vouchers().Rows(); ++r) {
        const double amount = QString(vouchers().TextMatrix(r, VoucherCol::NetAmount)).remove(',').toDouble();
        net[vouchers().TextMatrix(r, VoucherCol::ItemID)] += amount;
        all += amount;
    }
    // Makes sure that the loop over the doctors below has three totals to look for.
    ASSERT_EQ(net.size(), 3);
    for (const char* item : {"mnuPrintRefundSummary", "mnuPrintRefundSummaryBank"}) {
        SCOPED_TRACE(item);
        {
            ModalDriver driver;
            driver.on("frmReportDateRefundSummary", summary(QDate(2026, 3, 1), QDate(2026, 3, 31), 0));
            trigger(item);
        }
        const Shown shown = takeSummary();
        const bool bank = QString(item).endsWith("Bank");
        for (auto [doctor, total] : net.asKeyValueRange()) {
            // Looks for one whole line that ends in the doctor's total. The bank's summary must
            // also carry an account in parentheses after the name. The amount is escaped because
            // its decimal point would otherwise match any character.
            const QRegularExpression line("^Total of [^\\t]*" + QString(bank ? " \\([0-9-]+\\)" : "") + "\\t.*\\t"
                                          + QRegularExpression::escape(text::Format(total, "#,##0.00")) + "$",
                                          QRegularExpression::MultilineOption);
            EXPECT_TRUE(line.match(shown.text).hasMatch()) << doctor.toStdString() << "\n" << shown.text.toStdString();
        }
        const QStringList grand = shown.text.split('\n').filter(QRegularExpression("^GRAND TOTAL\t"));
        // Exactly one grand total is expected; the check also protects the access to the first
        // entry below.
        ASSERT_EQ(grand.size(), 1) << shown.text.toStdString();
        EXPECT_TRUE(grand[0].endsWith("\t" + text::Format(all, "#,##0.00"))) << grand[0].toStdString();
        // The accounts as they were before the change to 9999. The bank's summary must still print
        // them, and the plain summary must not show them.
        for (const char* account : {"0012-3456-78", "0098-7654-32", "0055-1212-90"})
            EXPECT_EQ(shown.text.contains(account), bank) << account;
    }
}

TEST_F(RefundForms, EveryFileIsViewedPrintedAndExported)
{
    struct File
    {
        QString name;
        QVariantList values;
    };
    // The ranges are wide enough for each file to hold RF00000126 or RF00000128, which the check
    // on the text needs: RF00000126 for house cases, RF00000128 for private ones.
    const File files[] = {
        {house, {"RF00000126", "RF00000127", "", "H"}},
        {privateCase, {"RF00000001", "RF00000128", "", "P"}},
        {"DoctorsRefundSummary.rpt", {"03/01/2026", "03/31/2026", "", "", "V"}},
        {"DoctorsRefundSummaryToBank.rpt", {"03/01/2026", "03/31/2026", "", "", "D"}},
    };
    for (const File& f : files) {
        SCOPED_TRACE(f.name.toStdString());
        // Opens the file directly with its values, past the window's dialogs. The report opened
        // here is the one that the next call shows.
        printing::OpenReport("Billing", QDir(reportsFolder()).filePath(f.name), f.values);
        printing::ShowReport(false, "Doctors Refund", false, false);
        const Viewer viewer = takeViewer();
        // Ends the test when there is no report, as it is dereferenced below.
        ASSERT_TRUE(viewer.report);
        EXPECT_TRUE(viewer.text.contains("RF00000126") || viewer.text.contains("RF00000128")) << viewer.text.toStdString();
        expectPrintedAndExported(*viewer.report);
    }
}

TEST_F(RefundWindow, TheFullerSummaryDialogGivesDatesOneDoctorOrAllAndTheCase)
{
    // One object serves all the showings in this test. Its values are read after a showing has
    // ended and remain until a later one changes them.
    selection::SelectionDialog& dialog = frmReportDateRangeRefund();
    // Set before the dialog is shown, because it opens with this date in both boxes and not with
    // today's.
    session::Working().CutOffDate = QDateTime(QDate(2026, 3, 12), QTime(0, 0));
    auto pressView = [](QWidget& d) {
        ModalDriver::click(d, "cmdView");
        // Lets the lookup and any move of the focus that follow the click finish before the caller
        // looks at the dialog.
        QApplication::processEvents();
    };
    {
        ModalDriver driver;
        driver.on("frmReportDateRangeRefund", [&](QWidget& d) {
            EXPECT_EQ(d.windowTitle(), "Print Doctors Refund Summary");
            EXPECT_EQ(d.findChild<QDateEdit*>("dtpReportDate(0)")->date(), QDate(2026, 3, 12));
            EXPECT_EQ(d.findChild<QDateEdit*>("dtpReportDate(1)")->date(), QDate(2026, 3, 12));
            EXPECT_TRUE(d.findChild<QRadioButton*>("optOptionDoctors(0)")->isChecked());
            EXPECT_FALSE(ModalDriver::field(d, "txtDoctorID")->isEnabled());
            EXPECT_FALSE(ModalDriver::field(d, "txtDoctorName")->isEnabled());
            // The options are numbered the other way round than in the shorter summary dialog:
            // here 1 gives H and 2 gives P.
            EXPECT_TRUE(d.findChild<QRadioButton*>("optOptionCaseType(1)")->isChecked());
            // Uses click() and not setChecked(), which would not send the clicked signal that a
            // user's click does.
            d.findChild<QRadioButton*>("optOptionDoctors(1)")->click();
            QLineEdit* id = ModalDriver::field(d, "txtDoctorID");
            EXPECT_TRUE(id->isEnabled());
            EXPECT_TRUE(id->hasFocus());
            // Typed in capitals, without an apostrophe; a doctor not on file keeps the focus.
            QTest::keyClicks(id, "x'yz");
            EXPECT_EQ(id->text(), "XYZ");
            // Leaving the box is what starts the lookup. The focus comes back a moment later, so
            // the test waits before it checks.
            d.findChild<QRadioButton*>("optOptionCaseType(2)")->setFocus();
            QTest::qWait(20);
            EXPECT_TRUE(id->hasFocus());
            EXPECT_EQ(boxes.texts().value(boxes.texts().size() - 1), "Doctor XYZ is not on file.");
            id->setText("D002");
            d.findChild<QRadioButton*>("optOptionCaseType(2)")->setFocus();
            QTest::qWait(20);
            EXPECT_EQ(ModalDriver::field(d, "txtDoctorName")->text(), "DR. LIM, ANGELA");
            // Refused after him, nothing of him stays.
            id->setFocus();
            id->setText("XYZ");
            d.findChild<QRadioButton*>("optOptionCaseType(2)")->setFocus();
            QTest::qWait(20);
            EXPECT_TRUE(id->hasFocus());
            EXPECT_EQ(ModalDriver::field(d, "txtDoctorName")->text(), "");
            // Enters the doctor again and leaves the box, so that View finds him already looked
            // up.
            id->setText("D002");
            d.findChild<QRadioButton*>("optOptionCaseType(2)")->setFocus();
            QTest::qWait(20);
            // Setting the focus does not check a radio button, so the private case still has to be
            // chosen.
            d.findChild<QRadioButton*>("optOptionCaseType(2)")->setChecked(true);
            d.findChild<QDateEdit*>("dtpReportDate(0)")->setDate(QDate(2026, 3, 1));
            pressView(d);
        });
        dialog.Show(window.get());
    }
    // The end date was not touched and is still the cut-off date of March 12.
    EXPECT_EQ(QStringList({dialog.Text("SelectedStartDate"), dialog.Text("SelectedEndDate"),
                           dialog.Text("SelectedDoctor"), dialog.Text("SelectedCaseType")}),
              QStringList({"03/01/2026", "03/12/2026", "D002", "P"}));

    // View Report with a doctor typed and not yet looked up looks him up
    // first; "All Doctors" gives no doctor; Cancel empties the start date only.
    {
        ModalDriver driver;
        driver.on("frmReportDateRangeRefund", [&](QWidget& d) {
            d.findChild<QRadioButton*>("optOptionDoctors(1)")->click();
            ModalDriver::field(d, "txtDoctorID")->setText("NOBODY");
            pressView(d);
            // The unknown doctor keeps the dialog open. The same step then chooses all doctors and
            // presses View again, which closes it.
            EXPECT_TRUE(d.isVisible());
            d.findChild<QRadioButton*>("optOptionDoctors(0)")->click();
            pressView(d);
        });
        // Serves the second showing below; steps for the same dialog are used in the order they
        // were queued.
        driver.on("frmReportDateRangeRefund", [](QWidget& d) { ModalDriver::click(d, "cmdCancel"); });
        dialog.Show(window.get());
        EXPECT_EQ(dialog.Text("SelectedDoctor"), "");
        // The dialog returned to its own default, since the showing before had ended with P.
        EXPECT_EQ(dialog.Text("SelectedCaseType"), "H");
        dialog.Show(window.get());
    }
    EXPECT_EQ(dialog.Text("SelectedStartDate"), "");
    // Still the date from the showing before, so a caller has to look at the start date to learn
    // of a Cancel.
    EXPECT_EQ(dialog.Text("SelectedEndDate"), "03/12/2026");
}
