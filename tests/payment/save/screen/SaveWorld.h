#pragma once
// What the tests of the Save of the payment screens share: the engine's save
// world (../StoreWorld.h) of a series, with the receipts printed to PDF (each
// receipt that opens in the receipt viewer closed and counted), a stand-in of
// the screen that the Save handler drives with the series' numbering, save
// and posters, and the handler's Save.  SaveWorld is it for the
// cash-transaction screen's receipts; the manual OR and temporary receipt
// screens' tests make theirs from it with their series.

#include "SaveFaults.h"

#include "payment/save/StoreWorld.h"

#include "payment/cash/CashGrids.h"
#include "payment/cash/CashReceiptNumbering.h"
#include "payment/ReceiptSeries.h"
#include "payment/WorkingSeries.h"
#include "payment/save/ReceiptPrintout.h"
#include "payment/save/screen/SaveHandler.h"
#include "payment/save/screen/SeriesSaveScreen.h"
#include "payment/SlipLoader.h"

#include "printing/PrintingTestSupport.h"
#include "services/PrintQString.h"
#include "support/JournalFault.h"
#include "support/MessageBoxScript.h"
#include "support/Recorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace savetest {

using namespace payment::cash;

// The slip line of a slip just loaded, as the payment screens fill it.
inline std::vector<std::pair<int, QString>> LoadedLine(const LoadedSlip& slip)
{
    const QString amount = services::sql::Money(slip.SlipAmount);
    return {{SlipCol::Mark, "*"},
            {SlipCol::Reference, slip.SlipRef},
            {SlipCol::Description, slip.SlipDescription + " " + slip.SlipRef},
            {SlipCol::Net, amount},
            {SlipCol::Amount, amount},
            {SlipCol::AccountCode, slip.SlipAccountCode},
            {SlipCol::FromCharge, slip.SlipFromCharge},
            {SlipCol::IDNum, slip.SlipIDNum},
            {SlipCol::SourceID, slip.SlipDepartmentID},
            {SlipCol::PackageCode, slip.SlipPackageCode}};
}

// The cash-transaction screen's series as the screen numbers it, with its
// grid's columns and its change dialog.
struct CashScreenSeries : CashSeries
{
    using Numbering = CashReceiptNumbering;
    static const std::vector<GridColumn>& Columns() { return payment::cash::SlipColumns(); }
    static QString FindNextNumber(const ReceiptEntry& entry) { return FindNextReceiptNumber(entry.vatChosen); }
    static constexpr bool ChangeDialog = true;
};

// The series' save, keeping the printout of each receipt it prints.
template <class Save>
class RecordingSave : public Save
{
public:
    RecordingSave(const ReceiptEntry& e, db::ConnectionPtr c, ReceiptNumbering& n, const LinePosters& p,
                  const services::PostingContext& context, std::vector<ReceiptPrintout>& printed)
        : Save(e, std::move(c), n, p, context), m_printed(printed)
    {
    }

    std::optional<ReceiptPrintout> PrintoutDetails(db::Currency netTotal) const override
    {
        m_printed.push_back(this->Printout(netTotal));
        return Save::PrintoutDetails(netTotal);
    }

private:
    std::vector<ReceiptPrintout>& m_printed;
};

// The screen as the Save handler sees it, holding the payment, recording
// what was done to it (`done`) and, for a series whose save fills a
// printout of its own, the printout of every receipt it prints.  A series
// may add to the traits of StoreWorld.h: FindNextNumber(entry), the next
// free number the screen shows; ChangeDialog, when its screen prompts the
// printer and shows the change; SaveRules(), the screen's own rules of the
// Save where they differ from the cash screen's (SeriesScreen below).
template <class Series>
class FakeSeriesScreen : public ReceiptSaveScreen, public Payment<Series>
{
public:
    QStringList done;   // what the handler did, in order
    std::vector<ReceiptPrintout> printed;

