// The out-patient search procedure on a hospital large enough for both of
// its ways of reading (few candidates sorted, many read in name order): for
// every kind of typed text it answers the same rows in the same order as the
// plain search over the whole table, cut at 500.
#include "platform/db/Connection.h"
#include "platform/db/embedded/Procedures.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>

namespace {

// Every patient whose number or "last name, first name" begins with the
// typed text (LIKE, so % and _ are wildcards), the exact number first, then
// by name and number.
const char* const kPlainSearch = R"(
SELECT rtrim(ifnull(LastName, '') || ', ' || ifnull(FirstName, '') || ' ' || ifnull(MiddleName, '')) AS "Patient Name",
       HospNum AS HospNo, Address
    FROM patient_Data.tbMaster
    WHERE HospNum LIKE ifnull(?1, '') || '%'
       OR ifnull(LastName, '') || ', ' || ifnull(FirstName, '') LIKE ifnull(?1, '') || '%'
    ORDER BY HospNum = ?1 DESC, 1, HospNum
    LIMIT 500;)";

// 6,000 patients: numbers 0000001 on, last names of several shapes (lower
// case, a wildcard character, a back-quote, a trailing comma and blank),
// missing first and middle names.
const char* const kPatients = R"(
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 6000)
INSERT INTO patient_Data.tbMaster (HospNum, LastName, FirstName, MiddleName, Address)
SELECT printf('%07d', i),
       CASE i % 9 WHEN 0 THEN 'SANTOS' WHEN 1 THEN 'santos' WHEN 2 THEN 'REYES' WHEN 3 THEN 'DEL%PINO'
                  WHEN 4 THEN 'O`BRIEN' WHEN 5 THEN 'CRUZ' WHEN 6 THEN 'SAN_JUAN' WHEN 7 THEN 'ABAD' ELSE 'ZAMORA' END,
       CASE WHEN i % 11 = 0 THEN NULL ELSE CASE i % 4 WHEN 0 THEN 'JUAN' WHEN 1 THEN 'Maria' WHEN 2 THEN 'JOSE'
                                                       ELSE 'ANA' END || ' ' || (i % 37) END,
       CASE WHEN i % 7 = 0 THEN NULL ELSE 'M' || (i % 5) END,
       'STREET ' || i
    FROM n;)";

class PatientSearch : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        db::embedded::defineProcedure("billing", "spTest_PlainPatientSearch", kPlainSearch);
        db::embedded::defineProcedure("patient_Data", "spTest_FillPatients", kPatients);
    }

    static QStringList rows(const db::ConnectionPtr& c, const QString& sql)
    {
        QStringList out;
        for (db::Recordset rs = c->OpenRecordset(sql); !rs.Eof(); rs.MoveNext())
            out << rs.Fields("Patient Name").Text() + "|" + rs.Fields("HospNo").Text() + "|"
                       + rs.Fields("Address").Text();
        return out;
    }

    testsupport::TestServer server{{"INSERT INTO patient_Data..tbMaster (HospNum, LastName, FirstName) "
                                    "VALUES ('0000000 ', 'SANTOS, ', '')"}};
};

TEST_F(PatientSearch, AnswersThePlainSearchCutAtFiveHundred)
{
    db::ConnectionPtr c = server.connect();
    c->Execute("patient_Data..spTest_FillPatients");
    const QStringList typed = {"",         "0",        "00",         "000",    "0001",  "00012",  "0000123",
                               "0000000",  "0000000 ", "S",          "s",      "SANTOS", "santos, j",
                               "SANTOS, ", "SAN%",     "SAN_",       "%OS",    "_",     "DEL%",   "O`B",
                               "REYES, M", "ZZZ",      "ZAMORA, JO", "maria"};
    for (const QString& t : typed) {
        const QString quoted = "'" + t + "'";
        const QStringList expected = rows(c, "billing..spTest_PlainPatientSearch " + quoted);
        EXPECT_EQ(rows(c, "billing..spCash_SearchHospitalNumber " + quoted), expected) << "typed \"" << t.toStdString()
                                                                                      << "\"";
    }
    // The long lists are cut, the exact number kept first.
    EXPECT_EQ(rows(c, "billing..spCash_SearchHospitalNumber ''").size(), 500);
    EXPECT_EQ(rows(c, "billing..spCash_SearchHospitalNumber 's'").size(), 500);
    EXPECT_EQ(rows(c, "billing..spCash_SearchHospitalNumber '0000007'").value(0), "ABAD, ANA 7|0000007|STREET 7");
}

} // namespace
