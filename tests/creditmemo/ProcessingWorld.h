#pragma once
// What the tests of the credit memo processing share: the world they start
// from (the hospital's texts, the collection date, the program's shift and
// the supervisor's right), one click of a processing button answered and
// its viewer closed, the statements written, the stored memo and counters,
// the demo advice's expected statements, and the faults of one processing.
#include "session/WorkingValues.h"
#include "CreditMemoWorld.h"

#include "creditmemo/CreditMemoProcessing.h"
#include "platform/db/Recordset.h"
#include "platform/report/RenderedReport.h"
#include "platform/report/ReportViewer.h"
#include "printing/frmReportViewervbModal.h"
#include "services/CurrentUserValues.h"
#include "support/PostingFaults.h"
#include "services/LogInContext.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <functional>
#include <optional>
#include <vector>

namespace creditmemotest {

namespace faults = testsupport::postingfaults;


inline QString reportsFolder() { return QDir(QString(CASHIER_SERVER_DIR) + "/../Reports").absolutePath(); }

// The user's rights as the main window holds them.
struct Rights
{
    explicit Rights(const QString& rights)
    {
        session::Working().CurrentUserRights = rights;
    }
};

inline QString scalar(const QString& sql)
{
    db::Recordset rs = services::CurrentUserConnection().OpenRecordset(sql);
    return rs.Eof() ? QString() : rs.Fields(0).Text();
}
inline QString counters() { return scalar("SELECT CMNumber || '/' || RVNumber FROM Billing..tbAssessmentNum"); }
inline QString memoLines()
{
    const QString memos = " IN ('CM42', 'CM43', 'RV12')";
    return scalar("SELECT COUNT(*) FROM Billing..tbCashCreditMemo WHERE CMNumber" + memos) + " lines, "
           + scalar("SELECT COUNT(*) FROM INVENTORY..tbStockCard WHERE RefNum" + memos)
           + " stock, " + scalar("SELECT COUNT(*) FROM Billing..tbPharmaCardStockcard WHERE Remarks2" + memos)
           + " pharmacy";
}

// The screen with a source loaded, the cashier 1001 named and the first
// shift chosen.
inline void ready(Screen& s, const QString& source, bool advice, bool voucher = false)
{
    s.lookUp(source, advice);
    s.box("txtCollectorID")->setText("1001");
    QTest::keyClick(s.box("txtCollectorID"), Qt::Key_Return);
    s.shifts()->setCurrentIndex(0);
    s.dialog.findChild<QCheckBox*>("chkPrint")->setChecked(voucher);
}

// The payments on patients' bills that name the memos of these tests.
inline QString deposits()
{
    const QString memos = " WHERE Memo IN ('CM42', 'CM43')";
    return scalar("SELECT COUNT(*) || ' of ' || IFNULL(SUM(Amount), 0) FROM (SELECT Amount FROM "
                  "billing..tbBillDailyBill" + memos + " UNION ALL SELECT Amount FROM billing..tbBillOpDailyOut" + memos
                  + ")");
}

// The patient found through the admission box, as the cashier finds him.
inline void choosePatient(Screen& s, const QString& admission = "260001")
{
    s.box("txtIDNum")->setFocus();
    s.box("txtIDNum")->clear();
    QTest::keyClicks(s.box("txtIDNum"), admission);
    QTest::keyClick(s.box("txtIDNum"), Qt::Key_Tab);
    QCoreApplication::processEvents();
}

// The deposit screen with a source loaded and the patient found.
inline void readyDeposit(Screen& s, const QString& source, bool advice)
{
    s.lookUp(source, advice);
    choosePatient(s);
    ASSERT_EQ(s.box("txtPatientName")->text(), "DELA CRUZ, JUAN SORIANO");
}

// A click of a processing button that ends refused, `answer` given to the
// confirmation when it comes: the message, its icon and its title (when the
// case names one), nothing taken or stored, and the screen still open.
inline void expectRefused(Screen& s, const char* button, std::optional<ui::Answer> answer, const QString& message,
                          ui::Icon icon, const QString& title)
{
    MessageBoxScript boxes;
    if (answer) boxes.answerNext(*answer);
    QTest::mouseClick(s.button(button), Qt::LeftButton);
    ASSERT_FALSE(boxes.shown().empty());
    EXPECT_EQ(boxes.last().text, message);
    EXPECT_EQ(boxes.last().icon, icon);
    if (!title.isEmpty()) {
        EXPECT_EQ(boxes.last().title, title);
    }
    EXPECT_EQ(counters(), "42/12");
    EXPECT_EQ(memoLines(), "0 lines, 0 stock, 0 pharmacy");
    EXPECT_EQ(deposits(), "0 of 0");
    EXPECT_TRUE(s.dialog.isVisible());
}

// A row of the returned-item grid holding a line of `receipt` of one item
// returned whole at `net`.
inline void typeRow(Screen& s, int r, const QString& receipt, const QString& revenue, const QString& slip,
             const QString& item, const QString& net)
{
    creditmemo::MemoLine line;
    line.receipt = receipt;
    line.revenueID = revenue;
    line.chargeSlip = slip;
    line.itemID = item;
    line.received = 1;
    line.quantity = 1;
    line.amount = line.net = *db::Currency::parse(net);
    line.reportDate = "03/06/2026";
    s.dialog.Grid().SetLine(r, line);
}

// Two lines of the receipt OR0000650I typed into the grid, each returned
// whole: its laboratory test at 250.00 and a vial at 99.50.
inline void typeReceiptLines(Screen& s)
{
    s.dialog.Clear_Grid();
    typeRow(s, 1, "OR0000650I", "LB", "CS-LB-0282", "LB001", "250.00");
    typeRow(s, 2, "OR0000650I", "PH", "CS-PH-0281", "PH0003", "99.50");
}

// Their statements under `memo`: the memo lines named in `database` and
// ended by `tail` (the cashier on duty and the memo's shift, or nothing).
inline QStringList typedStatements(const QString& memo, const QString& database, const QString& tail)
{
    const QString line = database + "..spCash_ProcessCMAdvise '%1', '" + memo + "', '', '', '%2', '1001', '', '', '', '', "
                         "'', '3/6/2026', '','%3','','%4', '0', '', 0, '','','', 1, '03/10/2026', '1', '%5'" + tail;
    return {line.arg("LB", "250", "LB001", "CS-LB-0282", "OR0000650I"),
            "Billing..spCash_SaveTotbPharmaCardStockcard '', 'PH0003', 'OR0000650I', 1, '', 99.5, 0, 99.5, 0, 'CM', '"
                + memo + "'",
            line.arg("PH", "99.5", "PH0003", "CS-PH-0281", "OR0000650I")};
}

// The viewer the processing ends with, closed: its file, caption and values.
struct Viewed
{
    QString file, caption, text;
    QStringList values;
};
inline ModalDriver::Step closeViewer(Viewed& seen)
{
    return [&seen](QWidget& w) {
        auto& viewer = static_cast<printing::frmReportViewervbModal&>(w);
        const std::shared_ptr<report::Report> r = viewer.CRViewer1()->ReportSource();
        seen.caption = viewer.windowTitle();
        if (r) {
            seen.file = QFileInfo(r->FilePath()).fileName();
            for (const report::ParameterField& f : r->ParameterFields()) seen.values << f.CurrentValue().toString();
            seen.text = viewer.CRViewer1()->Rendered() ? viewer.CRViewer1()->Rendered()->Text() : QString();
        }
        viewer.reject();
    };
}

// The statements the processing wrote, the stock card's clock made plain.
inline QStringList written(const testsupport::Recorder& rec)
{
    const QRegularExpression clock("\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d[AP]M");
    QStringList out;
    for (QString sql : rec.matching(QRegularExpression("tbAssessmentNum|spCash_(Save|Process)|^BEGIN|^COMMIT"))) {
        out << sql.replace(clock, "<now>");
    }
    return out;
}


// The world every processing test starts from: the hospital's texts, the
// collection date and the program's shift, the supervisor's right.
struct Processing
{
    World world;
    Rights rights{"S"};
    Processing()
    {
        session::WorkingValues& w = session::Working();
        w.ReportPath = reportsFolder();
        w.HospitalName = "DEMO GENERAL HOSPITAL";
        w.HospitalAddress = "1 MAIN ST.";
        w.CutOffDate = QDateTime(QDate(2026, 3, 10), QTime(0, 0));
        w.Shift = "1";
    }
};

// One click of a processing button answered Yes, the viewer closed.
inline Viewed processWith(Screen& s, const char* button, MessageBoxScript& boxes)
{
    boxes.answerNext(ui::Answer::Yes);
    Viewed seen;
    ModalDriver driver;
    driver.on("frmReportViewervbModal", closeViewer(seen));
    QTest::mouseClick(s.button(button), Qt::LeftButton);
    return seen;
}

// A credit advice applied as a deposit to its patient's bill (260001) as
// the cashier does it on the deposit screen: the advice looked up, the
// patient found, "Process All" confirmed and the memo's viewer closed should
// it open.  The boxes shown; a look-up refused goes no further.
inline QStringList ProcessAdviceAsDeposit(const QString& advice)
{
    MessageBoxScript told;
    Screen s(frmCreditMemo::Variant::Deposit);
    s.lookUp(advice, true);
    if (!told.texts().isEmpty()) return told.texts();
    choosePatient(s);
    told.answerNext(ui::Answer::Yes);
    Viewed seen;
    ModalDriver driver;
    driver.allowUnrun();
    driver.on("frmReportViewervbModal", closeViewer(seen));
    QTest::mouseClick(s.button("cmdCancel(0)"), Qt::LeftButton);
    return told.texts();
}

inline const QString cardPH0001 = "Billing..spCash_SaveTotbPharmaCardStockcard '', 'PH0001', 'OR0000650I', 2, '', 200, 20, 180, "
                           "0, 'CM', '%1'";
inline const QString cardPH0003 = "Billing..spCash_SaveTotbPharmaCardStockcard '', 'PH0003', 'OR0000650I', 1, '', 500, 0, 500, "
                           "0, 'CM', '%1'";
inline const QString linePH0001 = "%2..spCash_ProcessCMAdvise 'PH', '%1', '260001', 'H000101', '180', '1001', 'CR', 'PH', '', "
                           "'', 'SC', '3/6/2026 10:20:00 AM', 'I','PH0001','','CS-PH-0281', '0', '', 0, '','260001','', "
                           "2, '03/10/2026', '1', 'OR0000650I', '1001', '1'";
inline const QString linePH0003 = "%2..spCash_ProcessCMAdvise 'PH', '%1', '260001', 'H000101', '500', '1001', 'CR', 'PH', '', "
                           "'', '', '3/6/2026 10:20:00 AM', 'I','PH0003','','CS-PH-0281', '0', '', 0, '','260001','', "
                           "1, '03/10/2026', '1', 'OR0000650I', '1001', '1'";

// The statements of one processing from the counter's transaction to the
// posting's commit, numbered as recorded (the printout's reads come after),
// and every statement recorded.
struct Recorded
{
    std::vector<faults::Sent> sent;
    QStringList all;
    // The place of a statement in `sent`.
    int indexOf(const faults::Sent& s) const
    {
        for (size_t i = 0; i < sent.size(); ++i)
            if (sent[i].n == s.n) return int(i);
        return -1;
    }
};
inline Recorded recordProcessing(const std::function<void(Screen&)>& ready, const char* button,
                                 frmCreditMemo::Variant variant = frmCreditMemo::Variant::Refund)
{
    Recorded r;
    Processing p;
    Screen s(variant);
    ready(s);
    testsupport::Recorder rec;
    MessageBoxScript boxes;
    processWith(s, button, boxes);
    bool from = false;
    int commits = 0;
    const auto& all = rec.statements();
    r.all = rec.texts();
    for (size_t i = 0; i < all.size() && commits < 2; ++i) {
        from = from || all[i].sql == "BEGIN TRANSACTION";
        if (from) r.sent.push_back({int(i) + 1, all[i].sql});
        if (all[i].sql == "COMMIT TRANSACTION") ++commits;
    }
    return r;
}

// Each statement failed outright, by a message the server leaves on one
// that writes, and after it ran: the counter's own transaction and the
// look-ups made while the posting is open included.
inline std::vector<std::pair<faults::Sent, faults::Fault>> memoFaults(const Recorded& r)
{
    std::vector<std::pair<faults::Sent, faults::Fault>> out;
    for (size_t i = 0; i < r.sent.size(); ++i) {
        const faults::Sent& s = r.sent[i];
        out.push_back({s, faults::Fault::Outright});
        const bool edge = i == 0 || i + 1 == r.sent.size();
        // A fault after running is set by the statement's text, so it can
        // only reach the first statement of that text.
        const bool repeated = r.all.mid(0, s.n - 1).contains(s.sql);
        const bool writes = QRegularExpression("^UPDATE |spCash_(Save|Process)").match(s.sql).hasMatch();
        if (!edge && writes) out.push_back({s, faults::Fault::ByMessage});
        if (!edge && !repeated) out.push_back({s, faults::Fault::AfterRunning});
    }
    return out;
}


// Every fault of one button's processing on a screen readied by `readied`:
// nothing of the memo stored, no deposit, the counter moved only once its
// own commit has run, the failure told and the screen left open.
inline void expectEachFailureStoresNothing(frmCreditMemo::Variant variant, const std::function<void(Screen&)>& readied,
                                           const char* button, size_t statements)
{
    const Recorded recorded = recordProcessing(readied, button, variant);
    QStringList texts;
    for (const auto& x : recorded.sent) texts << x.sql;
    ASSERT_EQ(recorded.sent.size(), statements) << texts.join('\n').toStdString();
    ASSERT_EQ(recorded.sent[3].sql, "COMMIT TRANSACTION");
    for (const auto& [statement, fault] : memoFaults(recorded)) {
        SCOPED_TRACE(faults::describe(statement, fault));
        Processing p;
        Screen s(variant);
        readied(s);
        testsupport::Recorder rec;
        faults::inject(rec, statement, fault);
        MessageBoxScript boxes;
        boxes.answerNext(ui::Answer::Yes);
        QTest::mouseClick(s.button(button), Qt::LeftButton);
        const int at = recorded.indexOf(statement);
        const bool numberTaken = at > 3 || (at == 3 && fault == faults::Fault::AfterRunning);
        EXPECT_EQ(counters(), numberTaken ? "43/12" : "42/12");
        EXPECT_EQ(memoLines(), "0 lines, 0 stock, 0 pharmacy");
        EXPECT_EQ(deposits(), "0 of 0");
        ASSERT_EQ(boxes.texts().size(), 2);
        EXPECT_TRUE(boxes.texts()[1].contains("was not successful and nothing was stored"))
            << boxes.texts()[1].toStdString();
        EXPECT_EQ(boxes.last().icon, ui::Icon::Critical);
        EXPECT_TRUE(s.dialog.isVisible());
        EXPECT_TRUE(s.button(button)->isEnabled());
    }
}

// Crashes between the database files' commits of one memo: for each, a
// fresh world and screen readied, the filled rows read as Process All reads
// them, and a child process that posts them as Process All does, stopping
// before any window or message of the screen, and dies at the nth journal
// deletion of the posting's commit.  `read` names what the parent finds.
inline QStringList MemoCrashOutcomes(frmCreditMemo::Variant variant, const std::function<void(Screen&)>& readied,
                                     const creditmemo::MemoHeader& header, const std::function<QString()>& read)
{
    std::optional<Processing> world;
    std::optional<Screen> screen;
    std::vector<creditmemo::MemoLine> rows;
    return faults::CrashOutcomes(
        [&] {
            screen.reset();
            world.reset();
            world.emplace();
            screen.emplace(variant);
            readied(*screen);
            rows.clear();
            for (int r = 1; r < screen->grid()->Rows(); ++r)
                if (const creditmemo::MemoLine* line = screen->dialog.Grid().LineOf(r))
                    rows.push_back(creditmemo::WithLocation(session::programConnection(), *line));
        },
        [&] {
            QString number;
            creditmemo::PostCreditMemo(rows, header, number, services::LogInContext());
        },
        read);
}

} // namespace creditmemotest
