/*
 * Lists the lines of the receipt or advice held in ORNum in a modal table and hands the picked one
 * back through the frmPostedOR singleton. The window does its loading while it is constructed: it
 * clears the table, reads the lines, then totals them. Each line lives twice, as texts in the
 * cells and whole in m_lines, and data roles on two of the cells tie them together. Select stores
 * the whole line in the singleton before closing, while reject empties it. A caller therefore sets
 * ORNum, calls Show and then reads Item.
 */
#include "frmPostedOR.h"

#include "CreditMemoProcessing.h"
#include "ReturnedQuantity.h"

#include "controls/ColumnFit.h"
#include "controls/GridCells.h"
#include "platform/db/Recordset.h"
#include "platform/text/Format.h"
#include "platform/text/SqlText.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/FormKit.h"
#include "services/CurrentUserValues.h"
#include "services/LogInContext.h"

#include <QDialog>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace creditmemo {

namespace {

// A blank first column plus 30 columns for the fields of a record. Headings and Widths must both
// keep this many entries, as the loading loop indexes them up to it.
constexpr int ListColumns = 31;

// Split at '|' when the lines are loaded. The first character of each piece is dropped there, so a
// new heading needs its leading '<' or it loses a letter.
const char* const Headings =
    "< |<RefNum |<RevenueID |<ChargeSlip |<ItemID |<Item Description |<Quantity |<Amount |<Discount |<Net Amount "
    "|<IDNum |<HospNum |<DrCr |<TransType |<ARCode |<RoomID |<Disc. Revenue |<Disc. Desc. |<ReportDate |<PxType "
    "|<SummaryCode |<RequestDocID |<TaxWithheld |<PFTaken |<vTax |<AccountNum |<CashIDNum |<Cash Type |<LGRP "
    "|<UserID |<Status";

// Twips of the list's columns 1 to 30.
const int Widths[ListColumns] = {200,  1000, 1000, 1000, 700, 4000, 800, 1500, 1500, 1500, 1000,
                                 1000, 500,  0,    0,    1000, 0,   2000, 0,   0,    500,  1000,
                                 0,    0,    0,    2000, 0,    0,   0,    1000, 1000};

// What a listed line still holds, kept with its Amount cell.
constexpr int HeldRole = Qt::UserRole + 1;
// Which of the lines read a list row shows, kept with its first cell.
constexpr int LineRole = Qt::UserRole + 2;

// Cells that were never filled have no item in a QTableWidget, so they are read as empty text
// instead of through a null pointer.
QString cell(const QTableWidget& list, int row, int col)
{
    const QTableWidgetItem* item = list.item(row, col);
    return item ? item->text() : QString();
}

} // namespace

class PostedItemWindow : public QDialog
{
public:
    PostedItemWindow(frmPostedOR& owner, QWidget* parent) : QDialog(parent), m_owner(owner)
    {
        setObjectName("frmPostedOR");
        setWindowTitle("Posted Medicines");
        setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowContextHelpButtonHint);

        auto* frame = new QGroupBox("OR Details", this);
        flexORDetails = ui::named<QTableWidget>(frame, "flexORDetails");
        flexORDetails->setEditTriggers(QAbstractItemView::NoEditTriggers);
        flexORDetails->setSelectionMode(QAbstractItemView::SingleSelection);
        flexORDetails->verticalHeader()->setVisible(false);
        flexORDetails->setWordWrap(false);
        // The flex grid's narrow fixed column.
        flexORDetails->horizontalHeader()->setMinimumSectionSize(1);
        // Twips become pixels at 15 to one (200 gives 13, 4000 gives 266).
        flexORDetails->setColumnWidth(0, Widths[0] / 15);
        controls::FitColumns(flexORDetails);
        auto* inFrame = new QVBoxLayout(frame);
        inFrame->addWidget(flexORDetails);

        lblTotal = ui::named<QLabel>(this, "lblTotal");
        cmdSelect = ui::named<QPushButton>(this, "cmdSelect", "&Select Item");
        // Stays disabled until LoadORDetails has put lines in the table, so a failed or empty read
        // leaves nothing to select.
        cmdSelect->setEnabled(false);
        cmdSelect->setAutoDefault(false);
        cmdCancel = ui::named<QPushButton>(this, "cmdCancel", "&Close");
        cmdCancel->setAutoDefault(false);
        auto* bottom = new QHBoxLayout;
        bottom->addWidget(new QLabel("Total Charges:", this));
        bottom->addWidget(lblTotal);
        bottom->addStretch();
        bottom->addWidget(cmdSelect);
        bottom->addWidget(cmdCancel);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(frame, 1);
        layout->addLayout(bottom);
        resize(760, 360);

