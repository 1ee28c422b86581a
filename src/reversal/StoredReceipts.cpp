/*
 * Carries a reversing window from look-up to posting. A window loads the header, lets
 * RefuseReceipt judge it, and binds the detail lines to a ReceiptDetailGrid; PostFromWindow then
 * runs its statements and reports a failure. ReadDetailLines reads the same query as the grid on
 * the posting's own connection, and RevenueStock remembers stock look-ups between lines. A number
 * box is guarded by a LeaveCheck, an event filter that remembers the last accepted text until
 * RecheckOnLeave clears it; the filters share one pointer to the box that is getting the focus
 * back.
 */
#include "StoredReceipts.h"

#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/text/Convert.h"
#include "platform/text/Format.h"
#include "platform/text/SqlText.h"
#include "platform/ui/FieldChecks.h"
#include "platform/ui/MessageBox.h"
#include "services/LinePostings.h"
#include "services/Module1.h"
#include "services/Posting.h"
#include "services/ServerRefusals.h"
#include "session/WorkingValues.h"
#include "suite/clsCurrentUser.h"
#include "platform/ui/Hourglass.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>
#include <QCursor>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace payment {

QString StoredReceiptHeader::PatientType() const
{
    return text::IsNumeric(idNum) ? "I" : "O";
}

std::optional<StoredReceiptHeader> LoadReceiptHeader(const QString& number)
{
    db::Recordset rs = session::Working().DBConnection->OpenRecordset("billing..sp_Cash_LoadORNumber '"
                                                                      + text::SqlSafe(number) + "'");
    if (rs.Eof()) return std::nullopt;
    StoredReceiptHeader header;
    header.status = rs.Fields("Status").Text();
    header.cutOffDate = rs.Fields("CutOffDate").DateTime();
    header.paymentFrom = rs.Fields("PaymentFrom").Text();
    header.idNum = rs.Fields("IDNum").Text();
    // Asked first because the result may come without this column; hospnum then stays empty.
    if (rs.HasField("Hospnum")) header.hospnum = rs.Fields("Hospnum").Text();
    return header;
}

bool RefuseReceipt(const QString& number, const std::optional<StoredReceiptHeader>& header,
                   const ReceiptRefusals& refusals)
{
    auto refuse = [&](const QString& text, ui::Icon icon, const QString& title) {
        // Works on a copy, since replace edits in place: "%1 is cancelled." for number 1001 shows
        // "1001 is cancelled."
        ui::MsgBox(QString(text).replace("%1", number), ui::Buttons::OKOnly, icon, title);
        return true;
    };
    if (!header) return refuse(refusals.notOnFile, ui::Icon::Information, QString());
    if (header->status == "C" && !refusals.cancelled.isEmpty())
        return refuse(refusals.cancelled, ui::Icon::Exclamation, refusals.title);
    if (header->status == "P" && !refusals.posted.isEmpty())
        return refuse(refusals.posted, ui::Icon::Exclamation, refusals.title);
    if (!refusals.otherDate.isEmpty()) {
        // Both sides are compared as formatted days, so the time of day does not count. A missing
        // stored date becomes an empty string and is refused as another date.
        const QString stored = header->cutOffDate ? text::Format(*header->cutOffDate, "mm/dd/yyyy") : QString();
        if (stored != text::Format(session::Working().CutOffDate, "mm/dd/yyyy"))
            return refuse(refusals.otherDate, ui::Icon::Information, QString());
    }
    return false;
}

QString NothingLeftToGiveBack(const QString& number)
{
    return "Nothing of " + number + " is left to give back.";
}

QString RefuseNothingLeftSQL(const QString& number, const QString& action)
{
    return "billing..spCash_RefuseNothingLeft '" + text::SqlSafe(number) + "', '" + text::SqlSafe(action) + "'";
}

QString NothingLeftRefusal(db::Connection& connection, const QString& number)
{
    try {
        db::ExecuteChecked(connection, RefuseNothingLeftSQL(number, "give back"));
    } catch (const db::DbException& e) {
        // Only this number means that nothing is left. Any other error is rethrown, as an empty
        // return would tell the caller that something is.
        if (e.Number() == services::refusal::NothingLeft) return e.Description();
        throw;
    }
    return QString();
}

std::vector<QPushButton*> AddActionButtons(QDialog* dialog, QBoxLayout* row, const QStringList& captions,
                                           const std::function<void(int)>& clicked)
{
    std::vector<QPushButton*> buttons;
    row->addStretch();
    for (int i = 0; i < captions.size(); ++i) {
        auto* button = new QPushButton(captions[i], dialog);
        button->setObjectName(QString("cmdCancel(%1)").arg(i));
        button->setEnabled(false);
        // Without this, Qt makes a dialog's push buttons auto-default, and Enter in a number box
        // could press one of them.
        button->setAutoDefault(false);
        row->addWidget(button);
        // The lambda holds its own copies of `clicked` and `i`, as both are gone by the time a
        // button is pressed.
        QObject::connect(button, &QPushButton::clicked, dialog, [clicked, i] { clicked(i); });
        buttons.push_back(button);
    }
    auto* close = new QPushButton("&Close", dialog);
    close->setObjectName("cmdClose");
    close->setAutoDefault(false);
    row->addWidget(close);
    QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::reject);
    buttons.push_back(close);
    return buttons;
}

