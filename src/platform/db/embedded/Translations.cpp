#include "Translations.h"

#include "CallParsing.h"
#include "SqliteFailures.h"

#include <QRegularExpression>
#include <sqlite3.h>

namespace db::embedded {
namespace {

// The declared types of every column of the attached databases, one
// query per database; the statements are not kept, as they run once.
ColumnTypes columnTypesOf(sqlite3* db, const QStringList& databases)
{
    ColumnTypes types;
    for (const QString& database : databases) {
        const QByteArray sql = QString("SELECT m.name, p.name, p.type FROM \"%1\".sqlite_master m "
                                       "JOIN pragma_table_info(m.name, '%1') p WHERE m.type = 'table'")
                                   .arg(database)
                                   .toUtf8();
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK) {
            const QString why = QString::fromUtf8(sqlite3_errmsg(db));
            sqlite3_finalize(st);
            throw DbException(ErrorNumber::GeneralError, kSource, why);
        }
        while (sqlite3_step(st) == SQLITE_ROW) {
            const auto text = [st](int col) {
                return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, col))).toLower();
            };
            const QString columnName = text(1);
            const QString type = text(2);
            types.tableColumns[text(0)] << columnName;
            types.columns.insert(columnName);
            if (type.startsWith("datetime") || type.startsWith("smalldatetime") || type == "date")
                types.dateColumns.insert(columnName);
            if (type.startsWith("money") || type.startsWith("smallmoney")) types.moneyColumns.insert(columnName);
        }
        sqlite3_finalize(st);
    }
    return types;
}

} // namespace

Translations::Translations(std::function<void()> tablesChanged) : m_tablesChanged(std::move(tablesChanged)) {}

void Translations::attached(sqlite3* db, QStringList databases)
{
    m_db = db;
    m_databases = std::move(databases);
}

void Translations::readColumnTypes() { m_columns = columnTypesOf(m_db, m_databases); }

void Translations::clear()
{
    m_translations.clear();
    m_shapes.clear();
    m_knownTexts.clear();
}

// Each distinct text is translated once per connection, and a statement
// whose values can be lifted out once per shape.  A statement that
// changes the tables makes the column types and the translations be made
// again.
const Translation& Translations::translated(const QString& tsql)
{
    if (const Translation* call = translatedCall(tsql)) return *call;
    if (const Translation* lifted = translatedShape(tsql)) return *lifted;
    auto found = m_translations.constFind(tsql);
    if (found != m_translations.constEnd()) return found.value();
    if (m_translations.size() > 2048) m_translations.clear();
    static const QRegularExpression ddl(R"(\b(create|alter|drop)\s+(table|index|view)\b)",
                                        QRegularExpression::CaseInsensitiveOption);
    if (ddl.match(tsql).hasMatch()) {
        m_columns.reset();
        m_tablesChanged();
        clear();
        m_pending = translate(tsql);
        return m_pending;
    }
    // Read between transactions where it can: read inside one, the
    // tables' definitions would keep every file's read lock to its end.
    if (!m_columns) readColumnTypes();
    return m_translations.insert(tsql, translate(tsql, &*m_columns)).value();
}

// The program writes its values into its statements' text, so a receipt's
// forty lines are forty texts of one statement.  Translated once per
// shape, with the values bound, they share one translation and one
// prepared statement.  A shape whose translation is not exactly the
// statement's own with the values put back, or that SQLite cannot
// prepare as it stands, is remembered as such and its statements are
// translated text by text.
//
// A save sends some of its statements in the very same text every time (the
// print buffer emptied for the cashier, the hospital's name read): a text
// read before is not read into its shape again.
const Translation* Translations::translatedShape(const QString& tsql)
{
    auto known = m_knownTexts.constFind(tsql);
    if (known == m_knownTexts.constEnd()) {
        if (m_knownTexts.size() > 2048) m_knownTexts.clear();
        known = m_knownTexts.insert(tsql, readShape(tsql));
    }
    if (!known->sql) return nullptr;
    m_lifted.sql = *known->sql;
    m_lifted.values = known->values;
    return &m_lifted;
}

// The SQLite text of a statement's shape and the values lifted out of it;
// no text when it is not read by its shape.
Translations::KnownText Translations::readShape(const QString& tsql)
{
    std::optional<Shape> shape = liftLiterals(tsql);
    if (!shape) return {};
    auto found = m_shapes.constFind(shape->text);
    if (found == m_shapes.constEnd()) {
        if (m_shapes.size() > 2048) m_shapes.clear();
        if (!m_columns) readColumnTypes();
        std::optional<QString> sql = translateShape(*shape, tsql, &*m_columns);
        if (sql && !prepares(*sql)) sql.reset();
        found = m_shapes.insert(shape->text, sql);
    }
    if (!found.value()) return {};
    return {found.value(), std::move(shape->values)};
}

bool Translations::prepares(const QString& sql)
{
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* st = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(m_db, utf8.constData(), int(utf8.size()), &st, &tail);
    sqlite3_finalize(st);
    if (rc != SQLITE_OK || !st) return false;
    while (tail && (*tail == ' ' || *tail == '\t' || *tail == '\n' || *tail == '\r' || *tail == ';')) ++tail;
    return !tail || !*tail;
}

// A procedure call is known by its name part, translated once per
// connection; only its arguments, literals that change from call to
// call, are read anew.  Nothing when the text is not a plain call (the
// full translation then decides).
const ProcedureCall* Translations::procedureCalled(QStringView namePart)
{
    auto found = m_calls.constFind(namePart.toString());
    if (found == m_calls.constEnd()) {
        if (m_calls.size() > 256) m_calls.clear();
        const QString name = namePart.toString();
        std::optional<ProcedureCall> call;
        if (callNameEnd(name) == name.size()) call = translate(name).procedure;
        if (call && !call->arguments.empty()) call.reset();
        found = m_calls.insert(name, call);
    }
    return found.value() ? &*found.value() : nullptr;
}

const Translation* Translations::translatedCall(const QString& tsql)
{
    const qsizetype end = callNameEnd(tsql);
    if (end <= 0) return nullptr;
    const ProcedureCall* called = procedureCalled(QStringView(tsql).left(end));
    if (!called) return nullptr;
    std::vector<QVariant> arguments;
    arguments.reserve(32);
    if (!readCallArguments(QStringView(tsql).mid(end), arguments)) return nullptr;
    m_callTranslation.procedure = ProcedureCall{called->database, called->name, std::move(arguments)};
    return &m_callTranslation;
}

} // namespace db::embedded
