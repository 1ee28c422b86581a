// The report runtime against real report files: data, groups and totals,
// subreports, parameter fields, pages, printing to PDF, exports, errors.
#include "platform/db/embedded/Procedures.h"
#include "platform/report/RenderedReport.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportPrinter.h"
#include "platform/report/ReportViewer.h"
#include "support/TestServer.h"

#include "../../suite/ModalDriver.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QImage>
#include <QTest>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QPaintEngine>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// Looks beside this source file through __FILE__, so the tests need the source tree at the path it
// was compiled from.
QString fixture(const QString& name)
{
    return QFileInfo(QString(__FILE__)).dir().filePath("fixtures/" + name);
}

// For cashier C01 from March 1 on, three rows count: LB 150.25 + 49.75 = 200.00 and XR 1,200.00,
// together 1,400.00. The two rows of 999 lie outside, one by its date and one by its cashier, so a
// filter that lets either through shows at once in the totals.
const QStringList paymentRows = {
    "CREATE TABLE billing..tbTestPayments (RefNum varchar(20), PayDate datetime, Cashier varchar(10), "
    "Revenue varchar(10), Payor varchar(50), Amount money)",
    "INSERT INTO billing..tbTestPayments VALUES ('OR000001', '03/01/2024', 'C01', 'LB', 'ANA CRUZ', 150.25)",
    "INSERT INTO billing..tbTestPayments VALUES ('OR000002', '03/02/2024', 'C01', 'XR', 'BEN SY', 1200)",
    "INSERT INTO billing..tbTestPayments VALUES ('OR000003', '03/02/2024', 'C01', 'LB', 'CORA LIM', 49.75)",
    "INSERT INTO billing..tbTestPayments VALUES ('OR000004', '02/28/2024', 'C01', 'LB', 'TOO EARLY', 999)",
    "INSERT INTO billing..tbTestPayments VALUES ('OR000005', '03/02/2024', 'C02', 'LB', 'OTHER CASHIER', 999)",
};

// A page as painted: the texts drawn on it, in the order they were drawn,
// with where each stands on the device (its baseline's left end) and how
// wide it is there.
class PaintedTexts : public QPaintDevice
{
public:
    struct Item {
        QString text;
        QPointF at;
        double width = 0;
    };
    // Filled side by side by the engine, one entry in each for a text drawn; `texts` serves checks
    // on wording alone, `items` those on position.
    QStringList texts;
    std::vector<Item> items;

    explicit PaintedTexts(int dpi = 300) : m_dpi(dpi) {}
    QPaintEngine* paintEngine() const override { return &m_engine; }

protected:
    // The size is that of a 210 by 148 mm page: 210 / 25.4 * 300 is 2480 and 148 / 25.4 * 300 is
    // 1748 dots at 300 dpi. Other resolutions scale it in whole numbers, so 96 dpi gives 793 by
    // 559.
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return 2480 * m_dpi / 300;
        case PdmHeight: return 1748 * m_dpi / 300;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return m_dpi;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        // Qt asks for the pixel ratio in this scaled form too; the bare factor stands for a ratio
        // of 1, in agreement with the case above.
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        // With all features claimed, QPainter leaves transforms to the engine instead of applying
        // them first, which is why drawTextItem maps the position itself.
        explicit Engine(PaintedTexts& device) : QPaintEngine(AllFeatures), m_device(device) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        // Pictures and shapes are dropped, so rules and underlines leave no trace in the lists;
        // only texts are recorded.
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF& p, const QTextItem& item) override
        {
            m_device.texts << item.text();
            // The point and the width arrive in the painter's own coordinates, and the transform
            // brings them to device dots. Taking m11 alone as the horizontal scale holds for text
            // that is not rotated or sheared: at a scale of 0.32 a width of 100 is recorded as 32.
            const QTransform t = state->transform();
            m_device.items.push_back({item.text(), t.map(p), item.width() * t.m11()});
        }
        Type type() const override { return User; }

    private:
        PaintedTexts& m_device;
    };
    int m_dpi;
    // Mutable because paintEngine() is const yet has to hand out an engine that can be changed.
    // The engine keeps a reference to this device and writes into its lists.
    mutable Engine m_engine{*this};
};

// Wrapping may drop or move the blanks at a line's end, so painted pieces are compared with the
// source text only after all white space is taken out of both.
QString withoutBlanks(QString text) { return text.remove(QRegularExpression("\\s")); }

