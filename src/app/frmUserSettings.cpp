/*
 * Lets an operator find an employee, tick the rights of one form type and save them. A static
 * table describes each tab, and the form type set from outside picks the entry that the other
 * methods work on; without a match nothing is searched or saved. A successful search must come
 * first: it fills in the employee, opens the boxes and loads the stored rights. Typing a different
 * ID closes the boxes again. Saving turns the ticks into a numbered list of values, runs one
 * stored procedure and resets the dialog for the next employee.
 */
#include "frmUserSettings.h"

#include "session/WorkingValues.h"

#include "suite/clsCurrentUser.h"

#include "platform/text/SqlText.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/FormKit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <array>

namespace app {
namespace {

struct Box
{
    const char* caption;
    const char* column;  // nullptr: a Check All box
};

// The place in this array is the box number used by chk_, the tab table and the save positions, so
// entries can't be reordered or removed without renumbering those. A column may appear under
// several numbers: boxes 3, 11 and 40 all read BuildFile, each for its own form type.
const Box Boxes[frmUserSettings::BoxCount] = {
    {"Edit Official Receipt", "ORCancellation"},  // 0
    {"Clearance Slip", "ClearanceSlip"},
    {"Refund Entry", "Refund"},
    {"Build File", "BuildFile"},
    {"Computerized Official Receipt", "ComputerizedOR"},
    {"Manual Official Receipt", "ManualOR"},  // 5
    {"Temporary Official Receipt", "TemporaryOR"},
    {"Reports", "Reports"},
    {"Check All", nullptr},
    {"Check All", nullptr},
    {"Verification", "Verify"},  // 10
    {"Build File", "BuildFile"},
    {"Reports", "Reports"},
    {"Close / Open Bill", "Discharge"},
    {"Consolidate / Unconsolidate Bill", "Consolidate"},
    {"Partition Account", "PartitionAccount"},  // 15
    {"Update Account", "UpdateAccount"},
    {"Statement of Accounts", "SOA"},
    {"Clearance Slip", "ClearanceSlip"},
    {"Update Discharge Notice", "ClearanceOverride"},
    {"Discharge Notice", "HPBS"},  // 20
    {"Revoke Discharge Notice", "RevokeHBPS"},
    {"Request of Payment", "PaymentRequest"},
    {"Discount Computation", "ComputeDiscount"},
    {"Update Bill", "UpdateBill"},
    {"Adjust Bill", "AdjustBill"},  // 25
    {"Check All", nullptr},
    {"Reports", "Reports"},
    {"Master File", "MasterFile"},
    {"Patient Ledger", "PatientLedger"},
    {"Payment Allocation", "Allocation"},  // 30
    {"Block / Unblock Patient", "Blocklist"},
    {"Update Bill", "UpdateBill"},
    {"Adjust Bill", "AdjustBill"},
    {"Credit Investigation File", "CIFile"},
    {"Manual Posting of Receivable", "ManualAR"},  // 35
    {"Update Account", "UpdateAccount"},
    {"Partition Account", "PartitionAccount"},
    {"Recompute Bill", "RecomputeBill"},
    {"Statement of Accounts", "SOA"},
    {"Build File", "BuildFile"},  // 40
    {"Verification", "Verify"},
    {"Credit Memo", "CreditMemo"},
    {"Doctors Refund Only", "DoctorRefund"},
};

constexpr int None = -1;       // the position is 0 for this tab
constexpr int TypeValue = -2;  // position 29, the form type value

QString formTypeName(int tabIndex)
{
    static const char* const names[] = {"CASHIER", "BILLING", "TOVA"};
    return names[tabIndex];
}

} // namespace

struct frmUserSettings::Tab
{
    int index;
    const char* value;
    // Passed as the first argument of the employee search.
    const char* department;
    // This and cancel are indexes into opt_, which the three tabs share, so they must differ
    // between tabs and stay below 6.
    int ok;
    int cancel;
    // Kept out of boxes because it has no column: loading would otherwise look up a field with a
    // null name.
    int checkAll;
    std::vector<int> boxes;       // cleared when the tab is set, in screen order
    std::vector<int> checkedAll;  // set by Check All
    const char* saved;
    std::array<int, SavePositions> positions;  // the box of each position
};

namespace {

// Declared ahead because tab() needs it before the table itself is defined.
const std::array<frmUserSettings::Tab, 3>& tabs();

} // namespace

// Compares without regard to the case of formType_. The pointer refers to a static table, so it
// stays valid; it is null while the form type is empty or unknown, and callers must check for
// that.
const frmUserSettings::Tab* frmUserSettings::tab() const
{
    for (const Tab& t : tabs())
        if (formTypeName(t.index) == formType_.toUpper()) return &t;
    return nullptr;
}

namespace {

std::vector<int> range(int from, int to)
{
    std::vector<int> r;
    for (int i = from; i <= to; ++i) r.push_back(i);
    return r;
}

// In positions, the entry at index i is save position i + 1, and a right keeps its position across
// tabs: position 3 is BuildFile, taken from box 3, 11 or 40. For the first tab Check All covers
// boxes 0 to 7 only, so 42 and 43 have to be ticked by hand.
const std::array<frmUserSettings::Tab, 3>& tabs()
{
    const int N = None;
    const int T = TypeValue;
    static const std::array<frmUserSettings::Tab, 3> all = {{
        {0, "1", "47", 2, 3, 8, [] { auto b = range(0, 7); b.push_back(42); b.push_back(43); return b; }(), range(0, 7),
         "Cashier Settings has been successfully saved.",
         {N, 7, 3, N, N, N, N, N, N, N, 1, N, N, N, N, N, 0, 2, 4, 5, 6, N, N, N, N, N, N, N, T, N, N, 42, 43}},
        {1, "2", "2", 0, 1, 9, range(10, 25), range(10, 25), "Billing Settings has been successfully saved.",
         {10, 12, 11, 13, 14, 15, 16, 17, 24, 25, 18, 19, 20, 21, 22, 23, N, N, N, N, N, N, N, N, N, N, N, N, T, N, N, N, N}},
        {2, "3", "7", 4, 5, 26, range(27, 41), range(27, 41), "TOVA Settings has been successfully saved.",
         {41, 27, 40, N, N, 37, 36, 39, 32, 33, N, N, N, N, N, N, N, N, N, N, N, 28, 29, 30, 31, 35, 34, 38, T, N, N, N, N}},
    }};
    return all;
}

} // namespace

frmUserSettings::frmUserSettings(ApplyRights applyRights, QWidget* parent)
    : QDialog(parent), applyRights_(std::move(applyRights))
{
    setObjectName("frmUserSettings");
    setWindowTitle("Financial User Settings");
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* userInfo = ui::named<QGroupBox>(this, "fraUserInfo", " USER INFO ");
    auto* idLabel = new QLabel(" User ID", userInfo);
    txtUserID_ = ui::box(userInfo, "txtFileValue(0)");
    auto* search = ui::named<QPushButton>(userInfo, "cmdHeld", "...");
    // Push buttons in a QDialog are auto-default, so Enter in the ID field would also press one of
    // them. Switching this off here and on OK and Cancel leaves Enter to the search alone.
    search->setAutoDefault(false);
    search->setFixedWidth(32);
    txtName_ = ui::box(userInfo, "txtFileValue(1)");
    txtName_->setReadOnly(true);
    auto* userRow = new QHBoxLayout(userInfo);
    userRow->addWidget(idLabel);
    userRow->addWidget(txtUserID_);
    userRow->addWidget(search);
    userRow->addWidget(txtName_, 1);

    tabSettings_ = ui::named<QTabWidget>(this, "tabSettings");
    for (const Tab& t : tabs()) {
        auto* page = ui::named<QWidget>(tabSettings_, "tab" + formTypeName(t.index));
        auto* grid = new QGridLayout;
        // Check All goes first, so it takes the top left cell of the grid.
        std::vector<int> onTab = {t.checkAll};
        onTab.insert(onTab.end(), t.boxes.begin(), t.boxes.end());
        int n = 0;
        for (int box : onTab) {
            chk_[box] = new QCheckBox(Boxes[box].caption, page);
            chk_[box]->setObjectName(QString("chkCashier(%1)").arg(box));
            // Fills downwards, eight boxes to a column: the first tab's 11 boxes give one column
            // of 8 and one of 3.
            grid->addWidget(chk_[box], n % 8, n / 8);
            ++n;
        }
        const int tabIndex = t.index;
        // The clicked signal comes from the user's click and not from setChecked, so code can
        // untick Check All without changing the other boxes.
        connect(chk_[t.checkAll], &QCheckBox::clicked, this, [this, tabIndex](bool checked) { checkAll(tabIndex, checked); });
        opt_[t.ok] = new QPushButton("&OK    ", page);
        opt_[t.cancel] = new QPushButton("&Cancel", page);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        for (int b : {t.ok, t.cancel}) {
            opt_[b]->setObjectName(QString("optOptions(%1)").arg(b));
            opt_[b]->setAutoDefault(false);
            buttons->addWidget(opt_[b]);
        }
        connect(opt_[t.ok], &QPushButton::clicked, this, &frmUserSettings::save);
        connect(opt_[t.cancel], &QPushButton::clicked, this, &QDialog::reject);
        auto* pageLayout = new QVBoxLayout(page);
        pageLayout->addLayout(grid);
        pageLayout->addStretch();
        pageLayout->addLayout(buttons);
        // Pages are added in table order, so a page's number equals Tab::index, which setFormType
        // relies on.
        tabSettings_->addTab(page, formTypeName(t.index));
    }

    auto* hint = new QLabel("Select the desired options by clicking on the Check Box then Click OK or Press Alt + O to save "
                            "changes otherwise Click Cancel or Press Alt + C to Close Form.",
                            this);
    hint->setObjectName("lblHint");
    hint->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(userInfo);
    layout->addWidget(tabSettings_, 1);
    layout->addWidget(hint);

    // A search that the database fails is told, and the boxes stay closed.
    const auto searchGuarded = [this] {
        // Exceptions must not leave a slot and run through Qt's event loop, so database errors
        // from the search and from loading the rights end here.
        try {
            this->search();
        } catch (const db::DbException& e) {
            // The failure may come after the boxes were opened, while the rights were loading;
            // closing them keeps a half-loaded set from being saved.
            EnableSettingsTab(false);
            foundId_.clear();
            ui::MsgBox(e.Description(), ui::Buttons::OKOnly, ui::Icon::Critical, "Warning!");
        }
    };
    connect(txtUserID_, &QLineEdit::returnPressed, this, searchGuarded);
    connect(search, &QPushButton::clicked, this, searchGuarded);
    // textEdited reports typing only, so the setText and clear calls in search() and save() don't
    // come back through userIdEdited.
    connect(txtUserID_, &QLineEdit::textEdited, this, &frmUserSettings::userIdEdited);
    setFormType(QString());
    resize(620, 420);
}

// formType_ must be set first, as tab() reads it. An unknown or empty type leaves every page
// disabled; a known one opens its page with boxes and OK still closed until a search succeeds.
void frmUserSettings::setFormType(const QString& formType)
{
    formType_ = formType;
    for (int i = 0; i < tabSettings_->count(); ++i) tabSettings_->setTabEnabled(i, false);
    if (const Tab* t = tab()) {
        tabSettings_->setCurrentIndex(t->index);
        tabSettings_->setTabEnabled(t->index, true);
    }
    EnableSettingsTab(false);
}

void frmUserSettings::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    txtUserID_->setFocus();
}

