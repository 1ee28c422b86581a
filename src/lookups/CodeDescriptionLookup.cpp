/*
 * Runs look-ups on statements that a derived class builds. Validate passes them with the shared
 * search window to ValidateWith, Search runs the mode-3 one alone, and Fill copies the row found
 * by either into the members.
 */
#include "lookups/CodeDescriptionLookup.h"

#include "lookups/frmSearch.h"
#include "services/SqlValues.h"

namespace lookups {

CodeDescriptionLookup::CodeDescriptionLookup(QString caption, QString codeColumn, QString descriptionColumn)
    : m_caption(std::move(caption)), m_codeColumn(std::move(codeColumn)),
      m_descriptionColumn(std::move(descriptionColumn))
{
}

bool CodeDescriptionLookup::Validate(const QString& code)
{
    QString typed = code;
    return ValidateWith({[this](int mode, const QString& text) { return BuildSearchQuery(mode, text); },
                         &frmSearch::Instance(), m_caption},
                        typed);
}

void CodeDescriptionLookup::Search(const QString& code)
{
    m_Found = FindWith(BuildSearchQuery(SearchMode, code));
}

QString CodeDescriptionLookup::PersonSelect(const QString& nameAs, const QString& columns)
{
    // isnull turns a missing name part into empty text; a Null joined with + would otherwise make
    // the whole name Null.
    return "select isnull(LastName,'') + ', ' + isnull(FirstName,'') + ' ' + isnull(Middlename,'') as " + nameAs
           + ", " + columns;
}

QString CodeDescriptionLookup::ListByLastName(const QString& select, const QString& table, const QString& text,
                                              const QString& orderBy)
{
    // The % is added before quoting, so it lies inside the literal: SM searches 'SM%', and empty
    // text searches '%', which matches every last name that is not Null.
    return select + " from " + table + " where LastName like " + services::sql::Text(text + '%') + " order by "
           + orderBy;
}

QString CodeDescriptionLookup::CountByLastName(const QString& table, const QString& text)
{
    return "select Count(*) RecCount from " + table + " where LastName like " + services::sql::Text(text + '%');
}

void CodeDescriptionLookup::Fill(const db::Recordset& row)
{
    m_Code = row.Fields(m_codeColumn).Text();
    m_Description = row.Fields(m_descriptionColumn).Text();
}

} // namespace lookups