// The collections fixture, pointed at the test server and given its values.
std::shared_ptr<report::Report> openCollections(const testsupport::TestServer& server)
{
    // The procedure counts by cashier alone and knows nothing of the date, so for C01 it answers
    // 4, the February receipt included, while the report itself lists 3.
    db::embedded::defineProcedure("billing", "spTest_Totals",
                                  "SELECT ?1 AS Cashier, COUNT(*) AS N FROM billing.tbTestPayments WHERE Cashier = ?1");
    auto r = report::Application().OpenReport(fixture("collections.rpt"));
    r->Tables()[0].SetLocation("billing.dbo.tbTestPayments");
    // Only the main report is returned, so what is set on the subreport here has to stay with the
    // report that owns it.
    auto summary = r->OpenSubreport("Summary");
    summary->Tables()[0].SetLocation("billing.dbo.spTest_Totals");
    r->SetReportTitle("SAINT ALDERIC MEDICAL CENTER");
    r->SetReportComments("12 Harbor Road, Port Elling");
    // Parameters are filled by position. The main report takes the date and then the cashier; the
    // subreport takes the cashier first and the date as text.
    r->ParameterFields()[0].AddCurrentValue(QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
    r->ParameterFields()[1].AddCurrentValue("C01");
    summary->ParameterFields()[0].AddCurrentValue("C01");
    summary->ParameterFields()[1].AddCurrentValue("03/01/2024");
    // Set on the main report only; the subreport's rows have to come through the same connection.
    r->SetDataConnection(server.connect());
    return r;
}

// Compares the whole text line by line, with a tab between cells. The rows are stored in the order
// LB, XR, LB, so the expected list also shows the grouping at work: OR000003 moves up beside
// OR000001. The subreport's 4 against the 3 listed rows comes from its procedure, which ignores
// the date. Pages in the group tree count from 0.
TEST(ReportRuntime, RendersGroupsTotalsSubreportAndPageTexts)
{
    testsupport::TestServer server(paymentRows);
    auto r = openCollections(server);
    const auto rendered = r->Render();
    const QStringList lines = rendered->Text().split('\n');
    const QStringList expected = {
        "SAINT ALDERIC MEDICAL CENTER",
        "12 Harbor Road, Port Elling",
        "COLLECTIONS FROM March 1, 2024\tCashier: C01",
        "Revenue LB",
        "OR000001\t03/01/2024\tANA CRUZ\t150.25",
        "OR000003\t03/02/2024\tCORA LIM\t49.75",
        "Total LB (2)\t200.00",
        "Revenue XR",
        "OR000002\t03/02/2024\tBEN SY\t1,200.00",
        "Total XR (1)\t1,200.00",
        "GRAND TOTAL\t1,400.00",
        "Receipts of C01: 4\tsince 03/01/2024",
        "Page 1 of 1",
    };
    EXPECT_EQ(lines, expected);
    ASSERT_EQ(rendered->GroupTree().size(), 2u);
    EXPECT_EQ(rendered->GroupTree()[1].label, "XR");
    EXPECT_EQ(rendered->GroupTree()[1].page, 0);
}

TEST(ReportRuntime, LongReportsBreakIntoPagesAndTheGroupTreeFindsThem)
{
    QStringList rows = paymentRows;
    // The first arg fills both places of %1, so row 7 becomes 'AA0007' with payor 'PAYOR 0007
    // WHOSE NAME ...'. Every seventh payor is too long for its column, 18 of the 120, so that
    // lines of two heights meet the page breaks.
    for (int i = 0; i < 120; ++i)
        rows << QString("INSERT INTO billing..tbTestPayments VALUES ('AA%1', '03/05/2024', 'C01', 'AA', 'PAYOR %1%2', 1)")
                    .arg(i, 4, 10, QChar('0'))
                    .arg(i % 7 == 0 ? " WHOSE NAME TAKES TWO LINES OF ITS COLUMN" : "");
    testsupport::TestServer server(rows);
    auto r = openCollections(server);
    const auto rendered = r->Render();
    EXPECT_GT(rendered->PageCount(), 2);
    EXPECT_TRUE(rendered->Text().contains(QString("Page 1 of %1").arg(rendered->PageCount())));
    ASSERT_EQ(rendered->GroupTree().size(), 3u);
    EXPECT_EQ(rendered->GroupTree()[0].page, 0);  // AA starts at the top
    // Only one receipt, its total and the report's closing lines follow the XR header, so the
    // group is expected on the last page.
    EXPECT_EQ(rendered->GroupTree()[2].page, rendered->PageCount() - 1);  // XR comes last

    // Each page paints its page header and footer and its own lines: over all
    // pages the body's texts come once each and in order, every line whole
    // on one page, and the group tree names the page a group's header is on.
    const QString header = withoutBlanks("SAINT ALDERIC MEDICAL CENTER|12 Harbor Road, Port Elling|"
                                         "COLLECTIONS FROM March 1, 2024|Cashier: C01");
    struct Piece {
        QString text;
        int page;
    };
    // The painted texts of all pages in drawing order without the page headers and footers, each
    // with the page it was on; the walk over Lines() below uses them up from the front.
    std::vector<Piece> body;
    for (int page = 0; page < rendered->PageCount(); ++page) {
        PaintedTexts device;
        QPainter painter(&device);
        rendered->PaintPage(painter, page, 300);
        painter.end();
        QStringList frame;
        for (const QString& text : device.texts) {
            const QString t = withoutBlanks(text);
            // The test for "Page" heeds case, so a payor's "PAYOR ..." stays in the body.
            if (header.split('|').contains(t) || t.startsWith("Page")) frame << t;
            else if (!t.isEmpty()) body.push_back({t, page});
        }
        // Joined in drawing order, the texts must equal the header and then the footer. A header
        // cell missing, painted twice or drawn out of order fails here, as does a wrong page
        // number.
        EXPECT_EQ(frame.join('|'), header + "|" + withoutBlanks(QString("Page %1 of %2").arg(page + 1).arg(rendered->PageCount())));
    }
    // `at` is the next painted piece not yet matched. It runs on across cells, lines and pages and
    // is not set back, which is what proves that the texts come in order and once each.
    size_t at = 0;
    for (const report::TextLine& line : rendered->Lines()) {
        std::set<int> pages;
        for (const QString& cell : line.cells) {
            const QString wanted = withoutBlanks(cell);
            QString painted;
            // A wrapped cell is painted in several pieces, so pieces are joined until they are as
            // long as the cell's text. An empty cell takes none.
            while (painted.size() < wanted.size() && at < body.size()) {
                painted += body[at].text;
                pages.insert(body[at++].page);
            }
            ASSERT_EQ(painted, wanted);
        }
        // A line of empty cells leaves the set empty, hence at most one page and not exactly one.
        // More than one means a page break cut through a line.
        EXPECT_LE(pages.size(), 1u) << line.cells.join('|').toStdString();
        if (line.cells.value(0) == "Revenue XR") {
            // The set cannot be empty here: the cell has text, and the ASSERT above has already
            // matched it to at least one painted piece.
            EXPECT_EQ(*pages.begin(), rendered->GroupTree()[2].page);
        }
    }
    // Nothing may be left over; a piece remaining would be text painted that no line accounts for.
    EXPECT_EQ(at, body.size());
}

// A subreport in every group's footer reads its own rows each time, between
// the report's own rows; a page number in the body shows the page it is on.
TEST(ReportRuntime, SubreportsBetweenGroupsAndPageNumbersInTheBody)
{
    testsupport::TestServer server(paymentRows);
    db::embedded::defineProcedure("billing", "spTest_Totals",
                                  "SELECT ?1 AS Cashier, COUNT(*) AS N FROM billing.tbTestPayments WHERE Cashier = ?1");
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath("groups.rpt");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // The filter names the cashier and no date, so OR000004 of February belongs to LB, which makes
    // 3 receipts there. The subreport sits in the group footer and counts for the whole cashier,
    // so it must answer 4 after LB and 4 again after XR, the second time by a fresh read.
    out.write(R"({
      "format": "cashier-report/1", "title": "Groups",
      "page": { "width": 210, "height": 148, "margins": 10 },
      "font": { "family": "DejaVu Sans", "size": 9 },
      "tables": [ { "name": "Payments", "location": "billing.dbo.tbTestPayments" } ],
      "records": { "table": "Payments", "filter": "Cashier = 'C01'", "order": "Revenue, RefNum" },
      "subreports": [ {
        "name": "Count",
        "tables": [ { "name": "Totals", "location": "billing.dbo.spTest_Totals", "procedure": true } ],
        "parameters": [ { "name": "Who", "type": "text" } ],
        "records": { "table": "Totals", "arguments": [ "{?Who}" ] },
        "sections": { "detail": [ "Receipts of {Cashier}: {N}" ] }
      } ],
      "sections": {
        "groups": [ { "field": "Revenue", "header": [ "Revenue {Revenue}" ],
                      "footer": [ "{count} in {Revenue}", { "subreport": "Count" } ] } ],
        "detail": [ "{RefNum}" ],
        "reportFooter": [ { "text": "Last page {@PageNumber} of {@TotalPages}", "align": "right" } ]
      }
    })");
    // Closed before the report is opened, so that the buffered text is in the file when it is
    // read.
    out.close();
    auto r = report::Application().OpenReport(file);
    r->OpenSubreport("Count")->ParameterFields()[0].AddCurrentValue("C01");
    r->SetDataConnection(server.connect());
    const auto rendered = r->Render();
    QStringList body;
    for (const report::TextLine& line : rendered->Lines()) body << line.cells.join('|');
    body.removeLast();  // the page number, shown only when painted
    EXPECT_EQ(body, QStringList({"Revenue LB", "OR000001", "OR000003", "OR000004", "3 in LB", "Receipts of C01: 4",
                                 "Revenue XR", "OR000002", "1 in XR", "Receipts of C01: 4"}));
    // {@PageNumber} gets its value on painting, so the footer is checked on a painted page and not
    // in Lines().
    PaintedTexts device;
    QPainter painter(&device);
    rendered->PaintPage(painter, 0, 300);
    painter.end();
    EXPECT_TRUE(device.texts.contains("Last page 1 of 1")) << device.texts.join('|').toStdString();
}

