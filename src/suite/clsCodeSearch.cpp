/*
 * Finds one entry of a given kind and keeps it in the record of that kind. SearchListing turns the
 * kind into a select with its code and name columns, leaves the search and the pick list to
 * FindEntry, then copies the chosen row into the matching member. The caller sets Connection
 * beforehand, and OtherSectionID for other revenue items, and reads the result through the record
 * accessors. Each kind has its own record, so a search replaces only the last hit of the same
 * kind.
 */
#include "clsCodeSearch.h"

#include "LookupSearch.h"

#include "platform/text/SqlText.h"

namespace suite {
namespace {

struct ExamSection
{
    int kind;
    const char* section;
    const char* caption;
};

// A new exam kind needs a row here and a case in the switch of SearchListing. Without the row the
// search returns false; with the row alone it returns true but fills no record.
constexpr ExamSection ExamSections[] = {
    {clsCodeSearch::AudioExam, "AU", "Audiometry Exams"},
    {clsCodeSearch::CTExam, "CT", "CT Scan Exams"},
    {clsCodeSearch::HSExam, "HS", "Heart Station Exams"},
    {clsCodeSearch::LABExam, "LB", "Laboratory Exams"},
    {clsCodeSearch::NuclearExam, "NU", "Nuclear Medicine Exams"},
    {clsCodeSearch::PTExam, "PT", "Physical Therapy Exams"},
    {clsCodeSearch::RTSExam, "PA", "Pulmonary Exams"},
    {clsCodeSearch::UltraSound, "US", "Ultrasound Exams"},
    {clsCodeSearch::XRayExam, "XR", "X-Ray Exams"},
};

// Starts with a comma because it is appended to a select list; ratesOf reads these same five
// column names.
const char* const RateColumns = ", RateA, RateB, RateC, RateD, RateE";

RoomRates ratesOf(const db::Recordset& rs)
{
    return {rs.Fields("RateA").Number(), rs.Fields("RateB").Number(), rs.Fields("RateC").Number(),
            rs.Fields("RateD").Number(), rs.Fields("RateE").Number()};
}

// The exam records differ in what their name field is called, so the caller passes a pointer to
// that member.
template <typename Record>
void fillExam(Record& record, QString Record::*name, const db::Recordset& rs)
{
    // The cast to a reference writes into the base part of the record itself; a cast to a value
    // would fill only a temporary.
    static_cast<RoomRates&>(record) = ratesOf(rs);
    record.ResultCode = rs.Fields("ResultCode").Text();
    record.*name = rs.Fields("Name").Text();
}

} // namespace

QString clsCodeSearch::SectionOfKind(int kind)
{
    for (const ExamSection& s : ExamSections)
        if (s.kind == kind) return s.section;
    return QString();
}

void clsCodeSearch::Initialize_Classes()
{
    doctor_ = {};
    company_ = {};
    hs_ = {};
    lab_ = {};
    pt_ = {};
    ultra_ = {};
    xray_ = {};
    ct_ = {};
    nuclear_ = {};
    rts_ = {};
    audio_ = {};
    other_ = {};
}

bool clsCodeSearch::SearchListing(int kind, const QString& criteria)
{
    detail::LookupSource source;
    const QString forHospital = CompanyName.isEmpty() ? QString() : " - " + CompanyName;
    if (kind == Doctor) {
        // FindEntry appends its conditions with "and", so a select without a filter of its own
        // carries "where 1 = 1". The pick list shows "LastName, FirstName", but typed text is
        // matched against LastName alone.
        source = {"Doctors" + forHospital,
                  "select DoctorID as ResultCode, isnull(LastName,'') + ', ' + isnull(FirstName,'') as Name, "
                  "LastName, FirstName from Build_File..tbCoDoctor where 1 = 1",
                  "DoctorID", "LastName"};
    } else if (kind == Company) {
        source = {"Companies" + forHospital,
                  "select CompanyID as ResultCode, CompanyName as Name, Class from BUILD_FILE..tbCoCompany where 1 = 1",
                  "CompanyID", "CompanyName"};
    } else if (kind == OtherRevenue) {
        source = {"Items of " + OtherSectionID + forHospital,
                  QString("select ItemID as ResultCode, OtherRevenue as Name") + RateColumns
                      + " from BUILD_FILE..tbCoOtherRevenue where RevenueID = " + text::SqlQuoted(OtherSectionID),
                  "ItemID", "OtherRevenue"};
    } else {
        // Whatever kind is left must be an exam; one without a section ends here, before any
        // query.
        const QString section = SectionOfKind(kind);
        if (section.isEmpty()) return false;
        QString caption;
        for (const ExamSection& s : ExamSections)
            if (s.kind == kind) caption = s.caption;
        source = {caption + forHospital,
                  QString("select ExamID as ResultCode, ExamName as Name") + RateColumns
                      + " from BUILD_FILE..tbCoExam where SectionID = " + text::SqlQuoted(section),
                  "ExamID", "ExamName"};
    }

    // SearchMode decides whether a code that does not match opens the pick list. Records are
    // written only after this call succeeds, so a miss, a cancelled list or an exception keeps the
    // earlier ones.
    const auto found = detail::FindEntry(Connection, source, criteria, SearchMode);
    if (!found) return false;
    const db::Recordset& rs = *found;
    switch (kind) {
    case Doctor:
        doctor_ = {rs.Fields("ResultCode").Text(), rs.Fields("LastName").Text(), rs.Fields("FirstName").Text()};
        break;
    case Company:
        company_ = {rs.Fields("ResultCode").Text(), rs.Fields("Name").Text(), rs.Fields("Class").Text()};
        break;
    case OtherRevenue: fillExam(other_, &OtherRevenueRecordType::OtherRevenue, rs); break;
    case AudioExam: fillExam(audio_, &AudioExamRecordType::AudExam, rs); break;
    case CTExam: fillExam(ct_, &CTExamRecordType::CTExam, rs); break;
    case HSExam: fillExam(hs_, &HSExamRecordType::hsexam, rs); break;
    case LABExam: fillExam(lab_, &LABExamRecordType::LABEXAM, rs); break;
    case NuclearExam: fillExam(nuclear_, &NuclearExamRecordType::NuclearExam, rs); break;
    case PTExam: fillExam(pt_, &PTExamRecordType::PTExam, rs); break;
    case RTSExam: fillExam(rts_, &RTSExamRecordType::RTSExam, rs); break;
    case UltraSound: fillExam(ultra_, &UltraSoundRecordType::ultraExam, rs); break;
    case XRayExam: fillExam(xray_, &XRayExamRecordType::XRayExam, rs); break;
    }
    return true;
}

} // namespace suite
