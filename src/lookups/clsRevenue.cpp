/*
 * Looks up revenue codes, doctors and section exams for a charge line. Revenue settings are read
 * straight from the build file, while doctors and exams go through the session's shared code
 * look-up, whose result records are copied into the members straight after a successful search. A
 * table maps section codes to search kinds and record readers; a section outside it is searched as
 * other revenue.
 */
#include "clsRevenue.h"

#include "session/WorkingValues.h"
#include "platform/db/Error.h"
#include "platform/text/Convert.h"
#include "platform/text/Format.h"
#include "platform/text/SqlText.h"
#include "platform/ui/MessageBox.h"
#include "services/CurrentUserValues.h"
#include "suite/clsCodeSearch.h"

#include <functional>
#include <stdexcept>

namespace lookups {

namespace {

// Returns the shared object itself, so modes and results set on it are visible to its other users.
// The logic_error passes through ValidateDoctor but is shown as a message by ValidateExams.
suite::clsCodeSearch& codeLookup()
{
    const auto& lookup = session::Working().CodeLookup;
    if (!lookup)
        throw std::logic_error("The code look-up is not prepared");
    return *lookup;
}

// What a found exam or item hands back, whichever record holds it.
struct Found {
    QString code;
    QString name;
    suite::RoomRates rates;
};

// The record types name their exam field differently (hsexam, LABEXAM), so the caller passes a
// pointer to that member. Record must have ResultCode and derive from suite::RoomRates; the cast
// copies just that base part.
template <typename Record>
Found foundIn(const Record& record, QString Record::*name)
{
    return {record.ResultCode, record.*name, static_cast<const suite::RoomRates&>(record)};
}

struct Section {
    const char* section;
    int kind;
    std::function<Found(const suite::clsCodeSearch&)> read;
};

// Built once, on first use. A new exam section needs one row here: its code in capitals, the
// search kind and a reader for the record which that kind fills.
const std::vector<Section>& examSections()
{
    using S = suite::clsCodeSearch;
    static const std::vector<Section> sections = {
        {"HS", S::HSExam, [](const S& c) { return foundIn(c.HSExamRecord(), &suite::HSExamRecordType::hsexam); }},
        {"LB", S::LABExam, [](const S& c) { return foundIn(c.LABExamRecord(), &suite::LABExamRecordType::LABEXAM); }},
        {"PT", S::PTExam, [](const S& c) { return foundIn(c.PTExamRecord(), &suite::PTExamRecordType::PTExam); }},
        {"US", S::UltraSound,
         [](const S& c) { return foundIn(c.UltraSoundRecord(), &suite::UltraSoundRecordType::ultraExam); }},
        {"XR", S::XRayExam,
         [](const S& c) { return foundIn(c.XRayExamRecord(), &suite::XRayExamRecordType::XRayExam); }},
        {"CT", S::CTExam, [](const S& c) { return foundIn(c.CTExamRecord(), &suite::CTExamRecordType::CTExam); }},
        {"NU", S::NuclearExam,
         [](const S& c) { return foundIn(c.NuclearExamRecord(), &suite::NuclearExamRecordType::NuclearExam); }},
        {"PA", S::RTSExam, [](const S& c) { return foundIn(c.RTSExamRecord(), &suite::RTSExamRecordType::RTSExam); }},
        {"AU", S::AudioExam,
         [](const S& c) { return foundIn(c.AudioExamRecord(), &suite::AudioExamRecordType::AudExam); }},
    };
    return sections;
}

// The rate as the look-up keeps it: two decimals.
double twoDecimals(double rate)
{
    // Rounds by way of text: 12.346 is formatted as 12.35 and read back as 12.35.
    return text::Val(text::Format(rate, QStringLiteral("#####.00")));
}

} // namespace

double clsRevenue::Rate() const
{
    return twoDecimals(m_rate);
}

bool clsRevenue::LoadRevenueInfo(const QString& revenueCode)
{
    const db::Recordset rs = services::CurrentUserConnection().OpenRecordset(
        QStringLiteral("Select * from Build_File..tbCoRevenueCode where RevenueID = ") + text::SqlQuoted(revenueCode));
    if (rs.Eof()) {
        // Empties the settings so that those of an earlier code cannot be taken for this one;
        // code, name and rate are left alone.
        m_withItems.clear();
        m_drcr.clear();
        m_locationID.clear();
        return false;
    }
    m_withItems = rs.Fields(QStringLiteral("RWith")).Text();
    m_drcr = rs.Fields(QStringLiteral("DRCR")).Text();
    m_locationID = rs.Fields(QStringLiteral("LocationID")).Text();
    return true;
}

bool clsRevenue::ValidateDoctor(const QString& criteria)
{
    suite::clsCodeSearch& lookup = codeLookup();
    // Set before each search because the look-up object is shared and its mode may have been
    // changed elsewhere.
    lookup.SearchMode = true;
    if (!lookup.SearchListing(suite::clsCodeSearch::Doctor, criteria))
        return false;
    const suite::DoctorRecordType& doctor = lookup.DoctorRecord();
    m_code = doctor.ResultCode;
    m_exam = QStringLiteral("DR. ") + doctor.LastName + QStringLiteral(", ") + doctor.FirstName;
    m_canEdit = true;
    return true;
}

bool clsRevenue::ValidateExams(const QString& section, QString& criteria, const QString& roomClass)
{
    m_found = false;
    bool retried = false;
    // Runs at most twice: only the first missing-record error leads to another pass, and every
    // other path returns.
    for (;;) {
        try {
            suite::clsCodeSearch& lookup = codeLookup();
            lookup.SearchMode = true;

            // Capitals serve the table comparison only, so "lb" finds LB; a section not in the
            // table is passed on below as it was given.
            const QString upper = section.toUpper();
            const Section* exam = nullptr;
            for (const Section& s : examSections())
                if (upper == QLatin1String(s.section)) {
                    exam = &s;
                    break;
                }
            if (!exam)
                lookup.OtherSectionID = section;
            const int kind = exam ? exam->kind : int(suite::clsCodeSearch::OtherRevenue);

            // Returning here leaves code, name and rate untouched, since they are assigned only
            // further down.
            if (!lookup.SearchListing(kind, criteria))
                return false;

            m_found = true;
            const Found found = exam ? exam->read(lookup)
                                     : foundIn(lookup.OtherRevenueRecord(), &suite::OtherRevenueRecordType::OtherRevenue);
            m_code = found.code;
            m_exam = found.name;

            static const QString classes = QStringLiteral("ABCDE");
            const double rates[] = {found.rates.RateA, found.rates.RateB, found.rates.RateC, found.rates.RateD,
                                    found.rates.RateE};
            // The position in ABCDE is the index into rates: "C" gives 2 and so RateC. The length
            // test is needed because contains also accepts an empty text, which would take RateA,
            // and "BC", which would take RateB.
            if (roomClass.size() == 1 && classes.contains(roomClass, Qt::CaseSensitive))
                m_rate = twoDecimals(rates[classes.indexOf(roomClass)]);

            // A listed exam may be edited only when its rate is zero after rounding, so 0.004
            // counts as zero; other revenue items may be edited whatever their rate.
            m_canEdit = exam ? Rate() == 0 : true;
            return m_found;
        } catch (const db::DbException& e) {
            // No current record: nothing under the typed code.  Look once
            // more with the criteria cleared, which offers the whole list.
            if (e.Number() == db::ErrorNumber::NoCurrentRecord) {
                // This is the caller's own string, so the caller sees it emptied afterwards, even
                // when the second pass finds nothing.
                criteria.clear();
                if (!retried) {
                    retried = true;
                    continue;
                }
                return false;
            }
            ui::MsgBox(e.Description(), ui::Buttons::OKOnly, ui::Icon::Critical);
            return false;
        } catch (const std::exception& e) {
            // Also receives the logic_error that codeLookup throws when no look-up is prepared.
            ui::MsgBox(QString::fromUtf8(e.what()), ui::Buttons::OKOnly, ui::Icon::Critical);
            return false;
        }
    }
}

} // namespace lookups