// Four of the five parameters are given a value. The fifth stays empty, which shows as nothing
// after the last bar, and rendering does not fail for it. The number 12.5 gains its second decimal
// and the date is written month first.
TEST(ReportRuntime, ParameterValuesShowInTheirFormats)
{
    auto r = report::Application().OpenReport(fixture("fields.rpt"));
    ASSERT_EQ(r->ParameterFields().size(), 5u);
    EXPECT_EQ(r->ParameterFields()[2].ValueType(), report::ParamType::Date);
    EXPECT_EQ(int(r->ParameterFields()[3].ValueType()), 16);
    r->ParameterFields()[0].AddCurrentValue("TEXT");
    r->ParameterFields()[1].AddCurrentValue(12.5);
    r->ParameterFields()[2].AddCurrentValue(QDateTime(QDate(2024, 12, 31), QTime(0, 0)));
    r->ParameterFields()[3].AddCurrentValue("not a date");  // shown as given
    EXPECT_EQ(r->Render()->Text(), "TEXT|12.50|12/31/2024|not a date|");
    // SetCurrentValue replaces the values held, where AddCurrentValue adds to them: one value is
    // left, and a second Render of the same report shows the new one.
    r->ParameterFields()[0].SetCurrentValue("REPLACED");
    EXPECT_EQ(r->ParameterFields()[0].CurrentValues().size(), 1);
    EXPECT_TRUE(r->Render()->Text().startsWith("REPLACED|"));
}

