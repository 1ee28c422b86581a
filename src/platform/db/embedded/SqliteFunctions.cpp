#include "SqliteFunctions.h"

#include "EmbeddedServer.h"
#include "Procedures.h"
#include "SqliteFailures.h"
#include "ServerActivity.h"
#include "TSqlTranslator.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QSysInfo>
#include <array>
#include <bit>
#include <cmath>
#include <utility>
#include <cstring>
#include <sqlite3.h>

namespace db::embedded {

QString storedDate(const QDateTime& value)
{
    // Written by hand: formatting through the locale costs more than the
    // statement that stores the date.
    const QDate d = value.date();
    const QTime t = value.time();
    if (!value.isValid() || d.year() < 1000 || d.year() > 9999) return value.toString("yyyy-MM-dd HH:mm:ss.zzz");
    char text[24];
    const auto put = [&text](int at, int number, int digits) {
        for (int k = digits - 1; k >= 0; --k, number /= 10) text[at + k] = char('0' + number % 10);
    };
    put(0, d.year(), 4);
    text[4] = '-';
    put(5, d.month(), 2);
    text[7] = '-';
    put(8, d.day(), 2);
    text[10] = ' ';
    put(11, t.hour(), 2);
    text[13] = ':';
    put(14, t.minute(), 2);
    text[16] = ':';
    put(17, t.second(), 2);
    text[19] = '.';
    put(20, t.msec(), 3);
    return QString::fromLatin1(text, 23);
}

bool storedWallClock(qint64 ms, char* text)
{
    // The day and the time of day; the day to its date by the civil
    // calendar's eras of 400 years, which the proleptic Gregorian calendar
    // of dates repeats (days from 1 March of year 0).
    constexpr qint64 msPerDay = 86400000;
    if (ms < -1000 * 365 * msPerDay || ms > 9000 * 366 * msPerDay) return false;
    const qint64 day = ms >= 0 ? ms / msPerDay : -((-ms + msPerDay - 1) / msPerDay);
    qint64 inDay = ms - day * msPerDay;
    const qint64 shifted = day + 719468;
    const qint64 era = (shifted >= 0 ? shifted : shifted - 146096) / 146097;
    const qint64 ofEra = shifted - era * 146097;
    const qint64 yearOfEra = (ofEra - ofEra / 1460 + ofEra / 36524 - ofEra / 146096) / 365;
    const qint64 dayOfYear = ofEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const qint64 monthFromMarch = (5 * dayOfYear + 2) / 153;
    const int dayOfMonth = int(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    const int month = int(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    const qint64 year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    if (year < 1000 || year > 9999) return false;
    const auto put = [text](int at, int number, int digits) {
        for (int k = digits - 1; k >= 0; --k, number /= 10) text[at + k] = char('0' + number % 10);
    };
    put(0, int(year), 4);
    text[4] = '-';
    put(5, month, 2);
    text[7] = '-';
    put(8, dayOfMonth, 2);
    text[10] = ' ';
    put(20, int(inDay % 1000), 3);
    inDay /= 1000;
    put(17, int(inDay % 60), 2);
    inDay /= 60;
    put(14, int(inDay % 60), 2);
    put(11, int(inDay / 60), 2);
    text[13] = ':';
    text[16] = ':';
    text[19] = '.';
    return true;
}

namespace {

QString argText(sqlite3_value* v)
{
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return p ? QString::fromUtf8(p, sqlite3_value_bytes(v)) : QString();
}

void resultText(sqlite3_context* ctx, const QString& s)
{
    const QByteArray utf8 = s.toUtf8();
    sqlite3_result_text(ctx, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

bool anyNull(int argc, sqlite3_value** argv)
{
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) return true;
    return false;
}

std::optional<QDateTime> argDate(sqlite3_value* v)
{
    if (sqlite3_value_type(v) == SQLITE_NULL) return std::nullopt;
    return parseDateLiteral(argText(v));
}

void decimalResult(sqlite3_context* ctx, sqlite3_value* value, int precision, int scale);

void conversionError(sqlite3_context* ctx)
{
    sqlite3_result_error(ctx, "Conversion failed when converting date and/or time from character string.", -1);
}

// --- text -----------------------------------------------------------------

void fnLeft(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(argc, argv)) return sqlite3_result_null(ctx);
    resultText(ctx, argText(argv[0]).left(std::max(0, sqlite3_value_int(argv[1]))));
}
void fnRight(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(argc, argv)) return sqlite3_result_null(ctx);
    resultText(ctx, argText(argv[0]).right(std::max(0, sqlite3_value_int(argv[1]))));
}
// LEN ignores trailing blanks, as the server's does.
void fnLen(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(argc, argv)) return sqlite3_result_null(ctx);
    QString s = argText(argv[0]);
    while (s.endsWith(' ')) s.chop(1);
    sqlite3_result_int(ctx, int(s.size()));
}
void fnCharIndex(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(argc, argv)) return sqlite3_result_null(ctx);
    const int from = argc > 2 ? std::max(1, sqlite3_value_int(argv[2])) : 1;
    const int at = int(argText(argv[1]).indexOf(argText(argv[0]), from - 1, Qt::CaseInsensitive));
    sqlite3_result_int(ctx, at + 1);
}
void fnSpace(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(argc, argv)) return sqlite3_result_null(ctx);
    resultText(ctx, QString(std::max(0, sqlite3_value_int(argv[0])), ' '));
}
void fnReplicate(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(argc, argv)) return sqlite3_result_null(ctx);
    resultText(ctx, argText(argv[0]).repeated(std::max(0, sqlite3_value_int(argv[1]))));
}
void fnStr(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(argc, argv)) return sqlite3_result_null(ctx);
    const int length = argc > 1 ? sqlite3_value_int(argv[1]) : 10;
    const int decimals = argc > 2 ? sqlite3_value_int(argv[2]) : 0;
    QString s = QString::number(sqlite3_value_double(argv[0]), 'f', decimals);
    if (s.size() > length) s = QString(length, '*');
    resultText(ctx, s.rightJustified(length, ' '));
}

