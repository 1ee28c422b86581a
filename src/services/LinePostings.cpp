/*
 * Builds the stored-procedure calls that post a receipt's lines: stock movements, packages, slips,
 * department masters, cash transactions, payments and discounts. Values go by position, so their
 * order is the contract with the server. Both kinds of stock movement share the 25 values of
 * MovementCall, which takes its time stamp from a StockCardReads object; that object either asks
 * the server at every movement or keeps its answers until Forget. Apart from those look-ups
 * nothing is executed here: callers get a db::Call or its text to run.
 */
#include "LinePostings.h"

#include "SqlValues.h"

#include "platform/text/Format.h"
#include "platform/text/SqlText.h"

#include <QStringList>
#include <cmath>
#include <stdexcept>

namespace services {

namespace StockCard {

// The text stops at the minute, so movements posted within the same minute carry the same stamp.
QString FormatStockCardTime(const QDateTime& serverTime)
{
    return text::Format(serverTime, QStringLiteral("mm/dd/yyyy hh:mmAM/PM"));
}

// Uses the database server's clock, not the workstation's, so that stamps from different terminals
// agree. A null date is formatted as an invalid QDateTime.
QString StockCardTimeStamp(db::Connection& connection)
{
    db::Recordset rs = connection.OpenRecordset(QStringLiteral("select getdate() as CurDate"));
    return FormatStockCardTime(rs.Fields(QStringLiteral("CurDate")).DateTime().value_or(QDateTime()));
}

// The amount decides the sign and the incoming sign of the quantity counts only when the amount is
// zero: (3, -150) gives -3, (-2, 50) gives 2, (-2, 0) gives -2 and (0, -10) gives 0.
double SignedQuantity(double quantity, double amount)
{
    const double magnitude = std::fabs(quantity);
    // Goods given back at no money (a line discounted whole, or goods whose
    // line gave its money back before them) are a return all the same: with
    // nothing in the amount to tell, the quantity's own sign says so.
    const bool back = amount < 0 || (amount == 0 && quantity < 0);
    // No "-0" for a zero quantity of a return.
    return back && magnitude != 0 ? -magnitude : magnitude;
}

// Folds a code into one of two locations: "PH" and "PC" give "PH", anything else, an empty code
// included, gives "CS". The comparison is case-sensitive.
QString StockLocation(const QString& code)
{
    return code == u"PH" || code == u"PC" ? QStringLiteral("PH") : QStringLiteral("CS");
}

// A code for which the server returns no row falls back to "PH". A row that is found is used as it
// stands, even when its RevenueID is empty.
QString GetStockCardRevenueID(db::Connection& connection, const QString& code)
{
    db::Recordset rs = connection.OpenRecordset(
        QStringLiteral("Billing..spCash_GetStockCardRevenueID ") + sql::Text(code));
    if (rs.Eof())
        return QStringLiteral("PH");
    return rs.Fields(QStringLiteral("RevenueID")).Text();
}

// A null connection is accepted here and throws at the first read that needs the server, not at
// construction.
StockCardReads::StockCardReads(db::ConnectionPtr connection, Reading reading)
    : m_connection(std::move(connection)), m_reading(reading)
{
}

db::Connection& StockCardReads::connection() const
{
    if (!m_connection) throw std::logic_error("The stock card is read on no connection");
    return *m_connection;
}

// In the keeping mode each code is asked for once and the answer stored under it, the "PH"
// fallback included. If the query throws, nothing is stored and the next call asks again.
QString StockCardReads::RevenueID(const QString& code)
{
    if (m_reading == Reading::AtEachMovement) return GetStockCardRevenueID(connection(), code);
    auto found = m_revenue.constFind(code);
    if (found == m_revenue.constEnd()) found = m_revenue.insert(code, GetStockCardRevenueID(connection(), code));
    return found.value();
}

// An empty m_timeStamp means "not read yet". Once filled, every later movement shares the one
// stamp, until Forget empties it.
QString StockCardReads::TimeStamp()
{
    if (m_reading == Reading::AtEachMovement) return StockCardTimeStamp(connection());
    if (m_timeStamp.isEmpty()) m_timeStamp = StockCardTimeStamp(connection());
    return m_timeStamp;
}

// Drops the revenue IDs and the stamp together, so the next movement reads both from the server
// again. It changes nothing when reading at each movement, as nothing is kept then.
void StockCardReads::Forget()
{
    m_revenue.clear();
    m_timeStamp.clear();
}

namespace {

// The first 25 values of a stock-card movement, the same for a drug's
// movement and an item sold: who posts it, the card and the location it moves
// at, and the three texts each caller fills in its own way.
struct Movement {
    // StockLocation's "PH" or "CS" for a drug, the server's revenue ID for an item sold.
    QString stockCard;     // 1 and 6
    // "CASH" for a drug's movement, empty for an item sold.
    QString mark;          // 2
    QString source;        // 3
    QString item;          // 4
    QString reference;     // 7
    // Callers pass the quantity as they have it; MovementCall applies the sign through
    // SignedQuantity.
    double quantity = 0;   // 8, signed by the amount
    db::Currency amount;   // 10
    // The first line text of a drug, or the user who posts an item sold.
    QString firstText;     // 11
    // The second line text of a drug, or the discount code of an item sold.
    QString secondText;    // 13
    QString locationID;    // 16
    // The third line text of a drug, or the slip reference of an item sold.
    QString thirdText;     // 20
};

// Values 1 to 25 of a movement's call; `last` is written after the 25th.
db::Call MovementCall(QStringView head, const Movement& m, StockCardReads& reads, QStringView last)
{
    // The separator after value 25 is the caller's, because one procedure ends there and the other
    // takes two more values. The amount keeps its own sign, so a return of 3 for 150 sends -3 as
    // value 8 and -150 as value 10.
    db::Call c(head);
    c.quoted(m.stockCard, u",")                          // 1
        .quoted(m.mark, u",")                            // 2
        .quoted(m.source, u",")                          // 3
        .quoted(m.item, u",")                            // 4
        .quoted(reads.TimeStamp(), u",")                 // 5
        .quoted(m.stockCard, u",")                       // 6
        .quoted(m.reference, u",")                       // 7
        .quoted(sql::Number(SignedQuantity(m.quantity, m.amount.toDouble())), u",")  // 8
        .quoted(QStringLiteral("0"), u",")               // 9
        .quoted(sql::Number(m.amount), u",")             // 10
        .quoted(m.firstText, u",")                       // 11
        .quoted(QString(), u",")                         // 12
        .quoted(m.secondText, u",")                      // 13
        .quoted(QStringLiteral("D"), u",")               // 14
        .quoted(QString(), u",")                         // 15
        .quoted(m.locationID, u",")                      // 16
        .quoted(QString(), u",")                         // 17
        .quoted(QStringLiteral("OPD"), u",")             // 18
        .quoted(QString(), u",")                         // 19
        .quoted(m.thirdText, u",")                       // 20
        .quoted(QStringLiteral("O"), u",")               // 21
        .quoted(QStringLiteral("0"), u",")               // 22
        .quoted(QStringLiteral("1"), u",")               // 23
        .quoted(QString(), u",")                         // 24
        .quoted(QStringLiteral("0"), last);              // 25
    return c;
}

} // namespace

// Value 25 is the last one here, hence the empty separator. The stock card comes from the code
// alone, so the one thing that may need the server is the time stamp.
QString BuildDrugStockCardSQL(const DrugStockCardValues& v, StockCardReads& reads)
{
    return MovementCall(u"INVENTORY..Drug_AppendStockCard ", {
        .stockCard = StockLocation(v.stockCardRevenueID),
        .mark = QStringLiteral("CASH"),
        .source = v.source,
        .item = v.item,
        .reference = v.referenceNumber,
        .quantity = v.quantity,
        .amount = v.amount,
        .firstText = v.firstLineText,
        .secondText = v.secondLineText,
        .locationID = v.locationID,
        .thirdText = v.thirdLineText,
    }, reads, u"").text();
}

db::Call SaveToStockCardCall(const SaveToStockCardValues& v, StockCardReads& reads)
{
    // The server is asked for the stock card before the time stamp is read.
    db::Call c = MovementCall(u"BILLING..spCash_SaveToStockCard ", {
        .stockCard = reads.RevenueID(v.departmentCode),
        .mark = QString(),
        .source = v.source,
        .item = v.itemID,
        .reference = v.receiptNumber,
        .quantity = v.quantity,
        .amount = v.amount,
        .firstText = v.user,
        .secondText = v.discountCode,
        .locationID = v.locationID,
        .thirdText = v.slipReference,
    }, reads, u",");
    // The comma passed as MovementCall's last separator joins these two values to the first 25;
    // value 27 closes the call with none.
    c.quoted(v.flag ? QStringLiteral("1") : QStringLiteral("0"), u",")  // 26
        .quoted(sql::Money(v.secondAmount), u"");                        // 27
    return c;
}

// Takes its text from the same call object, so the two forms cannot drift apart. Building it may
// query the server through reads, just as the call does.
QString BuildSaveToStockCardSQL(const SaveToStockCardValues& v, StockCardReads& reads)
{
    return SaveToStockCardCall(v, reads).text();
}

// Unlike the other stock movements this needs no StockCardReads: no time stamp is sent and the
// location follows from the department code. The same location fills values 2 and 5.
QString BuildPackageStockCardSQL(const PackageStockCardValues& v)
{
    const QString location = sql::Text(StockLocation(v.departmentCode));
    const QString empty = QStringLiteral("''");
    // The list's order is the procedure's argument order. The entries marked empty hold their
    // places; leaving one out would shift every value after it.
    const QStringList values = {
        sql::Text(v.itemID),                                 // 1
        location,                                            // 2
        empty,                                               // 3
        sql::Text(v.packageText),                            // 4
        location,                                            // 5
        sql::Text(v.receiptNumber),                          // 6
        sql::Text(v.thirdPackageText),                       // 7
        sql::Text(v.secondPackageText),                      // 8
        QStringLiteral("'D'"),                               // 9
        empty,                                               // 10
        sql::Text(v.locationID),                             // 11
        empty,                                               // 12
        QStringLiteral("0"),                                 // 13
        empty,                                               // 14
        QStringLiteral("0"),                                 // 15
        empty,                                               // 16
        empty,                                               // 17
        QStringLiteral("'OPD'"),                             // 18
        empty,                                               // 19
        QStringLiteral("1"),                                 // 20
        sql::Flag(v.flag),                                   // 21
    };
    return QStringLiteral("BILLING..spCash_AddPackageToStockcard2 ") + values.join(u',');
}

// Builds the sixteen values of an OPD slip line. The client code decides two things together, the
// procedure and the meaning of value 16, so both must change in step.
QString BuildSaveOPDSlipSQL(const OPDSlipValues& v)
{
    // An exact, case-sensitive match; any other client gets the general procedure.
    const bool zel = v.client == u"ZEL";
    QString s = zel ? QStringLiteral("billing..spCash_SaveOPDTrans_Slip_ZEL ")
                    : QStringLiteral("billing..spCash_SaveOPDTrans_Slip ");
    // The line code is put in capitals here, so callers may pass it in either case.
    s += sql::Text(v.lineCode.toUpper()) + QLatin1String(", ");                     // 1
    s += sql::Text(v.receiptNumber) + QLatin1String(", ");                          // 2
    s += sql::Text(v.itemID) + QLatin1String(", ");                                 // 3
    s += sql::Quoted(sql::Number(v.firstNumber)) + QLatin1String(", ");             // 4
    s += sql::Text(v.drCr) + QLatin1String(", ");                                   // 5
    s += sql::Text(v.patientName) + QLatin1String(", ");                            // 6
    s += sql::Quoted(sql::Number(v.amount)) + QLatin1String(", ");                  // 7
    s += sql::Text(v.user) + QLatin1String(", ");                                   // 8
    // The collection date goes in the plain date form, not "MM/dd/yyyy".
    s += sql::Text(text::FormatDefault(v.collectionDate)) + QLatin1String(", ");    // 9
    s += sql::Text(v.discountText) + QLatin1String(", ");                           // 10
    // The count is converted to int before it is written, so the server receives a whole number,
    // in quotes.
    s += sql::Quoted(sql::Whole(int(v.count))) + u',';                // 11
    s += sql::Text(v.slipReference) + u',';                           // 12
    s += sql::Text(v.paymentLetter) + QLatin1String(", ");                          // 13
    s += sql::Text(v.firstMark) + u',';                               // 14
    s += sql::Text(v.secondMark) + QLatin1String(", ");                             // 15
    // The ZEL procedure takes the site text here and is not sent the net amount; the general one
    // takes the net amount as a bare number.
    s += zel ? sql::Text(v.siteText) : sql::Number(v.netAmount);      // 16
    return s;
}

} // namespace StockCard

namespace StoredProcs {

// Thirteen values, with the gross amount at 4 and the net amount at 13. The quantity is cast to
// double so that it is written by sql::Money like the amounts.
db::Call SaveCommunicationCall(const CommunicationValues& v)
{
    db::Call c(u"BILLING..spCash_SaveToCommunication2 ");
    c.quoted(v.departmentCode)                               // 1
        .quoted(v.receiptNumber)                             // 2
        .quoted(v.patientName)                               // 3
        .quoted(sql::Money(v.grossAmount))                   // 4
        .quoted(sql::Money(double(v.quantity)))              // 5
        .quoted(v.assessUserID)                              // 6
        .quoted(v.itemID)                                    // 7
        .quoted(v.sourceID)                                  // 8
        .quoted(v.requestDocID)                              // 9
        .quoted(v.assessID)                                  // 10
        .quoted(v.hospitalNumber)                            // 11
        .quoted(v.discountCode)                              // 12
        .quoted(sql::Money(v.netAmount), u" ");              // 13
    return c;
}

QString BuildSaveCommunicationSQL(const CommunicationValues& v) { return SaveCommunicationCall(v).text(); }

// Fifteen values in an order close to SaveCommunicationCall's but not the same: value 3 is the
// collection date instead of the patient's name, and the user stands at 6. Values cannot be copied
// across by position.
db::Call SaveCashTransCall(const CashTransValues& v)
{
    db::Call c(u"BILLING..spCash_SaveToCashTrans2 ");
    c.quoted(v.departmentCode)                               // 1
        .quoted(v.receiptNumber)                             // 2
        .quoted(sql::DateString(v.collectionDate))          // 3
        .quoted(sql::Money(v.amount))                        // 4
        .quoted(sql::Money(double(v.quantity)))              // 5
        .quoted(v.user)                                      // 6
        .quoted(v.itemID)                                    // 7
        .quoted(v.departmentID)                              // 8
        .quoted(v.requestDocID)                              // 9
        .quoted(v.assessID)                                  // 10
        .quoted(v.referenceNumber)                           // 11
        .quoted(v.discountCode)                              // 12
        .quoted(sql::Money(v.netAmount))                     // 13
        .quoted(v.idNum)                                     // 14
        .quoted(v.slipText, u"");                            // 15
    return c;
}

QString BuildSaveCashTransSQL(const CashTransValues& v) { return SaveCashTransCall(v).text(); }

// Gives the call that enters a receipt in its department's master, or nothing when the department
// has none. The match is exact: "CT" reaches the last row and gives the radiology call, while "ct"
// gives nothing.
std::optional<db::Call> DepartmentMasterCall(const QString& departmentCode, const QString& receiptNumber)
{
    // Asked for every item a receipt pays: the table is made once.
    struct Master {
        // The views point at string literals, which live as long as the program, so the static
        // table may hold them without copies.
        QStringView codes[4];   // the rest empty
        QString head;
    };
    static const Master masters[] = {
        {{u"LB"}, QStringLiteral("BILLING..sp_Cash_SaveLabMaster ")},
        {{u"PA"}, QStringLiteral("BILLING..sp_Cash_SavePulmoMaster ")},
        {{u"HS"}, QStringLiteral("BILLING..spCash_SaveCardioMaster ")},
        {{u"PT"}, QStringLiteral("BILLING..spCash_SavePTLogbook ")},
        {{u"NE"}, QStringLiteral("BILLING..sp_Cash_SaveNeuroMaster ")},
        {{u"EL"}, QStringLiteral("BILLING..spCash_SaveECGMaster ")},
        {{u"EY"}, QStringLiteral("BILLING..spCash_SaveEndoMaster ")},
        {{u"NU"}, QStringLiteral("BILLING..sp_Cash_SaveNuclearMaster ")},
        {{u"MM"}, QStringLiteral("BILLING..spCash_SaveMammoMaster ")},
        {{u"WC", u"PG", u"01"}, QStringLiteral("BILLING..spCash_SaveCenterForWomenMaster ")},
        {{u"MI", u"RI", u"MR"}, QStringLiteral("BILLING..spCash_SaveMRI ")},
        {{u"XR", u"CT", u"US", u"VU"}, QStringLiteral("BILLING..spCash_SaveRadioMaster ")},
    };
    // Unused places in codes are empty views. Without the isEmpty test an empty department code
    // would match the spare places of the first row and post to the laboratory master.
    for (const Master& m : masters)
        for (const QStringView code : m.codes)
            if (!code.isEmpty() && code == departmentCode) return db::Call(m.head).quoted(receiptNumber, u"");
    return std::nullopt;
}

// An empty string stands for "no master for this department", so callers must test for it before
// executing the text.
QString GetDepartmentMasterSQL(const QString& departmentCode, const QString& receiptNumber)
{
    const std::optional<db::Call> c = DepartmentMasterCall(departmentCode, receiptNumber);
    return c ? c->text() : QString();
}

// Thirty values, all quoted except the quantity at 19 and the discount at 21, which go bare. The
// separators given explicitly at 18, 29 and 30 are part of the text, and the empty one at 30 ends
// it.
db::Call SavePaymentDiscountCall(const PaymentDiscountValues& v)
{
    db::Call c(u"billing..spCash_SavePayment_Discount ");
    c.quoted(v.payor)                                       // 1
        .quoted(v.room)                                        // 2
        .quoted(v.spare3)                                      // 3
        .quoted(sql::Number(v.amount))         // 4
        .quoted(v.user)                                        // 5
        .quoted(v.lineKind)                                    // 6
        .quoted(v.checkNumber)                                 // 7
        .quoted(v.lineMark)                                    // 8
        .quoted(v.source)                                      // 9
        .quoted(v.referenceNumber)                             // 10
        .quoted(v.collectionDate)                              // 11
        .quoted(v.payorIDNum)                                  // 12
        .quoted(v.transactionCode)                             // 13
        .quoted(v.itemID)                                      // 14
        .quoted(v.patientType)                                 // 15
        .quoted(v.receiptNumber)                               // 16
        .quoted(v.lineType)                                    // 17
        .quoted(v.slipReference, u",  ")                       // 18
        .bare(sql::Money(v.quantity))                       // 19
        .quoted(v.discountCode)                                // 20
        .bare(sql::Money(v.discount))                       // 21
        .quoted(v.paymentLetter)                               // 22
        .quoted(v.packageCode)                                 // 23
        .quoted(v.patientIDNum)                                // 24
        .quoted(v.firstMark)                                   // 25
        .quoted(v.secondMark)                                  // 26
        .quoted(v.lineAttribute)                               // 27
        .quoted(v.accountNumber)                               // 28
        .quoted(v.depositType, u",")                           // 29
        .quoted(v.memoNumber, u"");                            // 30
    return c;
}

QString BuildSavePaymentDiscountSQL(const PaymentDiscountValues& v) { return SavePaymentDiscountCall(v).text(); }

// Six values by position: the amount given is written as a plain number, and ownLines goes as the
// text "1" or "0".
QString BuildGiveBackAccountSQL(const GiveBackAccountValues& v)
{
    return QStringLiteral("billing..spCash_GiveBackAccount ")
           + QStringList{sql::Text(v.receiptNumber), sql::Text(v.slip), sql::Text(v.user), sql::Text(v.collectionDate),
                         sql::Money(v.given), sql::Text(v.ownLines ? "1" : "0")}
                 .join(", ");
}

} // namespace StoredProcs

} // namespace services
