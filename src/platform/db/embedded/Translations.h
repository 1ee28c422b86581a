#pragma once
// The program's texts as one connection runs them, each translated once: a
// procedure call by its name part (only its arguments are read anew, see
// CallParsing.h), a statement by its shape (its values bound, see
// liftLiterals), any other text as it stands.  Internal to the embedded
// server's connection.

#include "TSqlTranslator.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

struct sqlite3;

namespace db::embedded {

class Translations {
public:
    // `tablesChanged` is told when a text changes the tables (CREATE, ALTER
    // or DROP of a table, index or view), whose translations are not kept.
    explicit Translations(std::function<void()> tablesChanged);

    // The connection and its databases as they are attached now, whose
    // columns' declared types the translation reads.
    void attached(sqlite3* db, QStringList databases);
    // Reads the columns' types now, between transactions.
    void readColumnTypes();
    // Forgets every translation, as the default database changed or the
    // connection is closed; the columns' types stay.
    void clear();

    // Valid until the next text is translated.
    const Translation& translated(const QString& tsql);
    // The procedure a call's name part names ("billing..spX"), without its
    // arguments; none when it names none.  Valid until the next call.
    const ProcedureCall* procedureCalled(QStringView namePart);

private:
    // A text read by its shape: the SQLite text of the shape and the values
    // lifted out (no text: not read by its shape).
    struct KnownText {
        std::optional<QString> sql;
        std::vector<QVariant> values;
    };
    const Translation* translatedShape(const QString& tsql);
    KnownText readShape(const QString& tsql);
    const Translation* translatedCall(const QString& tsql);
    bool prepares(const QString& sql);

    std::function<void()> m_tablesChanged;
    sqlite3* m_db = nullptr;
    QStringList m_databases;
    QHash<QString, Translation> m_translations;
    QHash<QString, std::optional<ProcedureCall>> m_calls;  // by the name part of a call; none: not a call
    Translation m_callTranslation;  // the call last read
    QHash<QString, std::optional<QString>> m_shapes;  // SQLite text by shape; none: translated text by text
    QHash<QString, KnownText> m_knownTexts;  // the texts already read by their shape
    Translation m_lifted;  // the statement last read by its shape
    std::optional<ColumnTypes> m_columns;
    Translation m_pending;  // a statement that changes the tables, not kept
};

} // namespace db::embedded