// A period that ends at the last hundredth of a day takes in what was
// stored in its last second: the value reaches the query with its fraction.
TEST(ReportRuntime, ADateTimeValueReachesTheQueryWithItsFractionOfASecond)
{
    testsupport::TestServer server({
        "CREATE TABLE billing..tbTestStamps (RefNum varchar(20), Stamp datetime)",
        "INSERT INTO billing..tbTestStamps VALUES ('LAST-SECOND', '2024-03-02 23:59:59.500')",
        "INSERT INTO billing..tbTestStamps VALUES ('NEXT-DAY', '2024-03-03 00:00:00.000')",
    });
    QTemporaryDir dir;
    QFile file(dir.filePath("stamps.rpt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"format": "cashier-report/1", "tables": [{"name": "T", "location": "billing.dbo.tbTestStamps"}],
        "parameters": [{"name": "Until", "type": "datetime"}],
        "records": {"table": "T", "filter": "Stamp <= {?Until}", "order": "RefNum"},
        "sections": {"detail": ["{RefNum}"]}})");
    file.close();
    auto r = report::Application().OpenReport(file.fileName());
    r->SetDataConnection(server.connect());
    // The two stored stamps lie on either side of 23:59:59.990. Were the fraction cut off, the
    // limit would be 23:59:59 and LAST-SECOND at .500 would be missing; were it rounded up to the
    // next second, NEXT-DAY at 00:00:00.000 would come in.
    r->ParameterFields()[0].AddCurrentValue(QDateTime(QDate(2024, 3, 2), QTime(23, 59, 59, 990)));
    EXPECT_EQ(r->Render()->Text().trimmed(), "LAST-SECOND");
}

TEST(ReportRuntime, DataComesThroughTheConnectionOfTheTablesLogOn)
{
    testsupport::TestServer server(paymentRows);
    auto r = openCollections(server);
    // With the connection taken away again, the report has to ask the provider, using the log-on
    // of its tables. Main report and subreport each have their own table, so both are given one.
    r->SetDataConnection(nullptr);
    for (auto* part : std::initializer_list<report::ReportPart*>{r.get(), r->OpenSubreport("Summary").get()})
        for (auto& t : part->Tables()) t.SetLogOnInfo("HOSPSRV", "billing", "cashier1", "pw");
    QStringList asked;
    report::SetConnectionProvider([&](const report::LogOnInfo& logOn) -> db::ConnectionPtr {
        asked << logOn.server + "/" + logOn.database + "/" + logOn.user + "/" + logOn.password;
        return logOn.password == "pw" ? server.connect() : nullptr;
    });
    EXPECT_TRUE(r->Render()->Text().contains("GRAND TOTAL\t1,400.00"));
    // One request for the main report's table and one for the subreport's. This is checked before
    // the second Render, which asks again.
    EXPECT_EQ(asked, QStringList({"HOSPSRV/billing/cashier1/pw", "HOSPSRV/billing/cashier1/pw"}));

    // The provider answers a wrong password with a null connection, and Render has to turn that
    // into LogOnFailed.
    r->Tables()[0].SetLogOnInfo("HOSPSRV", "billing", "cashier1", "wrong");
    try {
        r->Render();
        ADD_FAILURE() << "a refused log-on rendered";
    } catch (const report::ReportError& e) {
        EXPECT_EQ(e.Number(), report::ErrorNumber::LogOnFailed);
    }
    // The provider is shared by all reports and its lambda refers to locals of this test, so it
    // must be taken out before they go.
    report::SetConnectionProvider({});
}

