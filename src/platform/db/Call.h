#pragma once
// A stored procedure call as the program writes it ("billing..spX 'A', 2"),
// kept as its name part and its values, each as the server reads it from the
// text: a back end that runs the procedure itself (the embedded server)
// binds the values into the body's statements as they are, and the text is
// written only where something reads it (an ODBC server, a statement hook).
// Text and values always say the same: a quoted value is read back from its
// text as the very string given, a bare one (a number, NULL) as the server
// reads what is written.

#include <QString>
#include <QStringView>
#include <QVariant>
#include <utility>
#include <vector>

namespace db {

class Call {
public:
    // `head`: the text before the first value, the name part with the blank
    // (or none) that follows it: "BILLING..spX ".
    explicit Call(QStringView head);

    // A value written between apostrophes, each apostrophe in it doubled;
    // `after`: the separator written after it (", ", ",", " ", "").
    Call& quoted(const QString& value, QStringView after = u", ") &;
    // A value written as it stands: a number or NULL.
    Call& bare(const QString& written, QStringView after = u", ") &;
    // The same on a call being made, which is moved on, not copied:
    // return Call(head).quoted(a).quoted(b);
    Call&& quoted(const QString& value, QStringView after = u", ") && { return std::move(quoted(value, after)); }
    Call&& bare(const QString& written, QStringView after = u", ") && { return std::move(bare(written, after)); }

    // The text of the call, character for character as it is sent.
    QString text() const;
    // The name part: the head without the blanks after it.
    QStringView name() const;
    const std::vector<QVariant>& values() const { return m_values; }

private:
    QString m_head;
    std::vector<QVariant> m_values;
    // Per value: whether it is written bare, where its written form starts in
    // m_written (bare ones only) and its separator: one of the usual ones
    // by its number (kept nowhere), or where it starts in m_after.  Offsets
    // of four bytes keep the room for a call's thirty-odd values small
    // enough to come from the allocator's quick lists, made for every call.
    struct Piece {
        qint32 written, writtenSize;
        qint32 after, afterSize;
        bool bare;
    };
    void separate(Piece& piece, QStringView after);
    std::vector<Piece> m_pieces;
    QString m_written;
    QString m_after;
};

} // namespace db
