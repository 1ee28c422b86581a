#pragma once
// The values a statement is bound and the values its rows read back: the
// program's types (money, dates, bits) on one side, SQLite's on the other.
// Internal to the embedded server's connection.

#include "../Call.h"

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

// A call's values as SQLite binds them: Null, a number, or a text's UTF-8
// bytes, which stay where they are until the script has run.
struct BoundValue {
    enum Kind : quint8 { Null, Text, Integer, Real };
    Kind kind = Null;
    int size = 0;   // a text's bytes
    union {
        const char* text;
        qint64 integer;
        double real;
        qsizetype at;   // while made: where a text starts in the buffer
    };
};

// The arguments as they are bound, made once for a whole script: a call of
// thirty values is bound from them without a buffer of its own for each.  A
// connection keeps one from call to call.
class BoundValues {
public:
    // From values of any kind: their texts made into one buffer.
    void make(const std::vector<QVariant>& args);
    // From a call's values: its texts are bound where the call keeps them,
    // and the call must outlive the script's run.
    void make(const Call& call);
    size_t size() const { return m_count; }
    const BoundValue& operator[](size_t i) const { return m_values[i]; }

private:
    void value(BoundValue& out, const QVariant& v);
    void append(BoundValue& out, const QString& text);
    void place();
    QByteArray m_buffer;   // its size is its room; m_used bytes are the texts
    qsizetype m_used = 0;
    std::vector<qsizetype> m_madeHere;   // the values whose texts are in m_buffer
    // Only grows: the values of the call being bound are the first m_count,
    // and a call of another length costs no making or unmaking of values.
    std::vector<BoundValue> m_values;
    size_t m_count = 0;
};

// The parameters a prepared statement reads, by position.  A body numbers
// its parameters (?1, ?7) and each of its statements reads a few of the
// call's values: the others are not bound.
std::vector<int> parametersRead(sqlite3_stmt* st);

// Binds the arguments by position, a missing one as Null; their texts must
// outlive the statement's run.
void bindArguments(sqlite3_stmt* st, const BoundValues& args, const std::vector<int>& parameters);

} // namespace db::embedded
