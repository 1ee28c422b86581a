#include "RenderedReport.h"

#include "Report.h"
#include "ReportError.h"

#include "platform/db/Currency.h"
#include "platform/db/Error.h"
#include "platform/db/Variant.h"
#include "platform/text/Convert.h"
#include "platform/text/Format.h"
#include "platform/text/SqlText.h"

#include <QAbstractTextDocumentLayout>
#include <QDateTime>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <cmath>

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
            return "'" + text::Format(dt, f.ValueType() == ParamType::Date ? "MM/dd/yyyy" : "MM/dd/yyyy hh:mm:ss") + "'";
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

db::ResultSet readData(const Report& report, const ReportPart& part)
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
        sql = "SELECT * FROM " + table->Location();
        if (!src.filter.trimmed().isEmpty()) sql += " WHERE " + expandSql(src.filter, part, report.FilePath());
        if (!src.order.trimmed().isEmpty()) sql += " ORDER BY " + expandSql(src.order, part, report.FilePath());
    }
    try {
        return conn->OpenRecordset(sql).data();
    } catch (const db::DbException& e) {
        throw ReportError(ErrorNumber::DataError, QString("Cannot read the data of table %1: %2").arg(table->Name(), e.Description()));
    }
}

struct OutCell {
    QString text;
    const CellDef* def = nullptr;
    double width = 0;
};

struct OutLine {
    std::vector<OutCell> cells;
    bool rule = false;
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
            OutLine line;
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
            for (const CellDef& c : r.cells) {
                OutCell oc{expand(c.text, s), &c, c.width > 0 ? c.width : share};
                blank = blank && oc.text.trimmed().isEmpty();
                line.cells.push_back(oc);
            }
            if (r.suppressIfBlank && blank && !r.line) continue;
            if (!pendingAnchor.isEmpty()) {
                line.anchor = pendingAnchor;
                pendingAnchor.clear();
            }
            lines.push_back(std::move(line));
        }
    }

    QString expand(const QString& tmpl, const Scope& s) const
    {
        QString out;
        for (int i = 0; i < tmpl.size(); ++i) {
            const QChar c = tmpl[i];
            if ((c == '{' || c == '}') && i + 1 < tmpl.size() && tmpl[i + 1] == c) {
                out += c;
                ++i;
            } else if (c == '{') {
                const int end = tmpl.indexOf('}', i);
                if (end < 0) {
                    out += tmpl.mid(i);
                    break;
                }
                out += token(tmpl.mid(i + 1, end - i - 1), s);
                i = end;
            } else {
                out += c;
            }
        }
        return out;
    }

private:
    const Report& m_report;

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

    QVariant fieldValue(const Scope& s, int row, int col) const
    {
        if (row < 0 || col < 0 || row >= int(s.data.rows.size())) return {};
        const db::Row& r = s.data.rows[size_t(row)];
        return col < int(r.size()) ? r[size_t(col)] : QVariant();
    }

    QString token(const QString& body, const Scope& s) const
    {
        auto split = [](const QString& t) {
            const int colon = t.indexOf(':');
            return colon < 0 ? std::pair{t.trimmed(), QString()} : std::pair{t.left(colon).trimmed(), t.mid(colon + 1)};
        };
        if (body.startsWith('?')) {
            auto [name, fmt] = split(body.mid(1));
            const ParameterField* f = s.part.FindParameterField(name);
            if (!f) unknown(QString("parameter field \"%1\"").arg(name));
            return formatValue(f->CurrentValue(), fmt);
        }
        if (body.startsWith('@')) {
            auto [name, fmt] = split(body.mid(1));
            const QString n = name.toLower();
            if (n == "reporttitle") return m_report.ReportTitle();
            if (n == "reportcomments") return m_report.ReportComments();
            if (n == "pagenumber") return PageNumberMark;
            if (n == "totalpages") return TotalPagesMark;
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
                const QVariant v = fieldValue(s, i, col);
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
        const db::ResultSet data = readData(m_report, *sub);
        part(*sub, data, depth + 1);
    }
};

QString cellStyle(const CellDef& c)
{
    QString style = "white-space:pre-wrap;";
    if (c.bold) style += "font-weight:bold;";
    if (c.italic) style += "font-style:italic;";
    if (c.underline) style += "text-decoration:underline;";
    if (c.size > 0) style += QString("font-size:%1pt;").arg(c.size);
    if (!c.family.isEmpty()) style += QString("font-family:'%1';").arg(c.family);
    return style;
}

QString widthsOf(const OutLine& l)
{
    QString sig;
    for (const OutCell& c : l.cells) sig += QString::number(c.width, 'f', 2) + ";";
    return sig;
}

QString htmlOf(const std::vector<OutLine>& lines)
{
    QString out;
    size_t i = 0;
    while (i < lines.size()) {
        if (lines[i].rule) {
            if (lines[i].spaceBefore > 0)
                out += QString("<p style=\"margin:0; font-size:%1pt;\">&nbsp;</p>").arg(lines[i].spaceBefore * 72 / 25.4);
            out += "<hr/>";
            ++i;
            continue;
        }
        out += QString("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"1\" border=\"0\" style=\"margin-top:%1pt;\">")
                   .arg(lines[i].spaceBefore * 72 / 25.4);
        const QString sig = widthsOf(lines[i]);
        do {
            const OutLine& l = lines[i];
            out += "<tr>";
            bool first = true;
            for (const OutCell& c : l.cells) {
                QString body = c.text.isEmpty() ? QString("&nbsp;") : c.text.toHtmlEscaped();
                if (first && !l.anchor.isEmpty()) body = QString("<a name=\"%1\">%2</a>").arg(l.anchor, body);
                first = false;
                out += QString("<td width=\"%1%\" align=\"%2\" style=\"%3\">%4</td>")
                           .arg(c.width, 0, 'f', 2).arg(c.def->align, cellStyle(*c.def), body);
            }
            out += "</tr>";
            ++i;
        } while (i < lines.size() && !lines[i].rule && lines[i].spaceBefore == 0 && widthsOf(lines[i]) == sig);
        out += "</table>";
    }
    return out;
}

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

