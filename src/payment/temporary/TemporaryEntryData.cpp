/*
 * Holds the temporary receipt screen's choices as plain data, so the screen applies rows instead
 * of branching on the code itself. The first letter of a chosen entry goes to FieldStatesFor,
 * which hands the letter's own rows to CodeStates to be joined with those shared by all codes.
 * Nothing here touches a widget.
 */
#include "TemporaryEntryData.h"

namespace payment::temporary {

const char* const PaymentCodeLetters = "CDIO";

const char* const PaymentCodeHint =
    "[C] Cash Transactions | [D] Deposit/Partial Payment | [I] Inpatient - Bills | [O] Outpatient - Bills";

QStringList PaymentCodeEntries()
{
    return {"CASH TRANS", "DEPOSIT/PARTIAL PAYMENT", "INPATIENT-BILL", "OPD-BILL", "LUMP SUM (COMPANY)"};
}

namespace {

std::vector<FieldState> ownStates(const QString& code)
{
    // The payor's two boxes emptied and open for typing.
    const FieldState idOpen = TextAnd("txtIDNum", "", true);
    const FieldState accountOpen = TextAnd("txtAccountNum", "", true);
    const FieldState transClosed = TextAnd("txtTransCode", "", false);
    // Closes again what CASH TRANS opens (discount frame, total discount, item code), for a user
    // who changes from C to another code.
    const std::vector<FieldState> noDiscounts{Enable("fraDiscounts", false), Enable("cboClass", false),
                                              Enable("txtTotalDiscount", false), Enable("txtItemCode", false)};
    std::vector<FieldState> states;
    const auto add = [&](std::initializer_list<FieldState> rows) { states.insert(states.end(), rows); };
    if (code == "C") {
        // The ID is fixed as "CASH", while the name only starts as "CASH" and stays open for the
        // payor's real name.
        add({TextAnd("txtIDNum", "CASH", false), Enable("txtAccountNum", false), TextAnd("txtPatientName", "CASH", true),
             TextAnd("txtTransCode", "", true), Enable("txtItemCode", true), Enable("fraDiscounts", true),
             Enable("txtTotalDiscount", true), Enable("cmdNext", true)});
        return states;
    }
    // An unknown or empty code adds no rows of its own, so FieldStatesFor passes an empty list to
    // CodeStates.
    if (code != "D" && code != "I" && code != "O" && code != "L") return states;
    add({idOpen, accountOpen});
    states.insert(states.end(), noDiscounts.begin(), noDiscounts.end());
    if (code == "D") {
        add({Enable("txtPatientName", false), TextAnd("txtChargeSlip", "", false), TextAnd("txtAccountCode", "", false),
             transClosed, SetText("txtParticulars", ""), Enable("cmdNext", false)});
    } else if (code == "L") {
        // Own rows come after the shared ones, so this caption is the one left on the label.
        add({SetText("lblAdmission", "Company Code"), Enable("txtPatientName", false), Enable("txtChargeSlip", false),
             transClosed, SetText("txtParticulars", "VARIOUS PATIENTS"), Enable("txtGrossAmount", true),
             Enable("cmdNext", false)});
    } else {
        add({TextAnd("txtTransCode", "", true), Enable("cmdNext", true)});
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
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const std::vector<GridColumn> columns = SharedSlipColumns(SlipColumnCount);
    return columns;
}

} // namespace payment::temporary