// The literal beginning of a LIKE pattern, up to its first wildcard: every
// text the pattern matches lies between it and it followed by the last
// character, so a procedure can add that range for an index to serve.
void fnLikePrefix(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const QString pattern = argText(argv[0]);
    qsizetype end = 0;
    while (end < pattern.size() && pattern[end] != '%' && pattern[end] != '_' && pattern[end] != '[') ++end;
    resultText(ctx, pattern.left(end));
}

// --- dates ----------------------------------------------------------------

// GETDATE() is called for every row a statement writes, over a hundred
// times in one receipt, most in the millisecond of the call before: the last
// wall-clock time it gave and its text are kept, the text given again for
// the same time.
void fnGetDate(sqlite3_context* ctx, int, sqlite3_value**)
{
    thread_local qint64 lastWallClockMs = 0;
    thread_local char lastText[23];
    thread_local bool known = false;
    // The system's clock read without making a QDateTime, and its text
    // written from the number; the text of the same millisecond is kept.
    const std::optional<qint64> systemMs = systemWallClockMs();
    if (systemMs && !(known && *systemMs == lastWallClockMs)) {
        known = storedWallClock(*systemMs, lastText);
        lastWallClockMs = *systemMs;
    }
    if (systemMs && known) return sqlite3_result_text(ctx, lastText, 23, SQLITE_TRANSIENT);
    // A clock put in the system's place, or a year written another way.  The
    // stored text is the time as its own zone shows it.
    resultText(ctx, storedDate(systemMs ? QDateTime::fromMSecsSinceEpoch(*systemMs, Qt::UTC) : serverNow()));
}

void fnHostName(sqlite3_context* ctx, int, sqlite3_value**)
{
    resultText(ctx, QSysInfo::machineHostName().toUpper());
}

// A save stores the same few dates on each of its lines (the collection
// date, the stock card's time): the last texts read and their stored forms
// are kept, and the same text is not read again.
void fnToDate(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(argc, argv)) return sqlite3_result_null(ctx);
    struct Read {
        QByteArray text, stored;
    };
    thread_local std::array<Read, 4> kept;
    thread_local size_t next = 0;
    const bool text = sqlite3_value_type(argv[0]) == SQLITE_TEXT;
    QByteArray bytes;
    if (text) {
        const char* data = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
        const int size = sqlite3_value_bytes(argv[0]);
        for (const Read& r : kept)
            if (!r.stored.isNull() && r.text.size() == size && std::memcmp(r.text.constData(), data, size_t(size)) == 0)
                return sqlite3_result_text(ctx, r.stored.constData(), int(r.stored.size()), SQLITE_TRANSIENT);
        bytes = QByteArray(data, size);
    }
    auto d = argDate(argv[0]);
    if (!d) return conversionError(ctx);
    const QByteArray stored = storedDate(*d).toUtf8();
    if (text) {
        kept[next] = {bytes, stored};
        next = (next + 1) % kept.size();
    }
    sqlite3_result_text(ctx, stored.constData(), int(stored.size()), SQLITE_TRANSIENT);
}

