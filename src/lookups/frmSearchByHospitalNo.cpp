/*
 * Builds a fixed-size window and lists in it the patients of a record set handed over beforehand.
 * The constructor only creates and lays out the widgets; showEvent fills in the titles and columns
 * and then calls FillPatientGrid, which reads the set from first to last and closes it, so each
 * listing needs a set given anew before the window is shown. Row numbers count the heading as row
 * 0, whereas the table widget keeps its headings apart, so setRows and SetPatientRow each take one
 * off.
 */
#include "lookups/frmSearchByHospitalNo.h"

#include "controls/ColumnFit.h"

#include "session/WorkingValues.h"
#include "platform/text/Format.h"
#include "platform/ui/FormKit.h"

#include <QCheckBox>
#include <QEvent>
#include <QShowEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lookups {

namespace {

// Twips are 1440 to the inch: at 96 dpi 8400 becomes 560 pixels. The horizontal resolution serves
// for heights as well.
int Pixels(const QWidget* widget, int twips)
{
    return qRound(twips * widget->logicalDpiX() / 1440.0);
}

QLabel* MakeLabel(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = ui::named<QLabel>(parent, name, text);
    // By default a label guesses whether its text is rich text; this shows names and captions
    // literally, even when they hold characters such as "<".
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

frmSearchByHospitalNo::frmSearchByHospitalNo(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSearchByHospitalNo"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Pixels(this, 8400), Pixels(this, 6870));

    QFont titleFont(QStringLiteral("Tahoma"), 18);
    titleFont.setBold(true);
    lblTitle = MakeLabel(QStringLiteral("lblTitle"), QStringLiteral("Products"), this);
    lblTitle->setFont(titleFont);
    lblTitle->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblTitle->setAutoFillBackground(true);
    QPalette band = lblTitle->palette();
    // The colours are taken from the active group but set for all groups, so the band looks the
    // same when the window is inactive.
    band.setColor(QPalette::Window, band.color(QPalette::Active, QPalette::Highlight));
    band.setColor(QPalette::WindowText, band.color(QPalette::Active, QPalette::HighlightedText));
    lblTitle->setPalette(band);
    // The second title lies over the band, a little offset, as a shadow.
    lblSTitle = MakeLabel(QStringLiteral("lblSTitle"), QStringLiteral("Products"), lblTitle);
    lblSTitle->setFont(titleFont);
    lblSTitle->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // This label covers the band, so mouse events are let through to what lies beneath.
    lblSTitle->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Made after lblSTitle under the same parent, which stacks it above the shadow title; in the
    // other order the shadow title would lie over it.
    lblHospital = MakeLabel(QStringLiteral("lblHospital"), QStringLiteral("#Hospital#"), lblTitle);
    QFont hospitalFont(QStringLiteral("Arial"), 10);
    hospitalFont.setBold(true);
    hospitalFont.setItalic(true);
    lblHospital->setFont(hospitalFont);
    QPalette yellow = lblHospital->palette();
    yellow.setColor(QPalette::WindowText, QColor(255, 255, 0));
    lblHospital->setPalette(yellow);

    txtSearchStr = ui::box(this, QStringLiteral("txtSearchStr"));
    QFont searchFont(QStringLiteral("Arial"), 9);
    searchFont.setBold(true);
    txtSearchStr->setFont(searchFont);
    QPalette searchColours = txtSearchStr->palette();
    searchColours.setColor(QPalette::Text, QColor(0, 0, 192));
    searchColours.setColor(QPalette::Base, searchColours.color(QPalette::Button));
    txtSearchStr->setPalette(searchColours);

    auto* cmdSelect = ui::named<QPushButton>(this, QStringLiteral("cmdSelect"), QStringLiteral("&Select"));
    // Otherwise the dialog could treat the button as its default and click it when Enter is
    // pressed in the search box.
    cmdSelect->setAutoDefault(false);
    auto* cmdCancel = ui::named<QPushButton>(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
    cmdCancel->setAutoDefault(false);

    auto* fraDispWinFrame = ui::named<QGroupBox>(this, QStringLiteral("fraDispWinFrame"), QStringLiteral("Records List"));
    QFont frameFont(QStringLiteral("Arial"), 9);
    frameFont.setBold(true);
    frameFont.setItalic(true);
    fraDispWinFrame->setFont(frameFont);

    grdDispWindow = ui::named<QTableWidget>(fraDispWinFrame, QStringLiteral("grdDispWindow"));
    controls::FitColumns(grdDispWindow);
    grdDispWindow->setFont(font());
    grdDispWindow->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdDispWindow->setSelectionMode(QAbstractItemView::SingleSelection);
    grdDispWindow->verticalHeader()->hide();
    QFont headingFont = grdDispWindow->horizontalHeader()->font();
    headingFont.setBold(true);
    grdDispWindow->horizontalHeader()->setFont(headingFont);
    // The user cannot drag the columns, but setColumnWidth, which showEvent uses, still works in
    // this mode.
    grdDispWindow->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    auto* lblTotalCap = MakeLabel(QStringLiteral("lblTotalCap"), QStringLiteral("Total Patients Listed:"), fraDispWinFrame);
    auto* lblTotal = MakeLabel(QStringLiteral("lblTotal"), QStringLiteral("0"), fraDispWinFrame);
    auto* chkAutoSearch = ui::named<QCheckBox>(this, QStringLiteral("chkAutoSearch"), QStringLiteral("AutoSearch"));
    chkAutoSearch->setChecked(true);
    auto* imgHelpTip = MakeLabel(QStringLiteral("imgHelpTip"), QString(), this);
    imgHelpTip->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(16, 16));
    auto* lblHelpTip = MakeLabel(QStringLiteral("lblHelpTip"), QStringLiteral("Help Tip"), this);

    auto* frame = new QVBoxLayout(fraDispWinFrame);
    frame->addWidget(grdDispWindow, 1);
    auto* total = new QHBoxLayout;
    total->addStretch(1);
    total->addWidget(lblTotalCap);
    total->addWidget(lblTotal);
    frame->addLayout(total);

    // The band's layout holds the hospital name only. lblSTitle is left out of it, so showEvent
    // has to place that label by hand.
    auto* title = new QHBoxLayout(lblTitle);
    title->addWidget(lblHospital, 0, Qt::AlignLeft | Qt::AlignBottom);
    title->addStretch(1);
    // With a layout inside, the label's height would follow the hospital name; this keeps room for
    // the 18 point title, 47 pixels at 96 dpi.
    lblTitle->setMinimumHeight(Pixels(this, 700));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(imgHelpTip);
    buttons->addWidget(lblHelpTip);
    buttons->addWidget(chkAutoSearch);
    buttons->addStretch(1);
    buttons->addWidget(cmdSelect);
    buttons->addWidget(cmdCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitle);
    layout->addWidget(txtSearchStr);
    layout->addWidget(fraDispWinFrame, 1);
    layout->addLayout(buttons);
}

void frmSearchByHospitalNo::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A restore by the window system must not fill the list again, since the record set has been
    // closed by then.
    if (event->spontaneous())
        return;
    lblHospital->setText(session::Working().HospitalName);
    setWindowTitle(m_caption);
    lblSTitle->setText(m_caption);
    lblTitle->setText(m_caption);
    // Two pixels less on the right and at the bottom: as the text is right-aligned and vertically
    // centred, it lands two pixels further left and one higher than the title beneath.
    lblSTitle->setGeometry(lblTitle->rect().adjusted(0, 0, -2, -2));

    grdDispWindow->setColumnCount(6);
    // Heading plus one row, so the table has a first row for the current cell set below.
    setRows(2);
    const int widths[] = {750, 2000, 2000, 2000, 750, 1000};
    const char* headings[] = {"Hosp#", "Last Name", "First Name", "Middle Name", "Adm #", "Adm. Date"};
    for (int col = 0; col < 6; ++col) {
        grdDispWindow->setColumnWidth(col, Pixels(this, widths[col]));
        grdDispWindow->setHorizontalHeaderItem(col, new QTableWidgetItem(QString::fromLatin1(headings[col])));
    }
    grdDispWindow->setCurrentCell(0, 1);
    FillPatientGrid();
}

void frmSearchByHospitalNo::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // The event comes on losing activation as well as on gaining it; only gaining it should move
    // the focus.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        txtSearchStr->setFocus();
}