// Unticks the rights in both directions, so when opening it must run before LoadUserSettings.
// Cancel is left alone and stays usable, and Check All keeps its tick.
void frmUserSettings::EnableSettingsTab(bool enabled)
{
    const Tab* t = tab();
    if (!t) return;
    chk_[t->checkAll]->setEnabled(enabled);
    for (int box : t->boxes) {
        chk_[box]->setEnabled(enabled);
        chk_[box]->setChecked(false);
    }
    opt_[t->ok]->setEnabled(enabled);
}

void frmUserSettings::checkAll(int tabIndex, bool checked)
{
    for (int box : tabs()[size_t(tabIndex)].checkedAll) chk_[box]->setChecked(checked);
}

// With an employee 1001 found, typing on to 10012 clears the name and closes the boxes, while an
// added blank changes nothing because the text is trimmed before comparing.
void frmUserSettings::userIdEdited(const QString& text)
{
    // The boxes show the rights of the employee found; an ID typed over it
    // needs a search of its own before anything can be saved for it.
    if (text.trimmed().isEmpty() || (!foundId_.isEmpty() && text.trimmed() != foundId_)) {
        txtName_->clear();
        foundId_.clear();
        EnableSettingsTab(false);
    }
}

void frmUserSettings::search()
{
    const Tab* t = tab();
    if (txtUserID_->text().trimmed().isEmpty()) {
        ui::MsgBox("Please enter Employee ID or First Few Letters of Last Name to Search.", ui::Buttons::OKOnly,
                   ui::Icon::Information, "Information");
        txtUserID_->setFocus();
        return;
    }
    if (!t) return;
    // The search text is typed by the user and goes through SqlSafe; the department comes from the
    // constant table.
    const db::Recordset found = session::Working().CurrentUser->SQLConnection()->OpenRecordset(
        QString("BILLING..spBilling_SearchFinancialUsers '%1','%2'").arg(t->department, text::SqlSafe(txtUserID_->text())));
    if (found.Eof()) {
        ui::MsgBox("Employee(s) not found.", ui::Buttons::OKOnly, ui::Icon::Critical, "Message");
        txtUserID_->clear();
        txtName_->clear();
        foundId_.clear();
        EnableSettingsTab(false);
        txtUserID_->setFocus();
        return;
    }
    // Only one row is used, even if the text matches several employees. The full ID replaces what
    // was typed, so the field and foundId_ agree.
    foundId_ = found.Fields("EmployeeID").Text().trimmed();
    txtUserID_->setText(foundId_);
    txtName_->setText(found.Fields("EmployeeName").Text());
    // Must come before loading, because it unticks every right.
    EnableSettingsTab(true);
    LoadUserSettings(txtUserID_->text());
}

