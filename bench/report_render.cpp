// Time of reports written to PDF on a large day of receipts, through the
// embedded server and the report runtime, beside the same rows read with raw
// SQLite and drawn straight onto PDF pages with QPainter (the same texts in
// the same fonts, the same rules, on as many pages as the report):
//   - a day's listing of receipts (one line per receipt, grouped by cashier
//     with totals, page numbers in the header) over tbCashORMaster;
//   - the shipped receipt report Reports/OR.rpt over its print buffer (one
//     cashier's rows among other cashiers' rows).
// Prints the times (and the time in user mode), the pages and their ratios.
//
//   bench_report_render [receipts]

#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/report/RenderedReport.h"
#include "platform/report/Report.h"
#include "platform/text/SqlText.h"
#include "services/ServerTables.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextLayout>
#include <algorithm>
#include <cstdio>
#include <sqlite3.h>
#include <sys/resource.h>
#include <vector>

namespace {

const char* const kCashier = "C01";
const char* const kReceipt = "OR0000001";
const char* const kOthers[] = {"C02", "C03", "C04"};

struct DumpRow {
    QString userid;
    int entryCount;
    QString accountCode;
    QString particulars;
    double discount;
    double amount;
    QString refNum;
    QString amountInWords;
    QString cashMark, checkMark, cardMark;
    QString checkNumber, bankName;
    double netAmount, vatAmount, vatExempt, zeroRated;
};

// The cashier's rows and, interleaved, half as many of other cashiers', so
// the report's filter has rows to pass over. The receipt report prints the
// rows of the one receipt it is given, so the cashier's rows all carry that
// receipt's number (kReceipt) and the others their own.
std::vector<DumpRow> generate(int receipts)
{
    std::vector<DumpRow> rows;
    rows.reserve(receipts + receipts / 2);
    int mine = 0;
    for (int i = 0; mine < receipts; ++i) {
        const bool isMine = i % 3 != 2;
        const QString user = isMine ? QString(kCashier) : QString(kOthers[(i / 3) % 3]);
        if (isMine) ++mine;
        const double amount = 150 + (i * 37) % 5000 + 0.25 * (i % 4);
        const bool check = i % 7 == 0;
        rows.push_back({user, 1 + i % 6, QString("1-01-%1").arg(100 + i % 50),
                        QString("LABORATORY: CBC, URINALYSIS, FECALYSIS AND CHEST X-RAY OF PATIENT %1").arg(i),
                        i % 5 == 0 ? 20.0 : 0.0, amount, isMine ? QString(kReceipt) : QString("OR%1").arg(i, 7, 10, QChar('0')),
                        QString("ONE THOUSAND TWO HUNDRED THIRTY-FOUR PESOS AND %1/100 ONLY").arg(i % 100),
                        check ? "" : "X", check ? "X" : "", "", check ? QString("CHK%1").arg(i) : QString(),
                        check ? "PHILIPPINE NATIONAL BANK" : "", amount, amount * 0.12 / 1.12, 0, 0});
    }
    return rows;
}

void fillEmbedded(const QString& folder, const std::vector<DumpRow>& rows)
{
    auto c = db::Connection::Open(db::ConnectionString::embedded(folder));
    c->BeginTrans();
    c->Execute("INSERT INTO patient_Data..tbHospitalInfo (Company, Address1) "
               "VALUES ('SAINT ALDERIC MEDICAL CENTER', '12 Harbor Road, Port Elling')");
    for (const DumpRow& r : rows) {
        c->Execute(QString("INSERT INTO billing..tbCashDumpOR (userid, EntryCount, AccountCode, Particulars, Discount, "
                           "Amount, RefNum, AmountInWords, CashMark, CheckMark, CardMark, CheckNumber, BankName, "
                           "NetAmount, VATAmount, VATExemptSales, ZeroRatedSales, TransDate) VALUES "
                           "(%1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12, %13, %14, %15, %16, %17, '12/12/2026')")
                       .arg(text::SqlQuoted(r.userid)).arg(r.entryCount).arg(text::SqlQuoted(r.accountCode))
                       .arg(text::SqlQuoted(r.particulars)).arg(r.discount, 0, 'f', 2).arg(r.amount, 0, 'f', 2)
                       .arg(text::SqlQuoted(r.refNum), text::SqlQuoted(r.amountInWords), text::SqlQuoted(r.cashMark),
                            text::SqlQuoted(r.checkMark), text::SqlQuoted(r.cardMark), text::SqlQuoted(r.checkNumber),
                            text::SqlQuoted(r.bankName))
                       .arg(r.netAmount, 0, 'f', 2).arg(r.vatAmount, 0, 'f', 2).arg(r.vatExempt, 0, 'f', 2)
                       .arg(r.zeroRated, 0, 'f', 2));
    }
    c->CommitTrans();
}

// The same table in a plain SQLite file; NOCASE stands in for the server's
// collation of text columns.
sqlite3* fillRaw(const QString& folder, const std::vector<DumpRow>& rows)
{
    sqlite3* db = nullptr;
    // Without the connection's mutex, as the embedded server opens its own:
    // raw takes no lock per call that the program does not.
    sqlite3_open_v2(QDir(folder).filePath("billing_raw.db").toUtf8().constData(), &db,
                    SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_exec(db,
                 "CREATE TABLE tbCashDumpOR (DumpID integer PRIMARY KEY AUTOINCREMENT, userid varchar(20) COLLATE NOCASE, "
                 "EntryCount int, AccountCode varchar(20) COLLATE NOCASE, Particulars varchar(2000) COLLATE NOCASE, "
                 "Discount money, Amount money, RefNum varchar(20) COLLATE NOCASE, AmountInWords varchar(500) COLLATE NOCASE, "
                 "CashMark varchar(1) COLLATE NOCASE, CheckMark varchar(1) COLLATE NOCASE, CardMark varchar(1) COLLATE NOCASE, "
                 "CheckNumber varchar(30) COLLATE NOCASE, BankName varchar(60) COLLATE NOCASE, NetAmount money, "
                 "VATAmount money, VATExemptSales money, ZeroRatedSales money, TransDate datetime, CheckDate datetime, "
                 "ReceiptTitle varchar(20) COLLATE NOCASE);"
                 "CREATE INDEX ixCashDumpORUser ON tbCashDumpOR (userid);",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO tbCashDumpOR (userid, EntryCount, AccountCode, Particulars, Discount, Amount, RefNum, "
                       "AmountInWords, CashMark, CheckMark, CardMark, CheckNumber, BankName, NetAmount, VATAmount, "
                       "VATExemptSales, ZeroRatedSales, TransDate) "
                       "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18)",
                       -1, &st, nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (const DumpRow& r : rows) {
        const QString texts[] = {r.userid, r.accountCode, r.particulars, r.refNum, r.amountInWords, r.cashMark,
                                 r.checkMark, r.cardMark, r.checkNumber, r.bankName};
        const int textSlots[] = {1, 3, 4, 7, 8, 9, 10, 11, 12, 13};
        for (int k = 0; k < 10; ++k)
            sqlite3_bind_text(st, textSlots[k], texts[k].toUtf8().constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(st, 2, r.entryCount);
        sqlite3_bind_double(st, 5, r.discount);
        sqlite3_bind_double(st, 6, r.amount);
        sqlite3_bind_double(st, 14, r.netAmount);
        sqlite3_bind_double(st, 15, r.vatAmount);
        sqlite3_bind_double(st, 16, r.vatExempt);
        sqlite3_bind_double(st, 17, r.zeroRated);
        sqlite3_bind_text(st, 18, "2026-12-12 00:00:00.000", -1, SQLITE_STATIC);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_finalize(st);
    return db;
}

// A day's listing: one line per receipt, the receipts of each cashier
// together with their count and total, the page number on every page.
const char* const kListing = R"({
  "format": "cashier-report/1",
  "title": "Official Receipts of the Day",
  "page": { "width": 215.9, "height": 279.4, "margins": [12, 10, 12, 10] },
  "font": { "family": "DejaVu Sans", "size": 8.5 },
  "tables": [ { "name": "Receipts", "location": "BILLING.dbo.tbCashORMaster" } ],
  "parameters": [ { "name": "DAY", "type": "text" } ],
  "records": { "table": "Receipts", "order": "UserID, RefNum" },
  "sections": {
    "pageHeader": [
      { "text": "OFFICIAL RECEIPTS OF {?DAY}", "align": "center", "bold": true, "size": 12 },
      { "cells": [ { "text": "", "width": 70 }, { "text": "Page {@PageNumber} of {@TotalPages}", "width": 30, "align": "right" } ] },
      { "cells": [
          { "text": "OR Number", "width": 15, "bold": true }, { "text": "Received from", "width": 45, "bold": true },
          { "text": "Type", "width": 10, "bold": true }, { "text": "Particulars", "width": 15, "bold": true },
          { "text": "Amount", "width": 15, "align": "right", "bold": true } ] },
      { "line": true }
    ],
    "detail": [
      { "cells": [
          { "text": "{RefNum}", "width": 15 }, { "text": "{PaymentFrom}", "width": 45 },
          { "text": "{PaymentType}", "width": 10 }, { "text": "{Particulars}", "width": 15 },
          { "text": "{Amount:#,##0.00}", "width": 15, "align": "right" } ] }
    ],
    "groups": [ {
      "field": "UserID",
      "header": [ { "text": "Cashier {UserID}", "bold": true, "spaceBefore": 2 } ],
      "footer": [ { "cells": [
          { "text": "", "width": 15 }, { "text": "{count} receipts", "width": 70, "italic": true },
          { "text": "{sum:Amount}", "width": 15, "align": "right", "bold": true } ] } ]
    } ],
    "reportFooter": [
      { "line": true },
      { "cells": [ { "text": "TOTAL COLLECTIONS", "width": 85, "bold": true },
                   { "text": "{sum:Amount}", "width": 15, "align": "right", "bold": true } ] }
    ]
  }
})";

void fillReceipts(const QString& folder, int receipts)
{
    auto c = db::Connection::Open(db::ConnectionString::embedded(folder));
    c->BeginTrans();
    for (int i = 0; i < receipts; ++i)
        c->Execute(QString("INSERT INTO billing..tbCashORMaster (RefNum, TransDate, Amount, UserID, PaymentFrom, "
                           "PaymentType, Particulars, Status) VALUES ('OR%1I', '12/12/2026', %2, 'C0%3', "
                           "'DELA CRUZ, JUAN %4', 'O', 'LABORATORY', '')")
                       .arg(i, 7, 10, QChar('0')).arg(150 + (i * 37) % 5000).arg(1 + i % 4).arg(i));
    c->CommitTrans();
}

// The time this thread has spent in user mode, in ms: the work of a side
// without the kernel's (the memory it maps and faults in, the file it
// writes), which moves most with what else the machine runs.
double userMs()
{
    rusage u{};
    getrusage(RUSAGE_THREAD, &u);
    return double(u.ru_utime.tv_sec) * 1e3 + double(u.ru_utime.tv_usec) / 1e3;
}

// The user time of the side timed last.
double lastUserMs = 0;

double pdfOf(const std::shared_ptr<report::Report>& r, const QString& path, int* pages)
{
    const double user = userMs();
    QElapsedTimer t;
    t.start();
    r->ExportToPdf(path);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    lastUserMs = userMs() - user;
    *pages = r->Render()->PageCount();
    return ms;
}

// `filter`: the receipts listed, all of them without one.
double listingPdf(const db::ConnectionPtr& connection, const QString& folder, int* pages, const char* filter = nullptr)
{
    const QString file = QDir(folder).filePath("DayListing.rpt");
    QFile out(file);
    out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QByteArray listing(kListing);
    if (filter) listing.replace(R"("order":)", QByteArray(R"("filter": ")") + filter + R"(", "order":)");
    out.write(listing);
    out.close();
    auto r = report::Application().OpenReport(file);
    r->ParameterFields()[0].AddCurrentValue("12/12/2026");
    r->SetDataConnection(connection);
    return pdfOf(r, QDir(folder).filePath("listing.pdf"), pages);
}

std::shared_ptr<report::Report> openReceiptReport(const db::ConnectionPtr& connection, const char* cashier)
{
    auto r = report::Application().OpenReport(QDir(CASHIER_REPORTS_DIR).filePath("OR.rpt"));
    r->SetReportTitle("SAINT ALDERIC MEDICAL CENTER");
    r->SetReportComments("12 Harbor Road, Port Elling");
    r->ParameterFields()[0].AddCurrentValue(kReceipt);
    r->ParameterFields()[1].AddCurrentValue("DELA CRUZ, JUAN");
    r->ParameterFields()[2].AddCurrentValue("MARIA SANTOS");
    r->ParameterFields()[3].AddCurrentValue(cashier);
    r->SetDataConnection(connection);
    return r;
}

double receiptPdf(const db::ConnectionPtr& connection, const QString& folder, const char* cashier, int* pages)
{
    return pdfOf(openReceiptReport(connection, cashier), QDir(folder).filePath("receipts.pdf"), pages);
}

// The lines of each page when `lines` lines fill exactly `pages` pages, as
// the report runtime filled them: the baseline draws the pages the report
// drew, not as many as its own line height would give.  Page p (from 0)
// holds lines First(p) to First(p + 1) - 1.
struct PageSplit {
    size_t lines;
    int pages;
    PageSplit(size_t lineCount, int reportPages)
        : lines(lineCount), pages(int(std::max<size_t>(1, std::min(lineCount, size_t(std::max(1, reportPages))))))
    {
    }
    size_t First(int page) const { return size_t(page) * lines / size_t(pages); }
    int MostLines() const { return int((lines + size_t(pages) - 1) / size_t(pages)); }
};

// A PDF writer set up as the report runtime sets up its own: the page size,
// no margins, 300 dots per inch, the report's title.
void setUp(QPdfWriter& writer, QSizeF pageMm, const QString& title)
{
    writer.setTitle(title);
    writer.setResolution(300);
    writer.setPageSize(QPageSize(pageMm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
}

enum Align { Left, Center, Right };

// A text drawn at its baseline within a cell of the given room, as a
// straight QPainter program draws one line of text: measured by its font
// only when it is not left-aligned.
void drawCell(QPainter& painter, double x, double room, double baseline, Align align, const QString& text)
{
    if (align != Left) {
        const double free = room - painter.fontMetrics().horizontalAdvance(text);
        x += align == Right ? free : free / 2;
    }
    painter.drawText(QPointF(x, baseline), text);
}

// The raw side of OR.rpt: the same rows read by a prepared statement (the
// columns the receipt prints), each drawn as the receipt report draws it:
// the same texts in the same fonts (sizes, bold, italic, underlined blanks
// to fill in), the same rules, the hospital's heading on the first page and
// the cashier's signature after the last row, on as many pages as the
// report drew.  The lines are read first, then painted, since how many go
// on a page follows from how many there are.
double rawReceiptPdf(sqlite3* db, const QString& path, int reportPages, int* pages)
{
    const double user = userMs();
    QElapsedTimer t;
    t.start();
    QPdfWriter writer(path);
    setUp(writer, QSizeF(215.9, 139.7), "Official Receipt");
    QPainter painter(&writer);
    const auto font = [](double size, bool bold = false, bool italic = false, bool underline = false) {
        QFont f("DejaVu Sans");
        f.setPointSizeF(size);
        f.setBold(bold);
        f.setItalic(italic);
        f.setUnderline(underline);
        return f;
    };
    const std::vector<QFont> fonts = {font(9.5), font(9.5, true, false, true), font(9.5, false, true, true),
                                      font(9.5, true), font(9.5, false, false, true), font(11, true),
                                      font(13, true), font(8.5), font(14, true), font(12, true), font(8)};
    enum { Plain, BoldUnder, ItalicUnder, Bold, Under, Total, Company, Address, Title, Number, Small };
    struct Cell {
        double width;   // percent of the line
        Align align;
        int font;
        bool wraps = false;   // broken into lines within its width
    };
    struct Kind {
        double spaceBeforeMm;
        bool rule;
        std::vector<Cell> cells;
        double ascent = 0, height = 0;
    };
    std::vector<Kind> kinds = {
        {0, false, {{100, Center, Company}}},
        {0, false, {{100, Center, Address}}},
        {2, false, {{100, Center, Title}}},
        {1, false, {{55, Left, Plain}, {10, Right, Plain}, {35, Left, Number}}},
        {0, false, {{55, Left, Plain}, {10, Right, Plain}, {35, Left, Plain}}},
        {3, false, {{17, Left, Plain}, {83, Left, BoldUnder}}},
        {1.5, false, {{17, Left, Plain}, {63, Left, ItalicUnder, true}, {20, Right, Bold}}},
        {1.5, false, {{17, Left, Plain}, {83, Left, Under}}},
        {2, true, {}},
        {0, false, {{15, Left, Plain}, {15, Left, Plain}, {15, Left, Plain}, {15, Left, Plain}, {15, Right, Bold}, {25, Right, Total}}},
        {0, false, {{10, Left, Plain}, {20, Left, Under}, {6, Right, Plain}, {39, Left, Under}, {7, Right, Plain}, {18, Left, Under}}},
        {0, true, {}},
        {8, false, {{55, Left, Plain}, {45, Center, Plain}}},
        {0, false, {{55, Left, Plain}, {45, Center, Bold}}},
        {0, false, {{55, Left, Plain}, {45, Center, Small}}},
    };
    enum { CompanyLine, AddressLine, TitleLine, NumberLine, DateLine, ReceivedLine, SumLine, PaymentLine, FirstRule,
           MarksLine, CheckLine, LastRule, SignatureLine, CashierLine, CaptionLine };
    const double mm = 300 / 25.4, padding = 1;
    const double left = 12 * mm, top = 8 * mm, width = (215.9 - 24) * mm;
    for (Kind& k : kinds) {
        if (k.rule) {
            k.height = 2.5 * mm;
            continue;
        }
        double below = 0;
        for (const Cell& c : k.cells) {
            const QFontMetricsF metrics(fonts[size_t(c.font)], &writer);
            k.ascent = std::max(k.ascent, metrics.ascent());
            below = std::max(below, metrics.height() - metrics.ascent());
        }
        k.height = k.ascent + below + 2 * padding;
    }

    struct Line {
        int kind;
        QStringList texts;
    };
    std::vector<Line> lines;
    lines.push_back({CompanyLine, {"SAINT ALDERIC MEDICAL CENTER"}});
    lines.push_back({AddressLine, {"12 Harbor Road, Port Elling"}});
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT ReceiptTitle, TransDate, AmountInWords, Amount, Particulars, CashMark, CheckMark, "
                           "CardMark, CheckNumber, BankName, CheckDate FROM tbCashDumpOR "
                           "WHERE userid = ?1 AND RefNum = ?2 ORDER BY DumpID", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, kCashier, -1, SQLITE_STATIC);
    sqlite3_bind_text(st, 2, kReceipt, -1, SQLITE_STATIC);
    const QLocale english(QLocale::English);
    const auto text = [st](int col) { return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, col))); };
    const auto date = [&](int col, const char* format) {
        const QDate d = QDate::fromString(text(col).left(10), "yyyy-MM-dd");
        return d.isValid() ? english.toString(d, format) : QString();
    };
    const QString payor = "DELA CRUZ, JUAN";
    for (bool first = true; sqlite3_step(st) == SQLITE_ROW; first = false) {
        if (first) {
            lines.push_back({TitleLine, {text(0)}});
            lines.push_back({NumberLine, {"", "No.", kReceipt}});
        }
        const QString amount = english.toString(sqlite3_column_double(st, 3), 'f', 2);
        lines.push_back({DateLine, {"", "Date:", date(1, "MMMM d, yyyy")}});
        lines.push_back({ReceivedLine, {"RECEIVED from", payor}});
        lines.push_back({SumLine, {"the sum of", text(2), QString("(₱ %1)").arg(amount)}});
        lines.push_back({PaymentLine, {"in payment of", text(4)}});
        lines.push_back({FirstRule, {}});
        lines.push_back({MarksLine, {QString("[ %1 ] Cash").arg(text(5)), QString("[ %1 ] Check").arg(text(6)),
                                     QString("[ %1 ] Card").arg(text(7)), "", "TOTAL", QString("₱ %1").arg(amount)}});
        lines.push_back({CheckLine, {"Check No.", text(8), "Bank", text(9), "Date", date(10, "MM/dd/yyyy")}});
        lines.push_back({LastRule, {}});
    }
    sqlite3_finalize(st);
    lines.push_back({SignatureLine, {"", "______________________________"}});
    lines.push_back({CashierLine, {"", "MARIA SANTOS"}});
    lines.push_back({CaptionLine, {"", "Cashier / Authorized Representative"}});

    const PageSplit split(lines.size(), reportPages);
    QPen rulePen(Qt::black);
    rulePen.setWidthF(2);
    for (int page = 0; page < split.pages; ++page) {
        if (page > 0) writer.newPage();
        double y = top;
        for (size_t n = split.First(page); n < split.First(page + 1); ++n) {
            const Kind& k = kinds[size_t(lines[n].kind)];
            if (n > split.First(page)) y += k.spaceBeforeMm * mm;
            if (k.rule) {
                painter.setPen(rulePen);
                painter.drawLine(QPointF(left, y + k.height / 2), QPointF(left + width, y + k.height / 2));
            } else {
                painter.setPen(Qt::black);
                double x = left, taller = 0;
                for (size_t c = 0; c < k.cells.size(); ++c) {
                    const Cell& cell = k.cells[c];
                    const QFont& f = fonts[size_t(cell.font)];
                    const QString& s = lines[n].texts[qsizetype(c)];
                    const double cellWidth = cell.width / 100 * width;
                    if (cell.wraps && !s.isEmpty()) {
                        // Laid out once: its lines give the line's height
                        // and are drawn as laid out.
                        QTextLayout layout(s, f, &writer);
                        QTextOption option(Qt::AlignLeft);
                        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
                        layout.setTextOption(option);
                        double h = 0;
                        layout.beginLayout();
                        for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
                            l.setLineWidth(cellWidth - 2 * padding);
                            l.setPosition(QPointF(0, h));
                            h += l.height();
                        }
                        layout.endLayout();
                        taller = std::max(taller, h - layout.lineAt(0).height());
                        layout.draw(&painter, QPointF(x + padding, y + padding + k.ascent - layout.lineAt(0).ascent()));
                    } else if (!s.isEmpty() || f.underline()) {
                        // A blank to fill in is an underlined space.
                        painter.setFont(f);
                        drawCell(painter, x + padding, cellWidth - 2 * padding, y + padding + k.ascent, cell.align,
                                 s.isEmpty() ? QStringLiteral(" ") : s);
                    }
                    x += cellWidth;
                }
                y += taller;
            }
            y += k.height;
        }
    }
    painter.end();
    *pages = split.pages;
    const double ms = double(t.nsecsElapsed()) / 1e6;
    lastUserMs = userMs() - user;
    return ms;
}

// The raw side of the day's listing: the same rows, drawn as the listing
// draws them: a heading with "Page n of N" and the column titles on every
// page, each cashier's receipts after a line naming the cashier and before a
// line with their count and total, the day's total at the end, on as many
// pages as the report drew.  The lines are laid out first and painted after,
// since the page count is printed on every page.
double rawListingPdf(sqlite3* db, const QString& path, int reportPages, int* pages)
{
    const double user = userMs();
    QElapsedTimer t;
    t.start();
    QPdfWriter writer(path);
    setUp(writer, QSizeF(215.9, 279.4), "Official Receipts of the Day");
    QPainter painter(&writer);
    QFont plain("DejaVu Sans"), bold("DejaVu Sans"), italic("DejaVu Sans"), title("DejaVu Sans");
    plain.setPointSizeF(8.5);
    bold.setPointSizeF(8.5);
    bold.setBold(true);
    italic.setPointSizeF(8.5);
    italic.setItalic(true);
    title.setPointSizeF(12);
    title.setBold(true);
    painter.setFont(plain);
    const double fontLine = painter.fontMetrics().height() * 1.2;
    const double left = 142, top = 118, width = writer.width() - 2 * 142, bottom = writer.height() - 118;
    const double widths[] = {0.15, 0.45, 0.10, 0.15, 0.15};
    const QLocale locale(QLocale::English);

    enum Style { Detail, GroupHeader, GroupFooter, Total };
    struct Line {
        Style style;
        QStringList cells;
    };
    std::vector<Line> lines;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT RefNum, PaymentFrom, PaymentType, Particulars, Amount, UserID FROM tbCashORMaster "
                           "ORDER BY UserID, RefNum", -1, &st, nullptr);
    QString group;
    long count = 0;
    double groupTotal = 0, total = 0;
    const auto text = [st](int col) { return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, col))); };
    const auto closeGroup = [&] {
        if (group.isEmpty()) return;
        lines.push_back({GroupFooter, {"", QString("%1 receipts").arg(count), "", "", locale.toString(groupTotal, 'f', 2)}});
    };
    while (sqlite3_step(st) == SQLITE_ROW) {
        const QString user = text(5);
        if (user != group) {
            closeGroup();
            group = user;
            count = 0;
            groupTotal = 0;
            lines.push_back({GroupHeader, {"Cashier " + user}});
        }
        const double amount = sqlite3_column_double(st, 4);
        ++count;
        groupTotal += amount;
        total += amount;
        lines.push_back({Detail, {text(0), text(1), text(2), text(3), locale.toString(amount, 'f', 2)}});
    }
    sqlite3_finalize(st);
    closeGroup();
    lines.push_back({Total, {"TOTAL COLLECTIONS", "", "", "", locale.toString(total, 'f', 2)}});

    const int headingLines = 4;
    const PageSplit split(lines.size(), reportPages);
    const double lineHeight = std::min(fontLine, (bottom - top) / (split.MostLines() + headingLines));
    const int pageCount = split.pages;
    QPen rulePen(Qt::black);
    rulePen.setWidthF(2);
    const auto drawCells = [&](const QStringList& cells, double y) {
        double x = left;
        for (int k = 0; k < 5 && k < cells.size(); ++k) {
            const double w = (k == 0 && cells.size() == 1 ? 1.0 : widths[k]) * width;
            if (!cells[k].isEmpty()) drawCell(painter, x, w, y + painter.fontMetrics().ascent(), k == 4 ? Right : Left, cells[k]);
            x += w;
        }
    };
    for (int page = 0; page < pageCount; ++page) {
        if (page > 0) writer.newPage();
        double y = top;
        painter.setFont(title);
        drawCell(painter, left, width, y + painter.fontMetrics().ascent(), Center, "OFFICIAL RECEIPTS OF 12/12/2026");
        y += lineHeight;
        painter.setFont(plain);
        drawCell(painter, left, width, y + painter.fontMetrics().ascent(), Right,
                 QString("Page %1 of %2").arg(page + 1).arg(pageCount));
        y += lineHeight;
        painter.setFont(bold);
        drawCells({"OR Number", "Received from", "Type", "Particulars", "Amount"}, y);
        y += lineHeight;
        painter.setPen(rulePen);
        painter.drawLine(QPointF(left, y + lineHeight / 2), QPointF(left + width, y + lineHeight / 2));
        painter.setPen(Qt::black);
        y += lineHeight;
        for (size_t n = split.First(page); n < split.First(page + 1); ++n) {
            const Line& l = lines[n];
            painter.setFont(l.style == Detail ? plain : l.style == GroupFooter ? italic : bold);
            drawCells(l.cells, y);
            y += lineHeight;
        }
    }
    painter.end();
    *pages = pageCount;
    const double ms = double(t.nsecsElapsed()) / 1e6;
    lastUserMs = userMs() - user;
    return ms;
}