QString canonicalPart(QString part)
{
    part = part.toLower();
    static const QMap<QString, QString> alias = {
        {"yy", "year"}, {"yyyy", "year"}, {"qq", "quarter"}, {"q", "quarter"}, {"mm", "month"}, {"m", "month"},
        {"dy", "dayofyear"}, {"y", "dayofyear"}, {"dd", "day"}, {"d", "day"}, {"wk", "week"}, {"ww", "week"},
        {"dw", "weekday"}, {"hh", "hour"}, {"mi", "minute"}, {"n", "minute"}, {"ss", "second"}, {"s", "second"},
        {"ms", "millisecond"}};
    return alias.value(part, part);
}

std::optional<qint64> datePart(const QString& partName, const QDateTime& d)
{
    const QString part = canonicalPart(partName);
    if (part == "year") return d.date().year();
    if (part == "quarter") return (d.date().month() - 1) / 3 + 1;
    if (part == "month") return d.date().month();
    if (part == "dayofyear") return d.date().dayOfYear();
    if (part == "day") return d.date().day();
    if (part == "week") return d.date().weekNumber();
    if (part == "weekday") return d.date().dayOfWeek() % 7 + 1;  // Sunday is 1
    if (part == "hour") return d.time().hour();
    if (part == "minute") return d.time().minute();
    if (part == "second") return d.time().second();
    if (part == "millisecond") return d.time().msec();
    return std::nullopt;
}

void fnDatePart(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(argc, argv)) return sqlite3_result_null(ctx);
    auto d = argDate(argv[1]);
    if (!d) return conversionError(ctx);
    auto v = datePart(argText(argv[0]), *d);
    if (!v) return sqlite3_result_error(ctx, "Invalid parameter 1 specified for datepart.", -1);
    sqlite3_result_int64(ctx, *v);
}

void fnDateName(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(argc, argv)) return sqlite3_result_null(ctx);
    auto d = argDate(argv[1]);
    if (!d) return conversionError(ctx);
    const QString part = canonicalPart(argText(argv[0]));
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    if (part == "month") return resultText(ctx, english.monthName(d->date().month()));
    if (part == "weekday") return resultText(ctx, english.dayName(d->date().dayOfWeek()));
    auto v = datePart(part, *d);
    if (!v) return sqlite3_result_error(ctx, "Invalid parameter 1 specified for datename.", -1);
    resultText(ctx, QString::number(*v));
}

void fnDateAdd(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(argc, argv)) return sqlite3_result_null(ctx);
    auto d = argDate(argv[2]);
    if (!d) return conversionError(ctx);
    const QString part = canonicalPart(argText(argv[0]));
    const qint64 n = sqlite3_value_int64(argv[1]);
    QDateTime r = *d;
    if (part == "year") r = r.addYears(int(n));
    else if (part == "quarter") r = r.addMonths(int(n * 3));
    else if (part == "month") r = r.addMonths(int(n));
    else if (part == "day" || part == "dayofyear" || part == "weekday") r = r.addDays(n);
    else if (part == "week") r = r.addDays(n * 7);
    else if (part == "hour") r = r.addSecs(n * 3600);
    else if (part == "minute") r = r.addSecs(n * 60);
    else if (part == "second") r = r.addSecs(n);
    else if (part == "millisecond") r = r.addMSecs(n);
    else return sqlite3_result_error(ctx, "Invalid parameter 1 specified for dateadd.", -1);
    resultText(ctx, storedDate(r));
}

// Counts boundaries crossed, as the server does (DATEDIFF(day, '23:59', '00:01') is 1).
void fnDateDiff(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(argc, argv)) return sqlite3_result_null(ctx);
    auto a = argDate(argv[1]);
    auto b = argDate(argv[2]);
    if (!a || !b) return conversionError(ctx);
    const QString part = canonicalPart(argText(argv[0]));
    qint64 r = 0;
    const qint64 days = a->date().daysTo(b->date());
    if (part == "year") r = b->date().year() - a->date().year();
    else if (part == "quarter") r = (b->date().year() - a->date().year()) * 4 + ((b->date().month() - 1) / 3 - (a->date().month() - 1) / 3);
    else if (part == "month") r = (b->date().year() - a->date().year()) * 12 + (b->date().month() - a->date().month());
    else if (part == "day" || part == "dayofyear" || part == "weekday") r = days;
    else if (part == "week") r = (days + (a->date().dayOfWeek() % 7)) / 7;
    else if (part == "hour") r = days * 24 + b->time().hour() - a->time().hour();
    else if (part == "minute") r = (days * 24 + b->time().hour() - a->time().hour()) * 60 + b->time().minute() - a->time().minute();
    else if (part == "second") r = a->secsTo(*b);
    else if (part == "millisecond") r = a->msecsTo(*b);
    else return sqlite3_result_error(ctx, "Invalid parameter 1 specified for datediff.", -1);
    sqlite3_result_int64(ctx, r);
}

