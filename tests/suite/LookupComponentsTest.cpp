/*
 * Tests two lookup classes against a scripted database: codes finds doctors, companies, exams and
 * revenue items, patients finds inpatients, outpatients and revenue codes. The fixture fills a
 * TestServer from Fixture and gives each object its own connection. A lookup takes a kind number
 * and an entry, returns whether a row was settled on, and leaves the result in the record for that
 * kind. Where an entry needs a pick list, a ModalDriver step must be queued before the call,
 * because the dialog runs inside it.
 */
#include "ModalDriver.h"

#include "suite/clsCodeSearch.h"
#include "suite/clsMenthar.h"

#include "support/MessageBoxScript.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>

using suite::clsCodeSearch;
using suite::clsMenthar;

namespace {

// The rows are chosen to collide or to have gaps: item X1 stands in both the MI and ER sections,
// REYES and REYNA share their first three letters, and several columns are NULL. Patients carry
// only a HospNum, H1 or H2, so their names have to be fetched from tbMaster.
const QStringList Fixture = {
    "INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName) VALUES ('D001', 'REYES', 'JOSE')",
    "INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName) VALUES ('D002', 'REYNA', NULL)",
    "INSERT INTO BUILD_FILE..tbCoCompany (CompanyID, CompanyName, Class) VALUES ('C001', 'HARBOR HEALTH', 'H')",
    "INSERT INTO BUILD_FILE..tbCoOtherRevenue (RevenueID, ItemID, OtherRevenue, RateA, RateC) VALUES ('MI', 'X1', 'READING FEE', 150, 155.5)",
    "INSERT INTO BUILD_FILE..tbCoOtherRevenue (RevenueID, ItemID, OtherRevenue, RateA) VALUES ('ER', 'X1', 'ER FEE', 500)",
    "INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, AccountCode, GroupCode) VALUES ('LB', 'LABORATORY', '', 'ANC')",
    "INSERT INTO patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES ('H1', 'DELA CRUZ', 'JUAN', 'S')",
    "INSERT INTO patient_Data..tbMaster (HospNum, LastName, FirstName) VALUES ('H2', 'GARCIA', 'ELENA')",
    "INSERT INTO patient_Data..tbPatient (IDNum, HospNum, RoomID, AdmDate, BillingDate, DcrDate, DcrTime) "
    "VALUES ('260001', 'H1', '201-A', '03/02/2026', NULL, NULL, NULL)",
    "INSERT INTO patient_Data..tbPatient (IDNum, HospNum, RoomID, AdmDate, BillingDate, DcrDate, DcrTime) "
    "VALUES ('260002', 'H2', '305-B', '03/05/2026', '03/09/2026', '03/09/2026', '10:30AM')",
    "INSERT INTO patient_Data..tbOutPatient (IDNum, HospNum, AdmDate, DcrDate, DcrTime) "
    "VALUES ('O1', 'H2', '03/10/2026', '03/10/2026', '02:15PM')",
};

class Lookups : public ::testing::Test
{
protected:
    // Declared first and so destroyed last: codes and patients go before the server that their
    // connections came from.
    testsupport::TestServer server{Fixture};
    clsCodeSearch codes;
    clsMenthar patients;
    MessageBoxScript boxes;

    void SetUp() override
    {
        // Lets a partial or empty entry open the pick list; a test that wants exact codes only
        // turns it off again.
        codes.SearchMode = true;
        codes.Initialize_Classes();
        codes.Connection = server.connect();
        patients.Initialize_Classes();
        patients.InitConnection = server.connect();
    }
};

// One row of the exam test. Each kind fills a record with its own field for the exam name, so the
// two functions hide which accessor and field to read.
struct ExamKind
{
    int kind;
    const char* section;
    std::function<std::pair<QString, QString>(const clsCodeSearch&)> codeAndName;
    std::function<double(const clsCodeSearch&)> rateC;
};

} // namespace