TEST(ReportRuntime, ErrorsCarryNumberAndText)
{
    testsupport::TestServer server(paymentRows);
    QTemporaryDir dir;
    QFile bad(dir.filePath("bad.rpt"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // The JSON breaks off after its first entry, so the file is there and readable but cannot be
    // parsed.
    bad.write("{ \"format\": \"cashier-report/1\", ");
    bad.close();

    struct Case {
        const char* what;
        long number;
        std::function<void()> action;
    };
    // Each action sets up its own report, so the cases do not depend on one another. The first
    // three fail on opening, the last two only in Render.
    const std::vector<Case> cases = {
        {"missing file", report::ErrorNumber::FileNotFound, [&] { report::Application().OpenReport(dir.filePath("none.rpt")); }},
        {"not a report", report::ErrorNumber::InvalidReportFile, [&] { report::Application().OpenReport(bad.fileName()); }},
        {"unknown subreport", report::ErrorNumber::SubreportNotFound,
         [&] { report::Application().OpenReport(fixture("collections.rpt"))->OpenSubreport("Nothing"); }},
        {"table that is not there", report::ErrorNumber::DataError, [&] {
             auto r = openCollections(server);
             r->Tables()[0].SetLocation("billing.dbo.tbNoSuchTable");
             r->Render();
         }},
        {"no connection", report::ErrorNumber::LogOnFailed, [&] {
             // This counts on no connection provider being set: with one in place the report could
             // still find a connection.
             auto r = openCollections(server);
             r->SetDataConnection(nullptr);
             r->Render();
         }},
    };
    for (const Case& c : cases) {
        try {
            c.action();
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << c.what << ": no error";
        } catch (const report::ReportError& e) {
            EXPECT_EQ(e.Number(), c.number) << c.what;
            EXPECT_FALSE(e.Description().isEmpty()) << c.what;
        }
    }
}

TEST(ReportRuntime, PrintsToPdfFilesWhenThePrinterSettingSaysSo)
{
    testsupport::TestServer server(paymentRows);
    QTemporaryDir dir;
    std::vector<report::PrintJob> jobs;
    // The observer and the printer setting outlive this test's objects, and the observer writes
    // into the local `jobs`.
    report::SetPrintObserver([&](const report::PrintJob& j) { jobs.push_back(j); });
    report::SaveReportPrinterSetting("PDF:" + dir.path() + "/");
    auto r = openCollections(server);
    r->SetDisplayProgressDialog(false);
    r->PrintOut(false, 2);
    // Both are put back before the first ASSERT. An ASSERT that fails returns at once, and a later
    // print would then reach a `jobs` that is gone.
    report::SaveReportPrinterSetting("");
    report::SetPrintObserver({});

    // Two copies are two jobs, each with a PDF file of its own: the name comes from
    // collections.rpt and the copy's number is added to it.
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0].destination, dir.filePath("collections-1.pdf"));
    EXPECT_EQ(jobs[1].destination, dir.filePath("collections-2.pdf"));
    EXPECT_FALSE(jobs[0].prompted);
    QFile pdf(jobs[1].destination);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
}

TEST(ReportRuntime, ExportsTextAndSpreadsheet)
{
    testsupport::TestServer server(paymentRows);
    QTemporaryDir dir;
    auto r = openCollections(server);
    r->ExportToText(dir.filePath("out.txt"));
    QFile txt(dir.filePath("out.txt"));
    // Opened in text mode, which turns the line ends of the platform into "\n", so the check below
    // holds whichever were written.
    ASSERT_TRUE(txt.open(QIODevice::ReadOnly | QIODevice::Text));
    EXPECT_TRUE(QString::fromUtf8(txt.readAll()).contains("OR000002\t03/02/2024\tBEN SY\t1,200.00\n"));

    r->ExportToXlsx(dir.filePath("out.xlsx"));
    QFile xlsx(dir.filePath("out.xlsx"));
    ASSERT_TRUE(xlsx.open(QIODevice::ReadOnly));
    EXPECT_TRUE(xlsx.read(2) == "PK");  // a workbook is a zip archive

    try {
        // The export does not create folders on the way; a missing one comes out as a ReportError
        // like the other failures.
        r->ExportToText(dir.filePath("no/such/folder/out.txt"));
        ADD_FAILURE() << "wrote into a missing folder";
    } catch (const report::ReportError& e) {
        EXPECT_EQ(e.Number(), report::ErrorNumber::ExportFailed);
    }
}

TEST(ReportRuntime, ViewerPagesThroughTheReport)
{
    QStringList rows = paymentRows;
    for (int i = 0; i < 120; ++i)
        rows << QString("INSERT INTO billing..tbTestPayments VALUES ('ZZ%1', '03/05/2024', 'C01', 'ZZ', 'P', 1)").arg(i);
    testsupport::TestServer server(rows);
    report::ReportViewer viewer;
    viewer.resize(800, 600);
    viewer.SetReportSource(openCollections(server));
    viewer.SetZoom(1);
    viewer.SetDisplayGroupTree(true);
    viewer.SetEnableGroupTree(true);
    viewer.ViewReport();
    ASSERT_GT(viewer.PageCount(), 2);
    EXPECT_EQ(viewer.CurrentPage(), 1);
    viewer.ShowPage(2);
    EXPECT_EQ(viewer.CurrentPage(), 2);
    // A page past the end goes to the last page and is no error. The viewer counts its pages from
    // 1, while the group tree counts from 0.
    viewer.ShowPage(999);
    EXPECT_EQ(viewer.CurrentPage(), viewer.PageCount());
    viewer.SetZoom(150);
    EXPECT_EQ(viewer.Zoom(), 150);
}

} // namespace

