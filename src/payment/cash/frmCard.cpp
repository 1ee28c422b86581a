/*
 * Lists the payment cards and lets one be changed or a new one added. The constructor builds the
 * form, sets up the grid and loads the cards; after that, pickCard copies a clicked row into the
 * fields, ClearData prepares them for a new card, and cmdSave_Click checks them, sends them to the
 * server and reloads the list. The card ID box ties these steps together: it holds a picked card's
 * ID or the word "NEW", and an empty box means nothing has been chosen yet.
 */
#include "frmCard.h"

#include "payment/ScreenParts.h"

#include "payment/entry/Grids.h"
#include "controls/FlexGrid.h"

#include "session/WorkingValues.h"
#include "platform/db/Recordset.h"
#include "platform/text/Convert.h"
#include "platform/text/SqlText.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/FormKit.h"
#include "suite/clsCurrentUser.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace payment::cash {

namespace {

namespace CardCol {
enum : int { ID = 1, Name = 2, Active = 3, WTaxExempt = 4, Count = 5 };
}


// A flag column: "True"/"False" or a number, non-zero meaning true; nothing
// for an empty cell or any other text.
std::optional<bool> flag(const QString& cell)
{
    const QString text = cell.trimmed();
    if (text.compare("True", Qt::CaseInsensitive) == 0) return true;
    if (text.compare("False", Qt::CaseInsensitive) == 0) return false;
    // Either sign counts as true: "1" and "-1" give true, "0" gives false.
    if (text::IsNumeric(text)) return text::Val(text) != 0;
    return std::nullopt;
}

} // namespace

frmCard::frmCard(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmCard");
    setWindowTitle("Card Build File");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    grdCard = new FlexGrid(&m_cards, this);
    grdCard->setObjectName("grdCard");
    txtCardID = ui::box(this, "txtCardID");
    txtCardID->setReadOnly(true);
    txtCardName = ui::box(this, "txtCardName");
    chkVat = ui::named<QCheckBox>(this, "chkVat", "WTax Exempted");
    auto* status = ui::named<QGroupBox>(this, "fraStatus", "Status");
    const auto statuses =
        ui::optionGroup(status, {{"optActive", "Active"}, {"optInActive", "InActive"}}, new QHBoxLayout(status));
    optActive = statuses[0];
    optInActive = statuses[1];

    cmdAdd = ui::named<QPushButton>(this, "cmdAdd", "&ADD NEW");
    cmdSave = ui::named<QPushButton>(this, "cmdSave", "&SAVE");
    cmdCancel = ui::named<QPushButton>(this, "cmdCancel", "&CANCEL");
    // Otherwise QDialog would let Enter in the name box press one of these buttons.
    for (QPushButton* button : {cmdAdd, cmdSave, cmdCancel}) button->setAutoDefault(false);

    auto* form = new QFormLayout;
    form->addRow("Card ID:", txtCardID);
    form->addRow("Card Name:", txtCardName);
    form->addRow(QString(), chkVat);
    form->addRow(status);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdAdd);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grdCard, 1);
    layout->addLayout(form);
    layout->addLayout(buttons);
    resize(560, 480);

    connect(grdCard, &QAbstractItemView::clicked, this, &frmCard::pickCard);
    connect(txtCardName, &QLineEdit::textEdited, this, &frmCard::nameEdited);
    connect(cmdAdd, &QPushButton::clicked, this, &frmCard::ClearData);
    connect(cmdSave, &QPushButton::clicked, this, &frmCard::cmdSave_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // A click on the box settles a flag the list left unknown.
    connect(chkVat, &QCheckBox::clicked, this, [this] { chkVat->setTristate(false); });

    // The headings come first because LoadCard returns early when the read fails or finds no card,
    // and the grid would then have no columns set up.
    InitGrid();
    LoadCard();
}

void frmCard::InitGrid()
{
    m_cards.Clear(1, CardCol::Count);
    m_cards.SetColumns({{QString(), 250}, {"CardID", 1000}, {"CardName", 3000}, {"Active", 1200}, {"WTaxExempt", 1200}});
}

// Reads the cards and rebuilds the rows. The old rows are dropped only once a result with at least
// one card is at hand, so a failed or empty read leaves the list as it was.
void frmCard::LoadCard()
{
    db::Recordset cards;
    try {
        cards = CurrentUserConnection()->OpenRecordset("Billing..sp_Billing_LoadCard");
    } catch (const db::DbException& e) {
        ui::MsgBox("The cards could not be read:\n" + e.Description(), ui::Buttons::OKOnly, ui::Icon::Critical,
                   windowTitle());
        return;
    }
    if (cards.Eof()) return;
    // The headings are the result's column names.
    const QStringList names{"CardID", "CardName", "Active", "WTaxExempt"};
    m_cards.SetRows(1);
    // Column 0 has no name of its own, hence the shift by one: grid column 1 takes names[0],
    // "CardID".
    for (int col = 1; col < CardCol::Count; ++col) m_cards.SetTextMatrix(0, col, names[col - 1]);
    for (; !cards.Eof(); cards.MoveNext()) {
        const int row = m_cards.AddRow();
        for (int col = 1; col < CardCol::Count; ++col)
            m_cards.SetTextMatrix(row, col, cards.Fields(names[col - 1]).Text());
    }
}

