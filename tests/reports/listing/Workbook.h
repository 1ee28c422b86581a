/*
 * Reads an xlsx file as a zip archive: a member is found through the central directory, inflated
 * with zlib and parsed with Qt's XML stream reader. The shared strings are collected before the
 * sheet is walked, because a text cell holds only an index into them. An unopened file or an
 * absent sheet gives an empty list, not an error.
 */
#pragma once
// The rows of a workbook's first sheet read back as texts, one list of cell
// texts per row (numbers written as the sheet holds them), so that a test
// sees what a spreadsheet program would show.

#include <QFile>
#include <QMap>
#include <QStringList>
#include <QXmlStreamReader>

#include <zlib.h>

#include <vector>

namespace listingtest {

namespace detail {

// Zip fields are little-endian, so the last byte is taken first: bytes 34 12 give 0x1234. The
// caller keeps the range inside the array.
inline quint32 le(const QByteArray& b, qsizetype at, int bytes)
{
    quint32 v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | quint8(b[at + i]);
    return v;
}

// One member of the zip archive, inflated; empty when it is not there.
inline QByteArray member(const QByteArray& zip, const QString& name)
{
    // Searched from the back, as the end record follows all members' data, where the same four
    // bytes could occur by chance.
    const qsizetype end = zip.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (end < 0) return {};
    qsizetype at = le(zip, end + 16, 4);
    const int entries = int(le(zip, end + 10, 2));
    for (int e = 0; e < entries && at + 46 <= zip.size(); ++e) {
        const int method = int(le(zip, at + 10, 2));
        const quint32 packed = le(zip, at + 20, 4), size = le(zip, at + 24, 4);
        const int nameLength = int(le(zip, at + 28, 2));
        const int extra = int(le(zip, at + 30, 2)), comment = int(le(zip, at + 32, 2));
        const qsizetype local = le(zip, at + 42, 4);
        if (QString::fromUtf8(zip.mid(at + 46, nameLength)) == name) {
            // The local header's extra field may differ in length from the directory's, so its own
            // two lengths are used after its 30 fixed bytes.
            const qsizetype data = local + 30 + le(zip, local + 26, 2) + le(zip, local + 28, 2);
            if (method == 0) return zip.mid(data, packed);
            QByteArray out(qsizetype(size), '\0');
            z_stream s{};
            // Negative window bits mean raw deflate data; a zip member carries no zlib header.
            if (inflateInit2(&s, -MAX_WBITS) != Z_OK) return {};
            s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zip.constData() + data));
            s.avail_in = packed;
            s.next_out = reinterpret_cast<Bytef*>(out.data());
            s.avail_out = size;
            const int rc = inflate(&s, Z_FINISH);
            inflateEnd(&s);
            return rc == Z_STREAM_END ? out : QByteArray();
        }
        at += 46 + nameLength + extra + comment;
    }
    return {};
}

} // namespace detail

inline std::vector<QStringList> WorkbookRows(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray zip = file.readAll();

    QStringList shared;
    QXmlStreamReader strings(detail::member(zip, "xl/sharedStrings.xml"));
    while (!strings.atEnd())
        if (strings.readNext() == QXmlStreamReader::StartElement && strings.name() == u"si")
            shared << strings.readElementText(QXmlStreamReader::IncludeChildElements);

    std::vector<QStringList> rows;
    QXmlStreamReader sheet(detail::member(zip, "xl/worksheets/sheet1.xml"));
    QString type;
    int column = 0;
    while (!sheet.atEnd()) {
        if (sheet.readNext() != QXmlStreamReader::StartElement) continue;
        if (sheet.name() == u"row") {
            rows.emplace_back();
        } else if (sheet.name() == u"c" && !rows.empty()) {
            type = sheet.attributes().value("t").toString();
            const QString ref = sheet.attributes().value("r").toString();
            // Letters count in base 26 from A = 1: "AB12" gives 1 * 26 + 2 = 28.
            column = 0;
            for (QChar c : ref) {
                if (!c.isLetter()) break;
                column = column * 26 + (c.unicode() - 'A' + 1);
            }
        } else if (sheet.name() == u"v" && !rows.empty()) {
            const QString v = sheet.readElementText();
            QStringList& row = rows.back();
            while (row.size() < column) row << QString();
            // Sheets may leave out empty cells, so the row was padded up to this column, which
            // counts from 1.
            row[column - 1] = type == "s" ? shared.value(v.toInt()) : v;
        }
    }
    return rows;
}

} // namespace listingtest
