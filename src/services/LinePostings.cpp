#include "LinePostings.h"

#include "SqlValues.h"

#include "platform/text/Format.h"
#include "platform/text/SqlText.h"

#include <QStringList>
#include <cmath>
#include <stdexcept>

namespace services {

namespace {

// 'a','b','c' ... : values already written, joined the way the stock-card
// calls join them.
QString quotedList(const QStringList& written)
{
    return u'\'' + written.join(QStringLiteral("','")) + u'\'';
}

} // namespace

namespace StockCard {

QString FormatStockCardTime(const QDateTime& serverTime)
{
    return text::Format(serverTime, QStringLiteral("mm/dd/yyyy hh:mmAM/PM"));
}

QString StockCardTimeStamp(db::Connection& connection)
{
    db::Recordset rs = connection.OpenRecordset(QStringLiteral("select getdate() as CurDate"));
    return FormatStockCardTime(rs.Fields(QStringLiteral("CurDate")).DateTime().value_or(QDateTime()));
}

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

QString StockLocation(const QString& code)
{
    return code == u"PH" || code == u"PC" ? QStringLiteral("PH") : QStringLiteral("CS");
}

QString GetStockCardRevenueID(db::Connection& connection, const QString& code)
{
    db::Recordset rs = connection.OpenRecordset(
        QStringLiteral("Billing..spCash_GetStockCardRevenueID ") + sql::Text(code));
    if (rs.Eof())
        return QStringLiteral("PH");
    return rs.Fields(QStringLiteral("RevenueID")).Text();
}

StockCardReads::StockCardReads(db::ConnectionPtr connection, Reading reading)
    : m_connection(std::move(connection)), m_reading(reading)
{
}

db::Connection& StockCardReads::connection() const
{
    if (!m_connection) throw std::logic_error("The stock card is read on no connection");
    return *m_connection;
}

QString StockCardReads::RevenueID(const QString& code)
{
    if (m_reading == Reading::AtEachMovement) return GetStockCardRevenueID(connection(), code);
    auto found = m_revenue.constFind(code);
    if (found == m_revenue.constEnd()) found = m_revenue.insert(code, GetStockCardRevenueID(connection(), code));
    return found.value();
}

QString StockCardReads::TimeStamp()
{
    if (m_reading == Reading::AtEachMovement) return StockCardTimeStamp(connection());
    if (m_timeStamp.isEmpty()) m_timeStamp = StockCardTimeStamp(connection());
    return m_timeStamp;
}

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
    QString stockCard;     // 1 and 6
    QString mark;          // 2
    QString source;        // 3
    QString item;          // 4
    QString reference;     // 7
    double quantity = 0;   // 8, signed by the amount
    db::Currency amount;   // 10
    QString firstText;     // 11
    QString secondText;    // 13
    QString locationID;    // 16
    QString thirdText;     // 20
};

QStringList MovementValues(const Movement& m, StockCardReads& reads)
{
    return {
        text::SqlSafe(m.stockCard),                          // 1
        m.mark,                                              // 2
        text::SqlSafe(m.source),                             // 3
        text::SqlSafe(m.item),                               // 4
        reads.TimeStamp(),                                   // 5
        text::SqlSafe(m.stockCard),                          // 6
        text::SqlSafe(m.reference),                          // 7
        sql::Number(SignedQuantity(m.quantity, m.amount.toDouble())), // 8
        QStringLiteral("0"),                                 // 9
        sql::Number(m.amount),                               // 10
        text::SqlSafe(m.firstText),                          // 11
        QString(),                                           // 12
        text::SqlSafe(m.secondText),                         // 13
        QStringLiteral("D"),                                 // 14
        QString(),                                           // 15
        text::SqlSafe(m.locationID),                         // 16
        QString(),                                           // 17
        QStringLiteral("OPD"),                               // 18
        QString(),                                           // 19
        text::SqlSafe(m.thirdText),                          // 20
        QStringLiteral("O"),                                 // 21
        QStringLiteral("0"),                                 // 22
        QStringLiteral("1"),                                 // 23
        QString(),                                           // 24
        QStringLiteral("0"),                                 // 25
    };
}

} // namespace

QString BuildDrugStockCardSQL(const DrugStockCardValues& v, StockCardReads& reads)
{
    const QStringList values = MovementValues({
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
    }, reads);
    return QStringLiteral("INVENTORY..Drug_AppendStockCard ") + quotedList(values);
}

QString BuildSaveToStockCardSQL(const SaveToStockCardValues& v, StockCardReads& reads)
{
    // The server is asked for the stock card before the time stamp is read.
    QStringList values = MovementValues({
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
    }, reads);
    values << (v.flag ? QStringLiteral("1") : QStringLiteral("0"))  // 26
           << sql::Money(v.secondAmount);                            // 27
    return QStringLiteral("BILLING..spCash_SaveToStockCard ") + quotedList(values);
}

QString BuildPackageStockCardSQL(const PackageStockCardValues& v)
{
    const QString location = sql::Text(StockLocation(v.departmentCode));
    const QString empty = QStringLiteral("''");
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

QString BuildSaveOPDSlipSQL(const OPDSlipValues& v)
{
    const bool zel = v.client == u"ZEL";
    QString s = zel ? QStringLiteral("billing..spCash_SaveOPDTrans_Slip_ZEL ")
                    : QStringLiteral("billing..spCash_SaveOPDTrans_Slip ");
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
    s += sql::Quoted(sql::Whole(int(v.count))) + u',';                // 11
    s += sql::Text(v.slipReference) + u',';                           // 12
    s += sql::Text(v.paymentLetter) + QLatin1String(", ");                          // 13
    s += sql::Text(v.firstMark) + u',';                               // 14
    s += sql::Text(v.secondMark) + QLatin1String(", ");                             // 15
    s += zel ? sql::Text(v.siteText) : sql::Number(v.netAmount);      // 16
    return s;
}

} // namespace StockCard

