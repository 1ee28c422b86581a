// The cashier environment dialog driven offscreen: what it shows from the
// terminal and principal-OR records, the default shift, the checks, and what
// Proceed and Cancel leave behind.
#include "EnvironmentFixture.h"

#include "services/environment/EnvironmentRules.h"
#include "services/environment/TerminalSettings.h"
#include "services/environment/frmOptions.h"

#include "services/PrintQString.h"
#include "support/DatePickerKeys.h"
#include "support/Recorder.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using session::Working;
using envtest::EnvironmentTest;
using services::LoadTerminalSettings;

namespace {

const char* const ShiftQuestion = "Please Double Check your Shifting Schedule. Are you sure it is correct?";
const char* const Proceed = "cmdOR(1)";
const char* const Cancel = "cmdOR(0)";

// The values are pasted in as they are, so the caller supplies all sixteen in column order and
// writes the quotes itself.
QString terminalRow(const QString& values)
{
    return "INSERT INTO billing..tbCashReceiptTerminal (TerminalID, ORFrom, ORTo, ORNumber, Suffix, PrinORNumber, "
           "Batch, CashierName, ReceiptType, PRNumber, DiagnosticNumber, ManualORNumber, ManualSuffix, ORNumberV, "
           "SuffixV, Shift) VALUES ("
           + values + ")";
}

// The counters are stored with their OR and PR prefixes here, while a save writes plain numbers,
// so the dialog has to read both forms. The old cashier name differs from the logged-in one to
// show that the stored name is not used.
const QString StoredTerminal = terminalRow("'1001', 0, 99999999, 'OR0001234', 'B', 'P-77', '2', 'OLD NAME', 'B', "
                                           "'PR0000056', 9, 'OR0000789', 'M', 4321, 'X', '1'");

// The two dates are fixed and differ from each other and from the fixture's 14 March, so a test
// can tell which one was read.
QString principalRow(const QString& key, const QString& user, const QString& shift)
{
    return "INSERT INTO BILLING..tbCashPrincipalOR (PrincipalOR, ReportDate, UserID, RemitDate, Shift) VALUES ('" + key
           + "', '03/10/2026', '" + user + "', '03/12/2026', '" + shift + "')";
}

} // namespace

// A plain TEST, because these rules work on their arguments alone and need neither a server nor a
// dialog.
TEST(EnvironmentRules, CountersAndSuffixes)
{
    struct Shown { QString stored, prefix, box; };
    // The prefix is removed only where it matches exactly, case included, so or12 stays whole. At
    // most fifteen characters reach the box: the seventeen digits after OR lose their last two.
    for (const Shown& c : {Shown{"OR0001234", "OR", "0001234"}, Shown{"1234", "OR", "1234"},
                           Shown{"PR56", "PR", "56"}, Shown{"OR12345678901234567", "OR", "123456789012345"},
                           Shown{"or12", "OR", "or12"}, Shown{"", "OR", ""}})
        EXPECT_EQ(services::CounterBoxText(c.stored, c.prefix), c.box) << c.stored.toStdString();

    struct Read { QString box, prefix; double number; };
    // Reading is lenient: blanks are skipped, so ' 1 2' gives 12, a trailing part is dropped, so
    // 12ab gives 12, and 12.6 is rounded to 13. Another counter's prefix is not a number, so OR56
    // read as a PR number gives 0. Proceed has a stricter test for OR numbers.
    for (const Read& c : {Read{"OR1234", "OR", 1234}, Read{"0001234", "OR", 1234}, Read{"", "OR", 0},
                          Read{"abc", "OR", 0}, Read{"12ab", "OR", 12}, Read{"PR56", "PR", 56},
                          Read{"OR56", "PR", 0}, Read{"12.6", "OR", 13}, Read{" 1 2", "OR", 12}})
        EXPECT_EQ(services::CounterNumber(c.box, c.prefix), c.number) << c.box.toStdString();

    struct Suffix { QString text; bool valid; };
    // The results are those of a text comparison with A and Z, not of a test on each letter: YZZ
    // sorts before Z and passes, ZA sorts after it and fails.
    for (const Suffix& c : {Suffix{"", true}, Suffix{"A", true}, Suffix{"Z", true}, Suffix{"YZZ", true},
                            Suffix{"1", false}, Suffix{"a", false}, Suffix{"ZA", false}, Suffix{" A", false}})
        EXPECT_EQ(services::SuffixIsValid(c.text), c.valid) << c.text.toStdString();

    // With no shifts there is nothing to select, and -1 is also how a combo box says so.
    EXPECT_EQ(services::DefaultShiftIndex({}, 10), -1);
}

