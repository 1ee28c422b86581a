#pragma once
// A recordset read whole when it opens, so RecordCount is known at once, as
// with a client-side cursor.  Fields are found by name in any case or by
// position (Bof/Eof stand for BOF/EOF, a macro name in C); a Null value is an invalid QVariant, apart from empty text.
// Over one table it can be opened updatable: AddNew or change fields of the
// current row, then Update writes the row back with plain SQL.

#include "Result.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

namespace db {

class Connection;
class Currency;

enum class LockType { ReadOnly, Optimistic };

class Field {
public:
    Field(QString name, QVariant value) : m_name(std::move(name)), m_value(std::move(value)) {}
    const QString& Name() const { return m_name; }
    const QVariant& Value() const { return m_value; }
    bool IsNull() const { return m_value.isNull(); }
    // Null read as empty text, the way the screens read columns.
    QString Text() const;
    // Null as 0.
    double Number() const;
    Currency Money() const;
    long long Integer() const;
    bool Boolean() const;
    std::optional<QDateTime> DateTime() const;

private:
    QString m_name;
    QVariant m_value;
};

class Recordset {
public:
    Recordset() = default;
    Recordset(ResultSet data, std::shared_ptr<Connection> connection, LockType lock, QString table);

    bool Bof() const;
    bool Eof() const;
    long RecordCount() const { return long(m_data.rows.size()); }
    long AbsolutePosition() const { return m_position + 1; }
    void MoveFirst();
    void MoveNext();
    void MovePrevious();
    void MoveLast();

    int FieldCount() const { return int(m_data.columns.size()); }
    QString FieldName(int index) const;
    bool HasField(const QString& name) const { return columnIndex(name) >= 0; }
    // Throws 3021 when there is no current record, 3265 for an unknown field.
    Field Fields(const QString& name) const;
    Field Fields(int index) const;
    Field operator[](const QString& name) const { return Fields(name); }

    // Updatable recordsets only.
    void AddNew();
    void SetField(const QString& name, const QVariant& value);
    void Update();
    void CancelUpdate();
    bool EditMode() const { return m_editing; }

    void Close();
    bool IsOpen() const { return m_open; }
    const ResultSet& data() const { return m_data; }

private:
    int columnIndex(const QString& name) const;
    void requireRecord() const;
    void requireUpdatable() const;

    ResultSet m_data;
    std::shared_ptr<Connection> m_connection;
    LockType m_lock = LockType::ReadOnly;
    QString m_table;
    long m_position = 0;
    bool m_open = false;
    // Pending edit of the current row, or a new row.
    bool m_editing = false;
    bool m_adding = false;
    Row m_pending;
    std::vector<bool> m_changed;
};

} // namespace db
