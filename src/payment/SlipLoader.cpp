/*
 * Reads a charge slip or an assessment from the server into two shared places, the LoadedSlip and
 * the item grid. Both loaders first clear the LoadedSlip, take its heading from the first record,
 * let placeSlip remove old rows and find the start, and then have writeRows walk the records while
 * a callback adds up the amounts. SlipRef has to be set before placeSlip runs, because rows are
 * tagged and removed by it.
 */
#include "SlipLoader.h"

#include "SlipItems.h"

#include "payment/entry/CellValues.h"
#include "payment/entry/PaymentGrids.h"

#include "platform/text/Format.h"
#include "services/SqlValues.h"

namespace payment {

using services::sql::Text;

// The two card values outlive a load: no loader here fills them, so they are copied out before
// everything else goes back to its defaults.
void LoadedSlip::ClearLoaded()
{
    const QString cardDiscPercent = SlipCardDiscPercent;
    const db::Currency cardPrice = SlipCardPrice;
    *this = LoadedSlip();
    SlipCardDiscPercent = cardDiscPercent;
    SlipCardPrice = cardPrice;
}

ItemFigures ComputeItemFigures(const QVariant& quantity, const QVariant& amount, bool hasLocation, bool zel,
                               double seniorRate)
{
    // A null or zero quantity counts as 1, which keeps the division defined: amount 500 with
    // quantity 2 gives a unit cost of 250, with quantity 0 it gives 500.
    ItemFigures f;
    f.Quantity = quantity.isNull() ? 0 : quantity.toDouble();
    if (f.Quantity == 0) f.Quantity = 1;
    f.Amount = amount.isNull() ? 0 : amount.toDouble();
    f.UnitCost = f.Amount / f.Quantity;
    double senior = 0;
    // Outside the ZEL rate, an item with a location gets 20 per cent at any amount, one without
    // only up to and including 2500: 2500 gives 500, 3000 gives 0, and 3000 with a location gives
    // 600.
    if (zel) senior = f.Amount * seniorRate;
    else if (hasLocation || db::Currency::fromDouble(f.Amount) <= db::Currency::fromInt(2500)) senior = f.Amount * 0.2;
    f.SeniorDiscount = db::Currency::fromDouble(senior);
    return f;
}

// The ZEL switch is fixed here by an exact match of the client name; it later selects the
// assessment procedure, the senior rate and the package amount.
SlipLoader::SlipLoader(db::Connection& connection, TextGrid& items, LoadedSlip& slip, const QString& clientName,
                       const LoaderRules& rules)
    : m_connection(connection)
    , m_items(items)
    , m_slip(slip)
    , m_rules(rules)
    , m_zel(clientName == "ZEL")
{
}

namespace {

QVariant numberOf(const db::Recordset& rs, const char* column)
{
    const db::Field f = rs.Fields(column);
    return f.IsNull() ? QVariant() : QVariant(f.Number());
}

} // namespace

// Makes room for the slip's lines after the other slips' rows and returns the
// first row to write.
int SlipLoader::placeSlip(const QString& lineReference)
{
    // The slip the line held before goes first, then an earlier load of this same slip, so that
    // loading it again does not double its rows.
    if (lineReference != m_slip.SlipRef) RemoveSlipItems(m_items, lineReference);
    RemoveSlipItems(m_items, m_slip.SlipRef);
    if (!m_items.TextMatrix(m_items.Rows() - 1, ItemCol::DeptCode).isEmpty()) m_items.AddRow();
    // A row counts as taken when its DeptCode is filled. With rows 1 and 3 taken and 2 and 4
    // empty, this stops at 2, and the loop further down moves the start to 4.
    int first = 1;
    while (first < m_items.Rows() && !m_items.TextMatrix(first, ItemCol::DeptCode).isEmpty()) ++first;
    if (first >= m_items.Rows()) first = 1;
    // Never overwrite or drop the rows of another slip that follow a gap.
    for (int row = first + 1; row < m_items.Rows(); ++row)
        if (!m_items.TextMatrix(row, ItemCol::DeptCode).isEmpty()) first = row + 1;
    return first;
}

void SlipLoader::writeRow(int row, const db::Recordset& line, bool assessment, double seniorRate)
{
    // This makes the row the last one and cuts off whatever lies below, which is why placeSlip
    // starts past the taken rows.
    m_items.SetRows(row + 1);
    auto set = [&](int col, const QString& value) { m_items.SetTextMatrix(row, col, value); };
    auto text = [&](const char* column) { return line.Fields(column).Text(); };

    const QString revenue = text("RevenueID");
    const QString item = text("ItemID");
    set(ItemCol::Mark, "*");
    set(ItemCol::DeptCode, revenue);
    set(ItemCol::ItemCode, item);
    QString description = text("Description");
    {
        // The name on file wins over the line's own description, which stays when the lookup
        // returns no row.
        db::Recordset name = m_connection.OpenRecordset("BILLING..spCash_ItemName " + Text(revenue) + "," + Text(item));
        if (!name.Eof()) description = name.Fields("Description").Text();
        name.Close();
    }
    set(ItemCol::Description, description);

    set(ItemCol::LedgerGroup, text("LGRP"));
    set(ItemCol::RWith, text("RWith"));
    set(ItemCol::AssessLineID, assessment ? text("AssessID") : QString());
    set(ItemCol::Department, text("DepartmentID"));
    set(ItemCol::RequestDocID, text("RequestDocID"));
    set(ItemCol::Location, text("LocationID"));
    set(ItemCol::HasLocation, m_items.TextMatrix(row, ItemCol::Location).isEmpty() ? "0" : "1");
    set(ItemCol::DeptRequest, line.Fields("Communication").Boolean() ? "1" : "0");
    set(ItemCol::HospNum, text("Hospnum"));
    set(ItemCol::SlipRef, m_slip.SlipRef);
    set(ItemCol::ItemAccountCode, text("AccountCode"));
    set(ItemCol::DrCrKind, text("DRCR"));
    set(ItemCol::QFSFlag, text("QFSProc"));
    if (assessment) {
        set(ItemCol::AssessIDNum, text("IDNum"));
        set(ItemCol::AssessUser, text("AssessUserID"));
    }
    if (assessment && m_rules.assessmentExtras) {
        set(ItemCol::Checker, text("CheckerID"));
        set(ItemCol::CardNum, text("CardNum"));
        set(ItemCol::CardType, text("CardTypeID"));
        // Shown as stored, with the number each holds.
        SetTyped(m_items, row, ItemCol::CardDiscount, text("CardDiscount"));
        SetTyped(m_items, row, ItemCol::CashPrice, text("CashPrice"));
    }

    const bool zelRate = m_zel && (assessment || m_rules.zelChargeSlipRate);
    // The location flag is read back from the grid, so it must be written before this point.
    const ItemFigures f = ComputeItemFigures(numberOf(line, "Quantity"), numberOf(line, "Amount"),
                                             m_items.TextMatrix(row, ItemCol::HasLocation) == "1", zelRate, seniorRate);
    SetNumber(m_items, row, ItemCol::Quantity, f.Quantity, Shown::TwoDecimals);
    SetNumber(m_items, row, ItemCol::UnitCost, f.UnitCost, Shown::TwoDecimals);
    SetNumber(m_items, row, ItemCol::GrossAmount, f.Amount, Shown::TwoDecimals);
    SetMoney(m_items, row, ItemCol::SeniorDiscount, f.SeniorDiscount, Shown::TwoDecimals);
}

bool SlipLoader::LoadChargeSlip(const QString& slipNumber, const QString& lineReference,
                                const std::function<void(const SlipMessage&)>& show)
{
    m_slip.ClearLoaded();
    m_packageLoaded = false;
    m_refused = false;

    // The status is judged before any line is read, so a refused slip leaves the item grid as it
    // was.
    if (const auto refusal = RefusalMessage(JudgeChargeSlip(ReadChargeStatus(m_connection, slipNumber)), true)) {
        m_refused = true;
        show(*refusal);
        return false;
    }

    db::Recordset lines = m_connection.OpenRecordset("BILLING..spCash_LoadChargeSlip " + Text(slipNumber));
    // No lines also gives false, but with m_refused unset, so that ChargeSlipOutcome can tell it
    // from a refusal.
    if (lines.Eof()) return false;

    m_slip.SlipPayeeName = lines.Fields("Name").Text();
    m_slip.SlipDescription = lines.Fields("Description").Text();
    m_slip.SlipAccountCode = lines.Fields("AccountCode").Text();
    m_slip.SlipIDNum = lines.Fields("IDNum").Text();
    m_slip.SlipDepartmentID = lines.Fields("DepartmentID").Text();
    m_slip.SlipAmount = {};
    m_slip.SlipFromCharge = "Y";
    m_slip.SlipRef = slipNumber.toUpper();

    // placeSlip runs first as an argument of this call. The callback sees the record just written,
    // because writeRows moves on after calling it.
    writeRows(placeSlip(lineReference), lines, false, [&] { m_slip.SlipAmount += lines.Fields("Amount").Money(); });
    return true;
}

bool SlipLoader::LoadAssessment(const QString& slipNumber, const QString& lineReference)
{
    m_slip.ClearLoaded();
    m_packageLoaded = false;

    const QString procedure = m_zel ? "BILLING..spCash_LoadAssessment_ZEL " : "BILLING..spCash_LoadAssessment ";
    db::Recordset lines = m_connection.OpenRecordset(procedure + Text(slipNumber.trimmed()));
    if (lines.RecordCount() < 1) return false;

    auto text = [&](const char* column) { return lines.Fields(column).Text(); };
    m_slip.SlipPayeeName = text("Name");
    m_slip.SlipDescription = text("Description");
    m_slip.SlipAccountCode = text("AccountCode");
    m_slip.SlipIDNum = text("IDNum");
    m_slip.SlipDepartmentID = text("DepartmentID");
    m_slip.SlipCreditTrans = text("CreditTrans");
    m_slip.SlipOriginalSlip = text("OriginalSlip");
    m_slip.SlipPackageCode = text("PackageCode");
    if (m_rules.assessmentExtras) {
        m_slip.SlipCheckerID = text("CheckerID");
        m_slip.SlipAssessUserID = text("AssessUserID");
        m_slip.SlipCardNum = text("CardNum");
        m_slip.SlipCardTypeID = text("CardTypeID");
    }
    m_slip.SlipAmount = {};
    m_slip.SlipFromCharge.clear();
    m_slip.SlipRef = slipNumber.toUpper();
    writeRows(placeSlip(lineReference), lines, true, [&] {
        // Amounts are added line by line, except for a ZEL package under zelPackageAmount, where
        // the value is assigned: three lines each carrying a package amount of 5000 give 5000, not
        // 15000.
        if (!m_zel) {
            m_slip.SlipAmount += lines.Fields("Amount").Money();
            if (m_rules.assessmentExtras) {
                m_slip.SlipManuGross += lines.Fields("ManuGross").Money();
                m_slip.SlipManuDiscount += lines.Fields("ManuDiscount").Money();
            }
        } else if (text("PackageCode").isEmpty() || !m_rules.zelPackageAmount) {
            m_slip.SlipAmount += lines.Fields("Amount").Money();
        } else {
            // A package is paid at its package amount, not its items' sum.
            m_slip.SlipAmount = lines.Fields("PackageAmount").Money();
            m_packageLoaded = true;
        }
        if (!m_rules.pharmacyValues) return;
        if (text("RevenueID").left(2) == "PH") {
            m_slip.SlipPharmaDiscount = lines.Fields("Discount").Number();
            m_slip.SlipDiscountName = text("DiscountName");
            m_slip.SlipDiscountType = lines.Fields("DiscountType").Number();
        } else {
            m_slip.SlipPharmaDiscount = 0;
            m_slip.SlipDiscountName.clear();
            m_slip.SlipDiscountType = 0;
        }
    });
    return true;
}

void SlipLoader::writeRows(int row, db::Recordset& lines, bool assessment, const std::function<void()>& eachRow)
{
    // One senior rate for a whole ZEL assessment (its first line's); a ZEL
    // charge slip's lines each take their own.
    const double assessmentRate = m_zel && assessment ? lines.Fields("SeniorRate").Number() : 0;
    try {
        for (; !lines.Eof(); lines.MoveNext(), ++row) {
            // Where the rate is 0 for want of a ZEL rate, writeRow passes zelRate as false and
            // ComputeItemFigures does not read it.
            const double rate = assessment ? assessmentRate
                                : m_zel && m_rules.zelChargeSlipRate ? lines.Fields("SeniorRate").Number()
                                                                     : 0;
            writeRow(row, lines, assessment, rate);
            eachRow();
        }
    } catch (...) {
        // Half a slip on the item grid would be paid as if it were whole.
        RemoveSlipItems(m_items, m_slip.SlipRef);
        throw;
    }
    lines.Close();
}

// Both a refusal and a slip without lines make LoadChargeSlip return false; ask right after that
// call, since LoadAssessment does not reset the refusal.
SlipLoad ChargeSlipOutcome(bool loaded, const SlipLoader& loader)
{
    if (loaded) return SlipLoad::Loaded;
    return loader.RefusedByStatus() ? SlipLoad::Refused : SlipLoad::NoItems;
}

} // namespace payment