namespace {

// The viewer's Export: the kind chosen in the dialog decides what a name
// without an extension becomes; a name with the extension of a kind is
// written as that kind.
TEST(ReportRuntime, ViewerExportWritesTheChosenKind)
{
    testsupport::TestServer server(paymentRows);
    QTemporaryDir dir;
    report::ReportViewer viewer;
    viewer.SetReportSource(openCollections(server));
    viewer.ViewReport();
    const QStringList filters = report::ExportNameFilters();
    // `filter` is an index into the export filters: 0 spreadsheet, 1 text, 2 PDF. A known
    // extension outweighs the filter whatever its case, so upper.PDF is a PDF under filter 0. An
    // extension of no kind counts as part of the name, so list.csv becomes list.csv.txt. The text
    // file starts with "SAINT" because the report's title is its first line.
    const struct { const char* typed; int filter; const char* written; QByteArray starts; } cases[] = {
        {"plain", 0, "plain.xlsx", "PK"},
        {"plain", 2, "plain.pdf", "%PDF-"},
        {"plain", 1, "plain.txt", "SAINT"},
        {"upper.PDF", 0, "upper.PDF", "%PDF-"},
        {"list.csv", 1, "list.csv.txt", "SAINT"},
        {"book.xlsx", 1, "book.xlsx", "PK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        {
            // The handler has to be in place before ExportReport, which shows the dialog and comes
            // back only when it is closed. The inner block ends the driver before the file is
            // looked at, and each case gets a new one.
            ModalDriver driver;
            driver.on("dlgExport", [&](QWidget& d) {
                auto& dialog = static_cast<QFileDialog&>(d);
                // The dialog reads its folder in the background: it settles
                // before the name is typed and before the cashier accepts.
                // The dialog reads the folder in the background, which may
                // reset a name selected before it is done: the name is typed
                // into the name box last, as the cashier types it.
                dialog.setDirectory(dir.path());
                dialog.selectNameFilter(filters[c.filter]);
                QTest::qWait(50);
                // The name box is found by the object name it has in Qt's own file dialog; a
                // dialog of the platform has no such child.
                auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
                ASSERT_TRUE(name);
                name->setText(dir.filePath(c.typed));
                // QFileDialog makes accept() protected while it is public in QDialog. The call is
                // virtual, so through the base class it still runs the file dialog's own accept.
                static_cast<QDialog&>(dialog).accept();
            });
            viewer.ExportReport();
        }
        QFile file(dir.filePath(c.written));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << dir.filePath(c.written).toStdString();
        EXPECT_TRUE(file.read(c.starts.size()) == c.starts);
    }
    // Six cases write six different names, so any further file, such as one under the name as
    // typed, would show in the count.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), std::size(cases));
}

TEST(ReportRuntime, ExportTargets)
{
    using report::ExportType;
    const QStringList filters = report::ExportNameFilters();
    // Filter -1 stands for an empty filter text, which falls back to plain text. The "2" of v1.2
    // is no kind's extension, so .xlsx is added after it and does not replace it; out.Txt keeps
    // its spelling.
    const struct { const char* path; int filter; const char* target; ExportType type; } cases[] = {
        {"/x/out", 0, "/x/out.xlsx", ExportType::Spreadsheet},  {"/x/out", 1, "/x/out.txt", ExportType::Text},
        {"/x/out", 2, "/x/out.pdf", ExportType::Pdf},           {"/x/out.Txt", 0, "/x/out.Txt", ExportType::Text},
        {"/x/v1.2", 0, "/x/v1.2.xlsx", ExportType::Spreadsheet}, {"/x/out", -1, "/x/out.txt", ExportType::Text},
    };
    for (const auto& c : cases) {
        const report::ExportTarget t = report::ChooseExportTarget(c.path, c.filter < 0 ? QString() : filters[c.filter]);
        EXPECT_EQ(t.path, c.target) << c.path;
        EXPECT_EQ(t.type, c.type) << c.path;
    }
}

} // namespace

