#include "RenderedReport.h"

#include <QHash>

#include "Report.h"
#include "ReportError.h"

#include "platform/db/Currency.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/db/Variant.h"
#include "platform/text/Convert.h"
#include "platform/text/Format.h"
#include "platform/text/SqlText.h"

#include <QDateTime>
#include <QHash>
#include <QFontMetricsF>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>
#include <cmath>
#include <functional>
#include <optional>
#include <tuple>

namespace report {

namespace {

// Stand-ins for the page numbers, filled in when a page is painted.
const QChar PageNumberMark(0xE000);
const QChar TotalPagesMark(0xE001);

double mmToUnits(double mm) { return mm / 25.4 * LayoutDpi; }

// Fonts are measured at the layout resolution whatever the screen is.
QPaintDevice* layoutDevice()
{
    static QImage device = [] {
        QImage img(1, 1, QImage::Format_RGB32);
        const int dpm = int(std::lround(LayoutDpi / 0.0254));
        img.setDotsPerMeterX(dpm);
        img.setDotsPerMeterY(dpm);
        return img;
    }();
    return &device;
}

bool isCurrency(const QVariant& v) { return v.userType() == qMetaTypeId<db::Currency>(); }

bool isNumberPattern(const QString& fmt)
{
    for (QChar c : fmt)
        if (!QStringLiteral("0#,.").contains(c)) return false;
    return !fmt.isEmpty();
}

QString formatValue(const QVariant& v, const QString& fmt)
{
    if (!v.isValid() || v.isNull()) return QString();
    if (isCurrency(v)) {
        const db::Currency c = v.value<db::Currency>();
        return fmt.isEmpty() ? text::FormatNumber(c, 2) : text::Format(c, isNumberPattern(fmt) ? fmt : QString("0.00"));
    }
    switch (v.typeId()) {
    case QMetaType::QDateTime:
    case QMetaType::QDate: {
        const QDateTime dt = v.typeId() == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0)) : v.toDateTime();
        if (!fmt.isEmpty() && !isNumberPattern(fmt)) return text::Format(dt, fmt);
        return text::Format(dt, dt.time() == QTime(0, 0) ? "MM/dd/yyyy" : "MM/dd/yyyy hh:mm AM/PM");
    }
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return isNumberPattern(fmt) ? text::Format(v.toDouble(), fmt) : text::FormatDefault(v.toDouble());
    case QMetaType::Bool:
        return v.toBool() ? "True" : "False";
    default:
        break;
    }
    const QString s = db::VariantText(v);
    if (fmt.isEmpty()) return s;
    if (isNumberPattern(fmt)) return text::IsNumeric(s) ? text::Format(text::Val(QString(s).remove(',')), fmt) : s;
    if (auto d = text::ParseDate(s)) return text::Format(*d, fmt);
    return s;
}

QString sqlLiteral(const ParameterField& f)
{
    const QVariant v = f.CurrentValue();
    if (!v.isValid() || v.isNull()) return "NULL";
    switch (f.ValueType()) {
    case ParamType::Number:
        if (isCurrency(v)) return text::SqlNumber(v.value<db::Currency>());
        if (v.typeId() == QMetaType::QString) return text::SqlNumber(text::Val(v.toString()));
        return text::SqlNumber(v.toDouble());
    case ParamType::Boolean:
        return v.toBool() ? "1" : "0";
    case ParamType::Date:
    case ParamType::DateTime:
        if (v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate) {
            const QDateTime dt = v.typeId() == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0)) : v.toDateTime();
            if (f.ValueType() == ParamType::Date) return "'" + text::Format(dt, "MM/dd/yyyy") + "'";
            // The fraction of a second kept, so that a period ending at
            // 23:59:59.99 takes in what was stored in that last second.
            const int ms = dt.time().msec();
            return "'" + text::Format(dt, "MM/dd/yyyy hh:mm:ss")
                   + (ms ? "." + QString::number(ms).rightJustified(3, u'0') : QString()) + "'";
        }
        return text::SqlQuoted(db::VariantText(v));
    case ParamType::Text:
        break;
    }
    return text::SqlQuoted(db::VariantText(v));
}

// {?NAME} in filters, orders and procedure arguments becomes the field's
// value as a SQL literal.
QString expandSql(const QString& tmpl, const ReportPart& part, const QString& file)
{
    QString out;
    for (int i = 0; i < tmpl.size(); ++i) {
        if (tmpl.mid(i, 2) == "{?") {
            const int end = tmpl.indexOf('}', i);
            if (end < 0) break;
            const QString name = tmpl.mid(i + 2, end - i - 2).trimmed();
            const ParameterField* f = part.FindParameterField(name);
            if (!f) throw ReportError(ErrorNumber::InvalidReportFile,
                                      QString("The report file %1 names an unknown parameter field \"%2\".").arg(file, name));
            out += sqlLiteral(*f);
            i = end;
        } else {
            out += tmpl[i];
        }
    }
    return out;
}

