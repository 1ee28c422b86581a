#pragma once
// The look-ups of a code with its description that build their own
// statements (deposit types, employees, doctors): Validate as every look-up
// does, and Search, an exact look-up by the mode-3 statement that only sets
// Found.

#include "lookups/LookupRecord.h"

namespace lookups {

class CodeDescriptionLookup : public LookupRecord
{
public:
    bool Validate(const QString& code);
    // Exact, without message or list: Found tells whether the code exists;
    // the properties change only when it does.
    void Search(const QString& code);

    const QString& Code() const { return m_Code; }
    void SetCode(const QString& value) { m_Code = value; }
    const QString& Description() const { return m_Description; }
    void SetDescription(const QString& value) { m_Description = value; }
    bool Found() const { return m_Found; }
    void SetFound(bool value) { m_Found = value; }

protected:
    CodeDescriptionLookup(QString caption, QString codeColumn, QString descriptionColumn);

    // The statement of a mode (0 list, 1 exact, 2 count, 3 Search) with the
    // text embedded.
    virtual QString BuildSearchQuery(int mode, const QString& text) const = 0;
    void Fill(const db::Recordset& row) override;

    // The select of people: "Last, First Middle" named `nameAs`, then
    // `columns`.
    static QString PersonSelect(const QString& nameAs, const QString& columns);
    // The list (mode 0) and the count (mode 2) of people by the beginning of
    // their last name.
    static QString ListByLastName(const QString& select, const QString& table, const QString& text,
                                  const QString& orderBy);
    static QString CountByLastName(const QString& table, const QString& text);

    QString m_Code;
    QString m_Description;
    bool m_Found = false;

private:
    QString m_caption;
    QString m_codeColumn;
    QString m_descriptionColumn;
};

} // namespace lookups