// Prepares a new card that is active and not exempt. The "NEW" put in the ID box is what
// cmdSave_Click later turns into the number 0.
void frmCard::ClearData()
{
    txtCardID->setText("NEW");
    txtCardName->clear();
    setStatus(true);
    chkVat->setTristate(false);
    chkVat->setChecked(false);
}

QChar frmCard::SQLType(QChar key)
{
    if (key >= 'a' && key <= 'z') return key.toUpper();
    if (key == '\'') return '`';
    return key;
}

// Rewrites the name through SQLType as it is typed. The replacement is one character for one, so
// the old cursor position still fits; it must be restored because setText moves the cursor to the
// end. setText does not send textEdited, so this slot does not call itself.
void frmCard::nameEdited(const QString& typed)
{
    QString shown = typed;
    for (QChar& ch : shown) ch = SQLType(ch);
    if (shown == typed) return;
    const int at = txtCardName->cursorPosition();
    txtCardName->setText(shown);
    txtCardName->setCursorPosition(at);
}

void frmCard::setStatus(std::optional<bool> active)
{
    // Both options can be cleared only while they are not exclusive.
    for (QRadioButton* option : {optActive, optInActive}) option->setAutoExclusive(false);
    optActive->setChecked(active.value_or(false));
    optInActive->setChecked(active.has_value() && !*active);
    for (QRadioButton* option : {optActive, optInActive}) option->setAutoExclusive(true);
}

void frmCard::pickCard()
{
    const QModelIndex at = grdCard->currentIndex();
    if (!at.isValid()) return;
    // The view's rows start below the fixed ones: with one heading row, the first card is view row
    // 0 but grid row 1.
    const int row = at.row() + m_cards.FixedRows();
    txtCardID->setText(m_cards.TextMatrix(row, CardCol::ID));
    txtCardName->setText(m_cards.TextMatrix(row, CardCol::Name));
    setStatus(flag(m_cards.TextMatrix(row, CardCol::Active)));
    const std::optional<bool> exempt = flag(m_cards.TextMatrix(row, CardCol::WTaxExempt));
    // The third state is allowed only while the stored flag cannot be read; cmdSave_Click refuses
    // it until the cashier has settled the box.
    chkVat->setTristate(!exempt.has_value());
    chkVat->setCheckState(!exempt ? Qt::PartiallyChecked : *exempt ? Qt::Checked : Qt::Unchecked);
}

// Checks that a card is chosen, then its status, then the exemption, and stops at the first one
// missing with a message. Nothing is sent until all three are settled, so the "1" and "0" flags in
// the call stand for a choice actually made.
void frmCard::cmdSave_Click()
{
    const QString id = txtCardID->text().trimmed();
    auto refuse = [this](const QString& text) {
        ui::MsgBox(text, ui::Buttons::OKOnly, ui::Icon::Exclamation, windowTitle());
    };
    if (id.isEmpty()) {
        refuse("Please pick a card from the list or click ADD NEW.");
        return;
    }
    if (!optActive->isChecked() && !optInActive->isChecked()) {
        refuse("Please set the card's status: Active or InActive.");
        return;
    }
    if (chkVat->checkState() == Qt::PartiallyChecked) {
        refuse("Please check or uncheck WTax Exempted.");
        return;
    }
    // "NEW" becomes 0 and "12" becomes 12. This argument goes into the call without quotes, and
    // the conversion to an integer makes sure that only a number can stand there.
    const QString cardID = id == "NEW" ? QString("0") : QString::number(qint64(text::Val(id)));
    const QString sql = "Billing..sp_Billing_SaveCard " + cardID + ", '" + text::SqlSafe(txtCardName->text()) + "','"
                        + (optActive->isChecked() ? "1" : "0") + "','" + (chkVat->isChecked() ? "1" : "0") + "'";
    try {
        CurrentUserConnection()->Execute(sql);
    } catch (const db::DbException& e) {
        ui::MsgBox("The card was not saved:\n" + e.Description(), ui::Buttons::OKOnly, ui::Icon::Critical,
                   windowTitle());
        return;
    }
    // Reached only after a successful save; on a failure the fields keep what was typed for
    // another try.
    LoadCard();
    ClearData();
}

} // namespace payment::cash
