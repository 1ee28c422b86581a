#include "PaymentCodes.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>

namespace payment::cash {

const QStringList& PaymentCodeEntries()
{
    static const QStringList entries{"CA - OUTPATIENT", "CI - INPATIENT", "LUMP SUM (COMPANY)"};
    return entries;
}

QString PaymentCodeOf(const QString& entry)
{
    return entry.left(2);
}

QString PaymentTypeQuestion(const QString& code)
{
    const QString type = code == "CA" ? "OUTPATIENT" : code == "CI" ? "INPATIENT" : "LUMPSUM";
    return type + " - Type of payment?";
}

namespace {

FieldState enable(const QString& field, bool on) { return {field, on, std::nullopt, false, {}}; }
FieldState setText(const QString& field, const QString& text) { return {field, std::nullopt, text, false, {}}; }
FieldState textAnd(const QString& field, const QString& text, bool on) { return {field, on, text, false, {}}; }

const std::vector<FieldState>& everyCode()
{
    static const std::vector<FieldState> states{
        enable("txtPatientName", true),
        enable("txtChargeSlip", true),
        enable("txtAccountCode", true),
        enable("txtTransCode", true),
        enable("fraDiscounts", true),
        enable("fraOverAllDiscounts", true),
        {"txtTotalAmount", false, std::nullopt, true, {}},
        setText("lblIDNum", "Admission No."),
        setText("lblChargeSlip", "Charge Slip"),
        enable("txtWTax", false),
    };
    return states;
}

const std::vector<FieldState>& patientCodes()
{
    static const std::vector<FieldState> states{
        setText("txtPatientName", "CASH"),
        setText("txtTransCode", ""),
        textAnd("txtIDNum", "CASH", false),
        setText("lblAccountNum", "Hosp.No."),
        textAnd("txtAccountNum", "", true),
        enable("cmdNext", true),
        enable("txtTotalDiscount", true),
        enable("txtItemCode", true),
        enable("cboDiscount", true),
        {"txtQty", true, std::nullopt, false, "ZURNE"},
        setText("SSTab1", "Charge Slips"),
    };
    return states;
}

const std::vector<FieldState>& lumpSum()
{
    static const std::vector<FieldState> states{
        enable("txtPatientName", false),
        enable("txtChargeSlip", false),
        textAnd("txtTransCode", "", false),
        enable("fraDiscounts", false),
        enable("fraOverAllDiscounts", false),
        setText("lblIDNum", "Company Code"),
        textAnd("txtIDNum", "", true),
        textAnd("txtAccountNum", "", true),
        enable("cmdNext", false),
        enable("txtTotalDiscount", false),
        enable("txtItemCode", false),
        enable("cboDiscount", false),
        enable("cboClass", false),
        enable("txtGrossAmount", true),
        setText("txtParticulars", "VARIOUS PATIENTS"),
        setText("SSTab1", "Charge Slips"),
    };
    return states;
}

void apply(QWidget* form, const FieldState& state)
{
    QWidget* field = form->findChild<QWidget*>(state.field);
    if (!field) return;
    if (state.enabled) field->setEnabled(*state.enabled);
    if (state.locked)
        if (auto* box = qobject_cast<QLineEdit*>(field)) box->setReadOnly(true);
    if (!state.text) return;
    if (auto* label = qobject_cast<QLabel*>(field)) label->setText(*state.text);
    else if (auto* box = qobject_cast<QLineEdit*>(field)) box->setText(*state.text);
    else if (auto* multi = qobject_cast<QPlainTextEdit*>(field)) multi->setPlainText(*state.text);
    else if (auto* rich = qobject_cast<QTextEdit*>(field)) rich->setPlainText(*state.text);
    else if (auto* tabs = qobject_cast<QTabWidget*>(field)) {
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == *state.text) tabs->setCurrentIndex(i);
    }
}

} // namespace

std::vector<FieldState> FieldStatesFor(const QString& code)
{
    std::vector<FieldState> states = everyCode();
    const std::vector<FieldState>& own = (code == "CA" || code == "CI") ? patientCodes() : lumpSum();
    states.insert(states.end(), own.begin(), own.end());
    return states;
}

void ApplyFieldStates(QWidget* form, const QString& code, const QString& clientName)
{
    for (const FieldState& state : FieldStatesFor(code))
        if (state.onlyForClient.isEmpty() || state.onlyForClient == clientName) apply(form, state);
}

} // namespace payment::cash