namespace {

// Each cell's text stands where its alignment puts it within the cell, on
// the line's one baseline, however it was measured: a right-aligned text
// ends at the cell's edge with spaces after it or not, a centred one is
// centred, a page number too, a text too long for its cell wraps within it
// (right-aligned, each line at the edge), an empty underlined cell shows its blank, and on a device of another
// resolution every text keeps its place and size on the page.
TEST(ReportRuntime, CellTextsStandWhereTheirAlignmentPutsThem)
{
    auto r = report::Application().OpenReport(fixture("cells.rpt"));
    const auto rendered = r->Render();
    // Paints the one rendered report at a given resolution. The layout is not made anew, so the
    // pages at 300 and 96 dpi can be compared text by text.
    const auto paint = [&](int dpi) {
        auto device = std::make_unique<PaintedTexts>(dpi);
        QPainter painter(device.get());
        rendered->PaintPage(painter, 0, dpi);
        painter.end();
        return device;
    };
    const auto page = paint(300);
    const auto item = [&](const QString& text) {
        for (const PaintedTexts::Item& i : page->items)
            if (i.text == text) return i;
        // A text not found is recorded as a failure, and an empty item at the origin is returned,
        // so the checks that use it fail too and nothing crashes. FAIL() would not compile in a
        // lambda that returns a value.
        ADD_FAILURE() << "not painted: " << text.toStdString();
        return PaintedTexts::Item{};
    };
    // Page coordinates at 300 dpi: 10 mm margins, a body 180 mm wide, each
    // cell's text kept one unit from its edges.
    const auto at = [](double mm) { return mm / 25.4 * 300; };
    const double left = at(10), body = at(180), padding = 1;
    // Measures on an image set to 300 dpi, which is 11811 dots a metre, because a font's width in
    // dots depends on its device. It is a measure apart from the painted item's own width, so the
    // expected edges do not rest on what is being tested.
    const auto widthOf = [&](const QString& text, double points, bool bold = false) {
        QFont font("DejaVu Sans");
        font.setPointSizeF(points);
        font.setBold(bold);
        QImage device(1, 1, QImage::Format_RGB32);
        device.setDotsPerMeterX(int(std::lround(300 / 0.0254)));
        device.setDotsPerMeterY(int(std::lround(300 / 0.0254)));
        return QFontMetricsF(QFont(font, &device)).horizontalAdvance(text);
    };

    const PaintedTexts::Item amount = item("1,200.00"), spaced = item("1,200.00   ");
    // The right edge of a cell ending at 30 % of the body: 118.11 + 637.80 - 1 = 754.91.
    EXPECT_NEAR(amount.at.x() + widthOf("1,200.00", 10), left + 0.3 * body - padding, 0.1);
    // Both texts start at the same place, so the three spaces hang over the edge and do not push
    // the figures to the left.
    EXPECT_NEAR(spaced.at.x(), amount.at.x(), 0.01);
    const PaintedTexts::Item middle = item("MIDDLE"), big = item("BIG");
    EXPECT_NEAR(middle.at.x() + widthOf("MIDDLE", 10) / 2, left + 0.5 * body, 0.1);
    EXPECT_NEAR(big.at.x() + widthOf("BIG", 16, true) / 2, left + 0.5 * body, 0.1);
    EXPECT_NEAR(item("left").at.x(), left + 0.7 * body + padding, 0.1);
    const PaintedTexts::Item footer = item("Page 1 of 1");
    EXPECT_NEAR(footer.at.x() + widthOf("Page 1 of 1", 10), left + body - padding, 0.1);

    // One baseline a line, the line below the line above.
    EXPECT_NEAR(big.at.y(), spaced.at.y(), 0.01);
    EXPECT_NEAR(item("small").at.y(), spaced.at.y(), 0.01);
    // The two amounts are on different lines; the lower one must be further down by more than the
    // width of an X, not just by a rounding difference.
    EXPECT_GT(spaced.at.y(), amount.at.y() + widthOf("X", 10));

    QString wrapped;
    std::vector<PaintedTexts::Item> pieces;
    // Picks out the pieces of the wrapped cell by their letters. They are joined in drawing order,
    // so a piece lost, doubled or out of place changes `wrapped`.
    for (const PaintedTexts::Item& i : page->items)
        if (QString("ATEXTTOOLONGFORITSNARROWCELL").contains(withoutBlanks(i.text)) && !withoutBlanks(i.text).isEmpty()) {
            pieces.push_back(i);
            wrapped += withoutBlanks(i.text);
        }
    EXPECT_EQ(wrapped, "ATEXTTOOLONGFORITSNARROWCELL");
    ASSERT_GT(pieces.size(), 1u);
    for (const PaintedTexts::Item& i : pieces) {
        EXPECT_GE(i.at.x(), left);
        // Trimmed, since the blank at which a line breaks may hang over the edge. The cell is a
        // tenth of the body, 212.6 dots.
        EXPECT_LE(i.at.x() + widthOf(i.text.trimmed(), 10), left + 0.1 * body);
    }
    EXPECT_GT(pieces.back().at.y(), pieces.front().at.y());
    // A neighbour of a wrapped cell stands on the baseline of its first line, not its last.
    EXPECT_NEAR(item("beside it").at.y(), pieces.front().at.y(), 0.01);
    // Each line of a right-aligned text that wraps ends at the cell's edge.
    QString paid;
    int paidLines = 0;
    // Apart from the page footer, whatever has text below the wrapped cell belongs to the
    // right-aligned one. Any other text added there in the fixture would be taken for part of it.
    // The cell is 12 % of the body, so each line ends at 118.11 + 255.12 - 1 = 372.23.
    for (const PaintedTexts::Item& i : page->items)
        if (i.at.y() > pieces.back().at.y() + 1 && i.text != "Page 1 of 1" && !i.text.trimmed().isEmpty()) {
            EXPECT_NEAR(i.at.x() + widthOf(i.text.trimmed(), 10), left + 0.12 * body - padding, 0.1) << i.text.toStdString();
            paid += withoutBlanks(i.text);
            ++paidLines;
        }
    EXPECT_EQ(paid, "PAIDINFULLBYCHECK");
    EXPECT_GT(paidLines, 1);

    // An empty underlined cell still shows its blank to fill in; an empty
    // plain one shows nothing.
    const auto blanks = std::count_if(page->items.begin(), page->items.end(),
                                      [](const PaintedTexts::Item& i) { return i.text.trimmed().isEmpty(); });
    // Counted over the whole page, so a blank painted for any other empty cell fails as well.
    EXPECT_EQ(blanks, 1);

    // On a screen of 96 dpi the same page, a third the size.
    const auto screen = paint(96);
    ASSERT_EQ(screen->items.size(), page->items.size());
    for (size_t k = 0; k < page->items.size(); ++k) {
        SCOPED_TRACE(page->items[k].text.toStdString());
        EXPECT_EQ(screen->items[k].text, page->items[k].text);
        // 300 / 96 is 3.125, so a position rounded to whole dots on the screen could be off by
        // 1.56 here. The 0.05 allowed is 0.016 of a screen dot: positions have to stay fractional.
        EXPECT_NEAR(screen->items[k].at.x() * 300 / 96, page->items[k].at.x(), 0.05);
        EXPECT_NEAR(screen->items[k].at.y() * 300 / 96, page->items[k].at.y(), 0.05);
        EXPECT_NEAR(screen->items[k].width * 300 / 96, page->items[k].width, 0.05);
    }
}

} // namespace