void frmUserSettings::LoadUserSettings(const QString& userId)
{
    const Tab* t = tab();
    if (!t) return;
    const db::Recordset row = session::Working().CurrentUser->SQLConnection()->OpenRecordset(
        QString("Select * From Billing..tbFinancialUserSettings Where UserID = '%1' and FormType = '%2'")
            .arg(text::SqlSafe(userId), t->value));
    for (int box : t->boxes) {
        // Eof is tested first so that no field is read without a row. An employee with no row for
        // this form type, or with a null column, shows the right as not granted.
        const bool granted = !row.Eof() && !row.Fields(Boxes[box].column).IsNull() && row.Fields(Boxes[box].column).Boolean();
        chk_[box]->setChecked(granted);
    }
}

// Writes the ID, values 1 to 28, the quoted form type in place of value 29, then values 30 to 33:
// 34 arguments in all. The entry at index 28 is ignored, but the list still needs 33 entries,
// since at() throws std::out_of_range on a shorter one, which SaveUserSettings does not catch.
QString frmUserSettings::SaveStatement(const QString& userId, const QString& formTypeValue, const std::vector<int>& positions)
{
    QString sql = "BILLING..spBilling_SaveUserSettingsCash'" + text::SqlSafe(userId) + "',";
    for (int p = 1; p <= 28; ++p) sql += QString::number(positions.at(size_t(p - 1))) + ",";
    sql += "'" + text::SqlSafe(formTypeValue) + "',";
    QStringList last;
    for (int p = 30; p <= SavePositions; ++p) last << QString::number(positions.at(size_t(p - 1)));
    return sql + last.join(',');
}