// The fields a part's templates print, sum or group by, each once, in the
// order first named; none when a name is not a plain column name, for
// which the part reads every column.
std::optional<QStringList> printedColumns(const BodyDef& body)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    QStringList names;
    bool allPlain = true;
    const auto add = [&](const QString& name) {
        if (!plain.match(name).hasMatch()) allPlain = false;
        else if (!names.contains(name, Qt::CaseInsensitive)) names << name;
    };
    const auto fieldsOf = [&](const QString& tmpl) {
        for (int i = 0; i < tmpl.size(); ++i) {
            const QChar c = tmpl[i];
            if ((c == '{' || c == '}') && i + 1 < tmpl.size() && tmpl[i + 1] == c) {
                ++i;
                continue;
            }
            if (c != '{') continue;
            const int end = tmpl.indexOf('}', i);
            if (end < 0) return;
            QString token = tmpl.mid(i + 1, end - i - 1);
            i = end;
            if (token.startsWith('?') || token.startsWith('@')) continue;
            if (token.trimmed().compare(QStringLiteral("count"), Qt::CaseInsensitive) == 0) continue;
            if (token.startsWith(QStringLiteral("sum:"), Qt::CaseInsensitive)) token = token.mid(4);
            const int colon = token.indexOf(':');
            add((colon < 0 ? token : token.left(colon)).trimmed());
        }
    };
    const auto rowsOf = [&](const Rows& rows) {
        for (const RowDef& r : rows)
            for (const CellDef& c : r.cells) fieldsOf(c.text);
    };
    rowsOf(body.reportHeader);
    rowsOf(body.pageHeader);
    rowsOf(body.detail);
    rowsOf(body.pageFooter);
    rowsOf(body.reportFooter);
    for (const GroupDef& g : body.groups) {
        add(g.field.trimmed());
        rowsOf(g.header);
        rowsOf(g.footer);
    }
    if (!allPlain) return std::nullopt;
    return names;
}

// The part's rows, kept in the recordset that read them rather than copied
// out of it: a long report's rows are read once and not held twice.
db::Recordset readData(const Report& report, const ReportPart& part)
{
    const RecordSourceDef& src = part.body().records;
    if (src.table.isEmpty()) return {};
    const DatabaseTable* table = part.FindTable(src.table);
    db::ConnectionPtr conn = report.DataConnection();
    if (!conn) {
        try {
            conn = ConnectionFor(table->LogOn());
        } catch (const db::DbException& e) {
            throw ReportError(ErrorNumber::LogOnFailed, QString("Log on to the server failed for table %1: %2").arg(table->Name(), e.Description()));
        }
    }
    if (!conn)
        throw ReportError(ErrorNumber::LogOnFailed,
                          QString("Log on to the server failed for table %1: no connection for server \"%2\", user \"%3\".")
                              .arg(table->Name(), table->LogOn().server, table->LogOn().user));
    QString sql;
    if (table->IsProcedure()) {
        QStringList parts = table->Location().split('.');
        const QString name = parts.takeLast();
        sql = parts.isEmpty() ? name : parts.first() + ".." + name;
        QStringList args;
        for (const QString& a : src.arguments) args << expandSql(a, part, report.FilePath());
        if (!args.isEmpty()) sql += " " + args.join(", ");
    } else {
        // The columns the part prints, not every column of the table (a
        // listing of receipts prints six of the header's many); a report
        // that prints none still reads its rows, to count them.
        std::optional<QStringList> columns = printedColumns(part.body());
        QString where;
        if (!src.filter.trimmed().isEmpty()) where += " WHERE " + expandSql(src.filter, part, report.FilePath());
        if (!src.order.trimmed().isEmpty()) where += " ORDER BY " + expandSql(src.order, part, report.FilePath());
        if (columns && !columns->isEmpty()) {
            try {
                return conn->OpenRecordset("SELECT " + columns->join(", ") + " FROM " + table->Location() + where);
            } catch (const db::DbException&) {
                // A field the table lacks: read every column, and the field
                // is named as unknown where the report prints it.
            }
        }
        sql = "SELECT * FROM " + table->Location() + where;
    }
    try {
        return conn->OpenRecordset(sql);
    } catch (const db::DbException& e) {
        throw ReportError(ErrorNumber::DataError, QString("Cannot read the data of table %1: %2").arg(table->Name(), e.Description()));
    }
}

bool isBlank(const QString& text)
{
    for (const QChar ch : text)
        if (!ch.isSpace()) return false;
    return true;
}

struct OutCell {
    QString text;
    const CellDef* def = nullptr;
    double width = 0;
};

struct OutLine {
    std::vector<OutCell> cells;
    bool rule = false;
    bool numbered = false;   // a cell shows the page number or count
    double spaceBefore = 0;
    QString anchor;
};

// What a template sees: the report, the part it belongs to, its rows, the
// current row and the rows that totals add up.
struct Scope {
    const Report& report;
    const ReportPart& part;
    const db::ResultSet& data;
    int row = -1;
    int from = 0;
    int to = 0;
};

class Builder {
public:
    explicit Builder(const Report& r) : m_report(r) {}

    std::vector<OutLine> lines;
    std::vector<GroupEntry> groups;
    std::vector<QString> groupAnchors;
    // Where each line goes as soon as it is made, to be laid out while the
    // next is built: a long report's lines are not all held twice.  Without
    // one the lines are kept in `lines`.
    std::function<void(OutLine&)> sink;