void fnYear(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(argc, argv)) return sqlite3_result_null(ctx);
    auto d = argDate(argv[0]);
    if (!d) return conversionError(ctx);
    sqlite3_result_int(ctx, d->date().year());
}
void fnMonth(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(argc, argv)) return sqlite3_result_null(ctx);
    auto d = argDate(argv[0]);
    if (!d) return conversionError(ctx);
    sqlite3_result_int(ctx, d->date().month());
}
void fnDay(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(argc, argv)) return sqlite3_result_null(ctx);
    auto d = argDate(argv[0]);
    if (!d) return conversionError(ctx);
    sqlite3_result_int(ctx, d->date().day());
}

// CONVERT(type, value[, style]) for the types and date styles the program uses.
void fnConvert(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[1]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    QString type = argText(argv[0]).toLower().remove(' ');
    int length = -1;
    if (const int open = int(type.indexOf('(')); open >= 0) {
        length = type.mid(open + 1, type.indexOf(')') - open - 1).toInt();
        type = type.left(open);
    }
    if (type == "datetime" || type == "smalldatetime" || type == "date") {
        auto d = argDate(argv[1]);
        if (!d) return conversionError(ctx);
        if (type == "date") d->setTime(QTime(0, 0));
        return resultText(ctx, storedDate(*d));
    }
    if (type == "int" || type == "bigint" || type == "smallint" || type == "tinyint")
        return sqlite3_result_int64(ctx, sqlite3_value_int64(argv[1]));
    if (type == "decimal" || type == "numeric") {
        const QStringList ps = argText(argv[0]).section('(', 1).section(')', 0, 0).split(',');
        const int precision = ps.value(0).trimmed().isEmpty() ? 18 : ps.value(0).trimmed().toInt();
        return decimalResult(ctx, argv[1], precision, ps.value(1).trimmed().toInt());
    }
    if (type == "money" || type == "float" || type == "real")
        return sqlite3_result_double(ctx, sqlite3_value_double(argv[1]));

    // Text types: dates take the style's form, anything else its text.
    QString s = argText(argv[1]);
    const int style = argc > 2 && sqlite3_value_type(argv[2]) != SQLITE_NULL ? sqlite3_value_int(argv[2]) : -1;
    if (sqlite3_value_type(argv[1]) == SQLITE_TEXT) {
        if (auto parsed = parseDateLiteral(s); parsed && s.contains('-')) {
            const QDateTime d = *parsed;
            const QLocale english(QLocale::English, QLocale::UnitedStates);
            switch (style) {
            case 101: s = d.toString("MM/dd/yyyy"); break;
            case 1: s = d.toString("MM/dd/yy"); break;
            case 103: s = d.toString("dd/MM/yyyy"); break;
            case 110: s = d.toString("MM-dd-yyyy"); break;
            case 112: s = d.toString("yyyyMMdd"); break;
            case 108: s = d.toString("HH:mm:ss"); break;
            case 120: s = d.toString("yyyy-MM-dd HH:mm:ss"); break;
            case 121: s = d.toString("yyyy-MM-dd HH:mm:ss.zzz"); break;
            default:
                s = english.toString(d, "MMM dd yyyy h:mmAP").replace("  ", " ");
                break;
            }
        }
    }
    if (length >= 0) s = s.left(length);
    resultText(ctx, s);
}

// --- arithmetic by the values' types --------------------------------------

// A stored date: the only text that + and - take as a date.
std::optional<QDateTime> storedDateValue(sqlite3_value* v)
{
    if (sqlite3_value_type(v) != SQLITE_TEXT || sqlite3_value_bytes(v) != 23) return std::nullopt;
    return parseDateLiteral(argText(v));
}

bool isNumber(sqlite3_value* v)
{
    return sqlite3_value_type(v) == SQLITE_INTEGER || sqlite3_value_type(v) == SQLITE_FLOAT;
}

// A value as the server converts it to a number: a number as it is, a text
// that reads as one; any other text fails the statement.
std::optional<double> numberOf(sqlite3_context* ctx, sqlite3_value* v)
{
    if (isNumber(v)) return sqlite3_value_double(v);
    bool ok = false;
    const double n = argText(v).trimmed().toDouble(&ok);
    if (ok) return n;
    const QByteArray message =
        QString("Conversion failed when converting the varchar value '%1' to data type int.").arg(argText(v)).toUtf8();
    sqlite3_result_error(ctx, message.constData(), int(message.size()));
    return std::nullopt;
}

