#include "Call.h"

#include "Error.h"
#include "embedded/CallParsing.h"

#include <algorithm>
#include <iterator>

namespace db {

Call::Call(QStringView head) : m_head(head.toString())
{
    m_values.reserve(32);
    m_pieces.reserve(32);
}

namespace {
// The separators the program's calls write, marked by number: a save writes
// some three thousand values into its calls, every one followed by one of
// these, and none of them is copied.
constexpr QStringView kUsual[] = {u", ", u",", u"", u" ", u",  "};
}

void Call::separate(Piece& piece, QStringView after)
{
    piece.afterSize = qint32(after.size());
    for (qint32 k = 0; k < qint32(std::size(kUsual)); ++k) {
        if (after.size() == kUsual[k].size() && std::equal(after.begin(), after.end(), kUsual[k].begin())) {
            piece.after = -1 - k;
            return;
        }
    }
    piece.after = qint32(m_after.size());
    m_after += after;
}

Call& Call::quoted(const QString& value, QStringView after) &
{
    m_values.emplace_back(value);
    separate(m_pieces.emplace_back(Piece{0, 0, 0, 0, false}), after);
    return *this;
}

Call& Call::bare(const QString& written, QStringView after) &
{
    // Read as the server reads it from the text, so that both say the same;
    // the amounts most calls write, without reading a whole call's text.
    if (std::optional<QVariant> number = embedded::readPlainNumber(written)) {
        m_values.push_back(std::move(*number));
    } else {
        std::vector<QVariant> read;
        if (!embedded::readCallArguments(written, read) || read.size() != 1)
            throw DbException(ErrorNumber::GeneralError, "Call", "Not a plain value: " + written);
        m_values.push_back(std::move(read.front()));
    }
    separate(m_pieces.emplace_back(Piece{qint32(m_written.size()), qint32(written.size()), 0, 0, true}), after);
    m_written += written;
    return *this;
}

QString Call::text() const
{
    qsizetype length = m_head.size() + m_written.size();
    for (size_t i = 0; i < m_pieces.size(); ++i) {
        length += m_pieces[i].afterSize;
        if (!m_pieces[i].bare) length += static_cast<const QString*>(m_values[i].constData())->size() + 2;
    }
    QString out;
    out.reserve(length + 8);
    out += m_head;
    for (size_t i = 0; i < m_pieces.size(); ++i) {
        const Piece& p = m_pieces[i];
        if (p.bare) {
            out += QStringView(m_written).mid(p.written, p.writtenSize);
        } else {
            const QString& value = *static_cast<const QString*>(m_values[i].constData());
            out += u'\'';
            if (value.contains(u'\'')) out += QString(value).replace(u'\'', QStringLiteral("''"));
            else out += value;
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
