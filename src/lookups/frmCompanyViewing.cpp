/*
 * Shows companies in a grid, filtered by a typed name. Each opening of the dialog clears the name,
 * prepares the grid's columns and loads the list; Enter in the name box and the search button run
 * the same load again. The load replaces the grid's contents with what the stored procedure
 * returns and writes nothing back.
 */
#include "lookups/frmCompanyViewing.h"

#include "controls/ctlGrid.h"
#include "platform/db/Error.h"
#include "platform/text/SqlText.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/FormKit.h"
#include "services/CurrentUserValues.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace lookups {

namespace {

// Twips of the window's design at this screen's resolution.
int Pixels(const QWidget* widget, int twips)
{
    // A twip is 1/1440 inch, so at 96 dots per inch the design width 10365 becomes 691 pixels and
    // the height 8925 becomes 595.
    return qRound(twips * widget->logicalDpiX() / 1440.0);
}

} // namespace

frmCompanyViewing::frmCompanyViewing(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCompanyViewing"));
    setWindowTitle(QStringLiteral("Company Viewing"));
    // CustomizeWindowHint drops the default title-bar buttons, so only the title and the close
    // button are asked for, which suits a window of fixed size.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Pixels(this, 10365), Pixels(this, 8925));

    lblLabel = ui::named<QLabel>(this, QStringLiteral("lblLabel"), QStringLiteral("Company Name"));
    QFont labelFont(QStringLiteral("Arial"), 9);
    labelFont.setBold(true);
    lblLabel->setFont(labelFont);
    lblLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette red = lblLabel->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    lblLabel->setPalette(red);

    txtSearch = ui::box(this, QStringLiteral("txtSearch"));
    txtSearch->setFont(QFont(QStringLiteral("Tahoma"), 8));
    // Routes the box's key presses through eventFilter, where Enter starts the search.
    txtSearch->installEventFilter(this);

    cmdSearch = ui::named<QPushButton>(this, QStringLiteral("cmdSearch"));
    cmdSearch->setIcon(QIcon::fromTheme(QStringLiteral("edit-find"), style()->standardIcon(QStyle::SP_FileDialogContentsView)));
    cmdSearch->setToolTip(QStringLiteral("Search"));
    // Enter in the name box searches once, by itself, not through a default button.
    cmdSearch->setAutoDefault(false);
    connect(cmdSearch, &QPushButton::clicked, this, &frmCompanyViewing::LoadCompany);

    grdCompany = new controls::ctlGrid(this);
    grdCompany->setObjectName(QStringLiteral("grdCompany"));

    auto* panel = ui::named<QFrame>(this, QStringLiteral("fraNote"));
    // The rule names fraNote because QLabel derives from QFrame: a plain QFrame rule would also
    // draw the border around the labels inside the panel.
    panel->setStyleSheet(QStringLiteral("QFrame#fraNote { border: 1px solid #8090b0; border-radius: 8px; background: #e8eef8; }"));
    auto* Image2 = ui::named<QLabel>(panel, QStringLiteral("Image2"));
    Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    Label3 = new QLabel(QStringLiteral("Initial loading displays top 500 records. To view company account, type "
                                       "company name then press <ENTER>."),
                        panel);
    Label3->setObjectName(QStringLiteral("Label3"));
    // Plain text keeps <ENTER> visible; read as rich text it could be taken for a tag and vanish.
    Label3->setTextFormat(Qt::PlainText);
    Label3->setWordWrap(true);
    Label3->setFont(QFont(QStringLiteral("Tahoma"), 9));
    QPalette blue = Label3->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 128));
    Label3->setPalette(blue);

    auto* search = new QHBoxLayout;
    search->addWidget(lblLabel);
    search->addWidget(txtSearch, 1);
    search->addWidget(cmdSearch);
    auto* note = new QHBoxLayout(panel);
    note->addWidget(Image2);
    note->addWidget(Label3, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(grdCompany, 1);
    layout->addWidget(panel);
}

void frmCompanyViewing::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimized window is
    // restored; the current search and its list are then kept.
    if (event->spontaneous())
        return;
    // Each showing lists afresh from an empty name.
    txtSearch->clear();
    // Must come before the load, which writes to columns 1 to 3 and relies on them being there.
    InitializeGrid();
    LoadCompany();
    txtSearch->setFocus();
}

// Handles both the main Enter key and the keypad's. Returning true consumes the key press, so the
// dialog does not act on it as well; other keys go on to the box as usual.
bool frmCompanyViewing::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtSearch && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            LoadCompany();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmCompanyViewing::InitializeGrid()
{
    grdCompany->SetCols(4);
    // The three data columns are locked; the grid is for viewing only.
    grdCompany->SetColumnLock(1, true);
    grdCompany->SetColumnLock(2, true);
    grdCompany->SetColumnLock(3, true);
    grdCompany->SetColWidth(0, 200);
    grdCompany->SetColWidth(1, 2000);
    grdCompany->SetColWidth(2, 4200);
    grdCompany->SetColWidth(3, 3500);
    grdCompany->SetText(0, 0, QString());  // no row numbers
    grdCompany->SetText(0, 1, QStringLiteral("ACCOUNT #"));
    grdCompany->SetText(0, 2, QStringLiteral("ACCOUNT NAME"));
    grdCompany->SetText(0, 3, QStringLiteral("CLASS"));
}

void frmCompanyViewing::LoadCompany()
{
    // The name goes into the call as a quoted text with its apostrophes
    // doubled, so a name such as ST. JUDE'S is searched for, not run.
    const QString sql = QStringLiteral("Billing..Cash_ViewCompany ") + text::SqlQuoted(txtSearch->text());
    db::Recordset rs;
    try {
        rs = services::CurrentUserConnection().OpenRecordset(sql);
    } catch (const db::DbException& e) {
        // The method carries on after the message with rs unopened, so a failed search ends with
        // an emptied grid, not with the previous company list.
        ui::MsgBox(e.Description(), ui::Buttons::OKOnly, ui::Icon::Critical);
    }

    // One empty row, whatever an earlier search listed.
    grdCompany->SetRows(2);
    for (int col = 1; col < 4; ++col)
        grdCompany->SetText(1, col, QString());
    grdCompany->SetRow(1);

    int row = 1;
    // IsOpen is tested first so that Eof is not asked of a recordset that failed to open. The
    // first record uses the blank row; after that the grid grows by one row per record, so three
    // companies end with four rows, headings included.
    for (; rs.IsOpen() && !rs.Eof(); rs.MoveNext(), ++row) {
        if (row >= grdCompany->Rows())
            grdCompany->SetRows(grdCompany->Rows() + 1);
        grdCompany->SetText(row, 1, rs.Fields(QStringLiteral("AccountNum")).Text());
        grdCompany->SetText(row, 2, rs.Fields(QStringLiteral("Company")).Text());
        grdCompany->SetText(row, 3, rs.Fields(QStringLiteral("Class")).Text());
    }
    if (rs.IsOpen())
        rs.Close();
}

} // namespace lookups
