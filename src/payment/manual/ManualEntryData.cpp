/*
 * Supplies the fixed data of the manual OR screen: the payment-code list with its hint and
 * letters, the slip-grid columns, and the field states for a code. FieldStatesFor passes the code
 * to ownStates, which picks one branch and builds its rows; CodeStates then joins them with the
 * shared ones. Rows name their fields by text, so the compiler does not catch a misspelt name.
 */
#include "ManualEntryData.h"

namespace payment::manual {

const char* const PaymentCodeHint = "[C] Cash Transactions | [D] Deposit | [P] Partial Payment | [I] Inpatient - Bills | "
                                    "[O] Outpatient - Bills | [V] Company Payment";

QStringList PaymentCodeEntries(bool uvakEdition)
{
    // The first two letters of an entry match a code in ownStates, such as "DE" for "DEPOSIT" or
    // "OP" for "OPD-BILL", so rewording an entry's start affects the branch there.
    QStringList entries{"CA - CASH TRANS/OPD", "CI - CASH TRANS/INPATIENT", "LUMP SUM (COMPANY)"};
    if (!uvakEdition)
        entries << "DEPOSIT" << "PARTIAL PAYMENT" << "INPATIENT-BILL" << "OPD-BILL" << "COMPANY PAYMENT"
                << "LUMP SUM (COMPANY)";
    return entries;
}

const char* const PaymentCodeLetters = "CDPIOV";

namespace {


// The payor's two boxes emptied and open for typing.
const std::vector<FieldState>& payorBoxesOpen()
{
    static const std::vector<FieldState> states{TextAnd("txtIDNum", "", true), TextAnd("txtAccountNum", "", true)};
    return states;
}

// Compares the whole code, case included: "CA" finds its branch, while "ca" falls through and
// yields an empty list.
std::vector<FieldState> ownStates(const QString& code)
{
    std::vector<FieldState> states;
    const auto add = [&](std::initializer_list<FieldState> rows) { states.insert(states.end(), rows); };
    const auto openPayor = [&] { states.insert(states.end(), payorBoxesOpen().begin(), payorBoxesOpen().end()); };
    if (code == "CA" || code == "CI") {
        add({TextAnd("txtIDNum", "CASH", false), TextAnd("txtAccountNum", "", true), SetText("txtPatientName", "CASH"),
             SetText("txtTransCode", ""), Enable("txtTotalDiscount", true), Enable("txtItemCode", true),
             Enable("cmdNext", true)});
    } else if (code == "DE" || code == "PA") {
        openPayor();
        add({Enable("txtPatientName", false), TextAnd("txtChargeSlip", "", false), TextAnd("txtAccountCode", "", false),
             TextAnd("txtTransCode", "", false), SetText("txtParticulars", ""), Enable("fraDiscounts", false),
             Enable("cboClass", false), Enable("txtTotalDiscount", false), Enable("txtItemCode", false),
             Enable("cmdNext", false)});
    } else if (code == "IN" || code == "OP") {
        // One flag drives three discount fields: "OP" opens them, "IN" closes them.
        const bool discounts = code == "OP";
        openPayor();
        add({Enable("txtPatientName", true), Enable("fraDiscounts", discounts), Enable("cboClass", discounts),
             Enable("txtTotalDiscount", discounts), SetText("txtTransCode", ""), Enable("txtItemCode", false),
             Enable("cmdNext", true)});
    } else if (code == "LU") {
        openPayor();
        add({Enable("txtPatientName", false), Enable("fraDiscounts", false), Enable("cboClass", false),
             Enable("txtTotalDiscount", false), TextAnd("txtTransCode", "", false), Enable("txtChargeSlip", false),
             Enable("txtGrossAmount", true), SetText("txtParticulars", "VARIOUS PATIENTS"),
             Enable("txtItemCode", false), Enable("cmdNext", false), SetText("lblAdmission", "Company Code")});
    } else if (code == "CO") {
        // Calls no openPayor, so txtAccountNum gets no row here; this is also the only branch with
        // a row for txtWTax.
        add({TextAnd("txtIDNum", "", true), Enable("txtPatientName", true), Enable("fraDiscounts", true),
             Enable("cboClass", true), Enable("txtTotalDiscount", true), TextAnd("txtTransCode", "", false),
             Enable("txtChargeSlip", true), Enable("txtGrossAmount", true), Enable("txtWTax", true),
             Enable("txtItemCode", false), Enable("cmdNext", true), SetText("lblAdmission", "Company Code"),
             SetText("lblChargeSlip", "Admission No.")});
    }
    return states;
}

} // namespace

std::vector<FieldState> FieldStatesFor(const QString& code)
{
    return CodeStates("lblAdmission", ownStates(code));
}

const std::vector<GridColumn>& SlipColumns()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<GridColumn> columns = SharedSlipColumns(SlipColumnCount);
    return columns;
}

} // namespace payment::manual
