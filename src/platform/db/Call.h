#pragma once
// A stored procedure call as the program writes it ("billing..spX 'A', 2"),
// kept as its name part and its values, each as the server reads it from the
// text: a back end that runs the procedure itself (the embedded server)
// binds the values into the body's statements as they are, and the text is
// written only where something reads it (an ODBC server, a statement hook).
// Text and values always say the same: a quoted value is read back from its
// text as the very string given, a bare one (a number, NULL) as the server
// reads what is written.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <cstddef>
#include <utility>
#include <vector>

namespace db {

class Call {
public:
    // `head`: the text before the first value, the name part with the blank
    // (or none) that follows it: "BILLING..spX ".
    explicit Call(QStringView head);
    // The same from a literal, which lasts as long as the program and is not
    // copied: a save makes a hundred calls and more.
    template <std::size_t N>
    explicit Call(const char16_t (&head)[N]) : Call(QString::fromRawData(reinterpret_cast<const QChar*>(head), N - 1), 0)
    {
    }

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

    // The values as a server binds them, by position from 0: a text in its
    // UTF-8 bytes, a whole number, a number with decimals, Null, or (read
    // from a bare value, never in the program's calls) a value of another
    // kind.  Texts are kept in one buffer for the whole call, written there
    // as each value is given, so that binding them copies nothing.
    enum class Kind : quint8 { Null, Text, Integer, Real, Other };
    std::size_t count() const { return m_pieces.size(); }
    Kind kind(std::size_t i) const { return m_pieces[i].kind; }
    QByteArrayView utf8(std::size_t i) const
    {
        return {m_utf8.constData() + m_pieces[i].value.text.at, m_pieces[i].value.text.size};
    }
    qint64 integer(std::size_t i) const { return m_pieces[i].value.integer; }
    double real(std::size_t i) const { return m_pieces[i].value.real; }
    const QVariant& other(std::size_t i) const { return m_others[std::size_t(m_pieces[i].value.text.at)]; }

private:
    Call(QString head, int);

    QString m_head;
    // Per value: how it is bound (its bytes in m_utf8, its number, or where
    // it is in m_others), whether it is written bare, where its written form
    // starts in m_written (bare ones only), where its own text is in
    // m_originals (quoted ones not plain ASCII, whose text is kept as given)
    // and its separator: one of the usual ones by its number (kept nowhere),
    // or where it starts in m_after.  Offsets of four bytes keep the room
    // for a call's thirty-odd values small enough to come from the
    // allocator's quick lists, made for every call.
    struct Span {
        qint32 at, size;
    };
    struct Piece {
        union {
            Span text;
            qint64 integer;
            double real;
        } value;
        qint32 written, writtenSize;
        qint32 after, afterSize;
        qint32 original;
        Kind kind;
        bool bare;
    };
    inline void separate(Piece& piece, QStringView after);
    void unusual(Piece& piece, QStringView after);
    inline bool appendUtf8(Piece& piece, QStringView text);
    void read(Piece& piece, const QVariant& value);
    std::vector<Piece> m_pieces;
    QByteArray m_utf8;   // its size is its room; m_used bytes are the texts
    qsizetype m_used = 0;
    QString m_written;
    QString m_after;
    std::vector<QString> m_originals;
    std::vector<QVariant> m_others;
};

} // namespace db
