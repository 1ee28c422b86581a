#include "WayBack.h"

#include "EmbeddedBackend.h"
#include "SqliteFunctions.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QUrl>
#include <optional>
#include <sqlite3.h>

namespace db::embedded {
namespace {

const char* const kIssuedSince = "issued-since-the-copy.txt";

// The rows of `sql`, each its columns as text; none when it fails.
std::optional<QList<QStringList>> rowsOf(sqlite3* db, const char* sql)
{
    QList<QStringList> out;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        return std::nullopt;
    }
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        QStringList cells;
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            cells << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c))).trimmed();
        out << cells;
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) return std::nullopt;
    return out;
}

// What the program above the platform gave: empty until it does.
CopyLacks& given()
{
    static CopyLacks lacks;
    return lacks;
}

} // namespace

QString issuedSinceFile(const QString& copy) { return QDir(copy).filePath(kIssuedSince); }

void setCopyLacks(CopyLacks lacks) { given() = std::move(lacks); }

QString wayBack(const QString& copy)
{
    const QString steps =
        QString("To go back to the program before: close every program on the data folder; move every file of the "
                "folder out of it, into a folder of their own, the journals too (the files whose names end in "
                "\"-journal\" or hold \"-mj\"), so that the program before finds no file of this program's; copy "
                "every file of %1 except %2 into the data folder; then start the program before on it. The copy "
                "does not hold what was stored since it was taken")
            .arg(QDir::toNativeSeparators(copy), kIssuedSince);
    if (given().names.isEmpty()) return steps + ".";
    return steps
           + QString(": where anything was, %1 names it: %2. This program brings that list up to date each time it "
                     "starts or closes on the folder: after an abrupt stop, start it on the folder and close it once "
                     "more before going back.")
                 .arg(QDir::toNativeSeparators(issuedSinceFile(copy)), given().names);
}

QString newestCopy(const QString& dataFolder)
{
    QString newest;
    for (const QString& copy : QDir(dataFolder).entryList({QString(kCopyPrefix) + "*"}, QDir::Dirs | QDir::NoDotAndDotDot))
        if (newest.isEmpty() || copy.section('-', 3) > newest.section('-', 3)) newest = copy;
    return newest.isEmpty() ? QString() : QDir(dataFolder).filePath(newest);
}

namespace {

// Where the list's text ends and the moment it was written begins.
const char* const kWritten = "\nWritten ";

// What the list of `copy` says of the folder as it holds it now, the moment
// it is written aside; empty where the copy lacks nothing.  No value where
// the folder's billing.db or the copy's cannot be read.  Both are opened
// read-only: this reads, and only the caller writes.
std::optional<QString> listBody(const QString& dataFolder, const QString& copy)
{
    // A program that gave nothing (a tool on the folder) cannot tell: the
    // list stays as the program last wrote it.
    const CopyLacks& lacks = given();
    if (!lacks.list) return std::nullopt;
    const QString file = lacks.database.toLower() + ".db";
    sqlite3* db = nullptr;
    std::optional<QString> sections;
    if (sqlite3_open_v2(QDir(dataFolder).filePath(file).toUtf8().constData(), &db,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
        == SQLITE_OK) {
        sqlite3_busy_timeout(db, 2000);
        CallContext unused;
        registerFunctions(db, &unused);
        const QString copyFile = QDir(copy).filePath(file);
        const QString attach = QString("ATTACH DATABASE '%1?mode=ro' AS copy")
                                   .arg(QString::fromUtf8(QUrl::fromLocalFile(copyFile).toEncoded()).replace('\'', "''"));
        if (QFile::exists(copyFile) && sqlite3_exec(db, attach.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK) {
            // One read transaction: everything the list says, of one moment.
            sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
            sections = lacks.list([db](const char* sql) { return rowsOf(db, sql); });
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        }
    }
    sqlite3_close(db);
    if (!sections || sections->isEmpty()) return sections;
    return QString("Stored in the data folder %1 since the copy %2 was taken, and not in the copy.\n")
               .arg(QDir::toNativeSeparators(dataFolder), QDir::toNativeSeparators(copy))
           + *sections;
}

// The list's text as written, but the moment; empty where there is no list.
QString writtenBody(const QString& list)
{
    QFile f(list);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QString text = QString::fromUtf8(f.readAll());
    const qsizetype at = text.lastIndexOf(kWritten);
    return at < 0 ? text : text.left(at);
}

} // namespace

bool noteIssuedSince(const QString& dataFolder)
{
    const QString copy = newestCopy(dataFolder);
    if (copy.isEmpty()) return false;
    const QString list = issuedSinceFile(copy);
    const std::optional<QString> body = listBody(dataFolder, copy);
    if (!body) return QFile::exists(list);
    if (body->isEmpty()) {
        QFile::remove(list);
        return false;
    }
    // Written only when what it says changed: a start or close that stored
    // nothing since leaves the file as it was.
    if (*body != writtenBody(list)) {
        QSaveFile out(list);
        if (out.open(QIODevice::WriteOnly)) {
            out.write((*body + kWritten + QDateTime::currentDateTime().toString("MM/dd/yyyy HH:mm:ss") + ".\n").toUtf8());
            out.commit();
        }
    }
    return QFile::exists(list);
}

QString listOutOfDate(const QString& dataFolder)
{
    const QString copy = newestCopy(dataFolder);
    if (copy.isEmpty() || !given().list) return {};
    const QString list = QDir::toNativeSeparators(issuedSinceFile(copy));
    const std::optional<QString> body = listBody(dataFolder, copy);
    if (body && *body == writtenBody(issuedSinceFile(copy))) return {};
    return QString("%1 %2 name all that the copy lacks: once the folder opens again, start this program on it and "
                   "close it before going back.")
        .arg(list, body ? "does not" : "may not");
}

} // namespace db::embedded
