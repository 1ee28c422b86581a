#pragma once
// The values a statement is bound and the values its rows read back: the
// program's types (money, dates, bits) on one side, SQLite's on the other.
// Internal to the embedded server's connection.

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

struct sqlite3_stmt;

namespace db::embedded {

// How a result column's values read back, by its declared type; found once
// per statement, not for every value.
struct ColumnKind {
    bool declared = false;
    bool money = false;
    bool isDate = false;
    bool isBit = false;
};

ColumnKind kindOfColumn(sqlite3_stmt* st, int col);

// The value of a column of the row the statement stands on.  `previous`:
// the text last read in this column, shared by a value that repeats it.
QVariant columnValue(sqlite3_stmt* st, int col, const ColumnKind& kind, QString& previous);

// The arguments' texts as SQLite reads them, made once for a whole script
// into one buffer: a call of thirty values is bound from it without a
// buffer of its own for each.  A connection keeps one from call to call.
class BoundTexts {
public:
    // Every argument bound as text, in its UTF-8 bytes.
    void make(const std::vector<QVariant>& args);
    // The bytes of argument `i` (from 0), or null when it is not bound as text.
    const char* data(size_t i) const { return m_at[i] < 0 ? nullptr : m_buffer.constData() + m_at[i]; }
    int size(size_t i) const { return m_size[i]; }

private:
    void append(size_t i, const QString& text);
    QByteArray m_buffer;   // its size is its room; m_used bytes are the texts
    qsizetype m_used = 0;
    std::vector<qsizetype> m_at;
    std::vector<int> m_size;
};

// The parameters a prepared statement reads, by position.  A body numbers
// its parameters (?1, ?7) and each of its statements reads a few of the
// call's values: the others are not bound.
std::vector<int> parametersRead(sqlite3_stmt* st);

// Binds the arguments by position, a missing one as Null; `texts`, made
// from `args`, must outlive the statement's run.
void bindArguments(sqlite3_stmt* st, const std::vector<QVariant>& args, const BoundTexts& texts,
                   const std::vector<int>& parameters);

} // namespace db::embedded