void addRawReceipts(sqlite3* db, int receipts)
{
    sqlite3_exec(db,
                 "CREATE TABLE tbCashORMaster (RefNum varchar(20) COLLATE NOCASE PRIMARY KEY, TransDate datetime, "
                 "Amount money, UserID varchar(20) COLLATE NOCASE, PaymentFrom varchar(150) COLLATE NOCASE, "
                 "PaymentType varchar(5) COLLATE NOCASE, Particulars varchar(1000) COLLATE NOCASE, Status varchar(5))",
                 nullptr, nullptr, nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO tbCashORMaster VALUES (?1, '2026-12-12 00:00:00.000', ?2, ?3, ?4, 'O', 'LABORATORY', '')",
                       -1, &st, nullptr);
    for (int i = 0; i < receipts; ++i) {
        const QByteArray ref = QString("OR%1I").arg(i, 7, 10, QChar('0')).toUtf8();
        const QByteArray user = QString("C0%1").arg(1 + i % 4).toUtf8();
        const QByteArray from = QString("DELA CRUZ, JUAN %1").arg(i).toUtf8();
        sqlite3_bind_text(st, 1, ref.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(st, 2, 150 + (i * 37) % 5000);
        sqlite3_bind_text(st, 3, user.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 4, from.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

void print(const char* title, double e, int ePages, double eUser, double r, int rPages, double rUser)
{
    std::printf("%s\n", title);
    std::printf("  embedded server and report runtime: %8.2f ms  (%d pages), in user mode %8.2f ms\n", e, ePages, eUser);
    std::printf("  raw SQLite and QPainter:            %8.2f ms  (%d pages), in user mode %8.2f ms\n", r, rPages, rUser);
    std::printf("  ratio:                              %8.2f  (in user mode %.2f)\n", e / r, eUser / rUser);
    if (ePages != rPages) std::fprintf(stderr, "%s: the two sides drew %d and %d pages\n", title, ePages, rPages);
}

} // namespace

int main(int argc, char** argv)
{
    // Laying text out needs fonts, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    services::registerServerTables();
    const int receipts = argc > 1 ? std::max(1, atoi(argv[1])) : 5000;
    QTemporaryDir dir;
    db::embedded::createServer(dir.path());
    std::vector<DumpRow> rows = generate(receipts);
    // A few rows of a cashier of their own warm the report up.
    for (int i = 0; i < 3; ++i) {
        DumpRow warm = rows.front();
        warm.userid = "C09";
        rows.push_back(warm);
    }
    fillEmbedded(dir.path(), rows);
    fillReceipts(dir.path(), receipts);
    sqlite3* raw = fillRaw(dir.path(), rows);
    addRawReceipts(raw, receipts);

    auto connection = db::Connection::Open(db::ConnectionString::embedded(dir.path()));
    int pages = 0, rawPages = 0;
    receiptPdf(connection, dir.path(), "C09", &pages);  // warm up
    // The listing of one receipt warms up the listing's fonts (their faces
    // found and opened, their glyphs' advances read), as a program that has
    // printed a report before has them.  The raw side runs after the
    // report's side and finds them ready either way.
    listingPdf(connection, dir.path(), &pages, "RefNum = 'OR0000000I'");

    const double listing = listingPdf(connection, dir.path(), &pages);
    const double listingUser = lastUserMs;
    const double rawListing = rawListingPdf(raw, QDir(dir.path()).filePath("listing_raw.pdf"), pages, &rawPages);
    print(qPrintable(QString("a day's listing of %1 receipts to PDF").arg(receipts)), listing, pages, listingUser,
          rawListing, rawPages, lastUserMs);

    const double receiptsMs = receiptPdf(connection, dir.path(), kCashier, &pages);
    const double receiptsUser = lastUserMs;
    const double rawReceipts = rawReceiptPdf(raw, QDir(dir.path()).filePath("receipts_raw.pdf"), pages, &rawPages);
    print(qPrintable(QString("OR.rpt over %1 receipt rows of one cashier (%2 rows in its table) to PDF")
                         .arg(receipts).arg(rows.size())),
          receiptsMs, pages, receiptsUser, rawReceipts, rawPages, lastUserMs);
    sqlite3_close(raw);

    // One receipt as the save prints it, again and again as a cashier's day
    // goes: the report opened, its buffer row read, the PDF written.
    std::vector<double> each;
    for (int n = 0; n < 60; ++n) {
        QElapsedTimer one;
        one.start();
        openReceiptReport(connection, "C09")->ExportToPdf(QDir(dir.path()).filePath("one.pdf"));
        each.push_back(double(one.nsecsElapsed()) / 1e6);
    }
    std::sort(each.begin(), each.end());
    std::printf("a receipt's print (OR.rpt over a cashier's 3 buffer rows, to PDF), 60 times\n");
    std::printf("  median / p95:                       %8.2f / %.2f ms  (goal: under 30 ms)\n", each[each.size() / 2],
                each[size_t(0.95 * double(each.size() - 1) + 0.5)]);
    // BENCH_KEEP_PDF=<folder>: both sides' PDF files are kept there (those of
    // an earlier run replaced), to compare the pages of two builds.
    if (qEnvironmentVariableIsSet("BENCH_KEEP_PDF"))
        for (const char* f : {"listing.pdf", "receipts.pdf", "listing_raw.pdf", "receipts_raw.pdf"}) {
            const QString kept = QDir(qEnvironmentVariable("BENCH_KEEP_PDF")).filePath(f);
            QFile::remove(kept);
            QFile::copy(QDir(dir.path()).filePath(f), kept);
        }
    return 0;
}
