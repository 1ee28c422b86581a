/*
 * Moves through, reads and edits a result set held in memory. Reading goes by m_position, except
 * while a row is edited or added, when Fields answers from m_pending. SetField or AddNew starts
 * that pending row, Update writes it to the server and then into m_data, and CancelUpdate or a
 * successful move drops it. The rows in m_data stay as they were read until the server has taken
 * the change, because Update finds the row by those old values.
 */
#include "Recordset.h"

#include "Connection.h"
#include "Currency.h"
#include "Error.h"
#include "Variant.h"
#include "embedded/TSqlTranslator.h"

namespace db {
namespace {
const QString kSource = QStringLiteral("Recordset");

[[noreturn]] void noCurrentRecord()
{
    throw DbException(ErrorNumber::NoCurrentRecord, kSource,
                      "Either BOF or EOF is True, or the current record has been deleted. Requested operation "
                      "requires a current record.");
}
} // namespace

// --- Field -------------------------------------------------------------------

QString Field::Text() const { return VariantText(m_value); }

double Field::Number() const
{
    if (m_value.isNull()) return 0;
    if (m_value.userType() == qMetaTypeId<Currency>()) return m_value.value<Currency>().toDouble();
    // Text that is not a number reads as 0 rather than failing: " 12.5 " gives 12.5 and "abc"
    // gives 0.
    if (m_value.typeId() == QMetaType::QString) {
        bool ok = false;
        const double d = m_value.toString().trimmed().toDouble(&ok);
        return ok ? d : 0;
    }
    return m_value.toDouble();
}

Currency Field::Money() const
{
    if (m_value.isNull()) return {};
    if (m_value.userType() == qMetaTypeId<Currency>()) return m_value.value<Currency>();
    // Whole numbers go to Currency directly, since a double cannot hold every 64-bit integer
    // exactly.
    if (m_value.typeId() == QMetaType::LongLong || m_value.typeId() == QMetaType::Int)
        return Currency::fromInt(m_value.toLongLong());
    if (m_value.typeId() == QMetaType::QString) return Currency::parse(m_value.toString()).value_or(Currency{});
    return Currency::fromDouble(m_value.toDouble());
}

long long Field::Integer() const
{
    if (m_value.isNull()) return 0;
    // Rounded before the division, which by itself would cut the fraction off: 2.75 becomes 3, not
    // 2.
    if (m_value.userType() == qMetaTypeId<Currency>()) return m_value.value<Currency>().rounded(0).scaled() / Currency::Scale;
    return m_value.toLongLong();
}

bool Field::Boolean() const
{
    if (m_value.isNull()) return false;
    // Text is judged here because QVariant takes nearly any non-empty text as true. Here "0.0" and
    // "abc" are false, and "-1" is true.
    if (m_value.typeId() == QMetaType::QString) {
        const QString s = m_value.toString().trimmed();
        if (s.compare("true", Qt::CaseInsensitive) == 0) return true;
        if (s.compare("false", Qt::CaseInsensitive) == 0 || s.isEmpty()) return false;
        return s.toDouble() != 0;
    }
    if (m_value.userType() == qMetaTypeId<Currency>()) return !m_value.value<Currency>().isZero();
    return m_value.toBool();
}

std::optional<QDateTime> Field::DateTime() const
{
    if (m_value.isNull()) return std::nullopt;
    if (m_value.typeId() == QMetaType::QDateTime) return m_value.toDateTime();
    if (m_value.typeId() == QMetaType::QDate) return QDateTime(m_value.toDate(), QTime(0, 0));
    // Other values are read through their text, which must normalise to the one fixed form parsed
    // below; otherwise there is no date.
    if (auto s = embedded::normaliseDateLiteral(m_value.toString()))
        return QDateTime::fromString(*s, "yyyy-MM-dd HH:mm:ss.zzz");
    return std::nullopt;
}

// --- Recordset ---------------------------------------------------------------

Recordset::Recordset(ResultSet data, std::shared_ptr<Connection> connection, LockType lock, QString table)
    : m_data(std::move(data)), m_connection(std::move(connection)), m_lock(lock), m_table(std::move(table)),
      m_open(m_data.hasColumns)
{
}

namespace {
void requireOpen(bool open)
{
    // The constructor opens a recordset only when its result has columns, so one made from a
    // statement without a result set is refused here as closed.
    if (!open) throw DbException(ErrorNumber::ObjectClosed, kSource, "Operation is not allowed when the object is closed.");
}
} // namespace

bool Recordset::Bof() const
{
    requireOpen(m_open);
    // With no rows both Bof and Eof are true, whatever the position. With three rows the records
    // are at 0 to 2, Bof is at -1 and Eof at 3.
    return m_data.rows.empty() || m_position < 0;
}

bool Recordset::Eof() const
{
    requireOpen(m_open);
    return m_data.rows.empty() || m_position >= long(m_data.rows.size());
}

// Does not throw on an empty recordset, unlike MoveNext and MovePrevious. Like the other moves it
// discards a pending edit or new row without writing it.
void Recordset::MoveFirst() { requireOpen(m_open); m_position = 0; m_editing = m_adding = false; }
void Recordset::MoveLast() { requireOpen(m_open); m_position = long(m_data.rows.size()) - 1; m_editing = m_adding = false; }
void Recordset::MoveNext()
{
    // Stepping off the last row is allowed and leads to Eof; only a further step throws. This lets
    // a loop run until Eof.
    if (Eof()) noCurrentRecord();
    ++m_position;
    m_editing = m_adding = false;
}
void Recordset::MovePrevious()
{
    if (Bof()) noCurrentRecord();
    --m_position;
    m_editing = m_adding = false;
}

namespace {
// The column's name at `index`; throws 3265 when there is no such column.
const QString& columnAt(const QStringList& columns, int index)
{
    if (index < 0 || index >= columns.size())
        throw DbException(ErrorNumber::ItemNotFound, kSource,
                          "Item cannot be found in the collection corresponding to the requested name or ordinal.");
    return columns[index];
}
} // namespace

QString Recordset::FieldName(int index) const { return columnAt(m_data.columns, index); }

int Recordset::columnIndex(const QString& name) const
{
    // Where two columns share a name, the first one answers; the later one can be reached by
    // position only.
    for (int i = 0; i < m_data.columns.size(); ++i)
        if (m_data.columns[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

void Recordset::requireRecord() const
{
    requireOpen(m_open);
    // A row being added counts as the current record, so its fields can be read even when the
    // recordset is empty.
    if (m_adding) return;
    if (Bof() || Eof()) noCurrentRecord();
}

Field Recordset::Fields(const QString& name) const
{
    const int i = columnIndex(name);
    if (i < 0)
        throw DbException(ErrorNumber::ItemNotFound, kSource,
                          "Item cannot be found in the collection corresponding to the requested name or ordinal.");
    return Fields(i);
}

Field Recordset::Fields(int index) const
{
    // The column is checked before the record, so an unknown field on an empty recordset is
    // reported as 3265, not 3021.
    const QString& name = columnAt(m_data.columns, index);
    requireRecord();
    // Values set but not yet written are what the caller reads back.
    if (m_editing || m_adding) return Field(name, m_pending[size_t(index)]);
    return Field(name, m_data.rows[size_t(m_position)][size_t(index)]);
}

void Recordset::requireUpdatable() const
{
    requireOpen(m_open);
    // Updating needs the optimistic lock, a table to write to and a connection, all three.
    if (m_lock != LockType::Optimistic || m_table.isEmpty() || !m_connection)
        throw DbException(ErrorNumber::NotUpdatable, kSource,
                          "Current Recordset does not support updating. This may be a limitation of the provider, or "
                          "of the selected locktype.");
}

void Recordset::AddNew()
{
    requireUpdatable();
    // m_position is left alone, so after CancelUpdate the row that was current before is current
    // again. An edit in progress is dropped.
    m_adding = true;
    m_editing = false;
    m_pending.assign(size_t(m_data.columns.size()), QVariant());
    m_changed.assign(size_t(m_data.columns.size()), false);
}

void Recordset::SetField(const QString& name, const QVariant& value)
{
    requireUpdatable();
    const int i = columnIndex(name);
    if (i < 0)
        throw DbException(ErrorNumber::ItemNotFound, kSource,
                          "Item cannot be found in the collection corresponding to the requested name or ordinal.");
    // The first change copies the whole current row into m_pending; later ones add to that copy.
    // After AddNew the pending row is there already, and no current record is needed.
    if (!m_adding && !m_editing) {
        requireRecord();
        m_editing = true;
        m_pending = m_data.rows[size_t(m_position)];
        m_changed.assign(size_t(m_data.columns.size()), false);
    }
    m_pending[size_t(i)] = value;
    // Marks the column even when the new value equals the old one, so Update writes it all the
    // same.
    m_changed[size_t(i)] = true;
}

void Recordset::CancelUpdate()
{
    // The pending values may stay behind: they are not read while both flags are off, and the next
    // edit or new row fills them afresh.
    m_adding = m_editing = false;
}

void Recordset::Update()
{
    requireUpdatable();
    if (!m_adding && !m_editing) return;
    QStringList names, values, sets, where;
    // Only changed columns are written, but an edit compares every column with its value as read.
    // With Id 7 and Qty null, setting Qty to 3 gives SET [Qty] = 3 WHERE [Id] = 7 AND [Qty] IS
    // NULL.
    for (int i = 0; i < m_data.columns.size(); ++i) {
        const QString col = "[" + m_data.columns[i] + "]";
        if (m_changed[size_t(i)]) {
            names << col;
            values << SqlLiteral(m_pending[size_t(i)]);
            sets << col + " = " + SqlLiteral(m_pending[size_t(i)]);
        }
        if (m_editing) {
            // A null original needs IS NULL, since "= NULL" matches no row in SQL.
            const QVariant& original = m_data.rows[size_t(m_position)][size_t(i)];
            where << (original.isNull() ? col + " IS NULL" : col + " = " + SqlLiteral(original));
        }
    }
    // With no field set nothing is sent, and a new row is dropped rather than inserted empty.
    if (names.isEmpty()) {
        m_adding = m_editing = false;
        return;
    }
    if (m_adding) {
        // Runs before m_data changes: if it throws, the new row is still pending and can be
        // corrected, tried again or cancelled.
        m_connection->run(QString("INSERT INTO %1 (%2) VALUES (%3)").arg(m_table, names.join(", "), values.join(", ")));
        // The row is kept as it was set here. Columns left unset stay null in memory, even where
        // the server fills in a default.
        m_data.rows.push_back(m_pending);
        m_position = long(m_data.rows.size()) - 1;
    } else {
        const ExecResult r = m_connection->run(
            QString("UPDATE %1 SET %2 WHERE %3").arg(m_table, sets.join(", "), where.join(" AND ")));
        // No row matched the old values, so it was changed or deleted since it was read. The throw
        // comes before m_data is touched, and the edit stays pending.
        if (r.recordsAffected == 0)
            throw DbException(-2147217864, kSource,
                              "Row cannot be located for updating. Some values may have been changed since it was last read.");
        m_data.rows[size_t(m_position)] = m_pending;
    }
    m_adding = m_editing = false;
}

void Recordset::Close()
{
    // A second Close throws. The rows stay in memory after closing, so RecordCount and data()
    // still answer, while moving and reading fields do not.
    requireOpen(m_open);
    m_open = false;
    m_connection.reset();
}

} // namespace db
