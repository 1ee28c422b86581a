// bench_growth_day's day holds the other kinds of a day's documents as the
// program's saves store them: the rows in bench/growth_day_kinds.sql are
// those the saves of this day write (the day of DayOfReceipts, then a
// doctor's fee on a temporary receipt applied as a deposit's tender, a
// department's charge slip carrying a doctor's fee, the day's fees numbered
// as refund vouchers, and then an assessment carrying a fee, left pending).  When the saves change what they
// write, the benchmark would time a history the program no longer makes:
// this fails, and CASHIER_WRITE_BENCH_DAY=1 writes the file again.
#include "DayOfReceipts.h"
#include "PendingFees.h"

#include "platform/db/embedded/SqliteFunctions.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <sqlite3.h>

using namespace reportstest;

namespace {

const char* const kHeader =
    "-- The other kinds of a day's documents for bench_growth_day, as the program's\n"
    "-- saves stored them on 03/12/2026 (written by BenchDayKindsTest from the\n"
    "-- saves themselves; CASHIER_WRITE_BENCH_DAY=1 writes it again): deposits by\n"
    "-- cash, check and card and one cancelled, a temporary receipt paid by cash,\n"
    "-- check and card posted as an official receipt, a company's lump sum with a\n"
    "-- doctor's fee and its refund voucher, a manual receipt of a typed fee, a\n"
    "-- doctor's fee on a temporary receipt applied as a deposit's tender, a\n"
    "-- department's charge slip carrying a doctor's fee and its refund voucher,\n"
    "-- and an assessment carrying a doctor's fee, left pending.\n";

QStringList column(sqlite3* db, const QString& sql)
{
    QStringList out;
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &s, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sql.toStdString() << ": " << sqlite3_errmsg(db);
        sqlite3_finalize(s);
        return out;
    }
    while (sqlite3_step(s) == SQLITE_ROW) out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    return out;
}

// The documents' files of the folder, read straight (the rows as stored).
template <class Read>
void onFolder(const QString& folder, Read read)
{
    sqlite3* db = nullptr;
    sqlite3_open(":memory:", &db);
    db::embedded::CallContext context;
    db::embedded::registerFunctions(db, &context);
    for (const QString name : {"billing", "INVENTORY", "station"})
        sqlite3_exec(db, QString("ATTACH '%1' AS %2").arg(QDir(folder).filePath(name.toLower() + ".db"), name).toUtf8(),
                     nullptr, nullptr, nullptr);
    read(db);
    sqlite3_close(db);
}

// The last row of every table of the documents' files.
QMap<QString, QString> lastRows(const QString& folder)
{
    QMap<QString, QString> last;
    onFolder(folder, [&](sqlite3* db) {
        for (const QString database : {"billing", "INVENTORY", "station"})
            for (const QString& table : column(db, QString("SELECT name FROM %1.sqlite_master WHERE type = 'table' "
                                                           "AND name NOT LIKE 'sqlite%'").arg(database)))
                last[database + "." + table] =
                    column(db, QString("SELECT ifnull(max(rowid), 0) FROM %1.\"%2\"").arg(database, table)).value(0);
    });
    return last;
}

// The rows written since `last`, as statements that write them again; the
// counters the saves move are no documents.
QStringList rowsSince(const QString& folder, const QMap<QString, QString>& last)
{
    static const QStringList counters = {"tbCashNextVoucher", "tbAssessmentNum", "tbTovaLastNumber",
                                         "tbCashReceiptTerminal"};
    QStringList rows;
    onFolder(folder, [&](sqlite3* db) {
        for (auto it = last.cbegin(); it != last.cend(); ++it) {
            const QString database = it.key().section('.', 0, 0), table = it.key().section('.', 1);
            if (counters.contains(table)) continue;
            QStringList names, values;
            for (const QString& c : column(db, QString("SELECT name FROM pragma_table_info('%1', '%2')").arg(table, database))) {
                names << "\"" + c + "\"";
                values << "quote(\"" + c + "\")";
            }
            for (const QString& v : column(db, QString("SELECT %1 FROM %2.\"%3\" WHERE rowid > %4 ORDER BY rowid")
                                                   .arg(values.join(" || ',' || "), database, table, it.value())))
                rows << QString("INSERT INTO %1.\"%2\" (%3) VALUES (%4);").arg(database, table, names.join(", "), v);
        }
    });
    return rows;
}

} // namespace

TEST(BenchDay, TheOtherKindsItHoldsAreWhatTheSavesStore)
{
    QWidget mainWindow;   // the supervisor's, whose right the cancellation asks for
    mainWindow.setObjectName("frmMainCashier");
    mainWindow.setProperty("CurrentUserRights", "AS");
    DayOfReceipts day;
    const auto last = lastRows(day.server.folder());
    day.Day();
    ASSERT_FALSE(HasFatalFailure());
    const QString fee = day.temporaryReceipt(DayOfReceipts::feeOnTemporaryReceipt);
    day.cashReceipt([&](savetest::FakeScreen& s) { DayOfReceipts::depositByTemporaryReceipt(s, fee); });
    day.cashReceipt([](savetest::FakeScreen& s) { DayOfReceipts::chargeSlip(s, "CS000306"); });
    ASSERT_FALSE(HasFatalFailure());
    VoucherPendingFees(QDate(2026, 3, 12), QDate(2026, 3, 12), QDate(2026, 3, 12));
    day.cashReceipt([](savetest::FakeScreen& s) { DayOfReceipts::assessment(s, "AS000207"); });
    ASSERT_FALSE(HasFatalFailure());
    const QString stored = kHeader + rowsSince(day.server.folder(), last).join("\n") + "\n";
    ASSERT_TRUE(stored.contains("tbBillRefundVoucher")) << stored.toStdString();

    QFile file(QStringLiteral(CASHIER_BENCH_DIR) + "/growth_day_kinds.sql");
    if (qEnvironmentVariableIsSet("CASHIER_WRITE_BENCH_DAY")) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(stored.toUtf8());
        return;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    EXPECT_EQ(QString::fromUtf8(file.readAll()).toStdString(), stored.toStdString())
        << "the saves store the day otherwise: CASHIER_WRITE_BENCH_DAY=1 writes " << file.fileName().toStdString()
        << " again";
}