bool PostFromWindow(QWidget* window, const QString& what, QPushButton* pressed, const std::function<void()>& prepare,
                    const std::function<void(db::Connection&)>& statements,
                    const std::function<bool(db::Connection&)>& posted, const QString& done,
                    const std::function<void()>& refused)
{
    pressed->setEnabled(false);
    services::PostingResult result;
    {
        // The inner scope takes the hourglass down before any message box opens.
        ui::Hourglass busy;
        try {
            prepare();
            result = services::RunPosting(statements, posted);
        } catch (const std::exception& e) {
            // A look-up that throws in `prepare` lands here before RunPosting has been called; its
            // text travels in the result to the message below.
            result.error = QString::fromStdString(e.what());
        }
    }
    if (result.posted()) return true;
    const bool final = result.outcome == services::PostingResult::Outcome::Refused;
    ui::MsgBox(services::PostingFailedMessage(what, result, done), ui::Buttons::OKOnly,
               final ? ui::Icon::Exclamation : ui::Icon::Critical, window->windowTitle());
    // Enabled before `refused` runs, so that a reload which finds nothing left can disable the
    // button again and have the last word.
    pressed->setEnabled(true);
    if (final && refused) {
        // A failed reload is told on its own; the posting's result stays false either way.
        try {
            ui::Hourglass busy;
            refused();
        } catch (const std::exception& e) {
            ui::MsgBox(QString::fromStdString(e.what()), ui::Buttons::OKOnly, ui::Icon::Critical, window->windowTitle());
        }
    }
    return false;
}

bool HasOfficialReceiptRight()
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() != "frmMainCashier") continue;
        const QVariant rights = top->property("CurrentUserRights");
        // The first main window with a valid property decides, even when its rights lack the "S";
        // the logged-in user is asked only when none has one.
        if (rights.isValid()) return rights.toString().contains('S', Qt::CaseSensitive);
    }
    const auto& user = session::Working().CurrentUser;
    return user && user->UserRights().contains('S', Qt::CaseSensitive);
}

ReceiptDetailGrid::ReceiptDetailGrid(QWidget* parent) : m_view(new controls::FlexGrid(&m_grid, parent))
{
    m_view->setObjectName("grdDetails");
    // Thirteen columns, 0 to 12, so that the hidden columns 6 to 12 exist before the query is
    // bound.
    m_grid.Clear(1, 13);
    m_grid.SetColWidth(0, 500);
    for (int c = 6; c <= 12; ++c) m_grid.SetColWidth(c, 0);
}

QString ReceiptDetailGrid::DetailSQL(const QString& number, const QString& patientType)
{
    return "billing..spCash_ORDetail '" + text::SqlSafe(number) + "', '" + text::SqlSafe(patientType) + "'";
}

void ReceiptDetailGrid::Bind(const QString& number, const QString& patientType)
{
    BindQuery(DetailSQL(number, patientType));
}

const RevenueStock::Stock& RevenueStock::Of(const QString& revenueCode)
{
    auto it = m_stock.find(revenueCode);
    if (it == m_stock.end())
        it = m_stock
                 .emplace(revenueCode, Stock{services::GetRevenueLocation(revenueCode),
                                             services::StockCard::GetStockCardRevenueID(revenueCode)})
                 .first;
    // The reference stays good while further codes are added, because a std::map does not move its
    // entries.
    return it->second;
}

std::vector<services::DetailLine> ReadDetailLines(db::Connection& connection, const QString& number,
                                                  const QString& patientType)
{
    std::vector<services::DetailLine> lines;
    db::Recordset rs = connection.OpenRecordset(ReceiptDetailGrid::DetailSQL(number, patientType));
    // A posting reads what it gives back as it checks what it writes.
    db::CheckStatement(connection);
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList columns;
        // Field 0 becomes column 0 of the line, the same position Lines gives it after skipping
        // the grid's fixed column.
        for (int c = 0; c < rs.FieldCount(); ++c) columns << rs.Fields(c).Text();
        lines.emplace_back(columns);
    }
    return lines;
}