    ReceiptEntry Entry() override { return Payment<Series>::Entry(); }
    db::ConnectionPtr EntryConnection() override { return this->connection; }
    std::unique_ptr<ReceiptNumbering> Numbering(const ReceiptEntry& e) override
    {
        return MakeNumbering<typename Series::Numbering>(e);
    }
    std::unique_ptr<ReceiptSave> Save(const ReceiptEntry& e, db::ConnectionPtr c, ReceiptNumbering& n,
                                      const LinePosters& p, const services::PostingContext& context) override
    {
        using SeriesSave = typename Series::Save;
        if constexpr (requires(const SeriesSave& s) { s.Printout(db::Currency()); })
            return std::make_unique<RecordingSave<SeriesSave>>(e, std::move(c), n, p, context, printed);
        else
            return std::make_unique<SeriesSave>(e, std::move(c), n, p, context);
    }
    bool OneLineNeedsNoSlip(const QString& code) const override
    {
        if constexpr (ownRules)
            return Series::SaveRules().OneLineNeedsNoSlip(code);
        else return ReceiptSaveScreen::OneLineNeedsNoSlip(code);
    }
    const PostingRules& Posting() const override
    {
        if constexpr (ownRules) return Series::SaveRules().receipt.posting();
        else return ReceiptSaveScreen::Posting();
    }
    PaymentCodeRules CodeRules() const override
    {
        if constexpr (ownRules) return Series::SaveRules().codes;
        else return ReceiptSaveScreen::CodeRules();
    }
    TenderRules Tendering() override
    {
        if constexpr (ownRules) return Series::SaveRules().tender;
        else return ReceiptSaveScreen::Tendering();
    }
    void DisableTotalAmount() override { done << "disable total"; }
    void FocusPayor() override { done << "focus payor"; }
    void FocusChargeSlip() override { done << "focus slip"; }
    void SetReceiptNumber(const QString& number) override
    {
        this->entry.receiptNumber = number;
        done << "number " + number;
    }
    QString FindNextReceiptNumber() override { return Series::FindNextNumber(this->entry); }
    void ShowPrinterPrompt(const QString& series) override
    {
        if constexpr (changeDialog) done << "printer " + series;
    }
    void ShowChange() override
    {
        if constexpr (changeDialog) done << "change";
    }
    void ResetForNextPayment() override
    {
        this->entry = ReceiptEntry();
        this->clearGrids();
        SetReceiptNumber(FindNextReceiptNumber());
        done << "reset";
    }
    void SetCashItemMode(bool on) override { this->cashItemMode = on; }

private:
    static constexpr bool changeDialog = requires { Series::ChangeDialog; };
    static constexpr bool ownRules = requires { Series::SaveRules(); };
};

// The series of a screen whose Save has rules of its own (the manual OR and
// the temporary receipt screens), as the program describes it: the numbers
// of its working series, the Save's checks by the screen's rules.  The
// series adds its save and numbering classes, its grid's columns, its
// posters, its counter's column and its complete payment.
template <const WorkingSeries& Numbers, const SeriesSaveRules& Rules>
struct SeriesScreen
{
    static const SeriesSaveRules& SaveRules() { return Rules; }
    static QString FindNextNumber(const ReceiptEntry&) { return FindNextFreeNumber(Numbers()); }
    static std::vector<double> Counters() { return {session::Working().*Numbers.counter}; }
    // The terminal of these tests runs the UVAK edition.
    static void UseTerminal() { session::Working().UVAKEdition = true; }
    static void UseContext(services::PostingContext& context) { context.uvakEdition = true; }
};

// What the series' complete payments share: a typed emergency-room fee of
// 500.00 less a senior discount of 100.00 (the series' own code and
// description put in), and an out-patient's X-ray charge slip of 650.00,
// open: its record, and the line it loads.
inline Cells typedFeeLine(const QString& code, const QString& description)
{
    return {{SlipCol::Reference, "ER-17"}, {SlipCol::Code, code}, {SlipCol::Description, description},
            {SlipCol::Net, "400.00"}, {SlipCol::Amount, "500.00"}, {SlipCol::DiscCode, "SC"},
            {SlipCol::DiscPercent, "20"}, {SlipCol::DiscAmount, "100.00"}, {SlipCol::AccountCode, "4-01-100"},
            {SlipCol::ItemID, "ER001"}, {SlipCol::DrCr, "D"}, {SlipCol::Group, "ER"}, {SlipCol::SourceID, "ER"},
            {SlipCol::MSS, "SC-SENIOR CITIZEN"}, {SlipCol::FeeWithTax, "N"}, {SlipCol::FeeSecondFlag, "N"}};
}