    void part(const ReportPart& p, const db::ResultSet& data, int depth)
    {
        const int n = int(data.rows.size());
        Scope all{m_report, p, data, n > 0 ? 0 : -1, 0, n};
        rows(p.body().reportHeader, all, depth);
        range(p, data, 0, 0, n, depth);
        Scope last{m_report, p, data, n > 0 ? n - 1 : -1, 0, n};
        rows(p.body().reportFooter, last, depth);
    }

    void rows(const Rows& defs, const Scope& s, int depth, const QString& anchor = {})
    {
        QString pendingAnchor = anchor;
        for (const RowDef& r : defs) {
            if (!r.subreport.isEmpty()) {
                subreport(r.subreport, depth);
                continue;
            }
            // One line's room, used again for each line made.
            OutLine& line = m_line;
            line.cells.clear();
            line.anchor.clear();
            line.rule = r.line;
            line.spaceBefore = r.spaceBefore;
            double fixed = 0;
            int shared = 0;
            for (const CellDef& c : r.cells) {
                fixed += c.width;
                shared += c.width <= 0 ? 1 : 0;
            }
            const double share = shared ? std::max(0.0, 100.0 - fixed) / shared : 0;
            bool blank = true;
            m_numbered = false;
            for (const CellDef& c : r.cells) {
                OutCell oc{expand(c.text, s), &c, c.width > 0 ? c.width : share};
                blank = blank && isBlank(oc.text);
                line.cells.push_back(std::move(oc));
            }
            line.numbered = m_numbered;
            if (r.suppressIfBlank && blank && !r.line) continue;
            if (!pendingAnchor.isEmpty()) {
                line.anchor = pendingAnchor;
                pendingAnchor.clear();
            }
            if (sink) sink(line);
            else lines.push_back(line);
        }
    }

    QString expand(const QString& tmpl, const Scope& s)
    {
        auto found = m_templates.find(&tmpl);
        if (found == m_templates.end()) found = m_templates.insert(&tmpl, parse(tmpl));
        std::vector<Segment>& segments = found.value();
        if (segments.size() == 1) return value(segments.front(), s);
        QString out;
        for (Segment& g : segments) out += value(g, s);
        return out;
    }

private:
    const Report& m_report;

    // A template read once, into the runs of text between its tokens and
    // the tokens: a long report fills the same few templates in on every
    // row.  A field's column is looked up once for the rows it reads.
    struct Segment {
        QString text;           // the run of text, or the token's body
        bool token = false;
        bool field = false;     // a token naming a field of the row
        QString name, format;   // the field's
        const db::ResultSet* data = nullptr;   // the rows `column` is of
        int column = -1;
    };
    // By the template's own text: every template is part of the report,
    // which outlives the build.
    QHash<const QString*, std::vector<Segment>> m_templates;
    // Whether the line being built shows a page number or count.
    bool m_numbered = false;
    OutLine m_line;

    static std::pair<QString, QString> split(const QString& t)
    {
        const int colon = t.indexOf(':');
        return colon < 0 ? std::pair{t.trimmed(), QString()} : std::pair{t.left(colon).trimmed(), t.mid(colon + 1)};
    }

    static std::vector<Segment> parse(const QString& tmpl)
    {
        std::vector<Segment> out;
        QString run;
        const auto endRun = [&] {
            if (run.isEmpty()) return;
            Segment g;
            g.text = std::exchange(run, QString());
            out.push_back(std::move(g));
        };
        for (int i = 0; i < tmpl.size(); ++i) {
            const QChar c = tmpl[i];
            if ((c == '{' || c == '}') && i + 1 < tmpl.size() && tmpl[i + 1] == c) {
                run += c;
                ++i;
            } else if (c == '{') {
                const int end = tmpl.indexOf('}', i);
                if (end < 0) {
                    run += tmpl.mid(i);
                    break;
                }
                endRun();
                Segment t;
                t.text = tmpl.mid(i + 1, end - i - 1);
                t.token = true;
                t.field = !t.text.startsWith('?') && !t.text.startsWith('@')
                          && !t.text.startsWith(QStringLiteral("sum:"), Qt::CaseInsensitive)
                          && t.text.trimmed().compare(QStringLiteral("count"), Qt::CaseInsensitive) != 0;
                if (t.field) std::tie(t.name, t.format) = split(t.text);
                out.push_back(std::move(t));
                i = end;
            } else {
                run += c;
            }
        }
        endRun();
        if (out.empty()) out.emplace_back();
        return out;
    }

    QString value(Segment& g, const Scope& s)
    {
        if (!g.token) return g.text;
        if (!g.field) return token(g.text, s);
        if (g.data != &s.data) {
            g.column = column(s, g.name);
            g.data = &s.data;
        }
        return formatValue(fieldValue(s, s.row, g.column), g.format);
    }

    // The rows a field's column was looked up in are gone: the next rows
    // may stand where they stood.
    void forgetColumns()
    {
        for (std::vector<Segment>& segments : m_templates)
            for (Segment& g : segments) g.data = nullptr;
    }

    [[noreturn]] void unknown(const QString& what) const
    {
        throw ReportError(ErrorNumber::InvalidReportFile,
                          QString("The report file %1 names an unknown %2.").arg(m_report.FilePath(), what));
    }

