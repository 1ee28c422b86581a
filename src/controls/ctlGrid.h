#pragma once
// The program's own grid for entering and showing rows of line items: a
// table whose fixed row 0 holds the headings and whose fixed column 0 holds
// row numbers (or nothing), with an editor that floats over the current cell
// while the cashier types and a small "..." browse button beside it in the
// columns that offer a pick list.
//
// Every text lives in the cells; rows and columns are counted as the
// screens count them, row 0 and column 0 being the fixed ones.  Widths,
// heights and positions are in twips (1/1440 inch), as the screens give them.
//
// The editing cycle: the editor opens on a cell (click, key, focus, browse),
// the cashier types through the column's key filter, and leaving the editor
// validates it: ValidateEntry may refuse, otherwise the text is stored in the
// column's form and AfterValidate follows; after Enter the editor moves on to
// the next unlocked column, wrapping to the next row and adding one after the
// last.  The events are raised synchronously; connect them directly (the
// cancel flags are references).
//
// Leaving the editor is a box's leave (ui::LeaveCheck): checked when its
// text changed and the focus goes elsewhere within its window, a refusal
// keeping it open and dropping the click.  A host checks the whole control
// as it is left with ui::LeaveCheck::on(grid, check): its check runs before
// the editor's, so TextEntry still holds what was typed.
//
// Its files: ctlGrid.cpp the cells, columns and rows; ctlGridEditor.cpp the
// editor and its leave check; ctlGridWalk.cpp the moves of the current cell;
// ctlGridParts.h the model, view and editor classes they share.

#include <QWidget>

#include <vector>

class QLineEdit;
class QPushButton;
class QTableView;

namespace controls {

class GridModel;
class GridView;
class GridEditor;

class ctlGrid : public QWidget
{
    Q_OBJECT
    // What a leave check of the whole control compares: the cells and the
    // editor's text.
    Q_PROPERTY(QString Contents READ Contents USER true)
public:
    // Key filters of a column while typing, and the form the text is stored in.
    enum Filter : int {
        AnyText = 0,      // stored as typed
        UpperCase = 1,    // letters become capitals
        SignedNumber = 2, // "1234567890.+-"; a number is stored in the number format
        Amount = 3,       // "1234567890.+"; as 2, and an empty entry keeps the cell's text
        Date = 4,         // "1234567890/"; a date is stored as MM/dd/yyyy
    };

    explicit ctlGrid(QWidget* parent = nullptr);
    ~ctlGrid() override;

    // Opens the editor on the current cell with `strShowText`, or with the
    // cell's text when that is empty.
    void ShowEntry(const QString& strShowText = QString());

    int Cols() const;
    void SetCols(int cols);
    int GetColWidth(int intCol) const;
    void SetColWidth(int intCol, int intWidth);
    QString GetText(int intRow, int intCol) const;
    // With "#" in the top-left cell, a data row's column 0 gets its number.
    void SetText(int intRow, int intCol, const QString& strText);
    int Row() const { return m_row; }
    void SetRow(int row);
    int Col() const { return m_col; }
    void SetCol(int col);
    // Every cell, row by row, and the open editor's text.
    QString Contents() const;
    // The editor's text, read by hosts while validating.
    QString TextEntry() const;
    void SetTextEntry(const QString& text);
    void SetColumnBrowse(int intCol, bool blnBrowse);
    void SetColumnLock(int intCol, bool blnLock);
    void SetColumnFilter(int intCol, int intFilter);
    int Rows() const;
    void SetRows(int rows);
    void Refresh();
    int CellHeight() const;
    bool RowIsVisible(int Index) const;
    int ColPos(int Index) const;
    int RowPos(int Index) const;
    // Heading texts and alignments: "<left|^centre|>right" for row 0, and
    // optionally ";" followed by texts for column 0 of rows 1, 2 ...
    QString FormatString() const { return m_formatString; }
    void SetFormatString(const QString& format);
    // True: an emptied editor still asks the host through ValidateEntry.
    void ValidateBlank(int intCol, bool blnAllow);
    // False: the editor's first validation is taken like every later one.
    // By default the control refuses it, and the editor takes the focus
    // back: a host whose cashier leaves the editor for a field of the
    // window and types there at once turns it off, so those keys reach the
    // field and not the cell.
    void SetRefuseFirstValidation(bool refuse) { m_firstValidation = refuse; }
    // The last row is emptied rather than removed.
    void RemoveRow(int intRow);
    bool Enabled() const;
    void SetEnabled(bool enabled);
    // The next move after Enter goes to this column (or the first unlocked
    // one after it); Cols goes on to the next row.
    void SetNextColumn(int Index);
    // Shifts rows Index .. last down by one (column 0 stays) and empties row Index.
    void InsertRow(int Index);

signals:
    // The editor is being left with text (or empty, in a blank-validated
    // column); set cancel to keep the editor open with its text.
    void ValidateEntry(bool& cancel);
    // The browse button was clicked; the editor then reopens on the cell.
    void Browse();
    // The editor's text has been stored into the current cell.
    void AfterValidate();
    // The editor is about to open on the current cell (also in a locked column).
    void FocusEntry();
    void KeyDownF1();
    // The editor is about to open on the current cell, or a move after Enter
    // has landed on it; cancel refuses the cell (the move goes on).
    void EnterCell(bool& cancel);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class GridView;
    friend class GridEditor;

    // Twips and pixels of this screen.
    int toPixels(int twips) const;
    int toTwips(int pixels) const;

    int fixedRows() const { return 1; }
    int fixedCols() const { return 1; }
    bool hasRowNumbers() const;
    void resizeSettings(int cols);
    void applyWidth(int col);
    void setCurrent(int row, int col);
    void syncViewCurrent();
    QRect cellRect(int row, int col) const;

    void hideEntry();
    void placeEntry();
    // The open editor shows its cell's text, as nothing typed.
    void showCellInEntry();
    void MoveToNextColumn();
    bool validateEditor(bool viaEnter);
    QString storedForm(const QString& typed, const QString& previous) const;
    bool acceptsKey(QChar ch) const;
    bool insideControl(const QWidget* widget) const;

    // Editor and grid events.
    void editorKey(QKeyEvent* event, bool& handled);
    void editorEnter();
    bool editorTab(bool forward);
    bool editorShortcut();
    void editorFocusIn();
    void editorFocusOut(Qt::FocusReason reason);
    void gridFocusIn(Qt::FocusReason reason);
    void gridFocusOut(Qt::FocusReason reason);
    void gridClick();
    void browseClicked();

    GridModel* m_model = nullptr;
    GridView* m_grid = nullptr;
    GridEditor* m_entry = nullptr;
    QPushButton* m_browse = nullptr;

    // Per-column settings, one entry per column.
    std::vector<bool> m_lock;
    std::vector<bool> m_browseCol;
    std::vector<bool> m_blank;
    std::vector<int> m_filter;
    std::vector<int> m_widths;  // twips; -1 for the grid's default width
    std::vector<Qt::Alignment> m_align;  // from FormatString; 0 = text left, numbers right

    int m_row = 1;
    int m_col = 1;
    QString m_formatString;

    bool m_firstFocus = true;
    bool m_firstValidation = true;
    bool m_pendingMove = false;
    QChar m_lastKey;
    int m_nextColumn = -1;

    // Focus moves made by the control itself, which its focus handlers ignore.
    int m_internalFocus = 0;
};

} // namespace controls