inline const QString xraySlipRow =
    "INSERT INTO billing..tbCashChargeSlipMaster (SlipNum, SlipDate, Name, IDNum, HospNum, DepartmentID, AccountCode, "
    "Status) VALUES ('CS000305', '03/11/2026', 'NAVARRO, PEDRO', 'O260001', 'H000103', 'XR', '1-01-200', '')";
inline const Cells xraySlipLine = {{SlipCol::Mark, "*"}, {SlipCol::Reference, "CS000305"},
                                   {SlipCol::Description, "X-RAY CS000305"}, {SlipCol::Net, "650.00"},
                                   {SlipCol::Amount, "650.00"}, {SlipCol::DiscAmount, "0.00"},
                                   {SlipCol::AccountCode, "1-01-200"}, {SlipCol::FromCharge, "Y"},
                                   {SlipCol::IDNum, "O260001"}, {SlipCol::SourceID, "XR"}};

// The cash-transaction screen.
using FakeScreen = FakeSeriesScreen<CashScreenSeries>;

// Another cashier's terminal that saves (writes billing and station) while
// a box whose text starts with `prefix` is shown, and answers every box.  A
// box shown while the save's transaction holds its locks makes those writes
// fail, which writeFailed keeps.
class OtherTerminal : public ui::MessageHook
{
public:
    OtherTerminal(const testsupport::TestServer& server, QString prefix)
        : m_server(server), m_prefix(std::move(prefix)), m_previous(ui::SetMessageHook(this))
    {
    }
    ~OtherTerminal() override { ui::SetMessageHook(m_previous); }
    OtherTerminal(const OtherTerminal&) = delete;
    OtherTerminal& operator=(const OtherTerminal&) = delete;

    QStringList texts;
    QString writeFailed;

    std::optional<ui::Answer> onMessage(const ui::MessageRecord& box) override
    {
        texts << box.text;
        if (!box.text.startsWith(m_prefix)) return ui::Answer::OK;
        ++m_saves;
        try {
            m_server.exec(QString("billing..spCash_UpdateReceipt3 'C02','1000','2000','%1','I','P0007','1',"
                                  "'Pedro Reyes','O', ' 15', ' 0', '300', 'M', '50','V', ''")
                              .arg(1300 + m_saves));
            m_server.exec(QString("INSERT INTO station..tbNurseDischargeNotice (IDNum, NoticeDate) "
                                  "VALUES ('26009%1', '03/12/2026')")
                              .arg(m_saves, 2, 10, QChar('0')));
        } catch (const std::exception& e) {
            writeFailed = e.what();
        }
        return ui::Answer::OK;
    }
    std::optional<ui::InputReply> onInput(const ui::InputRecord&) override { return std::nullopt; }

private:
    const testsupport::TestServer& m_server;
    QString m_prefix;
    ui::MessageHook* m_previous;
    int m_saves = 0;
};

// The engine's world of a series with receipts printed to PDF and the
// stand-in screen holding the payment, saved through the Save handler.
template <class Series>
struct SeriesSaveWorld : StoreWorld<Series, printingtest::PrintingWorld, FakeSeriesScreen<Series>>
{
    using Store = StoreWorld<Series, printingtest::PrintingWorld, FakeSeriesScreen<Series>>;
    explicit SeriesSaveWorld(const QStringList& rows) : Store(rows) {}

    printingtest::PrintingWorld& printing = this->host;
    FakeSeriesScreen<Series>& screen = this->payment;
    int viewed = 0;   // the receipts that opened in the viewer

    // The Save, closing the receipt viewer each receipt opens.
    std::optional<SaveResult> save()
    {
        printingtest::ModalCloser closer;
        auto result = SaveHandler(screen, this->posters).Run();
        viewed += closer.closed;
        return result;
    }
};

// The hospital of the cash tests and `extraRows`, with the cash-transaction
// screen; receipts go straight to the printer.
struct SaveWorld : SeriesSaveWorld<CashScreenSeries>
{
    explicit SaveWorld(const QStringList& extraRows = {}) : SeriesSaveWorld(hospitalRows + extraRows) {}
};

} // namespace savetest