    int column(const Scope& s, const QString& name) const
    {
        for (int i = 0; i < s.data.columns.size(); ++i)
            if (s.data.columns[i].compare(name, Qt::CaseInsensitive) == 0) return i;
        if (!s.data.hasColumns && s.part.body().records.table.isEmpty()) unknown(QString("field \"%1\"").arg(name));
        if (!s.data.hasColumns) return -1;
        unknown(QString("field \"%1\"").arg(name));
    }

    const QVariant& fieldValue(const Scope& s, int row, int col) const
    {
        static const QVariant none;
        if (row < 0 || col < 0 || row >= int(s.data.rows.size())) return none;
        const db::Row& r = s.data.rows[size_t(row)];
        return col < int(r.size()) ? r[size_t(col)] : none;
    }

    QString token(const QString& body, const Scope& s)
    {
        if (body.startsWith('?')) {
            // "|text" after the name stands for a blank value.
            QString field = body.mid(1);
            const int bar = field.indexOf('|');
            const QString whenBlank = bar < 0 ? QString() : field.mid(bar + 1);
            if (bar >= 0) field.truncate(bar);
            auto [name, fmt] = split(field);
            const ParameterField* f = s.part.FindParameterField(name);
            if (!f) unknown(QString("parameter field \"%1\"").arg(name));
            const QString value = formatValue(f->CurrentValue(), fmt);
            return value.trimmed().isEmpty() ? whenBlank : value;
        }
        if (body.startsWith('@')) {
            auto [name, fmt] = split(body.mid(1));
            const QString n = name.toLower();
            if (n == "reporttitle") return m_report.ReportTitle();
            if (n == "reportcomments") return m_report.ReportComments();
            if (n == "pagenumber" || n == "totalpages") {
                m_numbered = true;
                return n == "pagenumber" ? PageNumberMark : TotalPagesMark;
            }
            if (n == "printdate") return text::Format(QDateTime::currentDateTime(), fmt.isEmpty() ? "MM/dd/yyyy" : fmt);
            if (n == "recordcount") return QString::number(s.data.rows.size());
            unknown(QString("special field \"@%1\"").arg(name));
        }
        if (body.startsWith("sum:", Qt::CaseInsensitive)) {
            auto [name, fmt] = split(body.mid(4));
            const int col = column(s, name);
            bool money = false;
            db::Currency sumMoney;
            double sum = 0;
            for (int i = s.from; i < s.to; ++i) {
                const QVariant& v = fieldValue(s, i, col);
                if (isCurrency(v)) {
                    money = true;
                    sumMoney += v.value<db::Currency>();
                } else if (v.isValid() && !v.isNull()) {
                    sum += v.typeId() == QMetaType::QString ? text::Val(v.toString()) : v.toDouble();
                }
            }
            if (money) {
                sumMoney += db::Currency::fromDouble(sum);
                return formatValue(QVariant::fromValue(sumMoney), fmt.isEmpty() ? "#,##0.00" : fmt);
            }
            return formatValue(sum, fmt);
        }
        if (body.trimmed().compare("count", Qt::CaseInsensitive) == 0) return QString::number(s.to - s.from);
        auto [name, fmt] = split(body);
        return formatValue(fieldValue(s, s.row, column(s, name)), fmt);
    }

    void range(const ReportPart& p, const db::ResultSet& data, size_t level, int from, int to, int depth)
    {
        const auto& gs = p.body().groups;
        if (level >= gs.size()) {
            for (int i = from; i < to; ++i) rows(p.body().detail, Scope{m_report, p, data, i, 0, int(data.rows.size())}, depth);
            return;
        }
        const GroupDef& g = gs[level];
        Scope probe{m_report, p, data, -1, from, to};
        const int col = column(probe, g.field);
        int i = from;
        while (i < to) {
            const QString key = db::VariantText(fieldValue(probe, i, col));
            int j = i + 1;
            while (j < to && db::VariantText(fieldValue(probe, j, col)) == key) ++j;
            QString anchor;
            if (depth == 0) {
                anchor = QString("grp%1").arg(groups.size());
                groups.push_back({int(level), formatValue(fieldValue(probe, i, col), QString()), 0});
                groupAnchors.push_back(anchor);
            }
            rows(g.header, Scope{m_report, p, data, i, i, j}, depth, anchor);
            range(p, data, level + 1, i, j, depth);
            rows(g.footer, Scope{m_report, p, data, j - 1, i, j}, depth);
            i = j;
        }
    }

    void subreport(const QString& name, int depth)
    {
        if (depth > 3) return;  // a subreport that shows itself would never end
        const std::shared_ptr<Subreport> sub = m_report.OpenSubreport(name);
        const db::Recordset rows = readData(m_report, *sub);
        part(*sub, rows.data(), depth + 1);
        forgetColumns();
    }
};

std::vector<TextLine> textOf(const std::vector<OutLine>& lines)
{
    std::vector<TextLine> out;
    for (const OutLine& l : lines) {
        TextLine t;
        t.rule = l.rule;
        for (const OutCell& c : l.cells) t.cells << c.text;
        out.push_back(t);
    }
    return out;
}

using Line = RenderedReport::Line;
using Cell = RenderedReport::Cell;

