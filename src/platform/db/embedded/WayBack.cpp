#include "WayBack.h"

#include "EmbeddedBackend.h"
#include "SqliteFunctions.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <optional>
#include <sqlite3.h>

namespace db::embedded {
namespace {

const char* const kIssuedSince = "issued-since-the-copy.txt";

// The rows of `sql`, each its columns joined by tabs; none when it fails.
std::optional<QStringList> rowsOf(sqlite3* db, const char* sql, int columns)
{
    QStringList out;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        return std::nullopt;
    }
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        QStringList cells;
        for (int c = 0; c < columns; ++c)
            cells << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c))).trimmed();
        out << cells.join('\t');
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) return std::nullopt;
    return out;
}

// The receipts (official and temporary) stored since the copy: number,
// date, cashier, payer, amount, and the slips their lines paid.
const char* const kReceipts =
    "SELECT m.RefNum, substr(m.TransDate, 1, 16), IFNULL(m.UserID, ''), IFNULL(m.PaymentFrom, ''), "
    "       printf('%.2f', IFNULL(m.Amount, 0)), "
    "       IFNULL((SELECT group_concat(DISTINCT s.ChargeSlip) FROM main.tbCashChargeSlips s "
    "               WHERE s.RefNum = m.RefNum AND IFNULL(s.ChargeSlip, '') <> ''), '') "
    "FROM main.tbCashORMaster m "
    "WHERE NOT EXISTS (SELECT 1 FROM copy.tbCashORMaster c WHERE c.RefNum = m.RefNum) "
    "ORDER BY m.RefNum";

// Each terminal's counters where this program moved them past the copy's:
// what "OR Sequence Number" shows from them, to be set in the program before.
const char* const kCounters =
    "SELECT t.TerminalID, IFNULL(t.ORNumber, ''), IFNULL(t.Suffix, ''), IFNULL(t.ORNumberV, ''), "
    "       IFNULL(t.SuffixV, ''), IFNULL(t.PRNumber, ''), IFNULL(t.ManualORNumber, ''), "
    "       IFNULL(t.ManualSuffix, '') "
    "FROM main.tbCashReceiptTerminal t LEFT JOIN copy.tbCashReceiptTerminal c ON c.TerminalID = t.TerminalID "
    "WHERE c.TerminalID IS NULL OR t.ORNumber IS NOT c.ORNumber OR t.ORNumberV IS NOT c.ORNumberV "
    "   OR t.PRNumber IS NOT c.PRNumber OR t.ManualORNumber IS NOT c.ManualORNumber "
    "ORDER BY t.TerminalID";

QString listText(const QString& dataFolder, const QString& copy, const QStringList& receipts, const QStringList& counters)
{
    QString text = QString("Issued in the data folder %1 since the copy %2 was taken, and not in the copy.\n")
                       .arg(QDir::toNativeSeparators(dataFolder), QDir::toNativeSeparators(copy));
    if (!receipts.isEmpty()) {
        text += "\nReceipts (number, date, cashier, payer, amount, slips paid):\n";
        for (const QString& r : receipts) text += r + "\n";
        text += "\nThe copy holds none of these receipts, and shows the slips they paid as not paid: do not take "
                "payment for those slips again.\n";
    }
    if (!counters.isEmpty()) {
        text += "\nBefore the first payment in the program before, set at each of these terminals, in \"OR Sequence "
                "Number\", the numbers this program reached, so that none of the numbers above is issued again:\n";
        for (const QString& row : counters) {
            const QStringList c = row.split('\t');
            text += QString("%1: OR Number (NV) %2, suffix %3; OR Number (V) %4, suffix %5; PR Number %6; manual OR "
                            "%7, suffix %8\n")
                        .arg(c.value(0), c.value(1), c.value(2), c.value(3), c.value(4), c.value(5), c.value(6),
                             c.value(7));
        }
    }
    text += "\nWritten " + QDateTime::currentDateTime().toString("MM/dd/yyyy HH:mm:ss") + ".\n";
    return text;
}

} // namespace

QString issuedSinceFile(const QString& copy) { return QDir(copy).filePath(kIssuedSince); }

QString wayBack(const QString& copy)
{
    return QString("To go back to the program before: close every program on the data folder; move every file of "
                   "the folder out of it, into a folder of their own, the journals too (the files whose names end "
                   "in \"-journal\" or hold \"-mj\"), so that the program before finds no file of this program's; "
                   "copy every file of %1 into the data folder; then start the program before on it. The copy does "
                   "not hold what was stored since it was taken: where receipts were issued since, %2 names them, "
                   "with the slips they paid and the numbers to set at each terminal in \"OR Sequence Number\" "
                   "before the first payment, so that no number is issued twice and no slip is paid twice. This "
                   "program brings that list up to date each time it starts or closes on the folder: after an "
                   "abrupt stop, start it on the folder and close it once more before going back.")
        .arg(QDir::toNativeSeparators(copy), QDir::toNativeSeparators(issuedSinceFile(copy)));
}

QString newestCopy(const QString& dataFolder)
{
    QString newest;
    for (const QString& copy : QDir(dataFolder).entryList({"before-upgrade-*"}, QDir::Dirs | QDir::NoDotAndDotDot))
        if (newest.isEmpty() || copy.section('-', 3) > newest.section('-', 3)) newest = copy;
    return newest.isEmpty() ? QString() : QDir(dataFolder).filePath(newest);
}

bool noteIssuedSince(const QString& dataFolder)
{
    const QString copy = newestCopy(dataFolder);
    if (copy.isEmpty()) return false;
    const QString list = issuedSinceFile(copy);
    sqlite3* db = nullptr;
    std::optional<QStringList> receipts, counters;
    if (sqlite3_open_v2(QDir(dataFolder).filePath("billing.db").toUtf8().constData(), &db, SQLITE_OPEN_READWRITE,
                        nullptr)
        == SQLITE_OK) {
        sqlite3_busy_timeout(db, 2000);
        CallContext unused;
        registerFunctions(db, &unused);
        const QString attach =
            QString("ATTACH DATABASE '%1' AS copy").arg(QDir(copy).filePath("billing.db").replace('\'', "''"));
        if (QFile::exists(QDir(copy).filePath("billing.db"))
            && sqlite3_exec(db, attach.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK) {
            // One read transaction: the receipts and the counters of one moment.
            sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
            receipts = rowsOf(db, kReceipts, 6);
            counters = rowsOf(db, kCounters, 8);
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        }
    }
    sqlite3_close(db);
    if (!receipts || !counters) return QFile::exists(list);
    if (receipts->isEmpty() && counters->isEmpty()) {
        QFile::remove(list);
        return false;
    }
    QSaveFile out(list);
    if (out.open(QIODevice::WriteOnly)) {
        out.write(listText(dataFolder, copy, *receipts, *counters).toUtf8());
        out.commit();
    }
    return QFile::exists(list);
}

} // namespace db::embedded