TEST_F(EnvironmentTest, FillsTheBoxesFromTheTerminalRecord)
{
    struct Case
    {
        bool uvak;
        bool principalRecord;
        const char* suffix;
        const char* manualSuffix;
        QDate remitDate;
        const char* shift;
    };
    const Case cases[] = {
        {true, true, "I", "I", QDate(2026, 3, 12), "3"},
        {false, true, "B", "M", QDate(2026, 3, 12), "3"},
        {false, false, "B", "M", QDate(2026, 3, 15), "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "uvak " << c.uvak << " principal " << c.principalRecord);
        serve({StoredTerminal});
        // The record belongs to user 9999, so finding it shows that the lookup goes by the
        // principal OR number and not by the cashier.
        if (c.principalRecord) server->exec(principalRow("P-77", "9999", "3"));
        Working().UVAKEdition = c.uvak;
        Working().EditionA = !c.uvak;  // every shift in the list

        ModalDriver driver;
        driver.on("frmOptions", [&](QWidget& d) {
            EXPECT_EQ(d.windowTitle(), "Cashier's Environment Setting");
            EXPECT_EQ(boxText(d, "txtCashier"), "Maria L. Santos");
            EXPECT_EQ(boxText(d, "mskORNumber"), "0001234");
            EXPECT_EQ(boxText(d, "mskORNumberV"), "4321");
            EXPECT_EQ(boxText(d, "mskPRNumber"), "0000056");
            EXPECT_EQ(boxText(d, "mskManualORNumber"), "0000789");
            EXPECT_EQ(boxText(d, "MskDiagnosticNumber"), "9");
            EXPECT_EQ(boxText(d, "mskPrincipalOR"), "P-77");
            EXPECT_EQ(boxText(d, "mskSuffix"), c.suffix);
            EXPECT_EQ(boxText(d, "mskManualSuffix"), c.manualSuffix);
            // The box pads the suffix with four blanks, whereas the save sends a bare V.
            EXPECT_EQ(boxText(d, "mskSuffixV"), "    V");
            EXPECT_TRUE(control<QRadioButton>(d, "optBatch2")->isChecked());
            EXPECT_EQ(control<QComboBox>(d, "cmbReceipt")->currentIndex(), 1);
            EXPECT_EQ(control<QDateEdit>(d, "dtpCutOff")->date(), now.date());
            EXPECT_EQ(control<QDateEdit>(d, "dtpRemittance")->date(), c.remitDate);
            // These controls are hidden but still exist and carry values that are loaded and
            // saved, so findChild must go on finding them.
            for (const char* hidden : {"MskDiagnosticNumber", "mskPrincipalOR", "dtpRemittance", "cmbReceipt",
                                       "optBatch1", "optBatch2", "chkManualOR"})
                EXPECT_FALSE(control<QWidget>(d, hidden)->isVisible()) << hidden;
            closeIfOpen(d);
        });
        // Closing the window without Proceed counts as not set, hence false.
        EXPECT_FALSE(LoadTerminalSettings());
        // Read before the dialog opens, and kept by a dialog closed unsaved.
        EXPECT_EQ(Working().Shift, c.shift);
        EXPECT_EQ(Working().ReceiptType, "B");
        EXPECT_TRUE(boxes.shown().empty());
    }
}

TEST_F(EnvironmentTest, WithoutATerminalRecordProceedWantsAnORNumberAndStoresZeroCounters)
{
    serve();
    // A marker no shift uses. With no terminal record to overwrite it, it must survive the opening
    // of the dialog and change only when Proceed saves.
    Working().Shift = "9";
    testsupport::Recorder rec;
    ModalDriver driver;
    driver.on("frmOptions", [&](QWidget& d) {
        for (const char* box : {"mskORNumber", "mskPRNumber", "mskManualORNumber", "MskDiagnosticNumber"})
            EXPECT_EQ(boxText(d, box), "") << box;
        EXPECT_EQ(boxText(d, "mskSuffix"), "I");
        EXPECT_EQ(boxText(d, "mskManualSuffix"), "I");
        EXPECT_TRUE(control<QRadioButton>(d, "optBatch1")->isChecked());
        EXPECT_EQ(control<QComboBox>(d, "cmbReceipt")->currentIndex(), 0);
        EXPECT_EQ(control<QDateEdit>(d, "dtpRemittance")->date(), QDate(2026, 3, 15));
        EXPECT_EQ(Working().Shift, "9");
        // A blank OR number would number the first receipt OR000000.
        QTest::mouseClick(control<QPushButton>(d, Proceed), Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        // The shift question comes before the boxes are checked, so each attempt asks it again;
        // the second Proceed adds a third message.
        EXPECT_EQ(boxes.texts(), QStringList({ShiftQuestion, "Please type the OR Number."}));
        EXPECT_EQ(boxes.last().title, "Input Error!");
        EXPECT_EQ(rec.matching(QRegularExpression("spCash_UpdateReceipt3")), QStringList());
        control<QLineEdit>(d, "mskORNumber")->setText("1");
        QTest::mouseClick(control<QPushButton>(d, Proceed), Qt::LeftButton);
        closeIfOpen(d);
    });
    EXPECT_TRUE(LoadTerminalSettings());

    EXPECT_EQ(boxes.texts(), QStringList({ShiftQuestion, "Please type the OR Number.", ShiftQuestion}));
    EXPECT_EQ(boxes.last().title, "SHIFT");
    EXPECT_EQ(boxes.last().buttons, ui::Buttons::YesNo);
    // The blank PR, diagnostic and manual counters go out as '0', and so does the VAT receipt
    // counter. The range 0 to 99999999 is what a terminal without a record gets.
    EXPECT_EQ(rec.matching(QRegularExpression("spCash_UpdateReceipt3")),
              QStringList{"billing..spCash_UpdateReceipt3 '1001','0','99999999','1','I','','1','Maria L. Santos','A', "
                          "'0', '0', '0', 'I', '0','V', '1'"});
    const session::WorkingValues& w = Working();
    EXPECT_EQ(w.ORNumber, 1);
    EXPECT_EQ(w.ReceiptType, "A");
    EXPECT_EQ(w.Batch, "1");
    EXPECT_EQ(w.ORSuffix, "I");
    EXPECT_EQ(w.SuffixV, "V");
    EXPECT_EQ(w.ORTo, 99999999);
    EXPECT_EQ(w.Shift, "1");  // 9 o'clock: the morning shift
    EXPECT_EQ(w.ShiftName, "MORNING");
    // The collection date keeps the time of the server clock, while the remittance date is stored
    // as midnight.
    EXPECT_EQ(w.CutOffDate, now);
    EXPECT_EQ(w.RemitDate, QDateTime(QDate(2026, 3, 15), QTime(0, 0)));
    EXPECT_EQ(w.CashierName, "Maria L. Santos");
    EXPECT_EQ(server->count("select * from billing..tbCashReceiptTerminal where TerminalID = '1001' and ORNumber = 1 "
                            "and PRNumber = 0 and Shift = '1'"),
              1);
    // The principal-OR row is written even though its number is blank, and carries the cashier's
    // ID.
    EXPECT_EQ(server->count("select * from BILLING..tbCashPrincipalOR where PrincipalOR = '' and UserID = '1001'"), 1);
}

// The collection date typed is the one kept, however the cashier leaves the
// picker, and Tab takes her on to the shift list at once.  Enter there is
// Proceed, the dialog's default button.
TEST_F(EnvironmentTest, TheCollectionDateTypedIsKeptAndTabGoesOnToTheShift)
{
    // The stored record already holds an OR number, so Proceed can succeed with nothing but the
    // date changed.
    serve({StoredTerminal});
    ModalDriver driver;
    driver.on("frmOptions", [&](QWidget& d) {
        testsupport::ExpectPickerKeys(d, {"dtpCutOff", "mskManualSuffix", "cmbShift", false});
        QTest::mouseClick(control<QPushButton>(d, Proceed), Qt::LeftButton);
        closeIfOpen(d);
    });
    EXPECT_TRUE(LoadTerminalSettings());
    // The server date is 14 March, so the 11th can only come from the keys sent to the picker.
    EXPECT_EQ(Working().CutOffDate.date(), QDate(2026, 3, 11));
}

TEST_F(EnvironmentTest, ProceedRefusesAnORNumberThatIsNoNumber)
{
    struct Case
    {
        const char* number;
        const char* numberV;   // with separate VAT receipts; nullptr: without
        const char* message;   // nullptr: accepted
    };
    // Proceed is stricter than CounterNumber, which would read 12AB as 12 and 12.6 as 13. The
    // prefix is allowed but needs digits after it, and blanks alone count as nothing typed. The 5O
    // ends in the letter O. With separate VAT receipts the messages name the box, NV or V.
    const Case cases[] = {
        {"ABC", nullptr, "OR Number must be a number."},
        {"12AB", nullptr, "OR Number must be a number."},
        {"12.6", nullptr, "OR Number must be a number."},
        {"OR", nullptr, "OR Number must be a number."},
        {"   ", nullptr, "Please type the OR Number."},
        {"OR0001234", nullptr, nullptr},
        {"1201", "", "Please type the OR Number (V)."},
        {"", "50", "Please type the OR Number (NV)."},
        {"1201", "5O", "OR Number (V) must be a number."},
        {"1201", "50", nullptr},
    };
    // One server serves all cases, so a case after an accepted one finds a saved terminal record.
    // Each case therefore sets the boxes it depends on itself.
    serve();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.number) + " / " + (c.numberV ? c.numberV : "-"));
        Working().SeparateVATOR = c.numberV != nullptr;
        testsupport::Recorder rec;
        MessageBoxScript script;
        ModalDriver driver;
        driver.on("frmOptions", [&](QWidget& d) {
            control<QLineEdit>(d, "mskORNumber")->setText(c.number);
            if (c.numberV) control<QLineEdit>(d, "mskORNumberV")->setText(c.numberV);
            control<QPushButton>(d, Proceed)->click();
            // A refusal keeps the dialog open for a correction; an accepted number closes it.
            EXPECT_EQ(d.isVisible(), c.message != nullptr);
            closeIfOpen(d);
        });
        EXPECT_EQ(LoadTerminalSettings(), c.message == nullptr);
        EXPECT_EQ(rec.matching(QRegularExpression("UpdateReceipt3")).size(), c.message ? 0u : 1u);
        if (c.message) {
            EXPECT_EQ(script.texts(), QStringList({ShiftQuestion, c.message}));
            EXPECT_EQ(script.last().title, "Input Error!");
            EXPECT_EQ(script.last().icon, ui::Icon::Exclamation);
        }
    }
    Working().SeparateVATOR = false;
}