// a + b or a - b of numbers: whole numbers stay whole.
void numericResult(sqlite3_context* ctx, sqlite3_value* a, sqlite3_value* b, int sign)
{
    if (sqlite3_value_type(a) == SQLITE_INTEGER && sqlite3_value_type(b) == SQLITE_INTEGER) {
        qint64 r = 0;
        const bool overflow = sign > 0 ? __builtin_add_overflow(sqlite3_value_int64(a), sqlite3_value_int64(b), &r)
                                       : __builtin_sub_overflow(sqlite3_value_int64(a), sqlite3_value_int64(b), &r);
        if (overflow) return sqlite3_result_error(ctx, "Arithmetic overflow error converting expression to data type int.", -1);
        return sqlite3_result_int64(ctx, r);
    }
    const auto x = numberOf(ctx, a);
    if (!x) return;
    const auto y = numberOf(ctx, b);
    if (!y) return;
    const double r = *x + sign * *y;
    const bool fractional = sqlite3_value_type(a) == SQLITE_FLOAT || sqlite3_value_type(b) == SQLITE_FLOAT;
    if (!fractional && r == std::floor(r) && std::fabs(r) < 9e15) return sqlite3_result_int64(ctx, qint64(r));
    sqlite3_result_double(ctx, r);
}

void moveByDays(sqlite3_context* ctx, const QDateTime& date, sqlite3_value* days, int sign)
{
    const auto count = numberOf(ctx, days);
    if (!count) return;
    resultText(ctx, storedDate(date.addMSecs(qint64(std::llround(sign * *count * 86400000.0)))));
}

void fnAdd(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(argc, argv)) return sqlite3_result_null(ctx);
    sqlite3_value* a = argv[0];
    sqlite3_value* b = argv[1];
    const bool textA = !isNumber(a), textB = !isNumber(b);
    if (auto d = storedDateValue(a); d && !textB) return moveByDays(ctx, *d, b, 1);
    if (auto d = storedDateValue(b); d && !textA) return moveByDays(ctx, *d, a, 1);
    if (textA && textB) return resultText(ctx, argText(a) + argText(b));
    numericResult(ctx, a, b, 1);
}

void fnSubtract(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(argc, argv)) return sqlite3_result_null(ctx);
    if (auto d = storedDateValue(argv[0]); d && storedDateValue(argv[1]) == std::nullopt)
        return moveByDays(ctx, *d, argv[1], -1);
    if (!isNumber(argv[0]) && !isNumber(argv[1]) && !storedDateValue(argv[0]))
        return sqlite3_result_error(ctx, "Operand data type varchar is invalid for subtract operator.", -1);
    numericResult(ctx, argv[0], argv[1], -1);
}

// A number rounded to `scale` places, half away from zero, as a decimal(p, s)
// holds it; one too large for its precision is an overflow.
void decimalResult(sqlite3_context* ctx, sqlite3_value* value, int precision, int scale)
{
    if (sqlite3_value_type(value) == SQLITE_NULL) return sqlite3_result_null(ctx);
    const auto number = numberOf(ctx, value);
    if (!number) return;
    const double v = *number;
    const double factor = std::pow(10.0, scale);
    // The shortest decimal text of the number decides a half, not its binary value.
    const double r = std::round(QString::number(v * factor, 'g', 15).toDouble()) / factor;
    if (std::fabs(r) >= std::pow(10.0, precision - scale))
        return sqlite3_result_error(ctx, "Arithmetic overflow error converting numeric to data type numeric.", -1);
    if (scale == 0) return sqlite3_result_int64(ctx, qint64(r));
    sqlite3_result_double(ctx, r);
}

// Money as text, as CAST(money AS varchar(n)) writes it: two decimals.
void fnMoneyText(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    const QString text = QString::number(sqlite3_value_double(argv[0]), 'f', 2);
    resultText(ctx, text.left(std::max(1, sqlite3_value_int(argv[1]))));
}

void fnDecimal(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    decimalResult(ctx, argv[0], sqlite3_value_int(argv[1]), sqlite3_value_int(argv[2]));
}

// LIKE as the server reads it: % and _, and [abc], [a-z], [^abc] classes;
// without regard to case.
bool likeMatch(const QString& s, qsizetype si, const QString& p, qsizetype pi)
{
    while (pi < p.size()) {
        const QChar c = p[pi];
        if (c == '%') {
            while (pi < p.size() && p[pi] == '%') ++pi;
            if (pi == p.size()) return true;
            for (qsizetype k = si; k <= s.size(); ++k)
                if (likeMatch(s, k, p, pi)) return true;
            return false;
        }
        if (si >= s.size()) return false;
        if (c == '_') {
            ++si;
            ++pi;
            continue;
        }
        if (c == '[') {
            const qsizetype close = p.indexOf(']', pi + 2);
            if (close > pi) {
                qsizetype k = pi + 1;
                const bool negate = p[k] == '^';
                if (negate) ++k;
                const QChar x = s[si].toCaseFolded();
                bool in = false;
                for (; k < close; ++k) {
                    if (k + 2 < close && p[k + 1] == '-') {
                        in = in || (x >= p[k].toCaseFolded() && x <= p[k + 2].toCaseFolded());
                        k += 2;
                    } else {
                        in = in || x == p[k].toCaseFolded();
                    }
                }
                if (in == negate) return false;
                ++si;
                pi = close + 1;
                continue;
            }
        }
        if (s[si].toCaseFolded() != c.toCaseFolded()) return false;
        ++si;
        ++pi;
    }
    return si == s.size();
}

