/*
 * Turns the gathered lines of one receipt into a buffer row and then prints or shows the receipt
 * report. SaveBuffer condenses the lines into a total, its wording and one text of particulars,
 * and sends them as a single procedure call on the kept connection. PrintReceipt opens the report
 * separately and passes it the receipt number, payor, cashier and user as parameters. The setters
 * must therefore have run before the step that uses their values.
 */
#include "clsReceiptPrinting.h"

#include "frmReport.h"
#include "modReports.h"

#include "session/WorkingValues.h"
#include "platform/db/Error.h"
#include "platform/report/Report.h"
#include "platform/text/Case.h"
#include "platform/text/Format.h"
#include "platform/text/SqlText.h"
#include "services/CurrentUserValues.h"
#include "suite/clsCurrentUser.h"

#include <QDir>
#include <QStringList>
#include <array>

namespace printing {

namespace {

constexpr long ObjectNotSet = 91;

// Turns a null connection into error 91 before it can be dereferenced.
db::Connection& require(const db::ConnectionPtr& connection)
{
    if (!connection)
        throw db::DbException(ObjectNotSet, "clsReceiptPrinting", "Object variable or With block variable not set");
    return *connection;
}

// These tables are indexed by digit. The empty entries only keep the positions right: the callers
// test for a zero digit before using Units, and Tens is read from 2 upwards.
const std::array<const char*, 10> Units = {"", "ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX", "SEVEN", "EIGHT", "NINE"};
const std::array<const char*, 10> Teens = {"TEN", "ELEVEN", "TWELVE", "THIRTEEN", "FOURTEEN",
                                           "FIFTEEN", "SIXTEEN", "SEVENTEEN", "EIGHTEEN", "NINETEEN"};
const std::array<const char*, 10> Tens = {"", "", "TWENTY", "THIRTY", "FORTY", "FIFTY", "SIXTY", "SEVENTY", "EIGHTY", "NINETY"};

// Appends the words for 0 to 99. Zero adds nothing, 14 gives "FOURTEEN" and 40 gives "FORTY",
// while 21 gives "TWENTY-ONE" as a single list entry, so the later joining with blanks does not
// split it.
void twoDigits(int n, QStringList& words)
{
    const int tens = n / 10, units = n % 10;
    if (tens == 1) words << Teens[size_t(units)];
    else if (tens >= 2 && units != 0) words << QString(Tens[size_t(tens)]) + "-" + Units[size_t(units)];
    else if (tens >= 2) words << Tens[size_t(tens)];
    else if (units != 0) words << Units[size_t(units)];
}

} // namespace

clsReceiptPrinting::clsReceiptPrinting() = default;

void clsReceiptPrinting::Connect(db::ConnectionPtr connection)
{
    m_connect = std::move(connection);
    // The rows are chosen by the session's employee code, not by m_UserID, which in the usual
    // order of calls is not set yet.
    services::EmptyPrintBuffer(m_connect, services::CurrentEmployeeCode(), "clsReceiptPrinting");
}

void clsReceiptPrinting::Payor(const QString& v) { m_Payor = text::BackQuote(v); }

void clsReceiptPrinting::AddDetail(const QString& strAccountCode, const QString& strChargeSlip, const QString& strDescription,
                                   db::Currency curAmount, const QString& strReceiptNum, const QString& strTransactionType,
                                   double dblQty, db::Currency curDiscount, const QString& strDeptCode,
                                   db::Currency curManuDiscount, db::Currency curCashPrice, db::Currency curDiscPercent)
{
    m_lines.AddDetail(strAccountCode, strChargeSlip, strDescription, curAmount, strReceiptNum, strTransactionType, dblQty,
                      curDiscount, strDeptCode, curManuDiscount, curCashPrice, curDiscPercent);
}

// The arguments are positional, so adding or swapping one shifts the meaning of those after it.
// The account code, particulars and receipt number have their apostrophes replaced here; the user,
// words and mode marks go in as given. The total is sent twice, first with two decimals and later
// as its plain text.
QString clsReceiptPrinting::BuildSaveDumpTableSQL(const QString& procedure, const QString& userID, int entryCount,
                                                  const QString& accountCode, const QString& particulars, db::Currency total,
                                                  const QString& receiptNum, const QString& words, const QString& cashMode,
                                                  const QString& checkMode, const QString& cardMode)
{
    return procedure + " '" + userID + "', '" + QString::number(entryCount) + "', '" + text::BackQuote(accountCode) + "', '"
           + text::BackQuote(particulars) + "', '" + "0.00" + "', '" + text::Format(total, "0.00") + "','"
           + text::BackQuote(receiptNum) + "','" + words + "', '" + cashMode + "', '" + checkMode + "', '" + cardMode
           + "','" + "" + "','" + "" + "','" + total.toString() + "', " + "0" + ", " + "0" + ", " + "0" + " ";
}

void clsReceiptPrinting::SaveBuffer()
{
    db::Currency total;
    // The sum covers all lines, and the words are made from this same total, so figure and wording
    // agree.
    for (const ReceiptPrintLine& line : m_lines.lines()) total += line.Amount;
    const QString words = AmountInWords(total);

    QString accountCode, particulars, receiptNum;
    for (const ReceiptPrintLine& line : m_lines.lines()) {
        // Lines without an amount, such as an untouched entry 0, add nothing to the text. Amounts
        // 100 "X", 0 "Y" and 50 "Z" give the particulars "X, Z", with the account code and receipt
        // number of the last one.
        if (line.Amount.isZero()) continue;
        accountCode = line.AccountCode;
        particulars = particulars.isEmpty() ? line.Description : particulars + ", " + line.Description;
        receiptNum = line.ReceiptNum;
    }
    // Counts all entries in the list, including those the loop skipped.
    const int entryCount = int(m_lines.lines().size());

    // The receipt number is made safe: it is typed text as far as SQL knows.
    const db::Recordset items = require(session::Working().DBConnection).OpenRecordset(
        "SELECT B.ItemName FROM BILLING..TBCASHCHARGESLIPS A LEFT JOIN Build_file..tbCoRevenueCode B ON A.RevenueID = "
        "B.RevenueID WHERE A.RefNum  = '" + text::SqlSafe(receiptNum) + "' AND  B.LGRP = 'D'");
    // Only the first matching item name is appended.
    if (!items.Eof()) particulars = particulars + "," + items.Fields("ItemName").Text();

    // Both procedures receive the same argument list, so a change to the statement affects both.
    const QString procedure = session::Working().ClientName == "ZEL" ? "billing..spCash_SaveDumpTableVESK_ZEL"
                                                                 : "billing..spCash_SaveDumpTableVESK";
    require(m_connect).Execute(BuildSaveDumpTableSQL(procedure, m_UserID, entryCount, accountCode, particulars, total,
                                                     receiptNum, words, m_CashMode, m_CheckMode, m_CreditCardMode));
}

void clsReceiptPrinting::PrintReceipt()
{
    std::shared_ptr<report::Report> receipt;
    {
        report::Application application;
        // The shared pointer keeps the report after the application object has gone out of scope.
        receipt = application.OpenReport(QDir(session::Working().ReportPath).filePath("OR.rpt"), 1);
    }
    for (report::DatabaseTable& table : receipt->Tables()) SetTableLogOn(table);
    const auto& user = session::Working().CurrentUser;
    for (report::ParameterField& field : receipt->ParameterFields()) {
        // Comparing in upper case makes the spelling in the report file irrelevant; a parameter
        // with another name is left untouched.
        const QString name = field.ParameterFieldName().toUpper();
        if (name == "RECEIPTNUM") field.SetCurrentValue(m_ReceiptNum);
        else if (name == "PAYOR") field.SetCurrentValue(m_Payor);
        else if (name == "CASHIER") field.SetCurrentValue(user ? user->EmployeeName() : QString());
        else if (name == "USERID") field.SetCurrentValue(m_UserID);
    }
    // The session's ViewReceipt setting overrides a request for direct printing and leads to the
    // window instead.
    if (m_DirectPrint && !session::Working().ViewReceipt) {
        receipt->SetDisplayProgressDialog(false);
        receipt->PrintOut(false, 1);
        return;
    }
    // The cash position report takes its window from the same Instance call, so the title and the
    // source are set again before each showing.
    frmReport& window = frmReport::Instance();
    window.setWindowTitle("Receipt Viewing");
    window.crvReport()->SetReportSource(receipt);
    window.crvReport()->ViewReport();
    window.ShowModal();
}

// Splits the amount into pesos and centavos, spells the pesos in groups of three digits, and cases
// the joined words at the end. 1234.05 becomes "One Thousand Two Hundred Thirty-four Pesos And
// Five Centavos".
QString clsReceiptPrinting::AmountInWords(db::Currency amount)
{
    const bool negative = amount < db::Currency();
    // Taking the absolute value first keeps the remainders below from going negative. Rounding
    // before the split lets centavos carry over: 1.996 becomes 2.00 and reads "Two Pesos".
    const db::Currency rounded = (negative ? -amount : amount).rounded(2);
    const std::int64_t pesos = rounded.scaled() / db::Currency::Scale;
    // The remainder is in ten-thousandths, so dividing by 100 gives centavos: .05 is 500, which
    // gives 5.
    const int centavos = int(rounded.scaled() % db::Currency::Scale / 100);

    QStringList words;
    if (pesos > 1) {
        static const std::array<const char*, 5> scales = {"TRILLION", "BILLION", "MILLION", "THOUSAND", ""};
        static const std::array<std::int64_t, 5> divisors = {1000000000000LL, 1000000000LL, 1000000LL, 1000LL, 1LL};
        for (size_t g = 0; g < 5; ++g) {
            // Isolates one group of three digits: for 1,234,567 the thousands step gives 1234 %
            // 1000 = 234.
            const int group = int(pesos / divisors[g] % 1000);
            // An empty group must not leave its scale word behind: 1,000,005 reads "One Million
            // Five Pesos".
            if (group == 0) continue;
            if (group / 100 > 0) words << QString(Units[size_t(group / 100)]) + " HUNDRED";
            twoDigits(group % 100, words);
            if (*scales[g]) words << scales[g];
        }
        words << "PESOS";
    } else if (pesos == 1) {
        words << "ONE PESO";
    }
    if (centavos > 1) {
        // "AND" joins two parts, so 0.05 alone reads "Five Centavos".
        if (pesos > 0) words << "AND";
        twoDigits(centavos, words);
        words << "CENTAVOS";
    } else if (centavos == 1) {
        if (pesos > 0) words << "AND";
        words << "ONE CENTAVO";
    }
    // Words are joined by single blanks; a hyphenated pair stays one word
    // when cased: "TWENTY-ONE" -> "Twenty-one".
    const QString result = text::ProperCase(words.join(' ').split(' ', Qt::SkipEmptyParts).join(' '));
    // Zero has no words, so a negative amount that rounds to zero gives empty text, not a lone
    // "Negative".
    return negative && !result.isEmpty() ? "Negative " + result : result;
}

} // namespace printing