// Room around a cell's text (layout units) and the height of a rule.
constexpr double CellPadding = 1;
const double RuleHeight = mmToUnits(2.5);

using Face = RenderedReport::Face;

// Where a cell's text starts across its room when it shows on one line of
// its own font; NotOneLine when it has to be laid out in lines.
constexpr double NotOneLine = -1;

Qt::Alignment alignmentOf(const QString& align)
{
    if (align.compare("right", Qt::CaseInsensitive) == 0) return Qt::AlignRight;
    if (align.compare("center", Qt::CaseInsensitive) == 0) return Qt::AlignHCenter;
    return Qt::AlignLeft;
}

// The cell's text measured at the layout resolution; an empty cell still
// takes one line of its font.
struct CellLayout : QTextLayout {
    CellLayout(const QString& text, const QFont& font)
        : QTextLayout(text.isEmpty() ? QStringLiteral(" ") : text, font, layoutDevice())
    {
    }
};

// Breaks the text into lines within the cell's width; answers their height.
double layoutCell(QTextLayout& layout, const Cell& c)
{
    QTextOption option(c.align);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    const double width = std::max(1.0, c.width - 2 * CellPadding);
    double y = 0;
    layout.beginLayout();
    for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
        l.setLineWidth(width);
        l.setPosition(QPointF(0, y));
        y += l.height();
    }
    layout.endLayout();
    return y;
}

} // namespace

// A cell font made for the layout resolution, with what one line of its
// own glyphs measures: the ascent and height a laid-out line of it has.
struct RenderedReport::Face {
    QFont font;
    double ascent = 0, height = 0;
    bool asciiInFont = false;   // every printable ASCII character has a glyph
    // Each printable ASCII character's advance alone, without the kerning
    // a text of them gets.
    double asciiAdvance[0x7F - 0x20] = {};
    // A text of amount characters (digits, separators, sign) measures what
    // its characters' advances add up to: the font kerns no pair of them.
    bool amountsAdd = false;
};

namespace {

// What amounts are written with; a text of nothing else may be measured by
// its characters' advances (Face::amountsAdd).
QStringView amountCharacters() { return u"0123456789,.-"; }

bool amountText(const QString& text)
{
    for (const QChar ch : text)
        if (!amountCharacters().contains(ch)) return false;
    return !text.isEmpty();
}

// A cell's font, made once per run: every report of the run shares it, so
// its font files are found, opened and measured once rather than for each
// receipt printed.  Faces are never freed, so cells may point at them.
const Face& cellFace(const CellDef& c, const QString& family, double size)
{
    const QString name = c.family.isEmpty() ? family : c.family;
    const double points = c.size > 0 ? c.size : size;
    const QString key = QString("%1|%2|%3%4%5").arg(name).arg(points).arg(int(c.bold)).arg(int(c.italic)).arg(int(c.underline));
    static QMutex mutex;
    static QHash<QString, std::shared_ptr<const Face>> made;
    QMutexLocker lock(&mutex);
    auto found = made.constFind(key);
    if (found != made.constEnd()) return *found.value();
    QFont font(name);
    font.setPointSizeF(points);
    font.setBold(c.bold);
    font.setItalic(c.italic);
    font.setUnderline(c.underline);
    auto face = std::make_shared<Face>();
    face->font = QFont(font, layoutDevice());
    // A line's measures come from a line laid out, so that a text measured
    // by the font's metrics stands exactly where a laid-out one would.
    Cell probe;
    probe.width = 1e6;
    CellLayout layout(QStringLiteral("Xg"), face->font);
    layoutCell(layout, probe);
    face->ascent = layout.lineAt(0).ascent();
    face->height = layout.lineAt(0).height();
    const QFontMetricsF metrics(face->font);
    face->asciiInFont = true;
    for (char16_t u = 0x20; u < 0x7F; ++u) {
        face->asciiInFont = face->asciiInFont && metrics.inFont(QChar(u));
        face->asciiAdvance[u - 0x20] = metrics.horizontalAdvance(QChar(u));
    }
    // Every amount of a long report has its width measured (it stands
    // right-aligned); shaping each is most of building its line.  Where
    // each character alone and each pair measure exactly their advances
    // added up, so does any text of them.
    const auto advance = [&](QChar c) { return face->asciiAdvance[c.unicode() - 0x20]; };
    face->amountsAdd = face->asciiInFont;
    for (const QChar a : amountCharacters()) {
        face->amountsAdd = face->amountsAdd && metrics.horizontalAdvance(QString(a)) == advance(a);
        for (const QChar b : amountCharacters())
            face->amountsAdd = face->amountsAdd && metrics.horizontalAdvance(QString(a) + b) == advance(a) + advance(b);
    }
    return *made.insert(key, std::move(face)).value();
}

// Characters a line of the cell's own font shows as its metrics measure
// them: no breaks, controls, right-to-left or invisible formatting
// characters, nothing another font has to draw.
bool plainText(const QString& text, const Face& face)
{
    std::optional<QFontMetricsF> metrics;
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u >= 0x20 && u < 0x7F) {
            if (!face.asciiInFont) return false;
            continue;
        }
        const bool plain = (u >= 0xA0 && u < 0x590 && u != 0xAD) || (u >= 0x2010 && u < 0x2028)
                           || (u >= 0x2030 && u < 0x205F) || (u >= 0x20A0 && u < 0x20D0);
        if (!plain) return false;
        if (!metrics) metrics.emplace(face.font);
        if (!metrics->inFont(ch)) return false;
    }
    return true;
}

