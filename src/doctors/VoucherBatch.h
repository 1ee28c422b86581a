#pragma once
// A voucher batch: doctors' refund vouchers collected one by one and saved
// under a batch number (year, month and batch), one row per voucher in
// Billing..tbRefundVoucher, all of them or none in one transaction.

#include "services/Posting.h"
#include "services/PostingContext.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace doctors {

// One voucher of the batch, as its boxes held it when it was added: its
// number, doctor, patient ID and account, its refund amount, withholding tax
// and rates (which the look-up writes as plain numbers), the doctor's ID
// and the date of issue.
struct BatchVoucher
{
    QString voucherNum, doctor, idNum, account, refundAmount, wTax, wRate, vatRate, doctorID, dateIssue;
};

// What the server has on file of a voucher: its doctor and refund amount.
struct VoucherOnFile
{
    QString doctorID;
    double refundAmount = 0;
};

// The batch number: the three texts with their leading blanks removed, joined.
QString VoucherBatchNumber(const QString& year, const QString& month, const QString& batch);

// Whether the voucher is already in a batch.
QString ProcessedVoucherSQL(const QString& voucherNum);

// The insert of one voucher; its amounts and rates must be numbers
// (VoucherNumbersProblem), the texts are made safe between apostrophes.
QString InsertVoucherSQL(const BatchVoucher& voucher, const QString& batchNo);

// Why the voucher cannot be stored as it stands, or "" when it can: each
// amount and rate must be a plain number.
QString VoucherNumbersProblem(const BatchVoucher& voucher);

// The vouchers that the batch stores: those whose number is more than blanks.
std::vector<BatchVoucher> StoredVouchers(const std::vector<BatchVoucher>& lines);

// Why the batch cannot be saved, or "" when it can: every voucher must be a
// refund voucher on file (`onFile` of its number; none when it is not),
// with numbers for its amounts and rates, and the doctor and refund amount
// of that voucher.
QString VoucherBatchProblem(const std::vector<BatchVoucher>& vouchers,
                            const std::function<std::optional<VoucherOnFile>(const QString& number)>& onFile);

// Stores the vouchers under the batch number in one transaction of its own,
// on a connection opened like the context's, the books asked of the
// receipts whose fees they pay before the commit.
services::PostingResult SaveRefundVoucherBatch(const std::vector<BatchVoucher>& vouchers, const QString& batchNo,
                                               const services::PostingContext& context);

} // namespace doctors