namespace StoredProcs {

QString BuildSaveCommunicationSQL(const CommunicationValues& v)
{
    return sql::CallText(u"BILLING..spCash_SaveToCommunication2 ")
        .text(v.departmentCode)                              // 1
        .text(v.receiptNumber)                               // 2
        .text(v.patientName)                                 // 3
        .written(sql::Quoted(sql::Money(v.grossAmount)))     // 4
        .written(sql::Quoted(sql::Money(double(v.quantity))))  // 5
        .text(v.assessUserID)                                // 6
        .text(v.itemID)                                      // 7
        .text(v.sourceID)                                    // 8
        .text(v.requestDocID)                                // 9
        .text(v.assessID)                                    // 10
        .text(v.hospitalNumber)                              // 11
        .text(v.discountCode)                                // 12
        .written(sql::Quoted(sql::Money(v.netAmount)), u" ")  // 13
        .take();
}

QString BuildSaveCashTransSQL(const CashTransValues& v)
{
    const QStringList values = {
        sql::Text(v.departmentCode),                         // 1
        sql::Text(v.receiptNumber),                          // 2
        sql::DateText(v.collectionDate),                     // 3
        sql::Quoted(sql::Money(v.amount)),                   // 4
        sql::Quoted(sql::Money(double(v.quantity))),         // 5
        sql::Text(v.user),                                   // 6
        sql::Text(v.itemID),                                 // 7
        sql::Text(v.departmentID),                           // 8
        sql::Text(v.requestDocID),                           // 9
        sql::Text(v.assessID),                               // 10
        sql::Text(v.referenceNumber),                        // 11
        sql::Text(v.discountCode),                           // 12
        sql::Quoted(sql::Money(v.netAmount)),                // 13
        sql::Text(v.idNum),                                  // 14
        sql::Text(v.slipText),                               // 15
    };
    return QStringLiteral("BILLING..spCash_SaveToCashTrans2 ") + values.join(QStringLiteral(", "));
}

QString GetDepartmentMasterSQL(const QString& departmentCode, const QString& receiptNumber)
{
    struct Master {
        QStringList codes;
        const char* procedure;
    };
    static const Master masters[] = {
        {{"LB"}, "BILLING..sp_Cash_SaveLabMaster"},
        {{"PA"}, "BILLING..sp_Cash_SavePulmoMaster"},
        {{"HS"}, "BILLING..spCash_SaveCardioMaster"},
        {{"PT"}, "BILLING..spCash_SavePTLogbook"},
        {{"NE"}, "BILLING..sp_Cash_SaveNeuroMaster"},
        {{"EL"}, "BILLING..spCash_SaveECGMaster"},
        {{"EY"}, "BILLING..spCash_SaveEndoMaster"},
        {{"NU"}, "BILLING..sp_Cash_SaveNuclearMaster"},
        {{"MM"}, "BILLING..spCash_SaveMammoMaster"},
        {{"WC", "PG", "01"}, "BILLING..spCash_SaveCenterForWomenMaster"},
        {{"MI", "RI", "MR"}, "BILLING..spCash_SaveMRI"},
        {{"XR", "CT", "US", "VU"}, "BILLING..spCash_SaveRadioMaster"},
    };
    for (const Master& m : masters)
        if (m.codes.contains(departmentCode, Qt::CaseSensitive))
            return QString::fromLatin1(m.procedure) + u' ' + sql::Text(receiptNumber);
    return QString();
}

QString BuildSavePaymentDiscountSQL(const PaymentDiscountValues& v)
{
    return sql::CallText(u"billing..spCash_SavePayment_Discount ")
        .text(v.payor)                                       // 1
        .text(v.room)                                        // 2
        .text(v.spare3)                                      // 3
        .written(sql::Quoted(sql::Number(v.amount)))         // 4
        .text(v.user)                                        // 5
        .text(v.lineKind)                                    // 6
        .text(v.checkNumber)                                 // 7
        .text(v.lineMark)                                    // 8
        .text(v.source)                                      // 9
        .text(v.referenceNumber)                             // 10
        .text(v.collectionDate)                              // 11
        .text(v.payorIDNum)                                  // 12
        .text(v.transactionCode)                             // 13
        .text(v.itemID)                                      // 14
        .text(v.patientType)                                 // 15
        .text(v.receiptNumber)                               // 16
        .text(v.lineType)                                    // 17
        .text(v.slipReference, u",  ")                       // 18
        .written(sql::Money(v.quantity))                     // 19
        .text(v.discountCode)                                // 20
        .written(sql::Money(v.discount))                     // 21
        .text(v.paymentLetter)                               // 22
        .text(v.packageCode)                                 // 23
        .text(v.patientIDNum)                                // 24
        .text(v.firstMark)                                   // 25
        .text(v.secondMark)                                  // 26
        .text(v.lineAttribute)                               // 27
        .text(v.accountNumber)                               // 28
        .text(v.depositType, u",")                           // 29
        .text(v.memoNumber, u"")                             // 30
        .take();
}

QString BuildGiveBackAccountSQL(const GiveBackAccountValues& v)
{
    return QStringLiteral("billing..spCash_GiveBackAccount ")
           + QStringList{sql::Text(v.receiptNumber), sql::Text(v.slip), sql::Text(v.user), sql::Text(v.collectionDate),
                         sql::Money(v.given), sql::Text(v.ownLines ? "1" : "0")}
                 .join(", ");
}

} // namespace StoredProcs

} // namespace services