bool frmUserSettings::SaveUserSettings(const QString& userId, const QString& formTypeValue, const std::vector<int>& positions)
{
    try {
        session::Working().CurrentUser->SQLConnection()->Execute(SaveStatement(userId, formTypeValue, positions));
        return true;
    } catch (const db::DbException& e) {
        ui::MsgBox(e.Description(), ui::Buttons::OKOnly, ui::Icon::Critical, "Warning!");
        return false;
    }
}

void frmUserSettings::save()
{
    const Tab* t = tab();
    if (!t) return;
    std::vector<int> positions(SavePositions, 0);
    // Negative entries, None and TypeValue, leave their position at 0. With only Reports ticked on
    // the first tab, box 7 sits at index 1, so position 2 becomes 1 and the rest stay 0.
    for (int p = 0; p < SavePositions; ++p)
        if (t->positions[size_t(p)] >= 0) positions[size_t(p)] = chk_[t->positions[size_t(p)]]->isChecked() ? 1 : 0;
    const QString userId = txtUserID_->text();
    // On failure the ID and ticks remain as they were, so the user can press OK again.
    if (!SaveUserSettings(userId, t->value, positions)) return;
    ui::MsgBox(t->saved, ui::Buttons::OKOnly, ui::Icon::Information, "Message");
    const QString self = session::Working().CurrentUser->EmployeeCode();
    // Rights changed for the logged-in user are applied at once. This happens after the row is
    // stored, so an error here is shown but does not undo the save, and the dialog is still reset.
    if (userId == self && applyRights_) {
        try {
            applyRights_(self, t->value);
        } catch (const db::DbException& e) {
            ui::MsgBox(e.Description(), ui::Buttons::OKOnly, ui::Icon::Critical, "Warning!");
        }
    }
    txtUserID_->clear();
    txtName_->clear();
    foundId_.clear();
    // Done here because EnableSettingsTab does not untick this box.
    chk_[t->checkAll]->setChecked(false);
    EnableSettingsTab(false);
    txtUserID_->setFocus();
}

} // namespace app