TEST_F(EnvironmentTest, DefaultShiftIsTheLastOneBegunByTheServerHour)
{
    struct Case
    {
        int hour;
        const char* shift;
    };
    // Shifts begin at 7, 15 and 23 o'clock.
    const Case cases[] = {{16, "AFTERNOON"}, {3, "NIGHT"}, {23, "NIGHT"}, {7, "MORNING"}, {6, "NIGHT"},
                          {15, "AFTERNOON"}, {14, "MORNING"}, {0, "NIGHT"}};
    serve();
    for (const Case& c : cases) {
        // The fixture's server clock returns this member each time it is read, so the new hour
        // takes effect without starting another server.
        now.setTime(QTime(c.hour, 30));
        ModalDriver driver;
        driver.on("frmOptions", [&](QWidget& d) {
            auto* shift = control<QComboBox>(d, "cmbShift");
            // The OFFICE shift beginning at 8 is not in this edition's list; with it, hour 14
            // would have a later start than MORNING to choose from.
            EXPECT_EQ(shift->count(), 3);
            EXPECT_EQ(shift->currentText(), c.shift) << "hour " << c.hour;
            closeIfOpen(d);
        });
        LoadTerminalSettings();
    }
}

TEST_F(EnvironmentTest, ShiftListFollowsTheEdition)
{
    struct Case
    {
        bool uvak, editionA;
        QStringList shifts;
    };
    const Case cases[] = {
        {true, false, {"MORNING", "AFTERNOON", "NIGHT"}},
        {false, false, {"OFFICE"}},
        {false, true, {"MORNING", "AFTERNOON", "NIGHT", "OFFICE"}},
    };
    serve();
    for (const Case& c : cases) {
        Working().UVAKEdition = c.uvak;
        Working().EditionA = c.editionA;
        ModalDriver driver;
        driver.on("frmOptions", [&](QWidget& d) {
            auto* shift = control<QComboBox>(d, "cmbShift");
            QStringList items;
            for (int i = 0; i < shift->count(); ++i) items << shift->itemText(i);
            EXPECT_EQ(items, c.shifts);
            closeIfOpen(d);
        });
        LoadTerminalSettings();
    }
}

