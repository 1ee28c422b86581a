#include "WayBack.h"

#include "EmbeddedBackend.h"
#include "EmbeddedServer.h"
#include "FolderWork.h"
#include "SqliteFunctions.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>
#include <cstring>
#include <optional>
#include <sqlite3.h>

namespace db::embedded {
namespace {

const char* const kIssuedSince = "issued-since-the-copy.txt";
// How the list words a moment.
const char* const kMoment = "MM/dd/yyyy HH:mm:ss";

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

using Reader = std::function<std::optional<QString>(const RowsSince& rows, int copyVersion)>;

// What `read` says of the folder's file of the given database with the
// copy's attached (as "copy") and the folder's other databases under their
// names, all read-only; no value where the folder's file or the copy's
// cannot be read.  Opened read-only: this reads, and only the caller writes.
std::optional<QString> readBeside(const QString& dataFolder, const QString& copy, const Reader& read)
{
    const QString file = given().database.toLower() + ".db";
    sqlite3* db = nullptr;
    std::optional<QString> said;
    if (sqlite3_open_v2(QDir(dataFolder).filePath(file).toUtf8().constData(), &db,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
        == SQLITE_OK) {
        sqlite3_busy_timeout(db, 2000);
        CallContext unused;
        registerFunctions(db, &unused);
        const auto attach = [db](const QString& path, const QString& as) {
            const QString sql = QString("ATTACH DATABASE '%1?mode=ro' AS \"%2\"")
                                    .arg(QString::fromUtf8(QUrl::fromLocalFile(path).toEncoded()).replace('\'', "''"), as);
            return QFile::exists(path) && sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
        };
        // The folder's other databases, for what the list names by them (a
        // name of the build file, a moment the stock card keeps): a file
        // that cannot be attached fails only the statements that read it.
        for (const QString& name : databaseNames())
            if (name.compare(given().database, Qt::CaseInsensitive) != 0)
                attach(QDir(dataFolder).filePath(name.toLower() + ".db"), name);
        if (attach(QDir(copy).filePath(file), "copy")) {
            // One read transaction: everything said, of one moment.
            sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
            said = read([db](const char* sql) { return rowsOf(db, sql); }, folderwork::versionOfCopy(copy));
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        }
    }
    sqlite3_close(db);
    return said;
}

} // namespace

QString issuedSinceFile(const QString& copy) { return QDir(copy).filePath(kIssuedSince); }

void setCopyLacks(CopyLacks lacks) { given() = std::move(lacks); }

namespace {

// The data folder as typed after --data at a terminal: quoted where a shell
// would split or expand it.  A copy named without its folder (the READMEs'
// pattern) names none.
QString folderAsTyped(const QString& copy)
{
    const QString folder = QFileInfo(copy).path();
    if (folder == ".") return "<the folder>";
    const QString native = QDir::toNativeSeparators(folder);
    static const QRegularExpression plain("^[A-Za-z0-9_./:\\\\-]+$");
    if (plain.match(native).hasMatch()) return native;
    return "'" + QString(native).replace("'", "'\\''") + "'";
}

} // namespace

QString neverGiveBack(const QString& copy)
{
    const QString folder = QFileInfo(copy).path();
    if (!given().neverGiveBack || folder == "." || !QFileInfo::exists(copy)) return {};
    return readBeside(folder, copy, given().neverGiveBack).value_or(QString());
}

QString lastResort(const QString& copy)
{
    const QString steps =
        QString("Only for a folder too damaged to be taken back, put its copy back instead, as the last resort: move "
                "every file of the folder out of it, into a folder of their own, the journals too (the files whose "
                "names end in \"-journal\" or hold \"-mj\"), so that the program before finds no file of this "
                "program's; copy every file of %1 except %2 into the data folder; then start the program before on "
                "it. The copy does not hold what was stored since it was taken")
            .arg(QDir::toNativeSeparators(copy), kIssuedSince);
    const QString never = neverGiveBack(copy);
    const QString after = never.isEmpty() ? QString() : " " + never;
    if (given().names.isEmpty()) return steps + "." + after;
    return steps
           + QString(": where anything was, %1 names it: %2. This program brings that list up to date each time it "
                     "starts or closes on the folder: after an abrupt stop, start it on the folder and close it once "
                     "more before putting the copy back.")
                 .arg(QDir::toNativeSeparators(issuedSinceFile(copy)), given().names)
           + after;
}

QString programOfSchema(int version)
{
    // A release shows the schema version of its folders as the middle number
    // of its Version; the releases made before that numbering all show
    // "Version 1.0.0".
    return QString("the program of schema version %1 (its Help > About shows Version 1.%1.<n>, or Version 1.0.0 "
                   "for a release made before the Version told the schema)")
        .arg(version);
}

QString wayBack(const QString& copy)
{
    // The way back in place first: it keeps everything; the copy, which
    // keeps nothing stored since, only where the folder cannot be taken back.
    // A copy named by its path tells the program before by its version.
    const int version = folderwork::versionOfCopy(copy);
    return QString("To go back to the program before%1: close every program on the data folder, then run cashier "
                   "--way-back --data %2 (scripts/run takes the same arguments): it takes the folder back in place to "
                   "the program before, keeping everything stored since. ")
               .arg(version > 0 ? ", " + programOfSchema(version) : QString(), folderAsTyped(copy))
           + lastResort(copy);
}

// When the copy was taken, from its name.
static QString copyMoment(const QString& copy)
{
    const QDateTime taken =
        QDateTime::fromString(QFileInfo(copy).fileName().section('-', 3), "yyyyMMdd-HHmmss-zzz");
    return taken.isValid() ? taken.toString(kMoment) : QFileInfo(copy).fileName();
}

QString retiredName(const QString& copy)
{
    return kRetiredPrefix + QFileInfo(copy).fileName().mid(qsizetype(strlen(kCopyPrefix)));
}

QString copyNameOf(const QString& retired)
{
    return kCopyPrefix + QFileInfo(retired).fileName().mid(qsizetype(strlen(kRetiredPrefix)));
}

bool isRetired(const QString& copy) { return QFileInfo(copy).fileName().startsWith(kRetiredPrefix); }

QString newestCopy(const QString& dataFolder)
{
    // Both names keep the version and the date in the same places: the
    // newest is the one of the latest date, whichever its name.
    QString newest;
    for (const QString& copy : QDir(dataFolder).entryList({QString(kCopyPrefix) + "*", QString(kRetiredPrefix) + "*"},
                                                          QDir::Dirs | QDir::NoDotAndDotDot))
        if (newest.isEmpty() || copy.section('-', 3) > newest.section('-', 3)) newest = copy;
    return newest.isEmpty() ? QString() : QDir(dataFolder).filePath(newest);
}

QString wayBackCopy(const QString& dataFolder, int version)
{
    const QString newest = newestCopy(dataFolder);
    if (newest.isEmpty() || !isRetired(newest) || folderwork::versionOfCopy(newest) == version) return newest;
    QString copy;
    for (const QString& name : QDir(dataFolder).entryList({QString(kCopyPrefix) + "*"}, QDir::Dirs | QDir::NoDotAndDotDot))
        if (copy.isEmpty() || name.section('-', 3) > copy.section('-', 3)) copy = name;
    return copy.isEmpty() ? QString() : QDir(dataFolder).filePath(copy);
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
    const std::optional<QString> sections = readBeside(dataFolder, copy, lacks.list);
    if (!sections || sections->isEmpty()) return sections;
    return QString("Stored in the data folder %1 since the copy %2 was taken, and not in the copy.\n")
               .arg(QDir::toNativeSeparators(dataFolder), QDir::toNativeSeparators(copy))
           + *sections;
}

QString listText(const QString& list)
{
    QFile f(list);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The list's text as written, but the moment; empty where there is no list.
QString writtenBody(const QString& list)
{
    const QString text = listText(list);
    const qsizetype at = text.lastIndexOf(kWritten);
    return at < 0 ? text : text.left(at);
}

// What a list says but its first line, which names the folder by the path
// it had when the list was written: a folder copied or moved elsewhere
// holds no more and no less.
QString withoutHeading(const QString& body) { return body.section('\n', 1); }

// When the list was last written, as it says; the copy's own moment where
// there is no list.
QString listedUpTo(const QString& copy)
{
    const QString text = listText(issuedSinceFile(copy));
    const qsizetype at = text.lastIndexOf(kWritten);
    if (at >= 0) return text.mid(at + qsizetype(strlen(kWritten))).section(".\n", 0, 0).trimmed();
    return copyMoment(copy);
}

// How the list of a copy the folder was taken back to begins.
const char* const kTakenBack = "Taken back: ";

} // namespace

namespace {

// Why the list of each folder's copy was last left unwritten, by folder.
QHash<QString, QString>& notWritten()
{
    static QHash<QString, QString> failures;
    return failures;
}

QString folderKey(const QString& dataFolder) { return QFileInfo(dataFolder).absoluteFilePath(); }

// The list `list` could not be brought up to date: why, and what to do.
QString cannotWrite(const QString& list, const QString& why)
{
    return QString("The list of what the copy lacks, %1, could not be brought up to date: %2. Until it is, it does "
                   "not name all that the copy lacks. Let this program write in the folder %3 (its owner or its "
                   "permissions), then close the program and start it again.")
        .arg(QDir::toNativeSeparators(list), why, QDir::toNativeSeparators(QFileInfo(list).path()));
}

} // namespace

bool takenBackTo(const QString& copy)
{
    return isRetired(copy) || listText(issuedSinceFile(copy)).startsWith(kTakenBack);
}

namespace {

// Where a retired copy keeps the list it had, until its way back ended.
const char* const kListAside = ".issued-since-before-the-way-back.txt";

// The note of a copy the folder was taken back to: it holds everything the
// copy's list named, and what is left of the copy as a last resort.
QString takenBackNote(const QString& dataFolder, const QString& retired)
{
    const QString now = QDateTime::currentDateTime().toString(kMoment);
    return QString("%1the data folder %2 was taken back to schema version %3, this copy's, on %4 (cashier --way-back), "
                   "keeping everything stored in it since this copy was taken: every document and every number that "
                   "this copy's list named before is in the folder. Do none of them again, and set no number from "
                   "this copy: the program before goes on from the folder as it is. This copy was renamed %5 then, "
                   "so that no program takes it for its way back or lists beside it again.\n"
                   "This copy is no longer a way back: it lacks all that, and all that is stored in the folder after "
                   "%4. Should the folder be damaged, put its files back from a backup of the folder made after %4. "
                   "Only where there is none, put this copy back as the last resort, knowing that everything stored "
                   "since %6, when the copy was taken, is lost with it: make each document again from its paper "
                   "receipt or voucher, and before any new payment set each terminal's \"OR Sequence Number\" and "
                   "the doctors' Last Voucher Number past the last number issued on paper, so that none is issued "
                   "twice.\n")
        .arg(kTakenBack, QDir::toNativeSeparators(dataFolder))
        .arg(folderwork::versionOfCopy(retired))
        .arg(now, QFileInfo(retired).fileName(), copyMoment(retired));
}

} // namespace

Retired retireCopy(const QString& dataFolder, const QString& copy)
{
    const QDir folder(QFileInfo(copy).path());
    const QString retired = isRetired(copy) ? copy : folder.filePath(retiredName(copy));
    const auto failed = [&](const QString& what, const QString& why) {
        return Retired{{},
                       QString("The copy %1 %2 (%3): until it is, the program before, started on the folder, takes "
                               "it for its way back and rewrites its list as if the folder lacked what it holds. Let "
                               "this program write in the folder %4 (its owner or its permissions), then run cashier "
                               "--way-back again.")
                           .arg(QDir::toNativeSeparators(copy), what, why,
                                QDir::toNativeSeparators(QFileInfo(copy).path()))};
    };
    if (!isRetired(copy) && !QDir().rename(copy, retired))
        return failed("could not be renamed " + QFileInfo(retired).fileName(), "the folder refuses it");
    const QString list = issuedSinceFile(retired);
    if (!listText(list).startsWith(kTakenBack)) {
        const QString aside = QDir(retired).filePath(kListAside);
        if (QFile::exists(list) && !QFile::exists(aside)) QFile::rename(list, aside);
        QSaveFile out(list);
        if (!(out.open(QIODevice::WriteOnly) && out.write(takenBackNote(dataFolder, retired).toUtf8()) >= 0
              && out.commit())) {
            const QString why = out.errorString();
            unretire(retired);
            return failed("could not be given its note " + QString(kIssuedSince), why);
        }
    }
    return {retired, {}};
}

void unretire(const QString& retired)
{
    if (!isRetired(retired)) return;
    const QString aside = QDir(retired).filePath(kListAside);
    QFile::remove(issuedSinceFile(retired));
    QFile::rename(aside, issuedSinceFile(retired));
    QDir().rename(retired, QDir(QFileInfo(retired).path()).filePath(copyNameOf(retired)));
}

void retireDone(const QString& retired) { QFile::remove(QDir(retired).filePath(kListAside)); }

void retireTakenBackCopies(const QString& dataFolder)
{
    const QDir dir(dataFolder);
    for (const QString& name : dir.entryList({QString(kCopyPrefix) + "*"}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString copy = dir.filePath(name);
        if (!takenBackTo(copy)) continue;
        const Retired r = retireCopy(dataFolder, copy);
        if (!r.copy.isEmpty()) retireDone(r.copy);
    }
}

bool noteIssuedSince(const QString& dataFolder)
{
    notWritten().remove(folderKey(dataFolder));
    const QString copy = newestCopy(dataFolder);
    if (copy.isEmpty()) return false;
    const QString list = issuedSinceFile(copy);
    // The folder was taken back to this copy: what it lacks is said there,
    // and no program after the way back lists it.
    if (takenBackTo(copy)) return true;
    const std::optional<QString> body = listBody(dataFolder, copy);
    if (!body) return QFile::exists(list);
    if (body->isEmpty()) {
        QFile stale(list);
        if (stale.exists() && !stale.remove())
            notWritten().insert(folderKey(dataFolder), cannotWrite(list, stale.errorString()));
        return QFile::exists(list);
    }
    // Written only when what it says changed: a start or close that stored
    // nothing since leaves the file as it was.
    if (*body != writtenBody(list)) {
        QSaveFile out(list);
        const bool written =
            out.open(QIODevice::WriteOnly)
            && out.write((*body + kWritten + QDateTime::currentDateTime().toString(kMoment) + ".\n")
                             .toUtf8())
                   >= 0
            && out.commit();
        if (!written) notWritten().insert(folderKey(dataFolder), cannotWrite(list, out.errorString()));
    }
    return QFile::exists(list);
}

QString issuedSinceNotWritten(const QString& dataFolder) { return notWritten().value(folderKey(dataFolder)); }

QString listOutOfDate(const QString& dataFolder)
{
    const QString copy = newestCopy(dataFolder);
    if (copy.isEmpty() || !given().list || takenBackTo(copy)) return {};
    const QString list = QDir::toNativeSeparators(issuedSinceFile(copy));
    const std::optional<QString> body = listBody(dataFolder, copy);
    if (body && withoutHeading(*body) == withoutHeading(writtenBody(issuedSinceFile(copy)))) return {};
    const QString upTo = listedUpTo(copy);
    return QString("%1 %2 name all that the copy lacks: it names nothing stored after %3. Putting the copy back, make "
                   "again in the program before also every document stored after %3, from its paper receipt or "
                   "voucher, and set each number past the last one issued on paper.")
        .arg(list, body ? "does not" : "may not (the folder cannot be read to tell)", upTo);
}

} // namespace db::embedded
