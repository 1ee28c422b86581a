#include "ReceiptSave.h"
#include "SaveChecks.h"

#include "payment/entry/CellValues.h"
#include "payment/entry/PaymentGrids.h"
#include "payment/entry/PaymentModes.h"

#include "platform/db/FailureCause.h"
#include "platform/db/Error.h"
#include "platform/text/Convert.h"
#include "platform/text/Format.h"
#include "services/CountersOnFile.h"
#include "services/LedgerCheck.h"
#include "services/LinePostings.h"
#include "services/Module1.h"
#include "services/ReceiptSaveCalls.h"
#include "services/ServerRefusals.h"
#include "services/SqlValues.h"


#include <cmath>
#include <limits>
#include <stdexcept>

namespace payment {

namespace {

QString dateText(const QDate& date) { return date.isValid() ? text::Format(date, "MM/dd/yyyy") : QString(); }

QString collectionDate(const services::PostingContext& context)
{
    return text::Format(context.collectionDate, "MM/dd/yyyy");
}

// A discount percent as the receipt line takes it: a whole number, a half to
// the even number; one beyond a 16-bit integer fails the save.
qint16 wholePercent(double value)
{
    const double whole = std::nearbyint(value);
    if (!(whole >= std::numeric_limits<qint16>::min() && whole <= std::numeric_limits<qint16>::max()))
        throw std::overflow_error("Overflow");
    return qint16(whole);
}

// The columns of the last posted row that the later statements read.
const int LastRowColumns[] = {SlipCol::Reference, SlipCol::Code, SlipCol::AccountCode, SlipCol::DrCr,
                              SlipCol::Group, SlipCol::FromCharge, SlipCol::IDNum, SlipCol::SourceID,
                              SlipCol::MSS};

} // namespace

QString LinePosterName(LineKind kind)
{
    switch (kind) {
    case LineKind::Deposit: return "SaveDepositLine";
    case LineKind::BillPayment: return "SaveBillPaymentLine";
    case LineKind::CompanyPayment: return "SaveCompanyPaymentLine";
    case LineKind::CashAssessment: return "SaveCashAssessmentLine";
    case LineKind::Manual: return "SaveManualLine";
    case LineKind::Package: return "SavePackageLine";
    case LineKind::Assessment: return "SaveAssessmentLine";
    case LineKind::ChargeSlip: return "SaveChargeSlipLine";
    }
    return QString();
}

const LinePoster* LinePosters::Find(LineKind kind) const
{
    const auto found = m_posters.find(kind);
    return found == m_posters.end() ? nullptr : &found->second;
}

// ---------------------------------------------------------------- the save

ReceiptSave::ReceiptSave(const ReceiptEntry& entry, db::ConnectionPtr connection, ReceiptNumbering& numbering,
                         const LinePosters& posters, services::PostingContext context)
    : m_entry(entry), m_connection(std::move(connection)), m_numbering(numbering), m_posters(posters),
      m_context(std::move(context)), m_stockCardReads(m_context.connection)
{
}

void ReceiptSave::Execute(const QString& sql)
{
    db::ExecuteChecked(*m_connection, sql);
}

void ReceiptSave::Execute(const db::Call& call)
{
    db::ExecuteChecked(*m_connection, call);
}

void ReceiptSave::CheckStatement() const
{
    db::CheckStatement(*m_connection);
}

bool ReceiptSave::ItemizedReceipt() const
{
    return Posting().itemizedPrint && m_entry.items && m_entry.items->Rows() - 1 <= 10;
}

QString ReceiptSave::lastRow(int column) const
{
    for (size_t i = 0; i < std::size(LastRowColumns); ++i)
        if (LastRowColumns[i] == column) return i < size_t(m_lastRow.size()) ? m_lastRow[int(i)] : QString();
    return QString();
}

std::optional<LineKind> WholePaymentKind(const QString& code, const PostingRules& rules)
{
    if ((rules.otCodeIsDeposit && code.startsWith("OT")) || code.startsWith('P') || code.startsWith('D'))
        return LineKind::Deposit;
    if (code.startsWith('I') || code.startsWith('O') || code.startsWith('L')) return LineKind::BillPayment;
    if (code.startsWith("CO")) return LineKind::CompanyPayment;
    return std::nullopt;
}

LineKind ReceiptSave::Dispatch(const QString& code, const TextGrid& slips, int row, bool& cashItemMode,
                              const PostingRules& rules)
{
    if (const std::optional<LineKind> whole = WholePaymentKind(code, rules)) return *whole;
    if (slips.TextMatrix(row, SlipCol::Mark) != "*") {
        if (rules.cashItemMode && cashItemMode) {
            cashItemMode = false;
            return LineKind::CashAssessment;
        }
        return LineKind::Manual;
    }
    if (!slips.TextMatrix(row, SlipCol::PackageCode).trimmed().isEmpty()) return LineKind::Package;
    const bool fromCharge = slips.TextMatrix(row, SlipCol::FromCharge) == "Y";
    if (!fromCharge
        && (slips.TextMatrix(row, SlipCol::IDNum) == "CASH"
            || (rules.pharmacyIsWalkIn && slips.TextMatrix(row, SlipCol::SourceID) == "PH")))
        return LineKind::CashAssessment;
    if (!fromCharge) return LineKind::Assessment;
    return LineKind::ChargeSlip;
}

LineKind ReceiptSave::DispatchLine(int row)
{
    return Dispatch(m_entry.paymentCode, Slips(), row, m_cashItemMode, Posting());
}

void ReceiptSave::buildReceiptParticulars()
{
    const TextGrid& slips = Slips();
    SlipCount = 0;
    m_receiptParticulars.clear();
    auto append = [this](const QString& text) {
        m_receiptParticulars = m_receiptParticulars.isEmpty() ? text : m_receiptParticulars + "; " + text;
    };
    for (int r = 1; r < slips.Rows(); ++r) {
        const QString reference = slips.TextMatrix(r, SlipCol::Reference);
        const QString description = slips.TextMatrix(r, SlipCol::Description);
        if (!reference.trimmed().isEmpty()) ++SlipCount;
        if (isCompanyPayment()) m_receiptParticulars = "HOSPITAL BILLS";
        else if (reference.startsWith("MD") || reference == "HB") append(description);
        else if (reference.isEmpty()) {
            if (!description.isEmpty()) append(description);
        } else append(reference);
    }
}

void ReceiptSave::beginReceipt(bool emptyBuffer)
{
    m_lines = services::ReceiptPrintLines();
    // The print buffer lives on the program's connection.  Emptying it is a
    // write there, so it happens only where this transaction has written
    // nothing yet; the buffer of a company payment's later receipts is
    // emptied when they print.
    m_bufferEmptied = emptyBuffer;
    if (emptyBuffer) services::EmptyPrintBuffer(m_context.connection, m_context.user, "ReceiptSave");
    m_totalNet = db::Currency();
    m_otherPatientsNet = db::Currency();
    m_rowParticulars.clear();
    m_written = services::WrittenReceipt();
}

SaveResult ReceiptSave::StoreReceipt()
{
    SaveResult result;
    m_cashItemMode = m_entry.cashItemMode;
    m_slipCardPercent = 0;
    m_slipCashPrice = db::Currency();
    m_lastRow.clear();
    m_closed.clear();
    m_notices.clear();
    m_stockCardReads.Forget();
    QString receiptNumber;

    // The admission test warns before anything is written: a box shown while
    // the transaction holds its locks would stop every other cashier's save
    // until it is answered.
    if (const QString warning = AdmissionWarning(); !warning.isEmpty()) {
        result.refusal = warning;
        result.outcome = SaveOutcome::Refused;
        return result;
    }
    // A deposit pays only a receipt of its own patient: the save refuses
    // another's itself, whichever screen asks.
    if (const auto refused = CheckAppliedReceipts(m_entry)) {
        result.refusal = refused->message;
        result.refusedReceipt = refused->number;
        result.outcome = SaveOutcome::Refused;
        return result;
    }

    std::unique_ptr<TransactionGuard> guard;
    bool committing = false;
    try {
        m_totalCharges = m_entry.totalAmount.Stored();
        m_checkAmount = m_entry.checkAmount.Stored();
        m_cashTendered = m_entry.cashTendered.Stored();
        // The change handed back is what the tender exceeds the cash part
        // by: with a check or card paying the rest, the charges would give
        // a change nobody was handed (negative for a check alone).
        m_tenderedExcess = StoredChange(m_entry.cashTendered, m_entry.cashAmount);
        buildReceiptParticulars();

        m_payor = m_entry.payor;
        guard = std::make_unique<TransactionGuard>(*m_connection);
        beginReceipt(true);
        receiptNumber = m_entry.receiptNumber;
        SplitLineCount = 0;

        const TextGrid& slips = Slips();
        for (int r = 1; r < slips.Rows(); ++r) {
            if (ValueAt(slips, r, SlipCol::Amount).Number() != 0) {
                m_lastRow.clear();
                for (int column : LastRowColumns) m_lastRow << slips.TextMatrix(r, column);
                if (isCompanyPayment()) m_rowParticulars += slips.TextMatrix(r, SlipCol::Reference) + ";";
                else m_rowParticulars = slips.TextMatrix(r, SlipCol::Description);
                m_slipCardPercent = ValueAt(slips, r, SlipCol::CardDiscPercent).Number();
                m_slipCashPrice = ValueAt(slips, r, SlipCol::CardPrice).MoneyOrZero();
                m_totalNet += ValueAt(slips, r, SlipCol::Net).MoneyOrZero();
                if (IsAnotherPatient(slips.TextMatrix(r, SlipCol::IDNum), m_entry.idNum))
                    m_otherPatientsNet += ValueAt(slips, r, SlipCol::Net).MoneyOrZero();

                const LineKind kind = DispatchLine(r);
                const LinePoster* poster = m_posters.Find(kind);
                if (!poster)
                    throw std::runtime_error(("No poster for " + LinePosterName(kind)).toStdString());
                (*poster)(*this, r, receiptNumber);
                WriteReceiptLine(r, receiptNumber);
            }
            ++SplitLineCount;
            if (isCompanyPayment() && SplitLineCount == 10 && r < SlipCount) {
                SplitLineCount = 0;
                Execute(m_numbering.CounterStatement(m_context));
                WriteMaster(receiptNumber, true);
                closeReceipt(receiptNumber, true);
                result.receipts << receiptNumber;
                beginReceipt(false);
                receiptNumber = m_numbering.NextReceiptNumber([this](const QString& notice) { m_notices << notice; });
            }
        }

        if (!m_entry.discount.Blank()) WriteOverallDiscount(receiptNumber);
        Execute(m_numbering.CounterStatement(m_context));
        WriteMaster(receiptNumber, false);
        WriteDischargeNotice();
        CloseTemporaryReceipts(receiptNumber);
        WriteCardPayment(receiptNumber);

        closeReceipt(receiptNumber, false);
        result.receipts << receiptNumber;
        // The books asked of every receipt the save wrote and every
        // temporary receipt it applied, before anything of it is kept.
        services::CheckLedger(*m_connection, result.receipts + AppliedReceiptNumbers());
        committing = true;
        guard->Commit();
    } catch (const std::exception& e) {
        result.error = QString::fromStdString(e.what());
        result.failure = db::FailureOf(e);
        const bool opened = guard != nullptr;
        guard.reset();   // rolls back whatever the server still holds
        std::optional<bool> stored = false;
        // A commit that reports an error may have taken effect all the same
        // (an acknowledgement lost on the way, an I/O error after the
        // commit point): the server is asked before the cashier is told.
        if (committing) stored = storedDespiteCommitError(receiptNumber);
        const bool receiptRefused = !committing && isRefusedReceipt(e);
        if (!committing && (isStandingRefusal(e) || receiptRefused)) {
            // A slip or item no longer unpaid on file (another terminal paid
            // it since the screen loaded it, or it was withdrawn), or what is
            // stored refusing the save for good (a temporary receipt whose
            // doctor's fee a refund voucher pays): saving again would be
            // refused again, so the cashier is told the server's reason and
            // the entry stays to be put right.
            result.outcome = SaveOutcome::Refused;
            result.refusal = static_cast<const db::DbException&>(e).Description();
            if (receiptRefused) {
                result.refusedReceipt = m_closingReceipt;
                result.refusal += ReceiptTakenOff(m_closingReceipt);
            }
            result.attempted = receiptNumber;
            result.receipts.clear();
            m_closed.clear();
            result.notices = m_notices;
            return result;
        }
        if (stored != true) {
            result.outcome = opened ? SaveOutcome::NotSaved : SaveOutcome::Failed;
            result.inDoubt = !stored.has_value();
            // The counters may have moved in the file with a commit that
            // took effect unseen: the next number is proposed from the file.
            if (result.inDoubt) services::MarkCountersUnknown();
            result.attempted = receiptNumber;
            result.receipts.clear();
            result.link = RestoreLink(*m_connection);
            m_closed.clear();
            result.notices = m_notices;
            return result;
        }
    }
    result.notices = m_notices;

    // Stored: from here on nothing can undo the receipts, so the counters and
    // the screen's mode follow them whatever printing does.
    m_numbering.Commit();
    result.cashItemMode = m_cashItemMode;
    result.slipCardPercent = m_slipCardPercent;
    result.slipCashPrice = m_slipCashPrice;
    result.outcome = SaveOutcome::Saved;
    return result;
}

bool ReceiptSave::isStandingRefusal(const std::exception& e)
{
    // The marks of a charge slip and of an assessment item refuse what is
    // not unpaid on file; a final refusal is one trying again cannot change.
    const auto* db = dynamic_cast<const db::DbException*>(&e);
    if (!db) return false;
    const services::RefusalKind kind = services::KindOfRefusal(db->Number());
    return kind == services::RefusalKind::SlipTaken || kind == services::RefusalKind::Final;
}

bool ReceiptSave::isRefusedReceipt(const std::exception& e)
{
    // The closing of a temporary receipt refuses one that stands no more
    // (applied elsewhere, cancelled, given back since it was listed) or that
    // may not pay this receipt (another patient's): it comes off the list.
    const auto* db = dynamic_cast<const db::DbException*>(&e);
    return db && services::TakesAppliedReceiptOff(db->Number());
}

std::optional<bool> ReceiptSave::storedDespiteCommitError(const QString& receiptNumber)
{
    try {
        db::ConnectionPtr fresh = db::Connection::Open(m_connection->ConnectionString(), m_connection->ConnectionTimeout());
        return ReceiptStored(*fresh, receiptNumber);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

SaveLink RestoreLink(db::Connection& connection)
{
    if (!connection.Lost()) return SaveLink::Kept;
    try {
        connection.Reopen();
        return SaveLink::Restored;
    } catch (const std::exception&) {
        return SaveLink::Unreachable;
    }
}

bool ReceiptSave::ReceiptStored(db::Connection& connection, const QString& receiptNumber) const
{
    return m_written.IsStored(connection, receiptNumber);
}

void ReceiptSave::closeReceipt(const QString& receiptNumber, bool closingSplit)
{
    m_closed.push_back({std::move(m_lines), receiptNumber, m_totalNet, PrintsDirect(closingSplit), m_bufferEmptied});
}

bool ReceiptSave::PrintsDirect(bool closingSplit) const
{
    return closingSplit || m_context.directPrint;
}

std::optional<ReceiptPrintout> ReceiptSave::PrintoutDetails(db::Currency) const
{
    return std::nullopt;
}

ReceiptPrintout ReceiptSave::ViewerPrintout(db::Currency netTotal) const
{
    ReceiptPrintout p;
    p.payor = m_payor;
    p.roomID = m_entry.payorRoomID;
    p.hospnum = m_entry.payorHospnum;
    p.address = m_entry.payorAddress;
    p.company = m_entry.accountName;
    p.dcrDate = m_entry.payorDcrDate;
    p.payMode = "CASH";
    p.checkNo = m_entry.checkNum;
    p.bank = m_entry.draweeBank;
    p.card = m_entry.card;
    p.approvalNumber = m_entry.approval;
    p.cashier = m_context.userName;
    p.userID = m_context.user;
    p.totalAmount = netTotal.toDouble();
    p.cashAmount = m_entry.cashAmount.Number();
    p.checkAmount = m_entry.checkAmount.Number();
    p.cardAmount = m_entry.cardAmount.Number();
    p.cashTendered = m_entry.cashTendered.Number();
    p.changeAmount = m_tenderedExcess.toDouble();
    p.paymentOf = m_receiptParticulars;
    return p;
}

// ---------------------------------------------------------------- steps

void ReceiptSave::WriteReceiptLine(int row, const QString& receiptNumber)
{
    const TextGrid& slips = Slips();
    auto cell = [&](int column) { return slips.TextMatrix(row, column); };
    auto value = [&](int column) { return ValueAt(slips, row, column); };
    const double cardPercent = m_slipCardPercent;
    db::Currency gross = value(SlipCol::Amount).MoneyOrZero();
    db::Currency discount = value(SlipCol::DiscAmount).MoneyOrZero();
    db::Currency net = value(SlipCol::Net).MoneyOrZero();
    if (!cell(SlipCol::CardNum).isEmpty() && cardPercent != 0) {
        gross = m_entry.SlipManuGross;
        discount = m_entry.SlipManuDiscount;
        net = m_entry.SlipManuGross - m_entry.SlipManuDiscount;
    }
    m_written.AddLine(cell(SlipCol::Reference), net);
    Execute(services::SaveChargeSlipsCall({
        .receiptNumber = receiptNumber,
        .slipReference = cell(SlipCol::Reference),
        .code = cell(SlipCol::Code),
        .itemID = cell(SlipCol::ItemID),
        .grossAmount = gross,
        .discountCode = cell(SlipCol::DiscCode),
        .discountPercent = wholePercent(value(SlipCol::DiscPercent).Number()),
        .discountAmount = discount,
        .netAmount = net,
        .referenceNumber = cell(SlipCol::AccountCode),
        .principalOR = m_context.principalOR,
        .employeeCode = m_context.user,
        .particulars = ReceiptLineParticulars(),
        .mssMark = cell(SlipCol::MSS),
        .drCrMark = cell(SlipCol::DrCr),
        .group = cell(SlipCol::Group),
        .fromChargeMark = cell(SlipCol::FromCharge),
        .patientIDNum = cell(SlipCol::IDNum),
        .sourceID = cell(SlipCol::SourceID),
        .cardDiscountAmount = m_slipCashPrice * (cardPercent / 100),
        .cashPrice = m_slipCashPrice,
        .cardDiscountPercent = db::Currency::fromDouble(cardPercent),
        .client = m_context.client,
    }));
}

void ReceiptSave::WriteOverallDiscount(const QString& receiptNumber)
{
    const db::Currency negated = -m_entry.discount.Stored();
    const QString discountCode = m_entry.discountType.left(2);
    const QString paymentLetter = m_entry.paymentCode.left(1);

    services::StoredProcs::PaymentDiscountValues line;
    line.payor = m_payor;
    line.amount = negated;
    line.user = m_context.collector;
    line.lineKind = "D";
    line.collectionDate = collectionDate(m_context);
    line.payorIDNum = "CASH";
    line.transactionCode = discountCode;
    line.patientType = text::IsNumeric(lastRow(SlipCol::IDNum)) ? "I" : "O";
    line.receiptNumber = receiptNumber;
    line.slipReference = lastRow(SlipCol::Reference);
    line.quantity = 1;
    line.paymentLetter = paymentLetter;
    line.patientIDNum = lastRow(SlipCol::IDNum);
    Execute(services::StoredProcs::SavePaymentDiscountCall(line));

    m_written.AddLine(lastRow(SlipCol::Reference), negated);
    Execute(services::SaveChargeSlipsCall({
        .receiptNumber = receiptNumber,
        .slipReference = lastRow(SlipCol::Reference),
        .code = discountCode,
        .grossAmount = negated,
        .netAmount = negated,
        .referenceNumber = lastRow(SlipCol::AccountCode),
        .principalOR = m_context.principalOR,
        .employeeCode = m_context.collector,
        .mssMark = lastRow(SlipCol::MSS),
        .drCrMark = lastRow(SlipCol::DrCr),
        .group = lastRow(SlipCol::Group),
        .fromChargeMark = lastRow(SlipCol::FromCharge),
        .patientIDNum = lastRow(SlipCol::IDNum),
        .sourceID = lastRow(SlipCol::SourceID),
        .client = m_context.client,
    }));

    m_lines.AddDetail(QString(), QString(), m_entry.SlipDescription, negated, receiptNumber, paymentLetter, 1,
                         db::Currency(), QString(), db::Currency(), db::Currency(), db::Currency());
}

QString ReceiptSave::AdmissionWarning() const
{
    const QString id = m_entry.idNum;
    // No new try can pass while the payment code stays: the cashier is told
    // which one the admission wants.
    if (m_entry.paymentCode.toUpper().contains("INPATIENT")) {
        if (id != "CASH" && !text::IsNumeric(id)) return OutpatientAdmissionWarning;
    } else if (text::IsNumeric(id)) {
        return InpatientAdmissionWarning;
    }
    return QString();
}

QString ReceiptSave::MasterPaymentLetter() const
{
    const QString& code = m_entry.paymentCode;
    return code.startsWith("CO") ? "V" : code.startsWith("CI") ? "I" : code.left(1);
}

QString ReceiptSave::MasterInOut(bool) const
{
    return m_entry.paymentCode.toUpper().contains("INPATIENT") ? "I" : "O";
}

void ReceiptSave::WriteMaster(const QString& receiptNumber, bool closingSplit)
{
    m_written.amount = m_totalNet;
    m_written.cash = m_entry.cashAmount.Stored();
    m_written.check = m_checkAmount;
    m_written.card = m_entry.cardAmount.Stored();
    m_written.user = m_context.user;
    m_written.idNum = m_entry.idNum;
    m_written.payor = m_payor;
    Execute(services::SaveORMasterCall({
        .receiptNumber = receiptNumber,
        .collectionDate = collectionDate(m_context),
        .total = m_totalNet,
        .cashAmount = m_written.cash,
        .checkNumber = m_entry.checkNum,
        .draweeBank = m_entry.draweeBank,
        .checkAmount = m_checkAmount,
        .cashierCode = m_written.user,
        .payorIDNum = m_entry.idNum,
        .payorName = m_payor,
        .patientType = MasterInOut(closingSplit),
        .printType = MasterPaymentLetter(),
        .paymentFor = m_receiptParticulars,
        .particulars = MasterParticulars(),
        .transactionCode = lastRow(SlipCol::Code),
        .checkDate = dateText(m_entry.checkDate),
        .card = m_entry.card,
        .approvalNumber = m_entry.approval,
        .cardDate = dateText(m_entry.cardDate),
        .cardAmount = m_written.card,
        .cashTendered = m_cashTendered,
        .change = MasterChange(),
        .editionFlag = m_context.uvakEdition,
        .shift = m_context.shift,
        .principalOR = m_context.principalOR,
        .batch = m_context.batch,
        .user = m_context.user,
    }));
}

void ReceiptSave::WriteDischargeNotice()
{
    if (!m_context.connection) throw std::logic_error("Not connected to the server.");
    if (!services::HasDischargeNotice(*m_context.connection, m_entry.idNum)) return;
    // What the patient paid: the lines of other patients' slips on the
    // receipt are theirs.
    Execute("Update Station..tbNurseDischargeNotice set PaidDate = '" + collectionDate(m_context) + "', AmountPaid = '"
            + services::sql::Money(m_totalNet - m_otherPatientsNet) + "' where IDNum = "
            + services::sql::Text(m_entry.idNum));
}

QStringList ReceiptSave::AppliedReceiptNumbers() const
{
    QStringList numbers;
    if (!m_entry.appliedReceipts) return numbers;
    const TextGrid& applied = *m_entry.appliedReceipts;
    for (int r = 0; r < applied.Rows(); ++r) numbers << applied.TextMatrix(r, TRCol::RefNum);
    return numbers;
}

void ReceiptSave::CloseTemporaryReceipts(const QString& receiptNumber)
{
    if (!m_entry.appliedReceipts) return;
    const TextGrid& applied = *m_entry.appliedReceipts;
    for (int r = 0; r < applied.Rows(); ++r) {
        m_closingReceipt = applied.TextMatrix(r, TRCol::RefNum);
        // What the list showed it holds goes with it: one given back since
        // is refused inside this transaction, where its standing is read.
        const QString held = applied.TextMatrix(r, TRCol::Held);
        Execute("Billing..spCash_CancelPR " + services::sql::Text(m_closingReceipt) + ", "
                + services::sql::Text(m_context.user) + ", " + services::sql::Text(receiptNumber)
                + (held.isEmpty() ? QString() : ", " + services::sql::Text(held)));
    }
}

void ReceiptSave::WriteCardPayment(const QString& receiptNumber)
{
    const double amount = m_entry.cardAmount.Number();
    if (amount == 0) return;
    const QString& user = m_context.user;
    Execute(CardMasterSQL(receiptNumber, m_entry.card, m_context.collectionDate.date(), amount, user,
                          m_entry.idNum, QString(), m_payor, m_receiptParticulars, user));
}

QString CardMasterSQL(const QString& receiptNumber, const QString& card, const QDate& date, double amount,
                      const QString& user, const QString& idNum, const QString& reference, const QString& payor,
                      const QString& particulars, const QString& secondUser)
{
    using namespace services::sql;
    const QStringList values = {
        Text(receiptNumber), Text(card), Text(text::Format(date, "MM/dd/yyyy")), Money(amount),
        Text(user), Text(idNum), Text(reference), FreeText(payor), FreeText(particulars), Text(secondUser),
        Text(receiptNumber),
    };
    return "BILLING..spCash_SaveCardMaster " + values.join(", ");
}

} // namespace payment