void ReceiptDetailGrid::BindQuery(const QString& sql)
{
    db::Recordset rs = session::Working().DBConnection->OpenRecordset(sql);
    // One more than the fields, for fixed column 0, and at least 13 so that column 12 can be
    // hidden: 10 fields give 13 columns, 15 give 16.
    const int columns = std::max(13, rs.FieldCount() + 1);
    // Row 0 holds the names, so 3 records need 4 rows.
    m_grid.Clear(int(rs.RecordCount()) + 1, columns);
    for (int c = 0; c < rs.FieldCount(); ++c) m_grid.SetTextMatrix(0, c + 1, rs.FieldName(c));
    for (int r = 1; !rs.Eof(); rs.MoveNext(), ++r)
        for (int c = 0; c < rs.FieldCount(); ++c) m_grid.SetTextMatrix(r, c + 1, rs.Fields(c).Text());
    m_grid.SetColWidth(0, 500);
    for (int c = 6; c <= 12; ++c) m_grid.SetColWidth(c, 0);
}

std::vector<services::DetailLine> ReceiptDetailGrid::Lines() const
{
    std::vector<services::DetailLine> lines;
    const int rows = m_grid.Rows();
    for (int r = 1; r < rows; ++r) {
        QStringList columns;
        // Starts at 1 to skip the fixed column. Padding columns come along: a 10-field result in a
        // 13-column grid gives lines of 12 columns, the last two without a field behind them.
        for (int c = 1; c < m_grid.Cols(); ++c) columns << m_grid.TextMatrix(r, c);
        lines.emplace_back(columns);
    }
    return lines;
}

namespace {

// The box a refused check is giving the focus back to.  The box that the
// focus passed through meanwhile is not checked on the way back: its
// cashier never left it.
QPointer<QLineEdit>& returningTo()
{
    // One pointer for all boxes, since the box losing the focus on the way back is not the one
    // that was refused. QPointer turns null if the box is destroyed meanwhile.
    static QPointer<QLineEdit> box;
    return box;
}

// Watches one box for FocusOut and runs its check when the focus moves on. It is a child of the
// box, so it is deleted with it and RecheckOnLeave can find it there.
class LeaveCheck : public QObject
{
public:
    LeaveCheck(QLineEdit* box, std::function<bool()> validate, std::vector<QWidget*> skip)
        : QObject(box), m_box(box), m_validate(std::move(validate)), m_skip(std::move(skip))
    {
        box->installEventFilter(this);
        ui::LeaveRule::of(box);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_box && event->type() == QEvent::FocusOut) {
            QWidget* next = QApplication::focusWidget();
            // This focus change is the return after a refusal; checking here could refuse a second
            // box and set the two fighting over the focus.
            if (returningTo() && next == returningTo()) return QObject::eventFilter(watched, event);
            // Within the window only (a correction window is a sub-window of
            // the main window, as the screens it lies beside).
            const bool validates = ui::LeaveRule::of(m_box).runs(*static_cast<QFocusEvent*>(event), next)
                                   && std::find(m_skip.begin(), m_skip.end(), next) == m_skip.end();
            // An unset m_accepted differs from an accepted empty text, so an empty box is still
            // checked the first time.
            if (validates && !(m_accepted && *m_accepted == m_box->text())) {
                const bool passed = m_validate();
                ui::LeaveRule::of(m_box).checked(passed);
                // Read after the check, so if `validate` rewrites the box, the rewritten text is
                // what counts as accepted.
                if (passed) m_accepted = m_box->text();
                else {
                    // Forgets the earlier text too: after "A" is accepted and "B" refused, typing
                    // "A" again is checked anew.
                    m_accepted.reset();
                    returningTo() = m_box;
                    // Deferred to the event loop because the focus change is still under way
                    // inside this filter. With the box as context, the call is dropped if the box
                    // is destroyed first.
                    QTimer::singleShot(0, m_box, [box = m_box] {
                        box->setFocus();
                        // Cleared straight after setFocus, so that later leaves are checked again.
                        returningTo() = nullptr;
                    });
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

public:
    void Forget() { m_accepted.reset(); }

private:
    QLineEdit* m_box;
    std::function<bool()> m_validate;
    // Compared by address only, never dereferenced.
    std::vector<QWidget*> m_skip;
    std::optional<QString> m_accepted;
};

} // namespace

void ValidateOnLeave(QLineEdit* box, std::function<bool()> validate, std::vector<QWidget*> skip)
{
    // Not a leak: the box owns the filter as its parent.
    new LeaveCheck(box, std::move(validate), std::move(skip));
}

void RecheckOnLeave(QLineEdit* box)
{
    // Entering the box again settles nothing: the text was accepted for what
    // it meant before.
    ui::LeaveRule::of(box).Unsettle();
    // LeaveCheck declares no Q_OBJECT, so dynamic_cast picks it out among the children. A box
    // without a check is simply passed over.
    for (QObject* child : box->children())
        if (auto* check = dynamic_cast<LeaveCheck*>(child)) check->Forget();
}

} // namespace payment