        connect(cmdSelect, &QPushButton::clicked, this, [this] { Select(); });
        connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
        // A double click does not pass through the button, so it works even while that is
        // disabled. The test of column 2 ignores the blank row shown when there are no lines, as
        // its cells read as empty.
        connect(flexORDetails, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
            if (!cell(*flexORDetails, row, 2).trimmed().isEmpty()) Select();
        });
        // Takes the highlight off the cell being left before marking the new one. On the first
        // selection the previous position is -1, for which item() gives null, so nothing is reset.
        connect(flexORDetails, &QTableWidget::currentCellChanged, this, [this](int, int, int previousRow, int previousCol) {
            if (QTableWidgetItem* left = flexORDetails->item(previousRow, previousCol))
                left->setData(Qt::BackgroundRole, QVariant());
            controls::HighlightGridCell(flexORDetails, flexORDetails->hasFocus());
        });
        flexORDetails->installEventFilter(this);

        // The total comes last because it adds up the held amounts that LoadORDetails attaches to
        // the cells.
        ClearDetails();
        LoadORDetails(m_owner.ORNum);
        lblTotal->setText(" " + frmPostedOR::TotalCharges(*flexORDetails));
    }

    // Close, Esc and the close box alike: nothing picked.
    void reject() override
    {
        // The singleton outlives the window, so without this the pick of an earlier showing would
        // still be there after a close.
        m_owner.m_item = PostedItem();
        QDialog::reject();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The highlight depends on whether the table has the focus, so it is redrawn on both focus
        // events. The event itself still goes on to the base class.
        if (watched == flexORDetails && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
            controls::HighlightGridCell(flexORDetails, event->type() == QEvent::FocusIn);
        return QDialog::eventFilter(watched, event);
    }

private:
    // Leaves one blank row of four columns, which is what stays on screen when no line is found or
    // the read fails.
    void ClearDetails()
    {
        flexORDetails->setUpdatesEnabled(false);
        flexORDetails->clear();
        flexORDetails->setColumnCount(4);
        flexORDetails->setRowCount(1);
        flexORDetails->setColumnWidth(0, Widths[0] / 15);
        flexORDetails->setUpdatesEnabled(true);
    }

    void LoadORDetails(const QString& number)
    {
        // Every line is listed with what is still returnable of it (Status):
        // a line whose money was all given back (a refund, an adjustment, its
        // receipt cancelled) shows nothing returnable, so that the quantity
        // typed for it is answered as all returned.  The total is what the
        // lines still hold, not what they were paid.
        std::vector<QStringList> offered;
        // Runs parallel to `offered` and m_lines: the same index means the same line in all three.
        std::vector<double> held;
        m_lines.clear();
        try {
            db::Recordset rs = services::CurrentUserConnection().OpenRecordset("Billing..spCash_ORDetailCredit '"
                                                                               + text::SqlSafe(number) + "', ''");
            // Field 0 goes to column 1, hence one field fewer than there are columns. A record
            // with fewer fields leaves the rightmost columns empty.
            const int shown = std::min(rs.FieldCount(), ListColumns - 1);
            for (; !rs.Eof(); rs.MoveNext()) {
                QStringList texts;
                for (int col = 0; col < shown; ++col) texts << rs.Fields(col).Text();
                const double holds = rs.Fields("Held").Number();
                MemoLine line = ReadPickedLine(rs);
                // The last text is the Status column when all 30 fields came. In a shorter record
                // it belongs to another column and must not be overwritten.
                if (texts.size() == ListColumns - 1) texts.last() = line.status;
                offered.push_back(texts);
                held.push_back(holds);
                m_lines.push_back(line);
            }
        } catch (const std::exception& e) {
            ui::MsgBox("The lines of " + number + " could not be read:\n" + QString::fromStdString(e.what()),
                       ui::Buttons::OKOnly, ui::Icon::Critical, windowTitle());
            // The table has not been touched yet, so lines read before the failure are not shown
            // and Select stays disabled.
            return;
        }
        if (offered.empty()) return;
        const QStringList headings = QString(Headings).split('|');
        flexORDetails->setColumnCount(ListColumns);
        flexORDetails->setRowCount(int(offered.size()));
        for (int col = 0; col < ListColumns; ++col) {
            flexORDetails->setHorizontalHeaderItem(col, new QTableWidgetItem(headings[col].mid(1)));
            if (col > 0) {
                flexORDetails->setColumnWidth(col, Widths[col] / 15);
                // A width of 0 marks a column that is loaded but hidden; its text can still be
                // read from the cell.
                flexORDetails->setColumnHidden(col, Widths[col] == 0);
            }
        }
        for (int row = 0; row < int(offered.size()); ++row) {
            for (int col = 0; col < offered[size_t(row)].size(); ++col)
                flexORDetails->setItem(row, col + 1, new QTableWidgetItem(offered[size_t(row)][col]));
            // The cell goes on showing the amount from the record while the total uses this value:
            // a line of 500 that still holds 200 adds 200.
            if (QTableWidgetItem* amount = flexORDetails->item(row, 7)) amount->setData(HeldRole, held[size_t(row)]);
            // Select finds the whole line by this index instead of by the row's position. A row
            // without it cannot be picked.
            if (QTableWidgetItem* first = flexORDetails->item(row, 1)) first->setData(LineRole, row);
        }
        // Fires currentCellChanged, already connected by now, which updates the highlight.
        flexORDetails->setCurrentCell(0, 1);
        cmdSelect->setEnabled(true);
    }

    void Select()
    {
        // The test is on the total of the list, not on the highlighted line: with lines holding 0
        // and 150, the first can still be picked.
        if (CellNumber(lblTotal->text()) <= 0) {
            ui::MsgBox("Can't Process credit advise for the selected item. Total OR Amount is already equal to 0.",
                       ui::Buttons::OKOnly, ui::Icon::Critical, "MESSAGE");
            return;
        }
        // With no current cell currentRow() is -1, and the first row is taken.
        const int row = std::max(0, flexORDetails->currentRow());
        auto text = [&](int col) { return cell(*flexORDetails, row, col); };
        // A slip paid whole (an assessment) comes back by the per-item
        // adjustment or by cancelling its receipt: a memo takes back items.
        if (text(4).trimmed().isEmpty()) {
            // Holds either the reason for the refusal or, when finding it fails, the text of that
            // error. In both cases nothing is picked and the list stays open.
            QString refusal;
            try {
                refusal = ItemlessLineRefusal(services::CurrentUserConnection(), text(1).trimmed(),
                                              text(3).trimmed(), services::LogInContext());
            } catch (const std::exception& e) {
                refusal = QString::fromStdString(e.what());
            }
            ui::MsgBox(refusal, ui::Buttons::OKOnly, ui::Icon::Information, "MESSAGE");
            return;
        }
        const QTableWidgetItem* first = flexORDetails->item(row, 1);
        const QVariant index = first ? first->data(LineRole) : QVariant();
        // Without a valid index into m_lines the window stays open and the singleton is left as it
        // was.
        if (!index.isValid() || index.toInt() < 0 || index.toInt() >= int(m_lines.size())) return;
        PostedItem item;
        item.Line = m_lines[size_t(index.toInt())];
        item.ItemID = item.Line.itemID;
        // Must be set before accept(), which ends exec() in Show. Closing this way does not run
        // reject(), so the pick survives.
        m_owner.m_item = item;
        accept();
    }

    frmPostedOR& m_owner;
    // The lines listed, as the server gave them.
    std::vector<MemoLine> m_lines;
    QTableWidget* flexORDetails = nullptr;
    QLabel* lblTotal = nullptr;
    QPushButton* cmdSelect = nullptr;
    QPushButton* cmdCancel = nullptr;
};

frmPostedOR& frmPostedOR::Instance()
{
    static frmPostedOR picker;
    return picker;
}

void frmPostedOR::Show(QWidget* owner)
{
    PostedItemWindow window(*this, owner);
    window.exec();
}

// A held amount of 0 is a valid value and counts as 0; the Amount text is used just where no held
// value was stored. A line of 80 paid and 0 held plus one of 120 without a held value give
// "120.00".
QString frmPostedOR::TotalCharges(const QTableWidget& list)
{
    double total = 0;
    for (int row = 0; row < list.rowCount(); ++row) {
        const QTableWidgetItem* amount = list.item(row, 7);
        const QVariant held = amount ? amount->data(HeldRole) : QVariant();
        total += held.isValid() ? held.toDouble() : CellNumber(cell(list, row, 7));
    }
    return text::Format(total, "###,###,##0.00");
}

} // namespace creditmemo