TEST_F(Lookups, EachExamKindFindsItsSectionByCode)
{
    // The kind number decides both the section searched and the record filled; kind 25, for
    // example, searches PA and fills RTSExamRecord.
    const std::vector<ExamKind> kinds = {
        {12, "AU", [](auto& c) { return std::pair(c.AudioExamRecord().ResultCode, c.AudioExamRecord().AudExam); }, [](auto& c) { return c.AudioExamRecord().RateC; }},
        {14, "CT", [](auto& c) { return std::pair(c.CTExamRecord().ResultCode, c.CTExamRecord().CTExam); }, [](auto& c) { return c.CTExamRecord().RateC; }},
        {17, "HS", [](auto& c) { return std::pair(c.HSExamRecord().ResultCode, c.HSExamRecord().hsexam); }, [](auto& c) { return c.HSExamRecord().RateC; }},
        {18, "LB", [](auto& c) { return std::pair(c.LABExamRecord().ResultCode, c.LABExamRecord().LABEXAM); }, [](auto& c) { return c.LABExamRecord().RateC; }},
        {20, "NU", [](auto& c) { return std::pair(c.NuclearExamRecord().ResultCode, c.NuclearExamRecord().NuclearExam); }, [](auto& c) { return c.NuclearExamRecord().RateC; }},
        {23, "PT", [](auto& c) { return std::pair(c.PTExamRecord().ResultCode, c.PTExamRecord().PTExam); }, [](auto& c) { return c.PTExamRecord().RateC; }},
        {25, "PA", [](auto& c) { return std::pair(c.RTSExamRecord().ResultCode, c.RTSExamRecord().RTSExam); }, [](auto& c) { return c.RTSExamRecord().RateC; }},
        {27, "US", [](auto& c) { return std::pair(c.UltraSoundRecord().ResultCode, c.UltraSoundRecord().ultraExam); }, [](auto& c) { return c.UltraSoundRecord().RateC; }},
        {29, "XR", [](auto& c) { return std::pair(c.XRayExamRecord().ResultCode, c.XRayExamRecord().XRayExam); }, [](auto& c) { return c.XRayExamRecord().RateC; }},
    };
    // The same exam code in every section, each with a name and rate of its own.
    int n = 0;
    // Rates run from 101 for AU to 109 for XR, while RateA is 100 throughout, so a lookup that
    // lands in the wrong section or reads the wrong rate shows up. One arg call fills both places
    // of %1.
    for (const ExamKind& k : kinds)
        server.exec(QString("INSERT INTO BUILD_FILE..tbCoExam (SectionID, ExamID, ExamName, RateA, RateC) "
                            "VALUES ('%1', 'E1', 'EXAM %1', 100, %2)").arg(k.section).arg(100 + ++n));
    n = 0;
    for (const ExamKind& k : kinds) {
        ASSERT_TRUE(codes.SearchListing(k.kind, "E1")) << k.kind;
        EXPECT_EQ(k.codeAndName(codes), std::pair(QString("E1"), QString("EXAM ") + k.section)) << k.kind;
        EXPECT_EQ(k.rateC(codes), 100 + ++n) << k.kind;
    }
}

TEST_F(Lookups, DoctorsCompaniesAndItemsOfTheChosenSection)
{
    ASSERT_TRUE(codes.SearchListing(clsCodeSearch::Doctor, "D002"));
    EXPECT_EQ(codes.DoctorRecord().ResultCode, "D002");
    EXPECT_EQ(codes.DoctorRecord().LastName, "REYNA");
    EXPECT_EQ(codes.DoctorRecord().FirstName, "");

    // The lower-case entry finds the company, and the record holds the code as stored.
    ASSERT_TRUE(codes.SearchListing(clsCodeSearch::Company, "c001"));
    EXPECT_EQ(codes.CompanyRecord().ResultCode, "C001");
    EXPECT_EQ(codes.CompanyRecord().CompanyName, "HARBOR HEALTH");
    EXPECT_EQ(codes.CompanyRecord().Class, "H");

    // X1 alone is ambiguous; OtherSectionID picks the READING FEE row for MI and the ER FEE row
    // for ER.
    codes.OtherSectionID = "MI";
    ASSERT_TRUE(codes.SearchListing(clsCodeSearch::OtherRevenue, "X1"));
    EXPECT_EQ(codes.OtherRevenueRecord().OtherRevenue, "READING FEE");
    EXPECT_EQ(codes.OtherRevenueRecord().RateA, 150);
    EXPECT_EQ(codes.OtherRevenueRecord().RateC, 155.5);
    codes.OtherSectionID = "ER";
    ASSERT_TRUE(codes.SearchListing(clsCodeSearch::OtherRevenue, "X1"));
    EXPECT_EQ(codes.OtherRevenueRecord().OtherRevenue, "ER FEE");
}

TEST_F(Lookups, WithoutSearchModeOnlyAnExactCodeIsFound)
{
    // No ModalDriver here: a pick list that opened would have nobody to answer it.
    codes.SearchMode = false;
    codes.OtherSectionID = "MI";
    EXPECT_FALSE(codes.SearchListing(clsCodeSearch::OtherRevenue, ""));
    EXPECT_FALSE(codes.SearchListing(clsCodeSearch::Doctor, "REY"));
    EXPECT_TRUE(codes.SearchListing(clsCodeSearch::Doctor, "D001"));
}

