// Time of the look-ups a cashier does most, on a large generated hospital
// (patients, companies, items of other revenue), through the embedded server
// with the statements the program sends, beside the same queries as raw
// SQLite prepared statements on a file of the same tables:
//   - the out-patient search procedure with a typed name or number prefix,
//     the short number prefixes "0", "00" and "000" and nothing typed (the
//     list opened empty), on the raw side its body run as it stands;
//   - the regular patient search procedure (admissions and out-patient
//     visits): the first look-up of a typed admission number, then its list
//     by admission number or last name, and with nothing typed the patients
//     not yet discharged; apart, the list of every registration, which is
//     all of both tables and not capped;
//   - the code look-up's company search: the exact code, then the pick list
//     of codes and names beginning with what was typed;
//   - the same for the items of one section of other revenue.
// Prints, for each, the time per look-up both ways, their ratio, and the
// slowest single key through the embedded server.
//
//   bench_lookups [patients]
#include "RawRows.h"

#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/text/SqlText.h"
#include "services/ServerTables.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <sqlite3.h>
#include <vector>

namespace {

const QStringList kLastNames = {
    "SANTOS", "REYES", "CRUZ", "BAUTISTA", "OCAMPO", "GARCIA", "MENDOZA", "TORRES", "TOMAS", "ANDRADA",
    "CASTILLO", "FLORES", "VILLANUEVA", "RAMOS", "CASTRO", "RIVERA", "AQUINO", "NAVARRO", "SALAZAR", "MERCADO",
    "DELA CRUZ", "DEL ROSARIO", "GONZALES", "LOPEZ", "HERNANDEZ", "PEREZ", "DIAZ", "MORALES", "DIMAGIBA", "SORIANO",
    "PASCUAL", "DOMINGO", "VALDEZ", "GUTIERREZ", "ROXAS", "AGUILAR", "LIM", "TAN", "GO", "O`BRIEN"};
const QStringList kFirstNames = {
    "JUAN", "MARIA", "JOSE", "ANA", "PEDRO", "ROSA", "CARLOS", "ELENA", "MIGUEL", "LUZ",
    "RAMON", "TERESA", "ANTONIO", "GLORIA", "FERNANDO", "CORAZON", "RICARDO", "LOURDES", "EDUARDO", "MILAGROS"};
const QStringList kWords = {
    "PACIFIC", "GOLDEN", "ISLAND", "METRO", "UNITED", "NORTHERN", "SOUTHERN", "CENTRAL", "EASTERN", "WESTERN",
    "SUNRISE", "HARBOR", "MOUNTAIN", "RIVER", "ORIENT", "PREMIER", "GLOBAL", "PHOENIX", "LIBERTY", "NATIONAL"};
const QStringList kItems = {
    "CBC", "URINALYSIS", "FECALYSIS", "LIPID PROFILE", "FBS", "CREATININE", "BUN", "SGPT", "SGOT", "HBA1C",
    "DRESSING", "SUTURE", "NEBULIZATION", "OXYGEN", "ECG TRACING", "ROOM RENT", "AMBULANCE", "CERTIFICATE",
    "MEDICAL RECORD", "PHOTOCOPY"};
const QStringList kSections = {"LB", "XR", "US", "CT", "HS", "PT", "NU", "PA", "AU", "OR"};

QString serverScript(const QString& name)
{
    QFile file(QDir(CASHIER_SERVER_DIR).filePath(name));
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

// A script of the embedded server for the raw file: its tables unqualified,
// the server's collation as SQLite's NOCASE.
QString rawText(QString sql)
{
    return sql.replace("patient_Data.", "").replace("TSQL", "NOCASE");
}

struct Patient { QString hospNum, last, first, middle, address; };
// An admission or out-patient visit; its discharge date as the program
// writes dates, empty while the patient is still there.
struct Registration { QString idNum, hospNum, discharged; };
struct Company { QString id, name, cls; };
struct Item { QString revenueId, itemId, name; double rate; };

struct Hospital {
    std::vector<Patient> patients;
    std::vector<Registration> admissions, visits;
    std::vector<Company> companies;
    std::vector<Item> items;
};

Hospital generate(int patients)
{
    Hospital h;
    for (int i = 0; i < patients; ++i)
        h.patients.push_back({QString("%1").arg(i + 1, 8, 10, QChar('0')), kLastNames[i % kLastNames.size()],
                              kFirstNames[(i / kLastNames.size()) % kFirstNames.size()] + QString(" %1").arg(i % 97),
                              i % 9 == 0 ? QString() : kLastNames[(i * 7) % kLastNames.size()],
                              QString("%1 RIZAL STREET, BARANGAY %2").arg(i % 300).arg(i % 40)});
    // Every patient has come as an out-patient, one in five was admitted;
    // one admission in ten and one visit in fifty are not yet discharged.
    for (int i = 0; i < patients; ++i) {
        const QString hospNum = h.patients[size_t(i)].hospNum;
        h.visits.push_back({QString("O%1").arg(i + 1, 7, 10, QChar('0')), hospNum,
                            i % 50 == 0 ? QString() : QString("%1/15/2026").arg(1 + i % 12, 2, 10, QChar('0'))});
        if (i % 5 == 0)
            h.admissions.push_back({QString("A%1").arg(i / 5 + 1, 7, 10, QChar('0')), hospNum,
                                    i % 50 == 0 ? QString() : QString("%1/20/2026").arg(1 + i % 12, 2, 10, QChar('0'))});
    }
    for (int i = 0; i < std::max(1, patients / 20); ++i)
        h.companies.push_back({QString("C%1").arg(i + 1, 5, 10, QChar('0')),
                               kWords[i % kWords.size()] + " " + kWords[(i / kWords.size()) % kWords.size()]
                                   + QString(" CORPORATION %1").arg(i),
                               i % 3 == 0 ? "HMO" : "CORP"});
    for (int i = 0; i < std::max(1, patients / 4); ++i)
        h.items.push_back({kSections[i % kSections.size()], QString("%1").arg(i + 1, 6, 10, QChar('0')),
                           kItems[(i / kSections.size()) % kItems.size()] + QString(" %1").arg(i), 100.0 + i % 900});
    return h;
}

void fillEmbedded(const QString& folder, const Hospital& h)
{
    using text::SqlQuoted;
    auto c = db::Connection::Open(db::ConnectionString::embedded(folder));
    c->BeginTrans();
    for (const Patient& p : h.patients)
        c->Execute(QString("INSERT INTO patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, Address) "
                           "VALUES (%1, %2, %3, %4, %5)")
                       .arg(SqlQuoted(p.hospNum), SqlQuoted(p.last), SqlQuoted(p.first),
                            p.middle.isEmpty() ? QString("NULL") : SqlQuoted(p.middle), SqlQuoted(p.address)));
    for (const auto& [table, rows] : {std::pair{"tbPatient", &h.admissions}, std::pair{"tbOutPatient", &h.visits}})
        for (const Registration& r : *rows)
            c->Execute(QString("INSERT INTO patient_Data..%1 (IDNum, HospNum, DcrDate) VALUES (%2, %3, %4)")
                           .arg(table, SqlQuoted(r.idNum), SqlQuoted(r.hospNum),
                                r.discharged.isEmpty() ? QString("NULL") : SqlQuoted(r.discharged)));
    for (const Company& k : h.companies)
        c->Execute(QString("INSERT INTO BUILD_FILE..tbCoCompany (CompanyID, CompanyName, Class) VALUES (%1, %2, %3)")
                       .arg(SqlQuoted(k.id), SqlQuoted(k.name), SqlQuoted(k.cls)));
    for (const Item& it : h.items)
        c->Execute(QString("INSERT INTO BUILD_FILE..tbCoOtherRevenue (RevenueID, ItemID, OtherRevenue, RateA, RateB, "
                           "RateC, RateD, RateE) VALUES (%1, %2, %3, %4, %4, %4, %4, %4)")
                       .arg(SqlQuoted(it.revenueId), SqlQuoted(it.itemId), SqlQuoted(it.name))
                       .arg(it.rate, 0, 'f', 2));
    c->CommitTrans();
}

// The same tables in one plain SQLite file; NOCASE stands in for the
// server's collation of text columns.
sqlite3* fillRaw(const QString& folder, const Hospital& h)
{
    sqlite3* db = nullptr;
    // Without the connection's mutex, as the embedded server opens its own:
    // raw takes no lock per call that the program does not.
    sqlite3_open_v2(QDir(folder).filePath("lookups_raw.db").toUtf8().constData(), &db,
                    SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_exec(db,
                 "CREATE TABLE tbMaster (HospNum varchar(20) COLLATE NOCASE PRIMARY KEY, LastName varchar(50) COLLATE NOCASE, "
                 "FirstName varchar(50) COLLATE NOCASE, MiddleName varchar(50) COLLATE NOCASE, Address varchar(200) COLLATE NOCASE, "
                 "CivilStatus varchar(2) COLLATE NOCASE, Sex varchar(1) COLLATE NOCASE, BirthDate datetime, "
                 "HouseStreet varchar(100) COLLATE NOCASE, Barangay varchar(50) COLLATE NOCASE, Town varchar(50) COLLATE NOCASE, "
                 "Province varchar(50) COLLATE NOCASE);"
                 "CREATE TABLE tbCoCompany (CompanyID varchar(20) COLLATE NOCASE PRIMARY KEY, CompanyName varchar(100) COLLATE NOCASE, "
                 "Class varchar(10) COLLATE NOCASE, AccountNum varchar(20) COLLATE NOCASE);"
                 "CREATE TABLE tbCoOtherRevenue (RevenueID varchar(10) COLLATE NOCASE NOT NULL, ItemID varchar(20) COLLATE NOCASE NOT NULL, "
                 "OtherRevenue varchar(100) COLLATE NOCASE, RateA money, RateB money, RateC money, RateD money, RateE money, "
                 "PRIMARY KEY (RevenueID, ItemID));",
                 nullptr, nullptr, nullptr);
    sqlite3_exec(db,
                 "CREATE TABLE tbPatient (IDNum varchar(20) COLLATE NOCASE PRIMARY KEY, HospNum varchar(20) COLLATE NOCASE, "
                 "DcrDate datetime);"
                 "CREATE TABLE tbOutPatient (IDNum varchar(20) COLLATE NOCASE PRIMARY KEY, HospNum varchar(20) COLLATE NOCASE, "
                 "DcrDate datetime);",
                 nullptr, nullptr, nullptr);
    // The patient searches' own indexes, as the server's schema makes them.
    for (const char* table : {"tbMaster", "tbPatient", "tbOutPatient"})
        sqlite3_exec(db, rawText(serverScript(QString("schema/patient_Data.%1.sql").arg(table))
                                     .section("CREATE INDEX", 1, -1, QString::SectionIncludeLeadingSep))
                             .toUtf8().constData(),
                     nullptr, nullptr, nullptr);
    // The page cache the server gives each of its databases, and the memory
    // map it gives the patients' (the companies and items here are read warm).
    sqlite3_exec(db, "PRAGMA cache_size = -65536", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA mmap_size = 268435456", nullptr, nullptr, nullptr);
    // The server's date, as the procedure bodies read it.
    sqlite3_create_function(db, "tsql_getdate", 0, SQLITE_UTF8, nullptr,
                            [](sqlite3_context* ctx, int, sqlite3_value**) {
                                sqlite3_result_text(ctx, "2026-12-12 09:00:00.000", -1, SQLITE_STATIC);
                            },
                            nullptr, nullptr);
    auto prepare = [db](const char* sql) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        return st;
    };
    auto bind = [](sqlite3_stmt* st, int slot, const QString& value) {
        if (value.isNull()) sqlite3_bind_null(st, slot);
        else sqlite3_bind_text(st, slot, value.toUtf8().constData(), -1, SQLITE_TRANSIENT);
    };
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = prepare("INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, Address) VALUES (?1, ?2, ?3, ?4, ?5)");
    for (const Patient& p : h.patients) {
        bind(st, 1, p.hospNum); bind(st, 2, p.last); bind(st, 3, p.first);
        bind(st, 4, p.middle.isEmpty() ? QString() : p.middle); bind(st, 5, p.address);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    for (const auto& [sql, rows] : {std::pair{"INSERT INTO tbPatient VALUES (?1, ?2, ?3)", &h.admissions},
                                    std::pair{"INSERT INTO tbOutPatient VALUES (?1, ?2, ?3)", &h.visits}}) {
        st = prepare(sql);
        for (const Registration& r : *rows) {
            bind(st, 1, r.idNum); bind(st, 2, r.hospNum);
            bind(st, 3, r.discharged.isEmpty() ? QString()
                                                : QDate::fromString(r.discharged, "MM/dd/yyyy").toString("yyyy-MM-dd")
                                                      + " 00:00:00.000");
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
    }
    st = prepare("INSERT INTO tbCoCompany (CompanyID, CompanyName, Class) VALUES (?1, ?2, ?3)");
    for (const Company& k : h.companies) {
        bind(st, 1, k.id); bind(st, 2, k.name); bind(st, 3, k.cls);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    st = prepare("INSERT INTO tbCoOtherRevenue VALUES (?1, ?2, ?3, ?4, ?4, ?4, ?4, ?4)");
    for (const Item& it : h.items) {
        bind(st, 1, it.revenueId); bind(st, 2, it.itemId); bind(st, 3, it.name);
        sqlite3_bind_double(st, 4, it.rate);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    return db;
}

// Every field of every row, as a pick list reads them.
long readAll(db::Recordset rs)
{
    long n = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        for (int f = 0; f < rs.FieldCount(); ++f) rs.Fields(f).Text();
        ++n;
    }
    return n;
}

long readAll(sqlite3* db, const char* sql, const QString& typed)
{
    return readAllRaw(db, sql, typed.toUtf8().constData());
}

// The regular patient search's three values, written "current|kind|typed".
long regularPatients(const db::ConnectionPtr& c, const QString& key)
{
    const QStringList v = key.split('|');
    return readAll(c->OpenRecordset(QString("BILLING..spGlobal_RegularPatients '%1','%2', '%3'")
                                        .arg(v[0], v[1], text::SqlSafe(v[2]))));
}

long rawRegularPatients(sqlite3* db, const QString& key)
{
    static const QByteArray body = rawText(serverScript("procedures/billing.spGlobal_RegularPatients.sql")).toUtf8();
    const QStringList v = key.split('|');
    const QByteArray values[3] = {v[0].toUtf8(), v[1].toUtf8(), v[2].toUtf8()};
    const char* bound[3] = {values[0].constData(), values[1].constData(), values[2].constData()};
    return readAllRaw(db, body.constData(), bound, 3);
}

struct Kind {
    const char* title;
    QStringList typed;                                                  // what the cashier types, in turn
    std::function<long(const db::ConnectionPtr&, const QString&)> embedded;
    std::function<long(sqlite3*, const QString&)> raw;
};

// The code look-up's two statements: the exact code, then its pick list.
long codeLookup(const db::ConnectionPtr& c, const QString& select, const QString& codeColumn,
                const QString& nameColumn, const QString& typed)
{
    long n = readAll(c->OpenRecordset(select + " and " + codeColumn + " = " + text::SqlQuoted(typed)));
    const QString begins = text::SqlQuoted(typed + "%");
    n += readAll(c->OpenRecordset(select + " and (" + codeColumn + " like " + begins + " or " + nameColumn + " like "
                                  + begins + ") order by Name, ResultCode"));
    return n;
}

long rawCodeLookup(sqlite3* db, const QString& select, const QString& codeColumn, const QString& nameColumn,
                   const QString& typed)
{
    long n = readAll(db, (select + " and " + codeColumn + " = ?1").toUtf8().constData(), typed);
    n += readAll(db, (select + " and (" + codeColumn + " like ?1 or " + nameColumn + " like ?1) order by Name, ResultCode")
                         .toUtf8().constData(),
                 typed + "%");
    return n;
}

std::vector<Kind> kinds()
{
    QStringList patients, companies, items, regular;
    for (int i = 0; i < kLastNames.size(); ++i) {
        patients << kLastNames[i] + ", " + kFirstNames[i % kFirstNames.size()].left(1);
        patients << QString("%1").arg(i * 37 + 1, 6, 10, QChar('0'));
    }
    // The short number prefixes match nearly every patient; nothing typed
    // opens the list of all of them.
    patients << "0" << "00" << "000" << "";
    // An admission number typed on the cash screen (found at once, or not
    // and then listed by last name with it, as the list opens); the list by
    // admission number, short prefixes included, and by last name; nothing
    // typed: the patients not yet discharged.
    for (int i = 0; i < 10; ++i) {
        const QString number = QString("A%1").arg(i * 1777 + 1, 7, 10, QChar('0'));
        regular << "|1|" + number << "1|0|" + number << "1|1|" + number.left(6) << "0|1|" + number.left(6);
        regular << "1|0|" + kLastNames[i * 3].left(2 + i % 3) << "0|0|" + kLastNames[i * 3 + 1].left(3 + i % 4);
    }
    regular << "1|1|A" << "1|1|O" << "1|1|O0" << "1|1|O000" << "1|0|S" << "1|0|";
    for (int i = 0; i < kWords.size(); ++i) companies << kWords[i].left(3 + i % 3) << QString("C%1").arg(i * 13 + 1, 5, 10, QChar('0'));
    for (int i = 0; i < kItems.size(); ++i) items << kItems[i].left(3 + i % 4) << QString("%1").arg(i * 101 + 1, 6, 10, QChar('0'));

    const QString company = "select CompanyID as ResultCode, CompanyName as Name, Class from BUILD_FILE..tbCoCompany where 1 = 1";
    const QString rawCompany = "select CompanyID as ResultCode, CompanyName as Name, Class from tbCoCompany where 1 = 1";
    const QString item = "select ItemID as ResultCode, OtherRevenue as Name, RateA, RateB, RateC, RateD, RateE "
                         "from BUILD_FILE..tbCoOtherRevenue where RevenueID = 'LB'";
    const QString rawItem = "select ItemID as ResultCode, OtherRevenue as Name, RateA, RateB, RateC, RateD, RateE "
                            "from tbCoOtherRevenue where RevenueID = 'LB'";
    return {
        {"out-patient search procedure", patients,
         [](const db::ConnectionPtr& c, const QString& typed) {
             return readAll(c->OpenRecordset("billing..spCash_SearchHospitalNumber " + text::SqlQuoted(typed)));
         },
         [](sqlite3* db, const QString& typed) {
             static const QByteArray body =
                 rawText(serverScript("procedures/billing.spCash_SearchHospitalNumber.sql")).toUtf8();
             return readAll(db, body.constData(), typed);
                  }},
        {"regular patient search procedure", regular, regularPatients, rawRegularPatients},
        {"regular patient search procedure, every registration listed", {"0|0|"}, regularPatients,
         rawRegularPatients},
        {"company code look-up", companies,
         [company](const db::ConnectionPtr& c, const QString& typed) {
             return codeLookup(c, company, "CompanyID", "CompanyName", typed);
         },
         [rawCompany](sqlite3* db, const QString& typed) {
             return rawCodeLookup(db, rawCompany, "CompanyID", "CompanyName", typed);
         }},
        {"other revenue item look-up (LB)", items,
         [item](const db::ConnectionPtr& c, const QString& typed) {
             return codeLookup(c, item, "ItemID", "OtherRevenue", typed);
         },
         [rawItem](sqlite3* db, const QString& typed) {
             return rawCodeLookup(db, rawItem, "ItemID", "OtherRevenue", typed);
         }},
    };
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    services::registerServerTables();
    const int patients = argc > 1 ? std::max(1, atoi(argv[1])) : 100000;
    QTemporaryDir dir;
    db::embedded::createServer(dir.path());
    const Hospital hospital = generate(patients);
    fillEmbedded(dir.path(), hospital);
    sqlite3* raw = fillRaw(dir.path(), hospital);
    auto connection = db::Connection::Open(db::ConnectionString::embedded(dir.path()));
    connection->SetDefaultDatabase("BILLING");

    std::printf("look-ups on %zu patients (%zu admissions, %zu out-patient visits), %zu companies, %zu items of "
                "other revenue\n",
                hospital.patients.size(), hospital.admissions.size(), hospital.visits.size(), hospital.companies.size(),
                hospital.items.size());
    for (const Kind& kind : kinds()) {
        kind.embedded(connection, kind.typed.front());  // warm up both
        kind.raw(raw, kind.typed.front());
        long embeddedRows = 0, rawRows = 0;
        QElapsedTimer t;
        t.start();
        double slowest = 0;
        QString slowestKey;
        for (const QString& typed : kind.typed) {
            QElapsedTimer key;
            key.start();
            embeddedRows += kind.embedded(connection, typed);
            const double ms = double(key.nsecsElapsed()) / 1e6;
            if (ms > slowest) {
                slowest = ms;
                slowestKey = typed;
            }
        }
        const double e = double(t.nsecsElapsed()) / 1e6;
        t.restart();
        double rawSlowest = 0;
        for (const QString& typed : kind.typed) {
            QElapsedTimer key;
            key.start();
            rawRows += kind.raw(raw, typed);
            rawSlowest = std::max(rawSlowest, double(key.nsecsElapsed()) / 1e6);
        }
        const double r = double(t.nsecsElapsed()) / 1e6;
        const int n = int(kind.typed.size());
        if (embeddedRows != rawRows) std::fprintf(stderr, "%s: row counts differ: %ld and %ld\n", kind.title, embeddedRows, rawRows);
        std::printf("%s, %d look-ups, %.1f rows each\n", kind.title, n, double(embeddedRows) / n);
        std::printf("  embedded server: %8.2f ms  (%.3f ms per look-up)\n", e, e / n);
        std::printf("  raw SQLite:      %8.2f ms  (%.3f ms per look-up)\n", r, r / n);
        std::printf("  ratio:           %8.2f\n", e / r);
        // Every key a cashier types into either patient search is answered
        // within 50 ms; the list of every registration is all of both tables.
        const bool patientSearch = QString(kind.title).contains("patient search") && kind.typed.front() != "0|0|";
        std::printf("  slowest key:     %8.2f ms  (\"%s\"; raw SQLite's slowest %.2f ms)%s\n", slowest,
                    qPrintable(slowestKey), rawSlowest, patientSearch ? "  (goal: under 50 ms)" : "");
    }
    sqlite3_close_v2(raw);  // its kept statements go with it
    return 0;
}
