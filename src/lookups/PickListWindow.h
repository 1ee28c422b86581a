#pragma once
// The program's pick lists: a modal window that runs a caller's query, lists
// its rows and hands back the code of the row the cashier chooses.  The caller
// sets SearchCaption, Criteria and Query (in which every "##" stands for the
// search text), shows the window, then reads Valid and, when it is true,
// ResultCode.  The window knows nothing of what it lists: the columns come
// from the query.
//
// One window serves every list of the look-ups; what differs between them
// (size, titles, the list's columns, how the search box behaves, which column
// is the result) is a PickListVariant.  frmSearch, frmSearchBatch,
// frmSearchVoucher, frmReceiptDetails, frmAssess and frmPatientList are its
// variants, each with one shared instance that every look-up reuses.

#include <QCoreApplication>
#include <QDialog>
#include <QString>
#include <QStringList>

#include <vector>

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace lookups {

struct PickListVariant
{
    // How the search box takes part.
    enum class SearchBox {
        TypeAhead,      // upper-cases what is typed and lists again at each key
        TypeAheadChars, // the same, armed by typed characters only
        ReadOnly,       // shows the current row, no typing
        Inert,          // plain box, no behaviour
        EnterLists,     // upper-cases what is typed; Enter lists again, Down
                        // moves to the list's first row
    };
    // Which title labels show the caption.
    enum class Titles { Both, BandOnly, ShadowOnly };

    QString name;                 // object name of the window
    // The patient list: a search-type list ("Last Name", "Admission #") and a
    // "current registration" check box that the query takes as well (see
    // ListQuery); the check box is hidden while its caption is empty.
    bool patientSearch = false;
    int widthTwips = 8400;
    int heightTwips = 6870;
    bool toolWindow = false;
    QString fixedCaption;         // the window caption, whatever SearchCaption says
    Titles titles = Titles::Both;
    QString shadowText;           // lblSTitle's own text when it does not follow the caption
    bool showHospital = true;
    QString titleSuffix;          // follows the caption in the title band
    QString frameCaption = QStringLiteral("Records List");
    QString cancelName = QStringLiteral("cmdCancel");
    QString cancelCaption = QStringLiteral("&Cancel");
    bool showTotal = true;
    bool helpTip = true;

    // The list.  The grid's column 0 is a narrow column without data, so the
    // query's n-th column is list column n.  The batch list has no such
    // column: it shows Description and Code under fixed headings.
    bool batchList = false;
    std::vector<int> widthsTwips; // per list column from 0; negative keeps the default
    int columnCount = -1;         // the list shows only so many columns (-1: all)
    bool boldHeadings = true;
    bool blankRowWhenEmpty = false;
    std::vector<int> numberColumns;  // cells that read as numbers shown in the number format

    SearchBox searchBox = SearchBox::TypeAhead;
    int boxColumn = 1;            // the column the search box shows for the current row (-1: none)
    // Enter and Down in the search box take the top visible row (else Enter
    // chooses the current row and Down only moves to the list).
    bool topRowFromBox = true;
    bool refreshToFirstRow = true;

    int resultColumn = 2;
    int revenueColumn = -1;       // frmAssess: a second result
    int requiredColumn = -1;      // Select refuses a row whose column is blank
    QString requiredMessage;
    bool selectNeedsRow = false;  // with no current row Select does nothing (else the first row)

    QString totalCaption = QStringLiteral("Total Records Listed:");
    bool countRows = false;
    bool autoSearchBox = true;
    bool erLegend = false;
};

class PickListWindow : public QDialog
{
    Q_OBJECT
public:
    explicit PickListWindow(PickListVariant variant, QWidget* parent = nullptr);

    // Inputs: set before showing.
    void SetSearchCaption(const QString& value) { m_caption = value; }
    void SetQuery(const QString& value) { m_query = value; }
    void SetCriteria(const QString& value) { m_criteria = value; }
    // What the count under the list calls the rows the caller lists; empty
    // gives the window's own word.
    void SetTotalCaption(const QString& value);

    // Results: read after the window has closed.
    bool Valid() const { return m_valid; }
    const QString& ResultCode() const { return m_resultCode; }
    const QString& RevenueCode() const { return m_revenueCode; }

    // Shows the window modally; answers Valid.
    bool ShowModal();

    // The query with each "##" replaced by the search text, its apostrophes
    // doubled: the search text only ever stands inside a quoted text, so it
    // can neither end that text early nor change the statement.
    static QString QueryText(const QString& query, const QString& criteria);

protected:
    // The statement that fills the list: the query with the search text in
    // place of "##".
    virtual QString ListQuery() const { return QueryText(m_query, m_criteria); }
    const QString& Query() const { return m_query; }
    // The patient list's choices: the check box ticked, the search type's index.
    bool CurrentOnly() const;
    int SearchType() const;
    QString SearchText() const;
    void SetCurrentCaption(const QString& value) { m_currentCaption = value; }

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // One shared window of a kind for the whole run, removed with the application.
    template <class Window>
    static Window& Shared()
    {
        static Window* instance = nullptr;
        if (!instance) {
            instance = new Window;
            qAddPostRoutine([] {
                delete instance;
                instance = nullptr;
            });
        }
        return *instance;
    }

private:
    void load();
    void RefreshList(bool keepSearchText);
    void fillGrid(const QStringList& headings, const std::vector<QStringList>& rows);
    void applyWidths();
    void makeCurrent(int row, bool syncBox);
    void syncSearchBox();
    void select();
    bool searchBoxKey(QKeyEvent* key);
    void searchTextChanged(const QString& text);
    int topVisibleRow() const;
    int recordCount() const;
    int pixels(int twips) const;

    const PickListVariant m_variant;
    QString m_caption;
    QString m_query;
    QString m_criteria;
    QString m_currentCaption;
    QString m_resultCode;
    QString m_revenueCode;
    bool m_valid = false;
    bool m_typed = false;       // a key has changed the search text that has not been listed yet
    bool m_hasRecords = false;
    bool m_syncing = false;     // the window itself is setting the search box

    QLabel* lblTitle = nullptr;
    QLabel* lblSTitle = nullptr;
    QLabel* lblHospital = nullptr;
    QLabel* lblTotalCap = nullptr;
    QLabel* lblTotal = nullptr;
    QLineEdit* txtSearchStr = nullptr;
    QPushButton* cmdSelect = nullptr;
    QTableWidget* list = nullptr;
    QComboBox* cboSearchType = nullptr;
    QCheckBox* chkCurrent = nullptr;
};

} // namespace lookups