// Text is placed in whole 1/64 of a unit: a position or width cut to them
// as a text layout cuts it.
double toFixed(double v) { return double(qint64(v * 64)) / 64; }

// The widths of the texts a render measures, each text of each font
// measured once: a report repeats its captions, and many of its values, on
// every row.
class TextWidths {
public:
    double of(const Face& face, const QString& text)
    {
        if (face.amountsAdd && amountText(text)) {
            double width = 0;
            for (const QChar ch : text) width += face.asciiAdvance[ch.unicode() - 0x20];
            return width;
        }
        QHash<QString, double>& known = m_known[&face];
        const auto found = known.constFind(text);
        if (found != known.constEnd()) return found.value();
        const double width = QFontMetricsF(face.font).horizontalAdvance(text);
        known.insert(text, width);
        return width;
    }

private:
    QHash<const Face*, QHash<QString, double>> m_known;
};

// Whether a text of printable ASCII plainly fits `room` on one line,
// without shaping it: its characters' advances alone, with a quarter more
// for kerning (which moves a pair by a small part of a character, and in
// most pairs closes it up), still within the room.  No answer is not a
// "does not fit": such a text is measured.
bool plainlyFits(const QString& text, const Face& face, double room)
{
    if (!face.asciiInFont) return false;
    double advance = 0;
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x20 || u >= 0x7F) return false;
        advance += face.asciiAdvance[u - 0x20];
    }
    return advance * 1.25 <= room - 0.5;
}

// Where the cell's text starts across its room when it fits there on one
// line, placed as a laid-out line places it (spaces at its end not counted
// when it is centred or right-aligned); NotOneLine when it must be laid out.
// For a text that plainText() passed.
double oneLineX(const Cell& c, TextWidths& widths)
{
    // An empty cell shows a space, as a laid-out one does (underlined, a
    // blank to fill in).
    const QString text = c.text.isEmpty() ? QStringLiteral(" ") : c.text;
    const double room = std::max(1.0, c.width - 2 * CellPadding);
    // A left-aligned text starts at the cell's left whatever its width: it
    // needs measuring only when it may not fit.
    if ((c.align & Qt::AlignLeft) && plainlyFits(text, *c.face, room)) return 0;
    const double advance = widths.of(*c.face, text);
    // A text at the very edge of its room is left to the line breaking.
    if (advance > room - 0.5) return NotOneLine;
    if (c.align & Qt::AlignLeft) return 0;
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ') --end;
    const double shown = end == text.size() ? advance : end == 0 ? 0 : widths.of(*c.face, text.left(end));
    qint64 x = qint64(toFixed(room) * 64) - qint64(toFixed(shown) * 64);
    if (c.align & Qt::AlignHCenter) x /= 2;
    return double(x) / 64;
}

// A cell definition's face and alignment, worked out for its first cell and
// kept for the rest: a long report makes the same few cells on every row.
struct CellStyle {
    const Face* face = nullptr;
    Qt::Alignment align = Qt::AlignLeft;
};
using CellStyles = QHash<const CellDef*, CellStyle>;

// The cells' texts are taken from `out`.
Line lineOf(OutLine& out, double bodyWidth, CellStyles& styles, const QString& family, double size)
{
    Line line;
    line.rule = out.rule;
    line.numbered = out.numbered;
    line.spaceBefore = mmToUnits(out.spaceBefore);
    line.cells.reserve(out.cells.size());
    if (line.rule) {
        // Not drawn, but kept for the report's text.
        for (OutCell& c : out.cells) {
            Cell kept;
            kept.text = std::move(c.text);
            line.cells.push_back(std::move(kept));
        }
        line.height = RuleHeight;
        return line;
    }
    double left = 0;
    for (OutCell& c : out.cells) {
        const double width = c.width / 100.0 * bodyWidth;
        CellStyle& style = styles[c.def];
        if (!style.face) style = {&cellFace(*c.def, family, size), alignmentOf(c.def->align)};
        line.cells.push_back({std::move(c.text), left, width, style.align, style.face, NotOneLine, {}});
        left += width;
    }
    return line;
}

// Measures the line's cells: its height is that of its tallest cell.  A
// text that fits on one line is measured by its font's metrics; only one
// that wraps is laid out.
void measure(Line& line, TextWidths& widths)
{
    if (line.rule) return;
    // Heights below the common baseline, and the tallest part above it.
    double ascent = 0, below = 0;
    for (Cell& c : line.cells) {
        const bool plain = plainText(c.text, *c.face);
        c.oneLineX = plain ? oneLineX(c, widths) : NotOneLine;
        double first = c.face->ascent, height = c.face->height;
        if (c.oneLineX == NotOneLine) {
            CellLayout layout(c.text, c.face->font);
            height = layoutCell(layout, c);
            first = layout.lineAt(0).ascent();
            // Its lines are kept to be drawn as they stand, not laid out
            // again; the spaces a line breaks at are not drawn (nor
            // underlined), as a laid-out line draws none.
            if (plain && !c.text.isEmpty())
                for (int k = 0; k < layout.lineCount(); ++k) {
                    const QTextLine l = layout.lineAt(k);
                    qsizetype length = l.textLength();
                    while (length > 0 && c.text[l.textStart() + length - 1] == u' ') --length;
                    c.pieces.push_back({l.textStart(), length, l.cursorToX(l.textStart()), l.y() + l.ascent()});
                }
        }
        ascent = std::max(ascent, first);
        below = std::max(below, height - first);
    }
    line.ascent = ascent;
    line.height = ascent + below + 2 * CellPadding;
}