TEST_F(EnvironmentTest, SuffixMustBeALetterOrBlank)
{
    struct Case
    {
        const char* suffix;
        bool accepted;
    };
    // The refused suffixes come first, so they run against a server on which nothing has been
    // saved yet.
    const Case cases[] = {{"1", false}, {"a", false}, {"ZA", false}, {"", true}, {"Z", true}, {"B", true}};
    serve();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.suffix);
        testsupport::Recorder rec;
        MessageBoxScript script;
        ModalDriver driver;
        driver.on("frmOptions", [&](QWidget& d) {
            // Until a case has saved a terminal record the OR number box is blank, and Proceed
            // would complain about that instead of the suffix.
            control<QLineEdit>(d, "mskORNumber")->setText("1201");
            control<QLineEdit>(d, "mskSuffix")->setText(c.suffix);  // pasted: no upper-casing
            control<QPushButton>(d, Proceed)->click();
            EXPECT_EQ(d.isVisible(), !c.accepted);
            closeIfOpen(d);
        });
        EXPECT_EQ(LoadTerminalSettings(), c.accepted);
        // The second accepted suffix overwrites the principal-OR row the first one wrote.
        EXPECT_EQ(rec.matching(QRegularExpression("UpdateReceipt3|tbCashPrincipalOR (\\(|SET)")).size(),
                  c.accepted ? 2 : 0);
        if (c.accepted) {
            EXPECT_EQ(script.texts(), QStringList{ShiftQuestion});
            EXPECT_EQ(Working().ORSuffix, c.suffix);
        } else {
            EXPECT_EQ(script.texts(), QStringList({ShiftQuestion, "Suffix must be a letter or blank."}));
            EXPECT_EQ(script.last().title, "Input Error!");
            EXPECT_EQ(script.last().icon, ui::Icon::Exclamation);
        }
    }
}

