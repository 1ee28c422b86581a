#pragma once
// Loading a slip's lines into the item grid: a department's charge slip
// (its status checked first) or a cash assessment.  Each line becomes one
// item row tagged with the slip's reference; the slip's header values and
// totals are left in LoadedSlip, from which the screen writes the slip line.

#include "SlipStatus.h"

#include "payment/entry/Grids.h"

#include "platform/db/Connection.h"
#include "platform/db/Currency.h"

#include <QString>
#include <QVariant>

#include <functional>

namespace payment {

// The values of the slip loaded last, read when its line is written and by
// the save.  SlipCardDiscPercent and SlipCardPrice belong to the save (the
// card values of the row it posted last); the loaders leave them alone.  The
// manual OR screen names four of them otherwise: SlipReference (SlipRef),
// SlipSourceID (SlipDepartmentID), SlipDiscount (SlipPharmaDiscount) and
// SlipDiscountPercent (SlipDiscountType); the temporary receipt screen names
// them without the prefix, with SlipNumber for SlipRef and Name for
// SlipPayeeName.
struct LoadedSlip
{
    QString SlipRef;            // upper-cased
    QString SlipPayeeName;
    QString SlipDescription;
    QString SlipAccountCode;
    QString SlipFromCharge;     // "Y" for a charge slip
    QString SlipIDNum;
    QString SlipDepartmentID;
    QString SlipCreditTrans = "N";
    QString SlipOriginalSlip;
    QString SlipPackageCode;
    QString SlipCheckerID;
    QString SlipAssessUserID;
    QString SlipCardNum;
    QString SlipCardTypeID;
    QString SlipCardDiscPercent;
    QString SlipDiscountName;
    db::Currency SlipAmount;
    db::Currency SlipCardPrice;
    db::Currency SlipManuGross;
    db::Currency SlipManuDiscount;
    double SlipPharmaDiscount = 0;
    double SlipDiscountType = 0;

    // Forgets every value a loader sets, so nothing of an earlier slip (an
    // assessment's checker, card or manual amounts) rides along with the next.
    void ClearLoaded();
};

// Quantity, unit cost, amount and senior discount of one item row.
struct ItemFigures
{
    double Quantity = 1;
    double UnitCost = 0;
    double Amount = 0;
    db::Currency SeniorDiscount;
};

// A Null or 0 quantity counts as 1; a Null amount as 0.  The senior discount
// is the amount times `seniorRate` for client ZEL; for every other client
// 20% when the item has a stock location or the amount is 2500.00 or less,
// else nothing.
ItemFigures ComputeItemFigures(const QVariant& quantity, const QVariant& amount, bool hasLocation, bool zel,
                               double seniorRate);

// Where a screen loads slips by rules of its own.
struct LoaderRules
{
    // Client ZEL: a charge slip's lines take their SeniorRate; false keeps
    // the 20% rule for charge slips (only assessments use the rate).
    bool zelChargeSlipRate = true;
    // Client ZEL: a package is paid at its package amount; false pays it at
    // its items' sum.
    bool zelPackageAmount = true;
    // An assessment brings its checker, card and manual gross and discount
    // (item columns 25 to 30 and the slip's sums); false leaves them empty.
    bool assessmentExtras = true;
    // A pharmacy assessment brings its discount, class and percent; false
    // leaves them empty.
    bool pharmacyValues = true;
};

class SlipLoader
{
public:
    SlipLoader(db::Connection& connection, TextGrid& items, LoadedSlip& slip, const QString& clientName,
               const LoaderRules& rules = {});

    // `lineReference`: what the slip line being entered holds now (its old
    // slip's items go once the new slip has lines).  A refusal by the status
    // is shown through `show`; false then (RefusedByStatus() tells it), or
    // when the slip has no lines.
    bool LoadChargeSlip(const QString& slipNumber, const QString& lineReference,
                        const std::function<void(const SlipMessage&)>& show);
    // The last charge slip was refused as revoked, expired or paid: a slip
    // on file, not a number the computer does not know.
    bool RefusedByStatus() const { return m_refused; }
    // False when the assessment has no lines.
    bool LoadAssessment(const QString& slipNumber, const QString& lineReference);

    // Client ZEL: an assessment line of a package was loaded; the slip is paid
    // at the package amount and takes no line discount.
    bool PackageLoaded() const { return m_packageLoaded; }

private:
    int placeSlip(const QString& lineReference);
    // Writes the rows from `row` on; a read failing part-way takes out the
    // rows of the slip written so far before the failure goes on.
    void writeRows(int row, db::Recordset& lines, bool assessment, const std::function<void()>& eachRow);
    void writeRow(int row, const db::Recordset& line, bool assessment, double seniorRate);

    db::Connection& m_connection;
    TextGrid& m_items;
    LoadedSlip& m_slip;
    LoaderRules m_rules;
    bool m_zel = false;
    bool m_packageLoaded = false;
    bool m_refused = false;
};

// What loading a charge slip came to.
enum class SlipLoad {
    Loaded,
    NoItems,  // not on file (or without lines)
    Refused   // on file, refused by its status with a message
};
SlipLoad ChargeSlipOutcome(bool loaded, const SlipLoader& loader);

} // namespace payment
