#pragma once
// The code look-up: doctors, companies, the exams of the diagnostic sections
// and the items of the other revenue sections, each found by its code or
// chosen from a pick list.

#include "platform/db/Connection.h"

#include <QString>

namespace suite {

// Rates of an exam or item for the room classes A to E.
struct RoomRates
{
    double RateA = 0;
    double RateB = 0;
    double RateC = 0;
    double RateD = 0;
    double RateE = 0;
};

struct DoctorRecordType { QString ResultCode, LastName, FirstName; };
struct CompanyRecordType { QString ResultCode, CompanyName, Class; };
struct HSExamRecordType : RoomRates { QString ResultCode, hsexam; };
struct LABExamRecordType : RoomRates { QString ResultCode, LABEXAM; };
struct PTExamRecordType : RoomRates { QString ResultCode, PTExam; };
struct UltraSoundRecordType : RoomRates { QString ResultCode, ultraExam; };
struct XRayExamRecordType : RoomRates { QString ResultCode, XRayExam; };
struct CTExamRecordType : RoomRates { QString ResultCode, CTExam; };
struct NuclearExamRecordType : RoomRates { QString ResultCode, NuclearExam; };
struct RTSExamRecordType : RoomRates { QString ResultCode, RTSExam; };
struct AudioExamRecordType : RoomRates { QString ResultCode, AudExam; };
struct OtherRevenueRecordType : RoomRates { QString ResultCode, OtherRevenue; };

class clsCodeSearch
{
public:
    // Search kinds.
    enum Kind {
        Doctor = 1, Company = 3,
        AudioExam = 12, CTExam = 14, HSExam = 17, LABExam = 18, NuclearExam = 20, OtherRevenue = 21,
        PTExam = 23, RTSExam = 25, UltraSound = 27, XRayExam = 29,
    };

    QString MTS_Server;     // kept; the embedded and ODBC servers need no middle tier
    QString CompanyName;    // the hospital's name, shown on the pick lists
    bool SearchMode = false;  // True: a code that does not match offers the pick list
    QString OtherSectionID;  // the revenue section searched by kind 21
    db::ConnectionPtr Connection;

    // Forgets every record found so far.
    void Initialize_Classes();

    // True when an entry of the kind was found by its code or chosen from the
    // pick list; its record then holds it. False (records unchanged) when
    // nothing matched, the list was cancelled, or the kind is unknown.
    // Database errors are thrown (db::DbException).
    bool SearchListing(int kind, const QString& criteria);

    const DoctorRecordType& DoctorRecord() const { return doctor_; }
    const CompanyRecordType& CompanyRecord() const { return company_; }
    const HSExamRecordType& HSExamRecord() const { return hs_; }
    const LABExamRecordType& LABExamRecord() const { return lab_; }
    const PTExamRecordType& PTExamRecord() const { return pt_; }
    const UltraSoundRecordType& UltraSoundRecord() const { return ultra_; }
    const XRayExamRecordType& XRayExamRecord() const { return xray_; }
    const CTExamRecordType& CTExamRecord() const { return ct_; }
    const NuclearExamRecordType& NuclearExamRecord() const { return nuclear_; }
    const RTSExamRecordType& RTSExamRecord() const { return rts_; }
    const AudioExamRecordType& AudioExamRecord() const { return audio_; }
    const OtherRevenueRecordType& OtherRevenueRecord() const { return other_; }

    // The diagnostic section of an exam kind ("HS" for 17 ...); empty for others.
    static QString SectionOfKind(int kind);

private:
    DoctorRecordType doctor_;
    CompanyRecordType company_;
    HSExamRecordType hs_;
    LABExamRecordType lab_;
    PTExamRecordType pt_;
    UltraSoundRecordType ultra_;
    XRayExamRecordType xray_;
    CTExamRecordType ct_;
    NuclearExamRecordType nuclear_;
    RTSExamRecordType rts_;
    AudioExamRecordType audio_;
    OtherRevenueRecordType other_;
};

} // namespace suite