TEST_F(EnvironmentTest, ProceedStoresTheCountersTheProgramUses)
{
    struct Case
    {
        const char* name;
        QStringList fixture;
    };
    // The first case has to insert the principal-OR row. In the second the row exists under
    // cashier 2001 with shift 2, and must be taken over rather than doubled.
    const Case cases[] = {
        {"new principal OR", {StoredTerminal}},
        {"principal OR of another cashier", {StoredTerminal, principalRow("P-77", "2001", "2")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before serve, which copies the time into the working server date. At 16:20 the
        // default is the afternoon shift, number 2.
        now.setTime(QTime(16, 20));
        serve(c.fixture);
        Working().SeparateVATOR = true;
        testsupport::Recorder rec;
        ModalDriver driver;
        driver.on("frmOptions", [&](QWidget& d) {
            control<QLineEdit>(d, "mskORNumber")->setText("OR1234");
            // The PR number is not held to the OR number's strict test: PR56x is accepted and
            // stored as 56.
            control<QLineEdit>(d, "mskPRNumber")->setText("PR56x");
            control<QLineEdit>(d, "mskManualORNumber")->setText("OR0789");
            control<QLineEdit>(d, "mskORNumberV")->setText("4322");
            control<QLineEdit>(d, "mskSuffix")->setText("C");
            // The quote must be doubled in the statement, where the suffix appears as 'M''', and
            // stay single in the working value.
            control<QLineEdit>(d, "mskManualSuffix")->setText("M'");
            control<QDateEdit>(d, "dtpCutOff")->setDate(QDate(2026, 3, 13));
            control<QPushButton>(d, Proceed)->click();
            closeIfOpen(d);
        });
        EXPECT_TRUE(LoadTerminalSettings());

        // The numbers go out without prefix or leading zeros: OR1234 as 1234 and OR0789 as 789.
        // The 9 is the diagnostic number from the stored record, carried through its hidden box.
        EXPECT_EQ(rec.matching(QRegularExpression("spCash_UpdateReceipt3")),
                  QStringList{"billing..spCash_UpdateReceipt3 '1001','0','99999999','1234','C','P-77','2',"
                              "'Maria L. Santos','B', '56', '9', '789', 'M''', '4322','V', '2'"});
        // Reads may run outside a transaction, so the condition is an implication: a statement
        // that is one of these writes must have been sent inside one.
        for (const auto& s : rec.statements()) {
            const bool write = s.sql.contains("UpdateReceipt3") || s.sql.contains("tbCashPrincipalOR (");
            EXPECT_TRUE(!write || s.inTransaction) << s.sql.toStdString();
        }
        const session::WorkingValues& w = Working();
        EXPECT_EQ(w.ORNumber, 1234);
        EXPECT_EQ(w.PRNumber, 56);
        EXPECT_EQ(w.ManualORNumber, 789);
        EXPECT_EQ(w.ORNumberV, 4322);
        EXPECT_EQ(w.DiagnosticNumber, 9);
        EXPECT_EQ(w.ManualSuffix, "M'");
        EXPECT_EQ(w.PrincipalOR, "P-77");
        // The picker gives only a day; the time of day is the server clock's.
        EXPECT_EQ(w.CutOffDate, QDateTime(QDate(2026, 3, 13), QTime(16, 20)));

        // What LoadTerminalSettings reads back next time.
        auto conn = server->connect();
        db::Recordset terminal = conn->OpenRecordset("select * from billing..tbCashReceiptTerminal");
        // Still one row: the save replaces the terminal's record instead of adding another.
        ASSERT_EQ(terminal.RecordCount(), 1);
        EXPECT_EQ(terminal.Fields("ORNumber").Text(), "1234");
        EXPECT_EQ(terminal.Fields("PRNumber").Text(), "56");
        EXPECT_EQ(terminal.Fields("ManualORNumber").Text(), "789");
        db::Recordset principal = conn->OpenRecordset("select * from BILLING..tbCashPrincipalOR");
        ASSERT_EQ(principal.RecordCount(), 1);
        EXPECT_EQ(principal.Fields("PrincipalOR").Text(), "P-77");
        EXPECT_EQ(principal.Fields("UserID").Text(), "1001");
        EXPECT_EQ(principal.Fields("Shift").Text(), "2");
        EXPECT_EQ(principal.Fields("ReportDate").DateTime(), QDateTime(QDate(2026, 3, 13), QTime(16, 20)));
        // An existing principal-OR row brings its own remittance date, 12 March, into the hidden
        // picker, and the save writes it back. A new row gets the day after the server date.
        EXPECT_EQ(principal.Fields("RemitDate").DateTime()->date(),
                  c.fixture.size() > 1 ? QDate(2026, 3, 12) : QDate(2026, 3, 15));
    }
}

TEST_F(EnvironmentTest, AFailedSaveLeavesNeitherWriteBehind)
{
    // The save is broken at each of its stages: at the first write, at the second with the first
    // already done, and at the commit with both done. In the later two only a rollback can leave
    // the tables as they were.
    for (const char* failing : {"spCash_UpdateReceipt3", "INSERT INTO .*tbCashPrincipalOR", "COMMIT"}) {
        SCOPED_TRACE(failing);
        serve({StoredTerminal});
        // A marker that must survive: the working counters may be replaced only once the save has
        // been committed, or the program would number receipts from a value that was never stored.
        Working().ORNumber = 55;
        testsupport::Recorder rec;
        rec.failMatching(QRegularExpression(failing), 50000, "Simulated failure");
        MessageBoxScript script;
        ModalDriver driver;
        driver.on("frmOptions", [&](QWidget& d) {
            control<QLineEdit>(d, "mskORNumber")->setText("9999");
            control<QPushButton>(d, Proceed)->click();
            EXPECT_TRUE(d.isVisible());  // the cashier may try again or cancel
            closeIfOpen(d);
        });
        EXPECT_FALSE(LoadTerminalSettings());

        EXPECT_EQ(script.texts(),
                  QStringList({ShiftQuestion, "The cashier settings were not saved:\nSimulated failure"}));
        EXPECT_EQ(Working().ORNumber, 55);
        EXPECT_EQ(Working().PrincipalOR, "");
        // The original text, prefix included, shows that the terminal update was undone.
        EXPECT_EQ(server->count("select * from billing..tbCashReceiptTerminal where ORNumber = 'OR0001234'"), 1);
        EXPECT_EQ(server->count("select * from BILLING..tbCashPrincipalOR"), 0);
    }
}

TEST_F(EnvironmentTest, CancelAsksTheShiftQuestionFirst)
{
    serve({StoredTerminal});
    testsupport::Recorder rec;
    // The answers are used in order: No to the first Cancel, No to Escape, Yes to the last Cancel.
    // Only Yes lets the dialog close.
    boxes.answerNext(ui::Answer::No).answerNext(ui::Answer::No).answerNext(ui::Answer::Yes);
    ModalDriver driver;
    driver.on("frmOptions", [&](QWidget& d) {
        control<QPushButton>(d, Cancel)->click();
        EXPECT_TRUE(d.isVisible());
        QTest::keyClick(control<QLineEdit>(d, "mskPRNumber"), Qt::Key_Escape);  // Escape is Cancel
        EXPECT_TRUE(d.isVisible());
        control<QPushButton>(d, Cancel)->click();
        EXPECT_FALSE(d.isVisible());
        closeIfOpen(d);
    });
    EXPECT_FALSE(LoadTerminalSettings());
    // Three attempts to leave, three questions, and no other message.
    EXPECT_EQ(boxes.texts(), QStringList(3, ShiftQuestion));
    EXPECT_TRUE(rec.matching(QRegularExpression("UpdateReceipt3|PrincipalOR \\(")).isEmpty());
}

TEST_F(EnvironmentTest, LayoutFollowsTheSitesSettings)
{
    struct Case
    {
        bool separateVat;
        const char* client;
        const char* orLabel;
    };
    const Case cases[] = {{true, "ZEL", "OR Number (NV)"}, {false, "DEMO", "OR Number"}};
    serve();
    for (const Case& c : cases) {
        Working().SeparateVATOR = c.separateVat;
        Working().ClientName = c.client;
        // Switched on beforehand to show that opening the dialog switches it off, even where the
        // check box for it is hidden.
        Working().ManualORMode = true;
        ModalDriver driver;
        driver.on("frmOptions", [&](QWidget& d) {
            EXPECT_FALSE(Working().ManualORMode);
            EXPECT_EQ(control<QLabel>(d, "lblORNumber")->text(), c.orLabel);
            for (const char* vat : {"lblORNumberV", "mskORNumberV", "lblSuffixV", "mskSuffixV"})
                EXPECT_EQ(control<QWidget>(d, vat)->isVisible(), c.separateVat) << vat;
            auto* manual = control<QCheckBox>(d, "chkManualOR");
            EXPECT_EQ(manual->isVisible(), QString(c.client) == "ZEL");
            if (manual->isVisible()) {
                // Ticking the box takes effect at once, without waiting for Proceed.
                QTest::mouseClick(manual, Qt::LeftButton);
                EXPECT_TRUE(Working().ManualORMode);
            }
            closeIfOpen(d);
        });
        LoadTerminalSettings();
    }
}

TEST_F(EnvironmentTest, Keys)
{
    serve();
    ModalDriver driver;
    driver.on("frmOptions", [&](QWidget& d) {
        envtest::activate(d);
        auto* orNumber = control<QLineEdit>(d, "mskORNumber");
        orNumber->setFocus();
        // Enter moves on from field to field here instead of pressing the default button: from the
        // OR number to the shift list, and from there to Proceed.
        QTest::keyClick(orNumber, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), control<QWidget>(d, "cmbShift"));
        QTest::keyClick(control<QWidget>(d, "cmbShift"), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), control<QWidget>(d, Proceed));
        auto* suffix = control<QLineEdit>(d, "mskSuffix");
        suffix->clear();
        // Typed letters are upper-cased and the box holds three characters, so the c is lost. The
        // digit is let in, because the box does not filter; the suffix rule is applied at Proceed.
        QTest::keyClicks(suffix, "ab1c");
        EXPECT_EQ(suffix->text(), "AB1");
        closeIfOpen(d);
    });
    LoadTerminalSettings();
}

TEST_F(EnvironmentTest, WithoutShiftsProceedAsksForOneAndStoresNothing)
{
    // The extra statements run after the base fixture, so this removes the four shifts it has just
    // inserted.
    serve({"DELETE FROM billing..tbCashShift"});
    testsupport::Recorder rec;
    MessageBoxScript script;
    ModalDriver driver;
    driver.on("frmOptions", [&](QWidget& d) {
        // With a valid OR number in place, the absent shift is the one thing left for Proceed to
        // refuse.
        control<QLineEdit>(d, "mskORNumber")->setText("1201");
        control<QPushButton>(d, Proceed)->click();
        EXPECT_TRUE(d.isVisible());
        closeIfOpen(d);
    });
    EXPECT_FALSE(LoadTerminalSettings());
    EXPECT_TRUE(script.texts().contains("Please choose a shift."));
    // Neither the terminal nor the principal-OR write may have been attempted, not even one undone
    // later.
    EXPECT_TRUE(rec.matching(QRegularExpression("UpdateReceipt3|tbCashPrincipalOR (\\(|SET)")).isEmpty());
}