// The count includes the heading: setRows(2) gives one table row, and 1 or 0 gives none.
void frmSearchByHospitalNo::setRows(int rows)
{
    grdDispWindow->setRowCount(std::max(rows - 1, 0));
}

// Starts from a single row, which is all that is left when there is no open set or the set is
// empty. The set is closed on every normal way out that found it open.
void frmSearchByHospitalNo::FillPatientGrid()
{
    setRows(2);
    if (!m_patients.IsOpen())
        return;
    if (m_patients.RecordCount() == 0) {
        m_patients.Close();
        return;
    }
    // Painting is held back while the rows are added and must be switched on again after the loop,
    // or the list would stay frozen.
    grdDispWindow->setUpdatesEnabled(false);
    m_patients.MoveFirst();
    for (int row = 1; !m_patients.Eof(); m_patients.MoveNext(), ++row) {
        // Adds one row whenever the next patient has none. With one table row, patient 2 meets 2
        // >= 2 and setRows(3) makes two rows; patient 3 meets 3 >= 3 and setRows(4) makes three.
        // No spare row is left at the end.
        if (row >= grdDispWindow->rowCount() + 1)
            setRows(grdDispWindow->rowCount() + 2);
        // DateTime() is empty when the field holds no date value; the field's text is then shown
        // unchanged.
        const QString admDate = m_patients.Fields(QStringLiteral("AdmDate")).DateTime()
                                    ? text::Format(*m_patients.Fields(QStringLiteral("AdmDate")).DateTime(),
                                                   QStringLiteral("mm/dd/yyyy"))
                                    : m_patients.Fields(QStringLiteral("AdmDate")).Text();
        SetPatientRow(row, m_patients.Fields(QStringLiteral("Hospnum")).Text(),
                      m_patients.Fields(QStringLiteral("LastName")).Text(),
                      m_patients.Fields(QStringLiteral("FirstName")).Text(),
                      m_patients.Fields(QStringLiteral("MiddleName")).Text(),
                      m_patients.Fields(QStringLiteral("IDNum")).Text(), admDate);
    }
    grdDispWindow->setCurrentCell(0, 1);
    grdDispWindow->setUpdatesEnabled(true);
    m_patients.Close();
}

// The row counts from 1, so row 1 goes to table row 0, which must already exist. Hospital numbers
// are cut to ten characters: "123456789012" is listed as "1234567890". The table takes ownership
// of the new items and deletes those they replace.
void frmSearchByHospitalNo::SetPatientRow(int row, const QString& hospNum, const QString& lastName,
                                          const QString& firstName, const QString& middleName, const QString& idNum,
                                          const QString& admDate)
{
    const QString values[] = {hospNum.left(10), lastName, firstName, middleName, idNum, admDate};
    for (int col = 0; col < 6; ++col)
        grdDispWindow->setItem(row - 1, col, new QTableWidgetItem(values[col]));
}

} // namespace lookups