TEST_F(Lookups, APartialEntryOffersThePickList)
{
    ModalDriver driver;
    QStringList offered;
    // REY begins no doctor code but begins both last names; row 1, counted from 0, is D002. The
    // step writes to offered when it runs, so the list must outlive the call.
    driver.pick(1, &offered);
    ASSERT_TRUE(codes.SearchListing(clsCodeSearch::Doctor, "REY"));
    EXPECT_EQ(offered, QStringList({"D001", "D002"}));
    EXPECT_EQ(codes.DoctorRecord().ResultCode, "D002");

    // Cancelled: nothing found, the record as it was.
    driver.pick(-1);
    EXPECT_FALSE(codes.SearchListing(clsCodeSearch::Doctor, "D"));
    EXPECT_EQ(codes.DoctorRecord().ResultCode, "D002");

    // Nothing begins with it: no list at all.
    EXPECT_FALSE(codes.SearchListing(clsCodeSearch::Company, "ZZ"));
}

TEST_F(Lookups, AnEmptyCriteriaListsEveryItemOfTheSection)
{
    ModalDriver driver;
    QStringList offered;
    driver.pick(0, &offered);
    codes.OtherSectionID = "ER";
    ASSERT_TRUE(codes.SearchListing(clsCodeSearch::OtherRevenue, ""));
    // The MI item has the same code, so one X1 rather than two shows that the list keeps to the
    // section.
    EXPECT_EQ(offered, QStringList{"X1"});
    EXPECT_EQ(codes.OtherRevenueRecord().OtherRevenue, "ER FEE");
}

TEST_F(Lookups, UnknownKindsFindNothingAndNoConnectionIsAnError)
{
    // The codes given here exist in the tables, so the refusal must come from the kind number.
    EXPECT_FALSE(codes.SearchListing(2, "D001"));
    EXPECT_FALSE(patients.PatientListing(106, "260001"));
    EXPECT_FALSE(patients.SearchListing(102, "LB"));

    clsCodeSearch unconnected;
    EXPECT_THROW(unconnected.SearchListing(clsCodeSearch::Doctor, "D001"), db::DbException);
}

TEST_F(Lookups, PatientsAndRevenueCodes)
{
    ASSERT_TRUE(patients.PatientListing(clsMenthar::Inpatients, "260002"));
    const suite::InpatientRecord& in = patients.Inpatient();
    EXPECT_EQ(in.IDNumber, "260002");
    EXPECT_EQ(in.LastName, "GARCIA");
    EXPECT_EQ(in.FirstName, "ELENA");
    EXPECT_EQ(in.RoomID, "305-B");
    EXPECT_EQ(in.AdmDate, "03/05/2026");
    EXPECT_EQ(in.BillingDate, "03/09/2026");
    EXPECT_EQ(in.DcrDate, "03/09/2026");
    EXPECT_EQ(in.DcrTime, "10:30AM");
    EXPECT_EQ(in.HospitalNumber, "H2");

    ASSERT_TRUE(patients.PatientListing(clsMenthar::Outpatients, "O1"));
    EXPECT_EQ(patients.Outpatient().LastName, "GARCIA");
    EXPECT_EQ(patients.Outpatient().DcrTime, "02:15PM");
    // 260001 is an inpatient, so the outpatient lookup must not find it.
    EXPECT_FALSE(patients.PatientListing(clsMenthar::Outpatients, "260001"));

    ASSERT_TRUE(patients.SearchListing(clsMenthar::RevenueCode, "LB"));
    EXPECT_EQ(patients.Revenue().RevenueID, "LB");
    // Revenue is filled from the ItemName column.
    EXPECT_EQ(patients.Revenue().Revenue, "LABORATORY");
    EXPECT_EQ(patients.Revenue().AccountCode, "");
    EXPECT_EQ(patients.Revenue().GroupCode, "ANC");
}

TEST_F(Lookups, AnEmptyIdListsEveryInpatient)
{
    ModalDriver driver;
    QStringList offered;
    driver.pick(0, &offered);
    ASSERT_TRUE(patients.PatientListing(clsMenthar::Inpatients, ""));
    // Both patients are listed, discharged or not; row 0 is 260001, whose NULL discharge date
    // reads as empty.
    EXPECT_EQ(offered, QStringList({"260001", "260002"}));
    EXPECT_EQ(patients.Inpatient().IDNumber, "260001");
    EXPECT_EQ(patients.Inpatient().DcrDate, "");
}
