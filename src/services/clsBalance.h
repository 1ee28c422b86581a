#pragma once
// The totals of one patient account: debits, credits, payments, deposits and
// doctors' fees, summed from the lines that
// billing..sp_transactions_with_doctor_related_entries returns, with three
// balances.  A caller sets the connection, calls ComputeDebitCreditAndBalance
// and reads the totals.
//
// Each line has a kind (DRCR: "C" credit, "D" debit, "P" doctor's fee; any
// other kind is skipped), a revenue code ("PY" payment and "PP" deposit among
// credits, "MD" a fee charged among fees) and an amount.  Kind and revenue are
// compared without blanks around them and in any case.

#include "platform/db/Connection.h"
#include "platform/db/Currency.h"

#include <QString>

namespace services {

class clsBalance
{
public:
    // The connection the query runs on; the object keeps it.
    void SetSQLConnection(db::ConnectionPtr connection) { m_connection = std::move(connection); }

    // Asks for the lines of the account strIDNum (kind "1" when blnKindOne,
    // otherwise "2") and sums them.  True when there was at least one line:
    // every total is then replaced.  False when there was none: the totals
    // keep their former values.  A missing connection or a failing query
    // throws db::DbException and leaves the totals as they were.
    bool ComputeDebitCreditAndBalance(const QString& strIDNum, bool blnKindOne);

    // Credit lines that are neither payments nor deposits, plus fee lines
    // other than "MD".
    db::Currency CreditWithoutPaymentAndDeposit() const { return m_totals.creditWithoutPaymentAndDeposit; }
    // Debit lines plus "MD" fee lines.
    db::Currency DebitWithoutPaymentAndDeposit() const { return m_totals.debitWithoutPaymentAndDeposit; }
    db::Currency Deposit() const { return m_totals.deposit; }
    db::Currency Payment() const { return m_totals.payment; }
    // DebitWithoutMedicalFees - CreditWithoutMedicalFees.
    db::Currency BalanceWithoutMedicalFees() const { return m_totals.balanceWithoutMedicalFees; }
    // MedicalFeeDebit - MedicalFeeCredit.
    db::Currency MedicalFeeTotal() const { return m_totals.medicalFeeTotal; }
    // Fee lines other than "MD".
    db::Currency MedicalFeeCredit() const { return m_totals.medicalFeeCredit; }
    // "MD" fee lines.
    db::Currency MedicalFeeDebit() const { return m_totals.medicalFeeDebit; }
    // DebitWithMedicalFees - CreditWithMedicalFees.
    db::Currency BalanceWithMedicalFees() const { return m_totals.balanceWithMedicalFees; }
    db::Currency DebitWithoutMedicalFees() const { return m_totals.debitWithoutMedicalFees; }
    db::Currency DebitWithMedicalFees() const { return m_totals.debitWithMedicalFees; }
    db::Currency CreditWithoutMedicalFees() const { return m_totals.creditWithoutMedicalFees; }
    db::Currency CreditWithMedicalFees() const { return m_totals.creditWithMedicalFees; }
    // An ID number a caller may keep with the object; the computation does
    // not read it.
    QString IDNum() const { return m_idNum; }

    void SetCreditWithoutPaymentAndDeposit(db::Currency v) { m_totals.creditWithoutPaymentAndDeposit = v; }
    void SetDebitWithoutPaymentAndDeposit(db::Currency v) { m_totals.debitWithoutPaymentAndDeposit = v; }
    void SetDeposit(db::Currency v) { m_totals.deposit = v; }
    void SetPayment(db::Currency v) { m_totals.payment = v; }
    void SetBalanceWithoutMedicalFees(db::Currency v) { m_totals.balanceWithoutMedicalFees = v; }
    void SetMedicalFeeTotal(db::Currency v) { m_totals.medicalFeeTotal = v; }
    void SetMedicalFeeCredit(db::Currency v) { m_totals.medicalFeeCredit = v; }
    void SetMedicalFeeDebit(db::Currency v) { m_totals.medicalFeeDebit = v; }
    void SetBalanceWithMedicalFees(db::Currency v) { m_totals.balanceWithMedicalFees = v; }
    void SetDebitWithoutMedicalFees(db::Currency v) { m_totals.debitWithoutMedicalFees = v; }
    void SetDebitWithMedicalFees(db::Currency v) { m_totals.debitWithMedicalFees = v; }
    void SetCreditWithoutMedicalFees(db::Currency v) { m_totals.creditWithoutMedicalFees = v; }
    void SetCreditWithMedicalFees(db::Currency v) { m_totals.creditWithMedicalFees = v; }
    void SetIDNum(const QString& v) { m_idNum = v; }

private:
    db::ConnectionPtr m_connection;
    // Replaced as a whole once every line has been read.
    struct Totals {
        db::Currency creditWithoutPaymentAndDeposit;
        db::Currency debitWithoutPaymentAndDeposit;
        db::Currency deposit;
        db::Currency payment;
        db::Currency balanceWithoutMedicalFees;
        db::Currency medicalFeeTotal;
        db::Currency medicalFeeCredit;
        db::Currency medicalFeeDebit;
        db::Currency balanceWithMedicalFees;
        db::Currency debitWithoutMedicalFees;
        db::Currency debitWithMedicalFees;
        db::Currency creditWithoutMedicalFees;
        db::Currency creditWithMedicalFees;
    } m_totals;
    QString m_idNum;
};

} // namespace services