// The painter's font that draws as the cell's font does at the layout
// resolution: the painter makes a font for its device's resolution, so its
// size is given in the points that come to the same pixels.
void setCellFont(QPainter& painter, const Face& face, const Face*& current)
{
    if (current == &face) return;
    current = &face;
    const int dpi = painter.device() ? painter.device()->logicalDpiY() : int(LayoutDpi);
    if (dpi <= 0 || dpi == int(LayoutDpi)) {
        painter.setFont(face.font);
        return;
    }
    QFont font(face.font);
    font.setPointSizeF(face.font.pointSizeF() * LayoutDpi / dpi);
    painter.setFont(font);
}

// `current` is the face the painter's font was last set for on this page.
void paintLine(QPainter& painter, const Line& line, double top, double width, int page, int pages, const Face*& current)
{
    if (line.rule) {
        QPen pen(Qt::black);
        pen.setWidthF(2);
        painter.setPen(pen);
        painter.drawLine(QPointF(0, top + line.height / 2), QPointF(width, top + line.height / 2));
        return;
    }
    painter.setPen(Qt::black);
    // Cells of different sizes stand on one baseline, as text on a line does.
    for (const Cell& c : line.cells) {
        const Cell* shown = &c;
        Cell numbered;
        if (line.numbered && (c.text.contains(PageNumberMark) || c.text.contains(TotalPagesMark))) {
            numbered = c;
            numbered.text.replace(PageNumberMark, QString::number(page + 1)).replace(TotalPagesMark, QString::number(pages));
            TextWidths widths;
            numbered.oneLineX = plainText(numbered.text, *numbered.face) ? oneLineX(numbered, widths) : NotOneLine;
            numbered.pieces.clear();
            shown = &numbered;
        }
        if (shown->oneLineX != NotOneLine) {
            const QFont& font = shown->face->font;
            const bool blank = shown->text.isEmpty();
            if (blank && !font.underline() && !font.strikeOut() && !font.overline()) continue;  // nothing shows
            setCellFont(painter, *shown->face, current);
            // Where a laid-out line would put it: its corner at a whole
            // 1/64 of a unit, its offset and ascent from there.
            const QPointF corner(toFixed(shown->left + CellPadding), toFixed(top + CellPadding + line.ascent - shown->face->ascent));
            painter.drawText(corner + QPointF(shown->oneLineX, shown->face->ascent), blank ? QStringLiteral(" ") : shown->text);
            continue;
        }
        if (!shown->pieces.empty()) {
            setCellFont(painter, *shown->face, current);
            const QPointF corner(toFixed(shown->left + CellPadding),
                                 toFixed(top + CellPadding + line.ascent - shown->pieces.front().baseline));
            for (const Cell::Piece& p : shown->pieces)
                if (p.length > 0) painter.drawText(corner + QPointF(p.x, p.baseline), shown->text.mid(p.start, p.length));
            continue;
        }
        CellLayout layout(shown->text, shown->face->font);
        layoutCell(layout, *shown);
        const double below = line.ascent - layout.lineAt(0).ascent();
        layout.draw(&painter, QPointF(shown->left + CellPadding, top + CellPadding + below));
    }
}

} // namespace

RenderedReport::RenderedReport() = default;
RenderedReport::~RenderedReport() = default;

int RenderedReport::PageCount() const { return std::max<int>(1, int(m_pages.size())); }

const std::vector<TextLine>& RenderedReport::Lines() const
{
    std::call_once(m_linesMade, [this] {
        size_t count = 0;
        for (const std::vector<Placed>& page : m_pages) count += page.size();
        m_lines.reserve(count);
        for (const std::vector<Placed>& page : m_pages)
            for (const Placed& p : page) {
                TextLine t;
                t.rule = p.line.rule;
                t.cells.reserve(qsizetype(p.line.cells.size()));
                for (const Cell& c : p.line.cells) t.cells << c.text;
                m_lines.push_back(std::move(t));
            }
    });
    return m_lines;
}

