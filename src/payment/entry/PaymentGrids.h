#pragma once
// The two grids that hold a payment while it is entered, and the list of
// temporary receipts applied to it.  Their columns are addressed by name
// everywhere (screens, save, later screens that take a payment the same way),
// so a position is written once, here.

#include "payment/entry/Grids.h"

#include <vector>

namespace payment {

// The slip grid: one row per loaded slip or typed line.
namespace SlipCol {
enum : int {
    Mark = 0,          // "*" on a loaded slip (charge slip or assessment)
    Reference = 1,     // slip reference / slip-box text; empty: no line
    Code = 2,          // transaction (revenue) code of a typed line
    Description = 3,
    Net = 4,
    Amount = 5,        // negative on a credit line under CA and CI
    DiscCode = 6,
    DiscPercent = 7,
    DiscAmount = 8,
    AccountCode = 9,   // "Ref. No."
    ItemID = 10,
    DrCr = 11,         // "C" marks a credit line
    Group = 12,
    FromCharge = 13,
    IDNum = 14,
    SourceID = 15,
    MSS = 16,          // the whole discount-class entry
    DefaultCode = 17,
    WithSubCode = 18,
    CreditTrans = 19,
    OriginalSlip = 20,
    PackageCode = 21,
    FeeWithTax = 22,
    FeeSecondFlag = 23,
    WithholdingTax = 24,
    // The cash screen's own columns.
    Checker = 25,
    CardNum = 26,
    CardType = 27,
    CardDiscPercent = 28,
    CardPrice = 29,
    Unused = 30,
    Count = 31
};
}

// The item grid: one row per item of a loaded slip, or per typed item of a
// walk-in payor.
namespace ItemCol {
enum : int {
    Mark = 0,
    DeptCode = 1,
    ItemCode = 2,
    Description = 3,
    Quantity = 4,
    UnitCost = 5,
    GrossAmount = 6,
    SeniorDiscount = 7,
    Discount = 8,
    RefNo = 9,
    LedgerGroup = 10,
    RWith = 11,
    AssessLineID = 12,
    Department = 13,
    RequestDocID = 14,
    HasLocation = 15,
    Location = 16,
    DeptRequest = 17,
    HospNum = 18,
    SlipRef = 19,      // the link to the slip grid's Reference
    ItemAccountCode = 20,
    DrCrKind = 21,
    AssessIDNum = 22,
    AssessUser = 23,
    QFSFlag = 24,
    Checker = 25,
    CardNum = 26,
    CardType = 27,
    CardDiscount = 28,
    CashPrice = 29,
    Unused = 30,
    Count = 31
};
}

// The temporary receipts applied to the payment (no heading row); the
// patient's ID number and name, and what the receipt held when it was listed
// (its lines' money and goods still out, as the server reads it: the save
// sends it, so that a receipt given back since is refused), are kept out of
// sight.
namespace TRCol {
enum : int { RefNum = 0, Amount = 1, IDNum = 2, Payor = 3, Held = 4, Count = 5 };
}

// The columns that hold an amount, a percent or a quantity: their cells keep
// the value beside the text (CellValues.h).
bool SlipValueColumn(int col);
bool ItemValueColumn(int col);

// The slip-grid columns every payment screen has (Mark to WithholdingTax),
// in a table of `count` columns; a screen's own columns come after them.
std::vector<GridColumn> SharedSlipColumns(int count);
const std::vector<GridColumn>& ItemColumns();

// Cleared and laid out with the screen's column table: the heading row and
// one empty data row.
void InitSlipGrid(TextGrid& slips, const std::vector<GridColumn>& columns);
// `wide`: the cash options allow discounts (wider description column).
void InitItemGrid(TextGrid& items, bool wide);
// No rows at all.
void InitTRGrid(TextGrid& receipts);

// Whether a line was brought in from a slip ("*").
bool HoldsLoadedSlip(const TextGrid& slips);

// Whether a payment is half entered: a payor typed (other than the cash
// payor "CASH"), a line or a temporary receipt listed.
bool HoldsPayment(const QString& payor, const TextGrid& slips, const TextGrid& appliedReceipts);

// Whether the payment code is a company's or a lump sum's ("CO...", "L..."):
// its ID box takes the company, which pays for the patients it answers for.
bool IsCompanyPayment(const QString& paymentCode);

// Whether the walk-in's ID ("CASH") may stand for the patient of a slip of
// `patient`: an out-patient's slip may be paid as a walk-in's, an
// in-patient's (an admission number) goes to his bill and is receipted under
// an admission number; a walk-in's slip ("CASH") names no patient.  Any other
// ID may hold any patient's slip: each line is posted to its own patient.
bool MayPaySlipOf(const QString& idNum, const QString& patient);
// The first line brought in from a slip the receipt under this ID number may
// not hold (MayPaySlipOf); 0 when it may hold every one.
int LineOfAnotherPatient(const TextGrid& slips, const QString& idNum);

// Whether a receipt under this ID number holding these lines names a patient
// yet: an ID other than the walk-in's, or a slip's patient.
bool NamesAPatient(const QString& idNum, const TextGrid& slips);
// Whether `patient` (an ID number) names a patient other than `idNum`'s: not
// empty, not the walk-in's "CASH", not `idNum`.
bool IsAnotherPatient(const QString& patient, const QString& idNum);
// Whether a temporary receipt of `patient` (its ID number) may be applied to
// a receipt under this ID number holding these lines: a deposit pays only a
// receipt of its own patient, the receipt's ID or the patient of one of its
// slips; a walk-in's ("CASH", or no ID) pays any.
bool MayApplyReceiptOf(const QString& patient, const QString& idNum, const TextGrid& slips);
// The first applied temporary receipt (its row) that the receipt may not take
// (MayApplyReceiptOf); -1 when it may take every one.
int ReceiptOfAnotherPatient(const TextGrid& applied, const QString& idNum, const TextGrid& slips);
// What the cashier is told of temporary receipt `number` of the patient
// `payor` (`patient` his ID) applied to a receipt of someone else.
QString OtherPatientsReceiptMessage(const QString& number, const QString& payor, const QString& patient);

} // namespace payment