namespace {

// A left-aligned text shows on one line exactly when its shaped width, the
// kerning of its pairs counted, fits its cell, however it was measured:
// texts of tightly kerned, loosely kerned and plain pairs, each at the
// longest that fits and one pair longer, in a plain and a bold face.
TEST(ReportRuntime, ALeftAlignedTextWrapsExactlyWhenItsKernedWidthPassesItsCell)
{
    const auto at = [](double mm) { return mm / 25.4 * 300; };
    // The space for text in a cell 40 % wide, less one unit at each edge: 0.4 * 2125.98 - 2 =
    // 848.39. It must agree with the page written below, 200 mm wide with margins of 10.
    const double room = 0.4 * at(180) - 2;
    QImage layoutDevice(1, 1, QImage::Format_RGB32);
    layoutDevice.setDotsPerMeterX(int(std::lround(300 / 0.0254)));
    layoutDevice.setDotsPerMeterY(int(std::lround(300 / 0.0254)));
    struct Case {
        QString text;
        bool bold;
        bool fits;
    };
    std::vector<Case> cases;
    for (const bool bold : {false, true}) {
        QFont font("DejaVu Sans");
        font.setPointSizeF(10);
        font.setBold(bold);
        const QFontMetricsF metrics(QFont(font, &layoutDevice));
        for (const QString unit : {"AV", "To", "LT", "r.", "Wa", "fi", "ll", "MM", "1,"}) {
            // Grows the text pair by pair to the longest that still fits. Measuring the whole text
            // each time, not adding up the pairs, counts the kerning between one pair and the next
            // too.
            QString text = unit;
            while (metrics.horizontalAdvance(text + unit) <= room) text += unit;
            // Within a hair of the edge the line breaking's own rounding
            // decides; no such text is asked about.
            if (metrics.horizontalAdvance(text) < room - 0.05) cases.push_back({text, bold, true});
            // With 848.39 to fill, a text between 848.34 and 848.44 is left out. At most 36 cases
            // come of this: two faces, nine pairs, two lengths.
            if (metrics.horizontalAdvance(text + unit) > room + 0.05) cases.push_back({text + unit, bold, false});
        }
    }
    QString rows;
    // The second cell tags the row with its number, by which its baseline is found again after
    // painting. The pairs hold no quote or backslash, so they can go into the JSON as they are.
    for (size_t k = 0; k < cases.size(); ++k)
        rows += QString(R"({ "cells": [ { "text": "%1", "width": 40, "bold": %2 }, { "text": "row %3", "width": 60 } ] },)")
                    .arg(cases[k].text, cases[k].bold ? "true" : "false").arg(k);
    // Takes off the comma after the last row, which JSON does not allow.
    rows.chop(1);
    QTemporaryDir dir;
    const QString file = dir.filePath("edges.rpt");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // The page is 600 mm high so that all rows stay on one page, as only page 0 is painted below.
    out.write(QString(R"({ "format": "cashier-report/1", "title": "Edges",
      "page": { "width": 200, "height": 600, "margins": 10 }, "font": { "family": "DejaVu Sans", "size": 10 },
      "sections": { "reportHeader": [ %1 ] } })").arg(rows).toUtf8());
    out.close();

    const auto rendered = report::Application().OpenReport(file)->Render();
    ASSERT_EQ(rendered->PageCount(), 1);
    PaintedTexts page;
    QPainter painter(&page);
    rendered->PaintPage(painter, 0, 300);
    painter.end();
    for (size_t k = 0; k < cases.size(); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.text.toStdString() + (c.bold ? " bold" : ""));
        // The text whole on its own row's baseline, beside its row's tag.
        const auto tag = std::find_if(page.items.begin(), page.items.end(),
                                      [&](const PaintedTexts::Item& i) { return i.text == QString("row %1").arg(k); });
        ASSERT_NE(tag, page.items.end());
        // A wrapped text is painted in pieces, none of them equal to the whole. The baseline is
        // compared as well as the text, so that an equal text in another row, such as the bold one
        // of the same length, is not taken for this row's.
        const bool whole = std::any_of(page.items.begin(), page.items.end(), [&](const PaintedTexts::Item& i) {
            return i.text == c.text && std::abs(i.at.y() - tag->at.y()) < 0.01;
        });
        EXPECT_EQ(whole, c.fits);
    }
}

} // namespace
