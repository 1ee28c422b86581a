/*
 * Sets up the shared pick-list window for patients and supplies its query. ListQuery reads the
 * flag, search type and trimmed text from the base window, and spPatientList puts them into the
 * query text the caller has set.
 */
#include "lookups/frmPatientList.h"

#include "platform/text/SqlText.h"

namespace lookups {

namespace {

PickListVariant variant()
{
    PickListVariant v;
    v.name = QStringLiteral("frmPatientList");
    v.patientSearch = true;
    v.widthTwips = 9255;
    v.heightTwips = 7065;
    v.titles = PickListVariant::Titles::BandOnly;
    v.titleSuffix = QStringLiteral("    ");
    v.showHospital = false;
    v.frameCaption = QStringLiteral("Patient List");
    v.cancelName = QStringLiteral("cmdClose");
    v.cancelCaption = QStringLiteral("&Close");
    v.showTotal = false;
    v.helpTip = false;
    v.autoSearchBox = false;
    // Widths and resultColumn count columns from 0: column 0 is the narrow 200 one, and the result
    // comes from the 1000 wide column after it. columnCount must match the six widths.
    v.widthsTwips = {200, 1000, 2000, 2000, 2000, 1500};
    v.columnCount = 6;
    v.blankRowWhenEmpty = true;
    v.searchBox = PickListVariant::SearchBox::EnterLists;
    v.boxColumn = -1;
    v.topRowFromBox = false;
    v.resultColumn = 1;
    return v;
}

} // namespace

frmPatientList::frmPatientList(QWidget* parent)
    : PickListWindow(variant(), parent)
{
    setWindowTitle(QStringLiteral("Registered Outpatients"));
}

QString frmPatientList::spPatientList(const QString& currentFlag, const QString& searchType,
                                      const QString& searchText) const
{
    QString sql = Query();
    // The search text goes in last, so a typed "#1" or "#2" stays as typed and is not swapped for
    // the flag or the type.
    sql.replace(QStringLiteral("#1"), currentFlag);
    sql.replace(QStringLiteral("#2"), searchType);
    sql.replace(QStringLiteral("#3"), text::SqlSafe(searchText));
    return sql;
}

QString frmPatientList::ListQuery() const
{
    return spPatientList(CurrentOnly() ? QStringLiteral("1") : QStringLiteral("0"), QString::number(SearchType()),
                         SearchText().trimmed());
}

} // namespace lookups