void RenderedReport::PaintPage(QPainter& painter, int page, double dpi) const
{
    painter.save();
    painter.scale(dpi / LayoutDpi, dpi / LayoutDpi);
    painter.translate(m_marginLeft, m_marginTop);
    // The font is set for a cell only when it differs from the cell's before.
    const Face* current = nullptr;
    double y = 0;
    for (const Line& l : m_header) {
        y += l.spaceBefore;
        paintLine(painter, l, y, m_bodyWidth, page, PageCount(), current);
        y += l.height;
    }
    painter.translate(0, m_headerHeight);
    if (page >= 0 && page < int(m_pages.size())) {
        painter.save();
        painter.setClipRect(QRectF(0, 0, m_bodyWidth, m_bodyHeight));
        for (const Placed& p : m_pages[size_t(page)])
            paintLine(painter, p.line, p.top, m_bodyWidth, page, PageCount(), current);
        painter.restore();
        current = nullptr;  // the font before the body's is back
    }
    painter.translate(0, m_bodyHeight);
    y = 0;
    for (const Line& l : m_footer) {
        y += l.spaceBefore;
        paintLine(painter, l, y, m_bodyWidth, page, PageCount(), current);
        y += l.height;
    }
    painter.restore();
}

QString RenderedReport::Text() const
{
    QStringList out;
    auto add = [&](const std::vector<TextLine>& lines, bool page) {
        for (const TextLine& l : lines) {
            if (l.rule) continue;
            QString t = l.cells.join('\t');
            if (page) t.replace(PageNumberMark, "1").replace(TotalPagesMark, QString::number(PageCount()));
            out << t;
        }
    };
    add(m_headerLines, true);
    add(Lines(), false);
    add(m_footerLines, true);
    return out.join('\n');
}

std::shared_ptr<RenderedReport> Render(const Report& report)
{
    std::shared_ptr<RenderedReport> r(new RenderedReport);
    const ReportDefinition& def = report.definition();
    r->m_pageMm = QSizeF(def.page.widthMm, def.page.heightMm);
    r->m_marginLeft = mmToUnits(def.page.marginLeftMm);
    r->m_marginTop = mmToUnits(def.page.marginTopMm);
    r->m_bodyWidth = mmToUnits(def.page.widthMm - def.page.marginLeftMm - def.page.marginRightMm);
    const double innerHeight = mmToUnits(def.page.heightMm - def.page.marginTopMm - def.page.marginBottomMm);

    const db::Recordset rows = readData(report, report);
    const db::ResultSet& data = rows.data();
    const int n = int(data.rows.size());

    Builder header(report);
    header.rows(report.body().pageHeader, Scope{report, report, data, n > 0 ? 0 : -1, 0, n}, 0);
    Builder footer(report);
    footer.rows(report.body().pageFooter, Scope{report, report, data, n > 0 ? n - 1 : -1, 0, n}, 0);

    r->m_headerLines = textOf(header.lines);
    r->m_footerLines = textOf(footer.lines);
    // Page headers and footers are measured with wide page numbers, so that
    // no number of pages makes them taller than the room kept for them.
    CellStyles styles;
    TextWidths widths;
    auto frame = [&](std::vector<OutLine>& lines) {
        std::vector<Line> laid;
        double height = 0;
        for (OutLine& o : lines) {
            Line l = lineOf(o, r->m_bodyWidth, styles, def.fontFamily, def.fontSize);
            Line wide = l;
            for (Cell& c : wide.cells) c.text.replace(PageNumberMark, "999").replace(TotalPagesMark, "999");
            measure(wide, widths);
            l.height = wide.height;
            l.ascent = wide.ascent;
            for (size_t k = 0; k < l.cells.size(); ++k)
                if (l.cells[k].text == wide.cells[k].text) {
                    l.cells[k].oneLineX = wide.cells[k].oneLineX;
                    l.cells[k].pieces = wide.cells[k].pieces;
                }
            height += l.spaceBefore + l.height;
            laid.push_back(std::move(l));
        }
        return std::pair{laid, height};
    };
    std::tie(r->m_header, r->m_headerHeight) = frame(header.lines);
    std::tie(r->m_footer, r->m_footerHeight) = frame(footer.lines);
    r->m_bodyHeight = innerHeight - r->m_headerHeight - r->m_footerHeight;
    if (r->m_bodyHeight < innerHeight / 4)
        throw ReportError(ErrorNumber::InvalidReportFile,
                          QString("The report file %1 leaves too little room between its page header and footer.").arg(report.FilePath()));

    // The body, line by line as it is built: a line that does not fit below
    // the lines already on a page starts the next page (without its space
    // before).  Each line is measured once, so the time grows with the lines.
    Builder body(report);
    double y = 0;
    body.sink = [&](OutLine& o) {
        Line l = lineOf(o, r->m_bodyWidth, styles, def.fontFamily, def.fontSize);
        measure(l, widths);
        if (r->m_pages.empty() || (y > 0 && y + l.spaceBefore + l.height > r->m_bodyHeight)) {
            // Room for as many lines as the page before held.
            const size_t before = r->m_pages.empty() ? 0 : r->m_pages.back().size();
            r->m_pages.emplace_back().reserve(before + 1);
            y = 0;
        }
        const double top = y > 0 ? y + l.spaceBefore : 0;
        if (!o.anchor.isEmpty()) {
            // The page each group starts on, for the viewer's group tree.
            for (size_t g = 0; g < body.groupAnchors.size(); ++g)
                if (body.groupAnchors[g] == o.anchor) body.groups[g].page = int(r->m_pages.size()) - 1;
        }
        y = top + l.height;
        r->m_pages.back().push_back({std::move(l), top});
    };
    body.part(report, data, 0);
    r->m_groups = std::move(body.groups);
    return r;
}

} // namespace report
