#pragma once
// What the payor's look-ups leave for the lines of the payment: the class
// of the company found, which gives a company's line its transaction code,
// and the payor box's text kept as a slip number when the box loaded it as
// one.  The screen says when the ID box's look-up shows the bill.

#include <QString>

namespace payment {

class PayorFound
{
public:
    // Where the screens differ.
    struct Rules
    {
        // The ID box's look-up shows the bill of what the box holds once it
        // is over, found or not (else only a found payor's bill is shown).
        bool billAfterEveryIDLookup = false;
    };
    explicit PayorFound(Rules rules) : m_rules(rules) {}

    bool BillAfterEveryIDLookup() const { return m_rules.billAfterEveryIDLookup; }

    // The class of the company the look-up found; empty without one.
    const QString& CompanyClass() const { return m_companyClass; }
    void SetCompanyClass(const QString& companyClass) { m_companyClass = companyClass; }
    void ForgetCompanyClass() { m_companyClass.clear(); }
    // The transaction code of a company's line: "PB" for class "Q" (a
    // company paying the patient's bill), else "CP".
    QString CompanyLineCode() const;

    // The payor box's text, kept as it is left; when the box tries it as a
    // slip, the check forgets it unless the slip was loaded.
    const QString& PayorBoxSlip() const { return m_payorBoxSlip; }
    void KeepPayorBoxText(const QString& text) { m_payorBoxSlip = text; }
    void ForgetPayorBoxSlip() { m_payorBoxSlip.clear(); }
    // The slip box is spared a second check of `slip` only on the line that
    // holds the slip the payor box loaded (`loadedOnLine`: the slip the
    // current line was loaded from).
    bool LoadedFromPayorBox(const QString& slip, const QString& loadedOnLine) const
    {
        return slip == m_payorBoxSlip && loadedOnLine == slip;
    }

    // Both forgotten, as when the payor goes.
    void Clear();

private:
    Rules m_rules;
    QString m_companyClass;
    QString m_payorBoxSlip;
};

} // namespace payment
