#pragma once
// A receipt number series: a prefix ("OR", "PR"), a counter written with a
// zero-padded format and the series suffix, e.g. "OR" + 001234 + "I".  The
// counter and suffix live in the program's working values; a series reads
// and moves them through references.  The cash screen's two OR series (non-
// VAT and VAT), the manual OR series and the PR series are instances; each
// screen makes its own over the working values.

#include <QString>

#include <functional>
#include <optional>

namespace payment {

// A receipt number already stored, as the look-up finds it.
struct StoredReceipt
{
    QString refNum;      // the number as stored
    QString issuedBy;    // the full name of the cashier who issued it
};

// Looks a number up among the stored receipts; nullopt when it is free.
using StoredReceiptLookup = std::function<std::optional<StoredReceipt>(const QString& number)>;

// The program's look-up: the receipt master on the program's connection
// and the issuing cashier's full name.  Database errors reach the caller.
std::optional<StoredReceipt> LookUpStoredReceipt(const QString& number);

class ReceiptSeries
{
public:
    ReceiptSeries(QString prefix, QString counterFormat, double& counter, const QString& suffix);

    const QString& Prefix() const { return m_prefix; }
    double Counter() const { return m_counter; }
    void SetCounter(double value) { m_counter = value; }
    const QString& Suffix() const { return m_suffix; }

    // Prefix, the counter in the series' format (a fraction rounds, a counter
    // too large for the padding shows all its digits), suffix.
    QString Format(double counter) const;
    QString Current() const { return Format(m_counter); }

    // What a typed or shown number reads as.  Everything before the first
    // prefix is dropped, a missing prefix is put in front, and the digits
    // are what lies between the prefix and as many trailing characters as
    // the suffix has.  Numeric digits give the counter and the number
    // written anew; otherwise the text is the digits alone (not a number of
    // the series, which Check reports).
    struct Reading
    {
        QString text;
        std::optional<double> counter;
    };
    Reading Read(const QString& typed) const;

    // Reads the number (as Read), sets the counter when it has one, and
    // gives the messages the cashier is to see, in order: the stored number
    // and " was already used." when it is taken; the text and " is not a
    // valid receipt. It should start with OR." when it lacks the prefix.
    struct Check
    {
        QString text;
        QString usedMessage;
        QString invalidMessage;
        bool accepted() const { return usedMessage.isEmpty() && invalidMessage.isEmpty(); }
    };
    Check Validate(const QString& typed, const StoredReceiptLookup& lookup);

    // The first number of the series, from the counter on, that is not
    // stored yet: each stored one is announced (the stored number, " was
    // already used by " and the issuing cashier) and the counter moves past
    // it.  The counter is left at the number returned.
    QString FindNextFree(const StoredReceiptLookup& lookup, const std::function<void(const QString&)>& announce);

private:
    QString m_prefix;
    QString m_format;
    double& m_counter;
    const QString& m_suffix;
};

// Shows the cashier one taken number ("OR000123I was already used by ...").
using TakenNumberNotice = std::function<void(const QString& message)>;

// The information box the payment screens show for a taken number (with the
// ordinary pointer, also while the hourglass is up).
void ShowTakenNumber(const QString& message);

// The series' next free number among the stored receipts, under the
// hourglass; every taken number met is announced and the counter moves past
// it.  Database errors reach the caller.
QString FindNextFreeNumber(ReceiptSeries series, const TakenNumberNotice& notice = ShowTakenNumber);

} // namespace payment