void fnLike(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(argc, argv)) return sqlite3_result_null(ctx);
    sqlite3_result_int(ctx, likeMatch(argText(argv[0]), 0, argText(argv[1]), 0) ? 1 : 0);
}

// --- procedures' own -------------------------------------------------------

void fnRaiseError(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    auto* call = static_cast<CallContext*>(sqlite3_user_data(ctx));
    Error e;
    e.Number = argc > 1 ? long(sqlite3_value_int64(argv[0])) : ErrorNumber::GeneralError;
    e.Description = argText(argv[argc > 1 ? 1 : 0]);
    e.Source = kSource;
    call->hasRaised = true;
    call->raised = e;
    const QByteArray text = e.Description.toUtf8();
    sqlite3_result_error(ctx, text.constData(), int(text.size()));
}

// "SELECT end_procedure() WHERE ...": the body's statements after this one
// are not run, as T-SQL's RETURN; a body so leaves out the work that a
// call of one kind does not need.
void fnEndProcedure(sqlite3_context* ctx, int, sqlite3_value**)
{
    static_cast<CallContext*>(sqlite3_user_data(ctx))->ended = true;
    sqlite3_result_null(ctx);
}

// "SELECT skip_next_statement() WHERE ...": the body's next statement is not
// run, and the one after it is.  A body so chooses between two plain
// inserts by a value of the call: an INSERT ... SELECT ... WHERE of one row
// that calls a function would have SQLite keep a journal of the statement
// for every row it stores.
void fnSkipNextStatement(sqlite3_context* ctx, int, sqlite3_value**)
{
    static_cast<CallContext*>(sqlite3_user_data(ctx))->skipNext = true;
    sqlite3_result_null(ctx);
}

void fnPrintMessage(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    auto* call = static_cast<CallContext*>(sqlite3_user_data(ctx));
    Error e;
    e.Number = argc > 1 ? long(sqlite3_value_int64(argv[0])) : 0;
    e.Description = argText(argv[argc > 1 ? 1 : 0]);
    e.Source = kSource;
    call->messages.push_back(e);
    sqlite3_result_null(ctx);
}

// --- sums in fixed point ---------------------------------------------------
// Money is summed as a count of ten-thousandths so that a column of amounts
// adds up exactly; a sum of whole numbers stays a whole number.

struct SumState {
    qint64 scaled = 0;
    bool any = false;
    bool fractional = false;
    bool overflow = false;
    double fallback = 0;
};

void sumStep(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    auto* st = static_cast<SumState*>(sqlite3_aggregate_context(ctx, sizeof(SumState)));
    if (!st) return;
    const int type = sqlite3_value_numeric_type(argv[0]);
    if (type == SQLITE_NULL) return;
    st->any = true;
    double asDouble = sqlite3_value_double(argv[0]);
    st->fallback += asDouble;
    qint64 add = 0;
    if (type == SQLITE_INTEGER) {
        if (__builtin_mul_overflow(sqlite3_value_int64(argv[0]), qint64(10000), &add)) st->overflow = true;
    } else {
        st->fractional = true;
        if (std::fabs(asDouble) > 9e14) st->overflow = true;
        else add = std::llround(asDouble * 10000.0);
    }
    if (!st->overflow && __builtin_add_overflow(st->scaled, add, &st->scaled)) st->overflow = true;
}

void sumFinal(sqlite3_context* ctx, bool totalStyle)
{
    auto* st = static_cast<SumState*>(sqlite3_aggregate_context(ctx, 0));
    if (!st || !st->any) {
        if (totalStyle) sqlite3_result_double(ctx, 0.0);
        else sqlite3_result_null(ctx);
        return;
    }
    if (st->overflow) return sqlite3_result_double(ctx, st->fallback);
    if (!st->fractional && !totalStyle) return sqlite3_result_int64(ctx, st->scaled / 10000);
    sqlite3_result_double(ctx, double(st->scaled) / 10000.0);
}
void sumFinalPlain(sqlite3_context* ctx) { sumFinal(ctx, false); }
void sumFinalTotal(sqlite3_context* ctx) { sumFinal(ctx, true); }

