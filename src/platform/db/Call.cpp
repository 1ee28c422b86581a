#include "Call.h"

#include "Error.h"
#include "Utf8Bytes.h"
#include "embedded/CallParsing.h"

#include <QLatin1StringView>
#include <cstring>

namespace db {

Call::Call(QStringView head) : Call(head.toString(), 0) {}

Call::Call(QString head, int) : m_head(std::move(head)), m_utf8(480, Qt::Uninitialized)
{
    m_pieces.reserve(32);
}

namespace {
// The separators the program's calls write, marked by number: a save writes
// some three thousand values into its calls, every one followed by one of
// these, and none of them is copied.
constexpr QStringView kUsual[] = {u", ", u",", u"", u" ", u",  "};

// The usual separator `after` is, by its number; -1 for any other.
inline int usual(QStringView after)
{
    switch (after.size()) {
    case 0: return 2;
    case 1: return after[0] == u',' ? 1 : after[0] == u' ' ? 3 : -1;
    case 2: return after[0] == u',' && after[1] == u' ' ? 0 : -1;
    case 3: return after == kUsual[4] ? 4 : -1;
    default: return -1;
    }
}

} // namespace

void Call::separate(Piece& piece, QStringView after)
{
    piece.afterSize = qint32(after.size());
    if (const int k = usual(after); k >= 0) piece.after = -1 - k;
    else unusual(piece, after);
}

void Call::unusual(Piece& piece, QStringView after)
{
    piece.after = qint32(m_after.size());
    m_after += after;
}

// The text's UTF-8 bytes at the end of the call's buffer.  Whether it was
// plain ASCII.
bool Call::appendUtf8(Piece& piece, QStringView text)
{
    const qsizetype n = text.size();
    const qsizetype at = m_used;
    // The buffer's size is its room, which grows seldom: a call's texts
    // take a few hundred bytes.
    if (at + 3 * n > m_utf8.size()) m_utf8.resize(std::max(2 * m_utf8.size(), at + 3 * n));
    bool ascii = false;
    const qsizetype k = writeUtf8(text, m_utf8.data() + at, &ascii);
    m_used += k;
    piece.kind = Kind::Text;
    piece.value.text = {qint32(at), qint32(k)};
    return ascii;
}

Call& Call::quoted(const QString& value, QStringView after) &
{
    Piece& piece = m_pieces.emplace_back();
    // A text not plain ASCII is written back as it was given, whatever its
    // bytes would read back as.
    if (appendUtf8(piece, value)) {
        piece.original = -1;
    } else {
        piece.original = qint32(m_originals.size());
        m_originals.push_back(value);
    }
    separate(piece, after);
    return *this;
}

void Call::read(Piece& piece, const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        appendUtf8(piece, *static_cast<const QString*>(value.constData()));
        return;
    case QMetaType::LongLong:
        piece.kind = Kind::Integer;
        piece.value.integer = value.toLongLong();
        return;
    case QMetaType::Double:
        piece.kind = Kind::Real;
        piece.value.real = value.toDouble();
        return;
    default:
        if (value.isNull()) {
            piece.kind = Kind::Null;
            return;
        }
        piece.kind = Kind::Other;
        piece.value.text = {qint32(m_others.size()), 0};
        m_others.push_back(value);
    }
}

Call& Call::bare(const QString& written, QStringView after) &
{
    // Read as the server reads it from the text, so that both say the same;
    // the amounts most calls write, without reading a whole call's text.
    Piece piece{};
    if (std::optional<QVariant> number = embedded::readPlainNumber(written)) {
        read(piece, *number);
    } else {
        std::vector<QVariant> values;
        if (!embedded::readCallArguments(written, values) || values.size() != 1)
            throw DbException(ErrorNumber::GeneralError, "Call", "Not a plain value: " + written);
        read(piece, values.front());
    }
    piece.bare = true;
    piece.original = -1;
    piece.written = qint32(m_written.size());
    piece.writtenSize = qint32(written.size());
    separate(piece, after);
    m_pieces.push_back(piece);
    m_written += written;
    return *this;
}

QString Call::text() const
{
    qsizetype length = m_head.size() + m_written.size();
    for (const Piece& p : m_pieces) {
        length += p.afterSize;
        if (!p.bare) length += (p.original < 0 ? p.value.text.size : m_originals[std::size_t(p.original)].size()) + 2;
    }
    QString out;
    out.reserve(length + 8);
    out += m_head;
    for (const Piece& p : m_pieces) {
        if (p.bare) {
            out += QStringView(m_written).mid(p.written, p.writtenSize);
        } else if (p.original >= 0) {
            const QString& value = m_originals[std::size_t(p.original)];
            out += u'\'';
            if (value.contains(u'\'')) out += QString(value).replace(u'\'', QStringLiteral("''"));
            else out += value;
            out += u'\'';
        } else {
            // Plain ASCII: its bytes are its characters.
            out += u'\'';
            const char* bytes = m_utf8.constData() + p.value.text.at;
            const char* end = bytes + p.value.text.size;
            for (const char* quote; (quote = static_cast<const char*>(std::memchr(bytes, '\'', std::size_t(end - bytes))));
                 bytes = quote + 1) {
                out += QLatin1StringView(bytes, quote + 1);
                out += u'\'';
            }
            out += QLatin1StringView(bytes, end);
            out += u'\'';
        }
        out += p.after < 0 ? kUsual[-1 - p.after] : QStringView(m_after).mid(p.after, p.afterSize);
    }
    return out;
}

QStringView Call::name() const
{
    QStringView name(m_head);
    while (!name.isEmpty() && name.back().isSpace()) name.chop(1);
    return name;
}

} // namespace db
