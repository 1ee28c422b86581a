/*
 * Lays out the grids of a payment from column tables and answers, by walking their rows, what the
 * payment holds and whose it is. The Init functions must run before rows are filled, as they clear
 * the grid. The later functions only read: they take the patients from the "*" rows of the slip
 * grid and weigh them against the ID number and the applied receipts. Slip rows are walked from 1,
 * past the heading, and receipts from 0, which is why "none found" is 0 for slips but -1 for
 * receipts.
 */
#include "PaymentGrids.h"

#include "platform/text/Convert.h"

#include <QStringList>

#include <algorithm>

namespace payment {

std::vector<GridColumn> SharedSlipColumns(int count)
{
    static const std::vector<GridColumn> shared = [] {
        // The table has 25 entries, 0 to 24; PackageCode to WithholdingTax are not filled in below
        // and keep GridColumn's defaults.
        std::vector<GridColumn> c(SlipCol::WithholdingTax + 1);
        c[SlipCol::Mark] = {"", 250};
        c[SlipCol::Reference] = {"Reference", 1000};
        c[SlipCol::Code] = {"Code", 1000};
        c[SlipCol::Description] = {"Description", 2000};
        c[SlipCol::Net] = {"Net", 1000};
        c[SlipCol::Amount] = {"Amount", 1000};
        c[SlipCol::DiscCode] = {"Disc. Code", 1000};
        c[SlipCol::DiscPercent] = {"%", 1000};
        c[SlipCol::DiscAmount] = {"Disc. Amt.", 1000};
        c[SlipCol::AccountCode] = {"Ref. No.", 1000};
        c[SlipCol::ItemID] = {"*ItemID", -1};
        c[SlipCol::DrCr] = {"*DrCr", 0};
        c[SlipCol::Group] = {"Group", 0};
        c[SlipCol::FromCharge] = {"*FromCharge", -1};
        c[SlipCol::IDNum] = {"*IDNum", -1};
        c[SlipCol::SourceID] = {"*SourceID", -1};
        c[SlipCol::MSS] = {"*MSS", -1};
        c[SlipCol::DefaultCode] = {"*DefaultCode", -1};
        c[SlipCol::WithSubCode] = {"*WithSubCode", -1};
        c[SlipCol::CreditTrans] = {"*CreditTrans", -1};
        c[SlipCol::OriginalSlip] = {"*OriginalSlip", -1};
        // The slip columns look the same in the wide layout, so each wide width copies the normal
        // one.
        for (GridColumn& col : c) col.wideWidth = col.width;
        return c;
    }();
    std::vector<GridColumn> columns = shared;
    // The caller gets its own copy to extend: a count of 31 adds six default columns for the
    // screen to fill in, one below 25 cuts shared columns off, and a negative one gives an empty
    // table.
    columns.resize(std::max(0, count));
    return columns;
}

const std::vector<GridColumn>& ItemColumns()
{
    static const std::vector<GridColumn> columns = [] {
        std::vector<GridColumn> c(ItemCol::Count);
        // The two numbers are the normal and the wide width: Description grows from 3250 to 3900
        // while its neighbours shrink from 1250 to 1000. Entries with a heading alone leave both
        // widths to GridColumn's defaults.
        c[ItemCol::Mark] = {"", 300, 300};
        c[ItemCol::DeptCode] = {"Dept. Code", 1250, 1000};
        c[ItemCol::ItemCode] = {"Item Code", 1250, 1000};
        c[ItemCol::Description] = {"Description", 3250, 3900};
        c[ItemCol::Quantity] = {"Quantity", 1250, 1000};
        c[ItemCol::UnitCost] = {"Unit Cost", 1250, 1000};
        c[ItemCol::GrossAmount] = {"Gross Amt", 1250, 1000};
        // Every column the cashier sees has its heading: the two discounts
        // under the slip grid's names, the slip and the assessment's values
        // marked with "*" as the slip grid marks what it only carries.
        c[ItemCol::SeniorDiscount] = {"Sr. Disc."};
        c[ItemCol::Discount] = {"Disc. Amt."};
        c[ItemCol::RefNo] = {"Ref. No.", 0, 0};
        c[ItemCol::SlipRef] = {"*Reference"};
        c[ItemCol::AssessIDNum] = {"*IDNum"};
        c[ItemCol::AssessUser] = {"*AssessUser"};
        c[ItemCol::QFSFlag] = {"*QFS"};
        c[ItemCol::Checker] = {"*Checker"};
        c[ItemCol::CardNum] = {"*CardNum"};
        c[ItemCol::CardType] = {"*CardType"};
        c[ItemCol::CardDiscount] = {"*CardDisc"};
        c[ItemCol::CashPrice] = {"*CashPrice"};
        c[ItemCol::Unused] = {"", 0, 0};
        for (int hidden : {ItemCol::LedgerGroup, ItemCol::RWith, ItemCol::AssessLineID, ItemCol::Department,
                           ItemCol::RequestDocID, ItemCol::HasLocation, ItemCol::Location, ItemCol::DeptRequest,
                           ItemCol::ItemAccountCode, ItemCol::DrCrKind})
            c[hidden] = {"", 0, 0};
        c[ItemCol::HospNum] = {"Hosp. No.", 0, 0};
        return c;
    }();
    return columns;
}

// An index not listed, even one out of range, counts as plain text, so a new amount or percent
// column has to be added here too.
bool SlipValueColumn(int col)
{
    switch (col) {
    case SlipCol::Net:
    case SlipCol::Amount:
    case SlipCol::DiscPercent:
    case SlipCol::DiscAmount:
    case SlipCol::WithholdingTax:
    case SlipCol::CardDiscPercent:
    case SlipCol::CardPrice: return true;
    default: return false;
    }
}

// The same number can mean different things in the two grids: column 6 is a value here
// (GrossAmount) but text in the slip grid (DiscCode), so this test and SlipValueColumn cannot
// stand in for each other.
bool ItemValueColumn(int col)
{
    switch (col) {
    case ItemCol::Quantity:
    case ItemCol::UnitCost:
    case ItemCol::GrossAmount:
    case ItemCol::SeniorDiscount:
    case ItemCol::Discount:
    case ItemCol::CardDiscount:
    case ItemCol::CashPrice: return true;
    default: return false;
    }
}

void InitSlipGrid(TextGrid& slips, const std::vector<GridColumn>& columns)
{
    // The column count comes from the table, so a table shorter than SlipCol::Count gives a grid
    // without the last columns.
    slips.Clear(2, int(columns.size()));
    slips.SetColumns(columns);
}

void InitItemGrid(TextGrid& items, bool wide)
{
    items.Clear(2, ItemCol::Count);
    items.SetColumns(ItemColumns(), wide);
}

void InitTRGrid(TextGrid& receipts)
{
    receipts.Clear(0, TRCol::Count);
    receipts.SetColWidth(TRCol::IDNum, 0);
    receipts.SetColWidth(TRCol::Payor, 0);
    receipts.SetColWidth(TRCol::Held, 0);
}

bool HoldsLoadedSlip(const TextGrid& slips)
{
    for (int r = 1; r < slips.Rows(); ++r)
        if (slips.TextMatrix(r, SlipCol::Mark) == "*") return true;
    return false;
}

bool HoldsPayment(const QString& payor, const TextGrid& slips, const TextGrid& appliedReceipts)
{
    if (!payor.trimmed().isEmpty() && payor.trimmed() != "CASH") return true;
    if (appliedReceipts.Rows() > 0) return true;
    // The empty data row that InitSlipGrid leaves has no Reference and so does not count as a
    // payment.
    for (int r = 1; r < slips.Rows(); ++r)
        if (!slips.TextMatrix(r, SlipCol::Reference).isEmpty()) return true;
    return false;
}

bool MayPaySlipOf(const QString& idNum, const QString& patient)
{
    const QString id = idNum.trimmed();
    const QString of = patient.trimmed();
    // A walk-in's slip ("CASH") names no patient, so no payor contradicts it.
    if (of.isEmpty() || of.compare(id, Qt::CaseInsensitive) == 0 || of.compare("CASH", Qt::CaseInsensitive) == 0)
        return true;
    // An out-patient's slip may be paid as a walk-in's ("CASH"); an
    // in-patient's (an admission number) goes to his bill and is receipted
    // under his admission number only.
    return id.compare("CASH", Qt::CaseInsensitive) == 0 && !text::IsNumeric(of);
}

bool IsCompanyPayment(const QString& paymentCode)
{
    // Both tests are case-sensitive prefixes: "CO" with anything after it passes, while "CA", "CI"
    // and an empty code do not.
    return paymentCode.startsWith("CO") || paymentCode.startsWith('L');
}

int LineOfAnotherPatient(const TextGrid& slips, const QString& idNum)
{
    // Typed lines are passed over, as only rows marked "*" came from a slip; row 0 is the heading,
    // so 0 is free to mean that no line was found.
    for (int r = 1; r < slips.Rows(); ++r)
        if (slips.TextMatrix(r, SlipCol::Mark) == "*" && !MayPaySlipOf(idNum, slips.TextMatrix(r, SlipCol::IDNum)))
            return r;
    return 0;
}

namespace {

// An ID that names a patient: not empty, not the walk-in's.
bool isPatient(const QString& id)
{
    // Trimmed and compared without regard to case, so " cash " is the walk-in as well.
    const QString t = id.trimmed();
    return !t.isEmpty() && t.compare("CASH", Qt::CaseInsensitive) != 0;
}

// Two blank IDs would compare as equal, so callers first make sure that one side names a patient.
bool samePatient(const QString& a, const QString& b) { return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0; }

// The patients of the slips the receipt pays.
QStringList slipPatients(const TextGrid& slips)
{
    // A patient with several slips appears several times; callers only ask whether the list is
    // empty or contains someone, so duplicates do no harm.
    QStringList patients;
    for (int r = 1; r < slips.Rows(); ++r)
        if (slips.TextMatrix(r, SlipCol::Mark) == "*" && isPatient(slips.TextMatrix(r, SlipCol::IDNum)))
            patients << slips.TextMatrix(r, SlipCol::IDNum).trimmed();
    return patients;
}

} // namespace

bool NamesAPatient(const QString& idNum, const TextGrid& slips)
{
    return isPatient(idNum) || !slipPatients(slips).isEmpty();
}

bool IsAnotherPatient(const QString& patient, const QString& idNum)
{
    // For patient "P12", the ID " p12 " is the same person and gives false, while "CASH" or an
    // empty ID gives true, because a walk-in's receipt does not by itself belong to P12.
    return isPatient(patient) && !samePatient(patient, idNum);
}

bool MayApplyReceiptOf(const QString& patient, const QString& idNum, const TextGrid& slips)
{
    // This settles the receipt's own patient and the walk-in's or blank deposits, so below
    // `patient` is known to be a real ID that differs from idNum.
    if (!IsAnotherPatient(patient, idNum)) return true;
    const QStringList patients = slipPatients(slips);
    // One matching slip is enough: a deposit of P12 on a receipt under "CASH" is accepted once a
    // slip of P12 is loaded, and refused while there is none.
    return std::any_of(patients.begin(), patients.end(), [&](const QString& p) { return samePatient(p, patient); });
}

int ReceiptOfAnotherPatient(const TextGrid& applied, const QString& idNum, const TextGrid& slips)
{
    // The receipts list has no heading row, so row 0 is a real receipt and can itself be the
    // answer.
    for (int r = 0; r < applied.Rows(); ++r)
        if (!MayApplyReceiptOf(applied.TextMatrix(r, TRCol::IDNum), idNum, slips)) return r;
    return -1;
}

QString OtherPatientsReceiptMessage(const QString& number, const QString& payor, const QString& patient)
{
    // Only builds the text; the payor's name and ID are trimmed, while the receipt number goes in
    // as it is passed.
    return "Temporary receipt " + number + " is a payment of " + payor.trimmed() + " (" + patient.trimmed()
           + "): it pays only a receipt of that patient. Please apply it to a payment of " + payor.trimmed()
           + ".";
}

} // namespace payment