std::unique_ptr<QTextDocument> makeDocument(const QString& html, const QString& family, double size, double width)
{
    auto doc = std::make_unique<QTextDocument>();
    doc->setDocumentMargin(0);
    doc->documentLayout()->setPaintDevice(layoutDevice());
    QFont font(family);
    font.setPointSizeF(size);
    doc->setDefaultFont(font);
    doc->setHtml(html);
    doc->setTextWidth(width);
    return doc;
}

void drawDocument(QPainter& painter, QTextDocument& doc, const QRectF& clip)
{
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.palette.setColor(QPalette::Text, Qt::black);
    ctx.clip = clip;
    doc.documentLayout()->draw(&painter, ctx);
}

} // namespace

RenderedReport::RenderedReport() = default;
RenderedReport::~RenderedReport() = default;

int RenderedReport::PageCount() const { return std::max(1, m_body ? m_body->pageCount() : 1); }

std::unique_ptr<QTextDocument> RenderedReport::pageDocument(const QString& html, int page) const
{
    QString h = html;
    h.replace(PageNumberMark, QString::number(page + 1));
    h.replace(TotalPagesMark, QString::number(PageCount()));
    return makeDocument(h, m_fontFamily, m_fontSize, m_bodyWidth);
}

void RenderedReport::PaintPage(QPainter& painter, int page, double dpi) const
{
    painter.save();
    painter.scale(dpi / LayoutDpi, dpi / LayoutDpi);
    painter.translate(m_marginLeft, m_marginTop);
    if (!m_headerHtml.isEmpty()) {
        auto header = pageDocument(m_headerHtml, page);
        drawDocument(painter, *header, QRectF(0, 0, m_bodyWidth, m_headerHeight));
    }
    painter.translate(0, m_headerHeight);
    if (m_body) {
        painter.save();
        const QRectF clip(0, page * m_bodyHeight, m_bodyWidth, m_bodyHeight);
        painter.setClipRect(QRectF(0, 0, m_bodyWidth, m_bodyHeight));
        painter.translate(0, -page * m_bodyHeight);
        drawDocument(painter, *m_body, clip);
        painter.restore();
    }
    if (!m_footerHtml.isEmpty()) {
        painter.translate(0, m_bodyHeight);
        auto footer = pageDocument(m_footerHtml, page);
        drawDocument(painter, *footer, QRectF(0, 0, m_bodyWidth, m_footerHeight));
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
    add(m_lines, false);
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
    r->m_fontFamily = def.fontFamily;
    r->m_fontSize = def.fontSize;
    const double innerHeight = mmToUnits(def.page.heightMm - def.page.marginTopMm - def.page.marginBottomMm);

    const db::ResultSet data = readData(report, report);
    const int n = int(data.rows.size());

    Builder header(report);
    header.rows(report.body().pageHeader, Scope{report, report, data, n > 0 ? 0 : -1, 0, n}, 0);
    Builder footer(report);
    footer.rows(report.body().pageFooter, Scope{report, report, data, n > 0 ? n - 1 : -1, 0, n}, 0);
    Builder body(report);
    body.part(report, data, 0);

    r->m_headerLines = textOf(header.lines);
    r->m_footerLines = textOf(footer.lines);
    r->m_lines = textOf(body.lines);
    r->m_headerHtml = header.lines.empty() ? QString() : htmlOf(header.lines);
    r->m_footerHtml = footer.lines.empty() ? QString() : htmlOf(footer.lines);
    auto measure = [&](const QString& html) {
        if (html.isEmpty()) return 0.0;
        QString h = html;
        h.replace(PageNumberMark, "999").replace(TotalPagesMark, "999");
        return makeDocument(h, def.fontFamily, def.fontSize, r->m_bodyWidth)->size().height();
    };
    r->m_headerHeight = measure(r->m_headerHtml);
    r->m_footerHeight = measure(r->m_footerHtml);
    r->m_bodyHeight = innerHeight - r->m_headerHeight - r->m_footerHeight;
    if (r->m_bodyHeight < innerHeight / 4)
        throw ReportError(ErrorNumber::InvalidReportFile,
                          QString("The report file %1 leaves too little room between its page header and footer.").arg(report.FilePath()));

    r->m_body = makeDocument(htmlOf(body.lines), def.fontFamily, def.fontSize, r->m_bodyWidth);
    r->m_body->setPageSize(QSizeF(r->m_bodyWidth, r->m_bodyHeight));

    // The page each group starts on, for the viewer's group tree.
    r->m_groups = body.groups;
    if (!r->m_groups.empty()) {
        QAbstractTextDocumentLayout* layout = r->m_body->documentLayout();
        size_t found = 0;
        for (QTextBlock b = r->m_body->begin(); b.isValid() && found < r->m_groups.size(); b = b.next()) {
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QStringList names = it.fragment().charFormat().anchorNames();
                for (const QString& name : names) {
                    for (size_t g = 0; g < body.groupAnchors.size(); ++g) {
                        if (body.groupAnchors[g] == name) {
                            r->m_groups[g].page = int(layout->blockBoundingRect(b).top() / r->m_bodyHeight);
                            ++found;
                        }
                    }
                }
            }
        }
    }
    return r;
}

} // namespace report
