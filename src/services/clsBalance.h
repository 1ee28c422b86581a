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
    db::Currency CreditWithoutPaymentAndDeposit() const { return m_creditWithoutPaymentAndDeposit; }
    // Debit lines plus "MD" fee lines.
    db::Currency DebitWithoutPaymentAndDeposit() const { return m_debitWithoutPaymentAndDeposit; }
    db::Currency Deposit() const { return m_deposit; }
    db::Currency Payment() const { return m_payment; }
    // DebitWithoutMedicalFees - CreditWithoutMedicalFees.
    db::Currency BalanceWithoutMedicalFees() const { return m_balanceWithoutMedicalFees; }
    // MedicalFeeDebit - MedicalFeeCredit.
    db::Currency MedicalFeeTotal() const { return m_medicalFeeTotal; }
    // Fee lines other than "MD".
    db::Currency MedicalFeeCredit() const { return m_medicalFeeCredit; }
    // "MD" fee lines.
    db::Currency MedicalFeeDebit() const { return m_medicalFeeDebit; }
    // DebitWithMedicalFees - CreditWithMedicalFees.
    db::Currency BalanceWithMedicalFees() const { return m_balanceWithMedicalFees; }
    db::Currency DebitWithoutMedicalFees() const { return m_debitWithoutMedicalFees; }
    db::Currency DebitWithMedicalFees() const { return m_debitWithMedicalFees; }
    db::Currency CreditWithoutMedicalFees() const { return m_creditWithoutMedicalFees; }
    db::Currency CreditWithMedicalFees() const { return m_creditWithMedicalFees; }
    // An ID number a caller may keep with the object; the computation does
    // not read it.
    QString IDNum() const { return m_idNum; }

    void SetCreditWithoutPaymentAndDeposit(db::Currency v) { m_creditWithoutPaymentAndDeposit = v; }
    void SetDebitWithoutPaymentAndDeposit(db::Currency v) { m_debitWithoutPaymentAndDeposit = v; }
    void SetDeposit(db::Currency v) { m_deposit = v; }
    void SetPayment(db::Currency v) { m_payment = v; }
    void SetBalanceWithoutMedicalFees(db::Currency v) { m_balanceWithoutMedicalFees = v; }
    void SetMedicalFeeTotal(db::Currency v) { m_medicalFeeTotal = v; }
    void SetMedicalFeeCredit(db::Currency v) { m_medicalFeeCredit = v; }
    void SetMedicalFeeDebit(db::Currency v) { m_medicalFeeDebit = v; }
    void SetBalanceWithMedicalFees(db::Currency v) { m_balanceWithMedicalFees = v; }
    void SetDebitWithoutMedicalFees(db::Currency v) { m_debitWithoutMedicalFees = v; }
    void SetDebitWithMedicalFees(db::Currency v) { m_debitWithMedicalFees = v; }
    void SetCreditWithoutMedicalFees(db::Currency v) { m_creditWithoutMedicalFees = v; }
    void SetCreditWithMedicalFees(db::Currency v) { m_creditWithMedicalFees = v; }
    void SetIDNum(const QString& v) { m_idNum = v; }

private:
    db::ConnectionPtr m_connection;
    db::Currency m_creditWithoutPaymentAndDeposit;
    db::Currency m_debitWithoutPaymentAndDeposit;
    db::Currency m_deposit;
    db::Currency m_payment;
    db::Currency m_balanceWithoutMedicalFees;
    db::Currency m_medicalFeeTotal;
    db::Currency m_medicalFeeCredit;
    db::Currency m_medicalFeeDebit;
    db::Currency m_balanceWithMedicalFees;
    db::Currency m_debitWithoutMedicalFees;
    db::Currency m_debitWithMedicalFees;
    db::Currency m_creditWithoutMedicalFees;
    db::Currency m_creditWithMedicalFees;
    QString m_idNum;
};

} // namespace services
