#include "clsBalance.h"

#include "platform/db/Error.h"
#include "platform/text/SqlText.h"

namespace services {

namespace {

QString NormalizeText(const QString& text)
{
    return text.trimmed().toUpper();
}

} // namespace

bool clsBalance::ComputeDebitCreditAndBalance(const QString& strIDNum, bool blnKindOne)
{
    if (!m_connection)
        throw db::DbException(db::ErrorNumber::ObjectClosed, QStringLiteral("clsBalance"),
                              QStringLiteral("The balance has no connection to query."));

    // The ID number is the caller's text: its apostrophes are doubled so it
    // cannot end the literal.
    const QString sql = QStringLiteral("billing..sp_transactions_with_doctor_related_entries '")
        + text::SqlSafe(strIDNum) + QStringLiteral("','")
        + (blnKindOne ? QStringLiteral("1") : QStringLiteral("2")) + QStringLiteral("'");
    db::Recordset rs = m_connection->OpenRecordset(sql, db::LockType::ReadOnly);

    // Summed aside and assigned only after the last line, so a failure part
    // way leaves the former totals whole.
    Totals t;
    bool found = false;

    // Every line is read, however many there are, and a Null amount counts
    // as 0 in every total alike, so the balances always agree with the sums
    // they are made of.
    for (; !rs.Eof(); rs.MoveNext()) {
        found = true;
        const QString kind = NormalizeText(rs.Fields(QStringLiteral("DRCR")).Text());
        const QString revenue = NormalizeText(rs.Fields(QStringLiteral("RevenueID")).Text());
        const db::Currency amount = rs.Fields(QStringLiteral("Amount")).Money();

        if (kind == u"C") {
            if (revenue == u"PY")
                t.payment += amount;
            else if (revenue == u"PP")
                t.deposit += amount;
            else
                t.creditWithoutPaymentAndDeposit += amount;
            t.creditWithMedicalFees += amount;
            t.creditWithoutMedicalFees += amount;
        } else if (kind == u"D") {
            t.debitWithoutPaymentAndDeposit += amount;
            t.debitWithMedicalFees += amount;
            t.debitWithoutMedicalFees += amount;
        } else if (kind == u"P") {
            if (revenue == u"MD") {
                t.debitWithoutPaymentAndDeposit += amount;
                t.debitWithMedicalFees += amount;
                t.medicalFeeDebit += amount;
            } else {
                t.creditWithoutPaymentAndDeposit += amount;
                t.creditWithMedicalFees += amount;
                t.medicalFeeCredit += amount;
            }
        }
    }
    rs.Close();

    if (!found)
        return false;

    t.balanceWithMedicalFees = t.debitWithMedicalFees - t.creditWithMedicalFees;
    t.balanceWithoutMedicalFees = t.debitWithoutMedicalFees - t.creditWithoutMedicalFees;
    t.medicalFeeTotal = t.medicalFeeDebit - t.medicalFeeCredit;
    m_totals = t;
    return true;
}

} // namespace services
