#include "CallParsing.h"

#include <charconv>

namespace db::embedded {
namespace {

bool isNameStart(QChar c) { return c.isLetter() || c == '_' || c == '#'; }
bool isNamePart(QChar c) { return c.isLetterOrNumber() || c == '_' || c == '#' || c == '$' || c == '@'; }

} // namespace

// Where the name part of a procedure call ends ("EXEC billing..spX" before
// its arguments): a word, optionally after EXEC, of name characters, dots
// and bracketed parts, followed by a blank, a quote, a semicolon or the end.
// 0 when the text does not start so.
qsizetype callNameEnd(const QString& text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && text[i].isSpace()) ++i;
    const auto word = [&](qsizetype from) {
        qsizetype k = from;
        while (k < n && isNamePart(text[k])) ++k;
        return k;
    };
    if (i < n && isNameStart(text[i])) {
        const qsizetype k = word(i);
        const QStringView first = QStringView(text).mid(i, k - i);
        if ((first.compare(u"exec", Qt::CaseInsensitive) == 0 || first.compare(u"execute", Qt::CaseInsensitive) == 0)
            && k < n && text[k].isSpace()) {
            i = k;
            while (i < n && text[i].isSpace()) ++i;
        }
    }
    const qsizetype start = i;
    while (i < n) {
        if (text[i] == '[') {
            const qsizetype close = text.indexOf(']', i + 1);
            if (close < 0) return 0;
            i = close + 1;
        } else if (text[i] == '.' || isNamePart(text[i])) {
            ++i;
        } else {
            break;
        }
    }
    if (i == start || !(isNameStart(text[start]) || text[start] == '[')) return 0;
    if (i < n && !(text[i].isSpace() || text[i] == '\'' || text[i] == ';')) return 0;
    return i;
}

namespace {

// A number argument: whole ones as integers, the others as doubles (read
// the one way, whatever the locale).
QVariant callNumber(QStringView digits, bool negative)
{
    char text[64];
    if (digits.size() >= qsizetype(sizeof text) - 1) {
        const QString number = (negative ? QStringLiteral("-") : QString()) + digits.toString();
        bool ok = false;
        const qlonglong whole = number.toLongLong(&ok);
        return ok ? QVariant(whole) : QVariant(number.toDouble());
    }
    qsizetype k = 0;
    if (negative) text[k++] = '-';
    for (const QChar c : digits) text[k++] = char(c.unicode());  // digits, '.', 'e', sign: plain ASCII
    text[k] = '\0';
    qlonglong whole = 0;
    const auto [wholeEnd, wholeError] = std::from_chars(text, text + k, whole);
    if (wholeError == std::errc() && wholeEnd == text + k) return QVariant(whole);
    double number = 0;
    const auto [end, error] = std::from_chars(text, text + k, number);
    if (error == std::errc() && end == text + k) return QVariant(number);
    return QVariant(QString::fromLatin1(text, k).toDouble());
}

} // namespace

std::optional<QVariant> readPlainNumber(QStringView text)
{
    const bool negative = !text.isEmpty() && text.front() == u'-';
    const QStringView digits = negative ? text.mid(1) : text;
    qsizetype points = 0, figures = 0;
    for (const QChar c : digits) {
        if (c == u'.') ++points;
        else if (c >= u'0' && c <= u'9') ++figures;
        else return std::nullopt;
    }
    if (figures == 0 || points > 1 || digits.front() == u'.' || digits.back() == u'.') return std::nullopt;
    return callNumber(digits, negative);
}

// The arguments of a call after its name part, as the translation reads
// them: quoted text, numbers (whole ones as integers), NULL, bare words as
// text, "@name =" before a value ignored, OUTPUT after one.  False when the
// text holds anything else (a comment, an expression): the full translation
// then reads it.
bool readCallArguments(QStringView text, std::vector<QVariant>& arguments)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    const auto skipBlanks = [&] {
        while (i < n && text[i].isSpace()) ++i;
    };
    const auto word = [&] {
        const qsizetype from = i;
        while (i < n && isNamePart(text[i])) ++i;
        return text.mid(from, i - from);
    };
    bool expectValue = true;
    for (;;) {
        skipBlanks();
        if (i >= n) break;
        const QChar c = text[i];
        if ((c == '-' && i + 1 < n && text[i + 1] == '-') || (c == '/' && i + 1 < n && text[i + 1] == '*')) return false;
        if (!expectValue) {
            if (c == ',') {
                expectValue = true;
                ++i;
                continue;
            }
            if (c != ';') return false;
            while (i < n && (text[i] == ';' || text[i].isSpace())) ++i;
            if (i < n) return false;
            break;
        }
        if (c == '@') {
            ++i;
            word();
            skipBlanks();
            if (i >= n || text[i] != '=') return false;
            ++i;
            continue;
        }
        bool negative = false, signed_ = false;
        if (c == '-' || c == '+') {
            negative = c == '-';
            signed_ = true;
            ++i;
            skipBlanks();
            if (i >= n) return false;
        }
        const QChar v = text[i];
        if (!signed_ && (v == '\'' || ((v == 'N' || v == 'n') && i + 1 < n && text[i + 1] == '\''))) {
            if (v != '\'') ++i;
            ++i;
            // Taken whole up to each apostrophe: most texts have none inside,
            // and are made at once from the call's text.
            const qsizetype first = text.indexOf(u'\'', i);
            if (first >= 0 && !(first + 1 < n && text[first + 1] == '\'')) {
                arguments.push_back(first > i ? text.mid(i, first - i).toString() : QString());
                i = first + 1;
            } else {
                QString value;
                bool closed = false;
                while (i < n) {
                    const qsizetype quote = text.indexOf(u'\'', i);
                    if (quote < 0) break;
                    value += text.mid(i, quote - i);
                    if (quote + 1 < n && text[quote + 1] == '\'') {
                        value += '\'';
                        i = quote + 2;
                        continue;
                    }
                    i = quote + 1;
                    closed = true;
                    break;
                }
                if (!closed) return false;
                arguments.push_back(value);
            }
        } else if (v.isDigit() || (v == '.' && i + 1 < n && text[i + 1].isDigit())) {
            const qsizetype from = i;
            while (i < n && (text[i].isDigit() || text[i] == '.')) ++i;
            if (i < n && (text[i] == 'e' || text[i] == 'E')) {
                qsizetype j = i + 1;
                if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
                if (j < n && text[j].isDigit()) {
                    i = j;
                    while (i < n && text[i].isDigit()) ++i;
                }
            }
            arguments.push_back(callNumber(text.mid(from, i - from), negative));
        } else if (!signed_ && isNameStart(v)) {
            const QStringView w = word();
            if (w.compare(u"null", Qt::CaseInsensitive) == 0) arguments.push_back(QVariant());
            else arguments.push_back(w.toString());
        } else {
            return false;
        }
        skipBlanks();
        if (i < n && isNameStart(text[i])) {
            const QStringView w = word();
            if (w.compare(u"output", Qt::CaseInsensitive) != 0 && w.compare(u"out", Qt::CaseInsensitive) != 0)
                return false;
        }
        expectValue = false;
    }
    return !(expectValue && !arguments.empty());
}

} // namespace db::embedded
