// Uploading the per-doctor bank report under its DV batch key: the key as
// typed, the question before an earlier upload is replaced, and the delete
// and the upload in one transaction, so an upload that fails anywhere (or
// whose commit is lost) never leaves the key without its earlier rows.
#include "BankFixture.h"

#include "support/PostingFaults.h"

using namespace banktest;
namespace faults = testsupport::postingfaults;

namespace {

class Upload : public BankWindow
{
protected:
    // The DV number 2026, 03, 0001 and the period of `days`.
    void prepare(const QDate& start, const QDate& end)
    {
        if (!window) open();
        period(start, end);
        dvNumber("2026", "03", "0001");
    }
    void upload(const QDate& start, const QDate& end, MessageBoxScript& script, ui::Answer overwrite = ui::Answer::OK)
    {
        prepare(start, end);
        if (overwrite != ui::Answer::OK) script.answerNext(overwrite);
        click("cmdUpload");
    }
    // The rows of the key: doctor, bank code, account, lines, net, period start.
    QStringList stored() const
    {
        return server.rows("select DoctorID, BankCode, BankAccount, FeeLines, Net, StartDate, Batch from "
                           "billing..tbDoctorsReportUB order by DoctorID",
                           {"DoctorID", "BankCode", "BankAccount", "FeeLines", "Net", "StartDate", "Batch"});
    }
    const QString call = "Billing..spCash_UpLoadDoctorsReport_UB '03/01/2026', '03/31/2026' , '','W', '2026', '03', '0001'";
    // The earlier upload: the collection date alone.
    QStringList earlier;
    void uploadEarlier()
    {
        MessageBoxScript script;
        upload(QDate(2026, 3, 11), QDate(2026, 3, 11), script);
        earlier = stored();
        ASSERT_EQ(earlier.size(), 3);
        open();
    }
};

TEST_F(Upload, AFreshKeyIsUploadedInOneTransactionAndTheWindowCloses)
{
    testsupport::Recorder rec;
    MessageBoxScript script;
    upload(QDate(2026, 3, 1), QDate(2026, 3, 31), script);
    EXPECT_EQ(rec.texts(), QStringList({"select * from tbDoctorsReportUB where Batch = '2026030001'",
                                        "BEGIN TRANSACTION",
                                        "select isnull(max(LineID), 0) as LastLine from tbDoctorsReportUB", call,
                                        "select isnull(max(LineID), 0) as LastLine from tbDoctorsReportUB",
                                        "select * from tbDoctorsReportUB where Batch = '2026030001' and LineID > 0 "
                                        "and LineID <= 3",
                                        "COMMIT TRANSACTION"}));
    ASSERT_EQ(script.texts(), QStringList({"Data Successfully Uploaded!"}));
    EXPECT_EQ(script.last().icon, ui::Icon::Information);
    EXPECT_EQ(script.last().title, "MESSAGE");
    EXPECT_TRUE(closed());
    EXPECT_EQ(stored(), QStringList({"D001|UB1001|0012-3456-78|1|2500|3/1/2026|2026030001",
                                     "D002|UB1002|0098-7654-32|1|1200|3/1/2026|2026030001",
                                     "D003||0055-1212-90|1|1200|3/1/2026|2026030001"}));
}

TEST_F(Upload, AnEarlierUploadIsReplacedOnOkAndKeptOnCancel)
{
    uploadEarlier();
    {
        testsupport::Recorder rec;
        MessageBoxScript script;
        upload(QDate(2026, 3, 1), QDate(2026, 3, 31), script, ui::Answer::Cancel);
        EXPECT_EQ(rec.texts(), QStringList({"select * from tbDoctorsReportUB where Batch = '2026030001'"}));
        ASSERT_EQ(script.texts(), QStringList({"There is an existing Record for Batch 2026030001. Do you want to "
                                               "overwrite the existing record(s)?"}));
        EXPECT_EQ(script.last().buttons, ui::Buttons::OKCancel);
        EXPECT_EQ(script.last().title, "MESSAGE");
        EXPECT_EQ(stored(), earlier);
        EXPECT_FALSE(closed());
    }
    testsupport::Recorder rec;
    MessageBoxScript script;
    upload(QDate(2026, 3, 1), QDate(2026, 3, 31), script, ui::Answer::OK);
    EXPECT_EQ(rec.texts(), QStringList({"select * from tbDoctorsReportUB where Batch = '2026030001'",
                                        "BEGIN TRANSACTION",
                                        "select isnull(max(LineID), 0) as LastLine from tbDoctorsReportUB",
                                        "Delete tbDoctorsReportUB where Batch = '2026030001'", call,
                                        "select isnull(max(LineID), 0) as LastLine from tbDoctorsReportUB",
                                        "select * from tbDoctorsReportUB where Batch = '2026030001' and LineID > 3 "
                                        "and LineID <= 6",
                                        "COMMIT TRANSACTION"}));
    EXPECT_EQ(script.texts().last(), "Data Successfully Uploaded!");
    const QStringList now = stored();
    ASSERT_EQ(now.size(), 3);
    for (const QString& row : now) EXPECT_TRUE(row.contains("|3/1/2026|")) << row.toStdString();
}

TEST_F(Upload, TheKeyIsTheTextsAsTypedAndMissingPartsAreReportedFirst)
{
    {
        testsupport::Recorder rec;
        MessageBoxScript script;
        type("txtYear", "2026");
        type("txtMonth", "3");
        click("cmdUpload");
        EXPECT_TRUE(rec.texts().isEmpty());
        ASSERT_EQ(script.texts(), QStringList({"Check values provided in DV Number(YEAR, MONTH, BATCH)!"}));
        EXPECT_EQ(script.last().title, "MESSAGE");
    }
    // A year with a leading blank, one-digit month and batch, an apostrophe:
    // six characters... and the apostrophe is kept out of the statement's way.
    testsupport::Recorder rec;
    MessageBoxScript script;
    period(QDate(2026, 3, 1), QDate(2026, 3, 31));
    box("txtYear")->setText(" 026");
    box("txtMonth")->setText("3");
    box("txtBatch")->setText("O'1");
    click("cmdUpload");
    ASSERT_GE(rec.texts().size(), 4);
    EXPECT_EQ(rec.texts()[0], "select * from tbDoctorsReportUB where Batch = ' 0263O''1'");
    EXPECT_EQ(rec.texts()[3], "Billing..spCash_UpLoadDoctorsReport_UB '03/01/2026', '03/31/2026' , '','W', ' 026', "
                              "'3', 'O''1'");
    EXPECT_EQ(script.texts(), QStringList({"Data Successfully Uploaded!"}));
    EXPECT_EQ(server.count("select * from billing..tbDoctorsReportUB where Batch = ' 0263O''1'"), 3);
}

// Every statement of the replacing upload failed in turn (outright, by a
// server message, after it ran): the earlier upload stays whole and the
// user is told; the window stays open for another try.
TEST_F(Upload, AFailureAnywhereKeepsTheEarlierUpload)
{
    uploadEarlier();
    std::vector<faults::Sent> sent;
    {
        // The statements of a replacing upload, read from a run rolled back
        // at its commit.
        testsupport::Recorder rec;
        rec.failMatching(QRegularExpression("^COMMIT TRANSACTION$"));
        MessageBoxScript script;
        upload(QDate(2026, 3, 1), QDate(2026, 3, 31), script);
        sent = faults::postingStatements(rec);
        ASSERT_EQ(sent.size(), 8u);
        ASSERT_EQ(sent[6].sql, "COMMIT TRANSACTION");
        sent.pop_back();  // the rollback
        EXPECT_EQ(stored(), earlier);
    }
    for (const auto& [statement, fault] : faults::faultsOf(sent)) {
        SCOPED_TRACE(faults::describe(statement, fault));
        open();
        testsupport::Recorder rec;
        faults::inject(rec, statement, fault);
        MessageBoxScript script;
        upload(QDate(2026, 3, 1), QDate(2026, 3, 31), script);
        EXPECT_EQ(stored(), earlier);
        ASSERT_EQ(script.texts().size(), 2);
        EXPECT_EQ(script.texts()[1], "There is an error encountered while uploading. Please try again.");
        EXPECT_EQ(script.last().icon, ui::Icon::Information);
        EXPECT_FALSE(closed());
    }
}

// A commit that took effect and then reported an error is found stored:
// the user is told it was uploaded, and the key holds the new rows once.
TEST_F(Upload, ACommitThatTookEffectIsReportedUploaded)
{
    for (bool real : {false, true}) {
        SCOPED_TRACE(real ? "real" : "recorded");
        uploadEarlier();
        testsupport::Recorder rec;
        MessageBoxScript script;
        {
            const auto fault = faults::FailCommitAfterItRan(rec, real);
            upload(QDate(2026, 3, 1), QDate(2026, 3, 31), script);
        }
        EXPECT_EQ(script.texts().last(), "Data Successfully Uploaded!");
        const QStringList now = stored();
        ASSERT_EQ(now.size(), 3);
        for (const QString& row : now) EXPECT_TRUE(row.contains("|3/1/2026|")) << row.toStdString();
        server.exec("DELETE FROM billing..tbDoctorsReportUB");
        open();
    }
}

// A commit that failed, after which another terminal uploaded under the
// same key (another period): the check does not take that upload for this
// one, and the user is told this one failed.
TEST_F(Upload, ACommitThatFailedIsNotTakenForAnotherTerminalsUploadUnderTheKey)
{
    uploadEarlier();
    testsupport::Recorder rec;
    rec.failMatching(QRegularExpression("^COMMIT TRANSACTION$"));
    rec.runBefore(QRegularExpression("where Batch = '2026030001' and LineID > "), 2, [&] {
        server.exec("Delete tbDoctorsReportUB where Batch = '2026030001'");
        server.exec("Billing..spCash_UpLoadDoctorsReport_UB '03/11/2026', '03/11/2026' , '','W', '2026', '03', '0001'");
    });
    MessageBoxScript script;
    upload(QDate(2026, 3, 1), QDate(2026, 3, 31), script);
    EXPECT_EQ(script.texts().last(), "There is an error encountered while uploading. Please try again.");
    EXPECT_FALSE(closed());
    // The key holds the other terminal's upload: the period of the 11th.
    const QStringList now = stored();
    ASSERT_EQ(now.size(), 3);
    for (const QString& row : now) EXPECT_TRUE(row.contains("|3/11/2026|")) << row.toStdString();
}

} // namespace

namespace {

// The process dies while a replacing upload commits: the key holds the
// earlier upload or the new one, whole.
TEST_F(Upload, ACrashDuringTheCommitLeavesOneUploadWhole)
{
    const doctors::BankReportChoice day{QDate(2026, 3, 11), QDate(2026, 3, 11), "", "W", "2026", "03", "0001"};
    doctors::BankReportChoice march = day;
    march.start = QDate(2026, 3, 1);
    march.end = QDate(2026, 3, 31);
    QStringList before;
    const QStringList outcomes = faults::CrashOutcomes(
        [&] {
            server.exec("DELETE FROM billing..tbDoctorsReportUB");
            server.exec(doctors::UploadSQL(day));
            before = stored();
        },
        [&] { doctors::Upload_Data(march, true); },
        [&] {
            const QStringList now = stored();
            if (now == before) return QString("none");
            return now.size() == 3 && now.filter("|3/1/2026|").size() == 3 ? QString("whole") : now.join(" / ");
        });
    faults::ExpectAllOrNothing(outcomes);
}

} // namespace
