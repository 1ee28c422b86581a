/*
 * Builds the list of field states for a payment code and applies it to a form. FieldStatesFor
 * joins the rows common to every code with either the patient rows or the lump-sum rows, and
 * ApplyFieldStates hands the result to the shared function of the same name in payment. The tables
 * are static, built on first use and read-only afterwards.
 */
#include "PaymentCodes.h"

namespace payment::cash {

const QStringList& PaymentCodeEntries()
{
    static const QStringList entries{"CA - OUTPATIENT", "CI - INPATIENT", "LUMP SUM (COMPANY)"};
    return entries;
}

QString PaymentTypeQuestion(const QString& code)
{
    // The code is compared as two bare letters: a whole entry such as "CA - OUTPATIENT" would
    // match neither test and give LUMPSUM.
    const QString type = code == "CA" ? "OUTPATIENT" : code == "CI" ? "INPATIENT" : "LUMPSUM";
    return type + " - Type of payment?";
}

namespace {

const std::vector<FieldState>& everyCode()
{
    static const std::vector<FieldState> states = [] {
        std::vector<FieldState> rows = EveryCodeStates("lblIDNum");
        // lumpSum() has a row for the same frame with false, which FieldStatesFor places after
        // this one.
        rows.push_back(Enable("fraOverAllDiscounts", true));
        return rows;
    }();
    return states;
}

const std::vector<FieldState>& patientCodes()
{
    static const std::vector<FieldState> states{
        SetText("txtPatientName", "CASH"),
        SetText("txtTransCode", ""),
        TextAnd("txtIDNum", "CASH", false),
        SetText("lblAccountNum", "Hosp.No."),
        TextAnd("txtAccountNum", "", true),
        Enable("cmdNext", true),
        Enable("txtTotalDiscount", true),
        Enable("txtItemCode", true),
        Enable("cboDiscount", true),
        {"txtQty", true, std::nullopt, false, "ZURNE"},
        SetText("SSTab1", "Charge Slips"),
    };
    return states;
}

const std::vector<FieldState>& lumpSum()
{
    static const std::vector<FieldState> states{
        Enable("txtPatientName", false),
        Enable("txtChargeSlip", false),
        TextAnd("txtTransCode", "", false),
        Enable("fraDiscounts", false),
        Enable("fraOverAllDiscounts", false),
        SetText("lblIDNum", "Company Code"),
        TextAnd("txtIDNum", "", true),
        TextAnd("txtAccountNum", "", true),
        Enable("cmdNext", false),
        Enable("txtTotalDiscount", false),
        Enable("txtItemCode", false),
        Enable("cboDiscount", false),
        Enable("cboClass", false),
        Enable("txtGrossAmount", true),
        SetText("txtParticulars", "VARIOUS PATIENTS"),
        SetText("SSTab1", "Charge Slips"),
    };
    return states;
}

} // namespace

std::vector<FieldState> FieldStatesFor(const QString& code)
{
    // A copy, so that appending leaves the static table unchanged for the next call.
    std::vector<FieldState> states = everyCode();
    // CA and CI share one table; any other code, an empty one included, gets the lump-sum states.
    const std::vector<FieldState>& own = (code == "CA" || code == "CI") ? patientCodes() : lumpSum();
    states.insert(states.end(), own.begin(), own.end());
    return states;
}

void ApplyFieldStates(QWidget* form, const QString& code, const QString& clientName)
{
    payment::ApplyFieldStates(form, FieldStatesFor(code), clientName);
}

} // namespace payment::cash