// --- collation --------------------------------------------------------------
// Text compares as on the hospital's server: without regard to case, and
// trailing blanks do not count.

int collateTSql(void*, int lenA, const void* a, int lenB, const void* b)
{
    auto trim = [](const char* p, int n) {
        while (n > 0 && p[n - 1] == ' ') --n;
        return n;
    };
    const auto* pa = static_cast<const char*>(a);
    const auto* pb = static_cast<const char*>(b);
    lenA = trim(pa, lenA);
    lenB = trim(pb, lenB);
    // Plain ASCII compares byte by byte; anything else through QString.
    const int n = std::min(lenA, lenB);
    int i = 0;
    // A seek compares its key once more each time its index doubles, and
    // neighbouring keys share their beginnings (the receipt numbers of a
    // series): the equal bytes are passed eight at a time, up to the first
    // that differs, which the loop below then weighs as before.  Equal
    // bytes fold alike, so among them only a byte of 0x80 or more changes
    // the answer, as it would have below.
    if constexpr (std::endian::native == std::endian::little) {
        constexpr quint64 kHighBits = 0x8080808080808080ULL;
        for (; i + 8 <= n; i += 8) {
            quint64 wa, wb;
            std::memcpy(&wa, pa + i, 8);
            std::memcpy(&wb, pb + i, 8);
            const quint64 differ = wa ^ wb;
            // The bytes before the first that differs (all eight when none does).
            const int same = differ ? std::countr_zero(differ) / 8 : 8;
            const quint64 equal = same == 8 ? ~quint64(0) : (quint64(1) << (8 * same)) - 1;
            if (wa & equal & kHighBits)
                return QString::fromUtf8(pa, lenA).compare(QString::fromUtf8(pb, lenB), Qt::CaseInsensitive);
            if (same < 8) {
                i += same;
                break;
            }
        }
    }
    for (; i < n; ++i) {
        const unsigned char ca = static_cast<unsigned char>(pa[i]);
        const unsigned char cb = static_cast<unsigned char>(pb[i]);
        if (ca >= 0x80 || cb >= 0x80) {
            return QString::fromUtf8(pa, lenA).compare(QString::fromUtf8(pb, lenB), Qt::CaseInsensitive);
        }
        const int la = (ca >= 'A' && ca <= 'Z') ? ca + 32 : ca;
        const int lb = (cb >= 'A' && cb <= 'Z') ? cb + 32 : cb;
        if (la != lb) return la < lb ? -1 : 1;
    }
    return lenA == lenB ? 0 : (lenA < lenB ? -1 : 1);
}

// --- user-defined functions ---------------------------------------------------
// tsql_udf(database, name, arguments...): the body of "<database>.<name>.sql"
// of the procedures folder is one SELECT with ?1, ?2 ... for the arguments;
// the function's value is the first column of its first row (Null for none).

// The key a call's database and name keep its statement under: the bytes
// as the call gives them, apart by a byte no name holds.
QByteArray functionKey(sqlite3_value* database, sqlite3_value* name)
{
    const auto* d = reinterpret_cast<const char*>(sqlite3_value_text(database));
    const int dn = sqlite3_value_bytes(database);
    const auto* n = reinterpret_cast<const char*>(sqlite3_value_text(name));
    const int nn = sqlite3_value_bytes(name);
    QByteArray key;
    key.reserve(dn + nn + 1);
    if (d) key.append(d, dn);
    key.append('\0');
    if (n) key.append(n, nn);
    return key;
}

void fnUserFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    sqlite3* db = sqlite3_context_db_handle(ctx);
    auto* call = static_cast<CallContext*>(sqlite3_user_data(ctx));
    sqlite3_stmt* st = nullptr;
    // The kept statement, unless a body calling itself has it running.
    bool kept = false;
    QByteArray key;
    const quint64 generation = proceduresGeneration();
    if (call && call->keepsFunctionBodies) {
        key = functionKey(argv[0], argv[1]);
        const auto found = call->functionsByName.constFind(key);
        if (found != call->functionsByName.constEnd() && found->generation == generation
            && !sqlite3_stmt_busy(found->statement)) {
            st = found->statement;
            kept = true;
        }
    }
    if (!st) {
        const QString database = argText(argv[0]), name = argText(argv[1]);
        const Procedure* function = findProcedure(database, name, QString());
        if (!function) {
            const QByteArray message = QString("Cannot find either column \"dbo\" or the user-defined function or "
                                               "aggregate \"dbo.%1\", or the name is ambiguous.").arg(name).toUtf8();
            return sqlite3_result_error(ctx, message.constData(), -1);
        }
        const QByteArray& body = function->utf8;
        if (call && call->keepsFunctionBodies) {
            st = call->functionBodies.value(body, nullptr);
            if (st && sqlite3_stmt_busy(st)) st = nullptr;
            else kept = st != nullptr;
        }
        if (!st) {
            if (sqlite3_prepare_v2(db, body.constData(), int(body.size()), &st, nullptr) != SQLITE_OK || !st) {
                sqlite3_finalize(st);
                return sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
            }
            count(serverActivity().functionBodiesPrepared);
            if (call && call->keepsFunctionBodies && !call->functionBodies.contains(body)) {
                call->functionBodies.insert(body, st);
                kept = true;
            }
        }
        // Found by its name from now on, while the procedures stay as they
        // were when it was found.
        if (kept && proceduresGeneration() == generation) call->functionsByName.insert(key, {generation, st});
    }
    for (int k = 2; k < argc; ++k) sqlite3_bind_value(st, k - 1, argv[k]);
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) sqlite3_result_value(ctx, sqlite3_column_value(st, 0));
    else if (rc == SQLITE_DONE) sqlite3_result_null(ctx);
    else sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
    if (kept) {
        sqlite3_reset(st);
        // Parameters the next call does not give are Null, as when prepared.
        sqlite3_clear_bindings(st);
    } else {
        sqlite3_finalize(st);
    }
}

struct Scalar {
    const char* name;
    int args;
    void (*fn)(sqlite3_context*, int, sqlite3_value**);
    bool deterministic;
};

} // namespace

void registerFunctions(sqlite3* db, CallContext* context)
{
    static const Scalar scalars[] = {
        {"tsql_left", 2, fnLeft, true}, {"tsql_right", 2, fnRight, true}, {"tsql_len", 1, fnLen, true},
        {"tsql_charindex", 2, fnCharIndex, true}, {"tsql_charindex", 3, fnCharIndex, true},
        {"tsql_space", 1, fnSpace, true}, {"tsql_likeprefix", 1, fnLikePrefix, true}, {"tsql_replicate", 2, fnReplicate, true},
        {"tsql_str", 1, fnStr, true}, {"tsql_str", 2, fnStr, true}, {"tsql_str", 3, fnStr, true},
        {"tsql_getdate", 0, fnGetDate, false}, {"tsql_host_name", 0, fnHostName, false},
        {"tsql_todate", 1, fnToDate, true}, {"todate", 1, fnToDate, true},
        {"tsql_datepart", 2, fnDatePart, true}, {"tsql_datename", 2, fnDateName, true},
        {"tsql_dateadd", 3, fnDateAdd, true}, {"tsql_datediff", 3, fnDateDiff, true},
        {"tsql_year", 1, fnYear, true}, {"tsql_month", 1, fnMonth, true}, {"tsql_day", 1, fnDay, true},
        {"tsql_convert", 2, fnConvert, true}, {"tsql_convert", 3, fnConvert, true},
        {"raise_error", 1, fnRaiseError, false}, {"raise_error", 2, fnRaiseError, false},
        {"print_message", 1, fnPrintMessage, false}, {"print_message", 2, fnPrintMessage, false},
        {"end_procedure", 0, fnEndProcedure, false},
        {"skip_next_statement", 0, fnSkipNextStatement, false},
        {"tsql_udf", -1, fnUserFunction, false},
        {"tsql_add", 2, fnAdd, true}, {"tsql_subtract", 2, fnSubtract, true},
        {"tsql_decimal", 3, fnDecimal, true}, {"tsql_like", 2, fnLike, true},
        {"tsql_moneytext", 2, fnMoneyText, true},
    };
    for (const auto& s : scalars) {
        const int flags = SQLITE_UTF8 | (s.deterministic ? SQLITE_DETERMINISTIC : 0);
        sqlite3_create_function_v2(db, s.name, s.args, flags, context, s.fn, nullptr, nullptr, nullptr);
    }
    sqlite3_create_function_v2(db, "sum", 1, SQLITE_UTF8, nullptr, nullptr, sumStep, sumFinalPlain, nullptr);
    sqlite3_create_function_v2(db, "total", 1, SQLITE_UTF8, nullptr, nullptr, sumStep, sumFinalTotal, nullptr);
    sqlite3_create_collation_v2(db, "TSQL", SQLITE_UTF8, nullptr, collateTSql, nullptr);
}

void finalizeFunctionBodies(CallContext& context)
{
    context.functionsByName.clear();
    for (sqlite3_stmt* st : std::as_const(context.functionBodies)) sqlite3_finalize(st);
    context.functionBodies.clear();
}

} // namespace db::embedded
