#pragma once
// What the save tests of the screens that number from a series of their own
// (the manual OR and the temporary receipt screens) share: a small hospital
// with cashier C01 logged in, whose terminal's counters are stored (manual
// OR 300 "M", PR 15, OR suffix "I"); receipts printed to PDF, each opening
// in the receipt viewer, which the world closes; a stand-in of the screen
// that the Save handler drives with the series' numbering, save and posters
// and that keeps the printout of every receipt; and the counter of the
// series as stored and in memory.
//
// A series is a traits type:
//   Save, Numbering            the screen's save and numbering classes
//                              (Save has Printout(netTotal));
//   Columns()                  the slip grid's columns;
//   Posters()                  the screen's register of line posters;
//   Series()                   the screen's series over the working values;
//   OneLineNeedsNoSlip(code)   the payment codes sparing one line its slip;
//   Codes, Tender              the screen's amount and tender rules;
//   CounterColumn, Counter()   the counter's column in the terminal record
//                              and in the working values;
//   CompletePayment(screen)    the complete payment of the series' tests.

#include "payment/save/ReceiptPrintout.h"
#include "payment/save/screen/SaveHandler.h"
#include "payment/entry/PaymentGrids.h"
#include "payment/save/SaveTerminal.h"

#include "session/WorkingValues.h"
#include "printing/PrintingTestSupport.h"
#include "services/PrintQString.h"
#include "support/MessageBoxScript.h"
#include "support/Recorder.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace seriessave {

using namespace payment;

using savetest::terminalRows;

// The series' save, keeping the printout of each receipt it prints.
template <class Save>
class RecordingSave : public Save
{
public:
    RecordingSave(const ReceiptEntry& e, db::ConnectionPtr c, ReceiptNumbering& n, const LinePosters& p,
                  std::vector<ReceiptPrintout>& printed)
        : Save(e, std::move(c), n, p), m_printed(printed)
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

// The screen as the Save handler sees it, recording what was done to it and
// the printout of every receipt its save prints.
template <class Series>
class FakeSeriesScreen : public ReceiptSaveScreen
{
public:
    ReceiptEntry entry;
    TextGrid slips{1}, items{1}, applied{0};
    db::ConnectionPtr connection;
    QStringList done;
    std::vector<ReceiptPrintout> printed;

    FakeSeriesScreen()
    {
        InitSlipGrid(slips, Series::Columns());
        InitItemGrid(items, true);
        InitTRGrid(applied);
    }

    ReceiptEntry Entry() override
    {
        ReceiptEntry e = entry;
        e.slips = &slips;
        e.items = &items;
        e.appliedReceipts = &applied;
        return e;
    }
    db::ConnectionPtr EntryConnection() override { return connection; }
    std::unique_ptr<ReceiptNumbering> Numbering(const ReceiptEntry&) override
    {
        return std::make_unique<typename Series::Numbering>();
    }
    std::unique_ptr<ReceiptSave> Save(const ReceiptEntry& e, db::ConnectionPtr c, ReceiptNumbering& n,
                                      const LinePosters& p) override
    {
        return std::make_unique<RecordingSave<typename Series::Save>>(e, std::move(c), n, p, printed);
    }
    bool OneLineNeedsNoSlip(const QString& code) const override { return Series::OneLineNeedsNoSlip(code); }
    PaymentCodeRules CodeRules() const override { return Series::Codes; }
    TenderRules Tendering() override { return Series::Tender; }
    void DisableTotalAmount() override { done << "disable total"; }
    void FocusPayor() override { done << "focus payor"; }
    void FocusChargeSlip() override { done << "focus slip"; }
    void SetReceiptNumber(const QString& number) override
    {
        entry.receiptNumber = number;
        done << "number " + number;
    }
    QString FindNextReceiptNumber() override { return FindNextFreeNumber(Series::Series()); }
    void ResetForNextPayment() override
    {
        entry = ReceiptEntry();
        InitSlipGrid(slips, Series::Columns());
        InitItemGrid(items, true);
        InitTRGrid(applied);
        SetReceiptNumber(FindNextReceiptNumber());
        done << "reset";
    }

    void line(int row, const std::vector<std::pair<int, QString>>& cells)
    {
        if (slips.Rows() <= row) slips.SetRows(row + 1);
        for (const auto& [column, text] : cells) slips.SetTextMatrix(row, column, text);
    }
    void item(const std::vector<std::pair<int, QString>>& cells)
    {
        const int r = items.Rows() == 2 && items.TextMatrix(1, ItemCol::SlipRef).isEmpty() ? 1 : items.AddRow();
        for (const auto& [column, text] : cells) items.SetTextMatrix(r, column, text);
    }

    void completePayment() { Series::CompletePayment(*this); }
};

// The hospital, the cashier's working values, the series' posters and the
// screen.
template <class Series>
struct SeriesSaveWorld
{
    explicit SeriesSaveWorld(const QStringList& rows) : printing(rows)
    {
        savetest::UseSaveTerminal();
        session::Working().UVAKEdition = true;
        // DirectPrint is set: the receipt opens in the viewer all the same.
        screen.connection = printing.server.connect();
        posters = Series::Posters();
    }

    printingtest::PrintingWorld printing;
    FakeSeriesScreen<Series> screen;
    LinePosters posters;

    const testsupport::TestServer& server() const { return printing.server; }
    // Saves, closing the receipt viewer each receipt opens; `viewed` counts them.
    std::optional<SaveResult> save()
    {
        printingtest::ModalCloser closer;
        auto result = SaveHandler(screen, posters).Run();
        viewed += closer.closed;
        return result;
    }
    int viewed = 0;
    // The series' counter stored and in memory.
    QString counter() const
    {
        db::Recordset rs = printing.server.connect()->OpenRecordset(
            QString("select %1 from billing..tbCashReceiptTerminal where TerminalID = 'C01'")
                .arg(Series::CounterColumn));
        return rs.Fields(Series::CounterColumn).Text() + " memory " + QString::number(Series::Counter());
    }
};

} // namespace seriessave
