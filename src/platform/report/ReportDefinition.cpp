/*
 * Turns the JSON text of a report file into a ReportDefinition, refusing files that break its
 * rules. LoadReportDefinition reads the bytes and hands them to ParseReportDefinition, which
 * checks the format mark, takes over the page and font settings, and then lets a Reader build the
 * body of the report and of each subreport. Inside a body, sections are read as rows and rows as
 * cells, with text shorthands accepted for both. Optional values that are absent fall back to
 * defaults, while a broken rule ends the whole read with a ReportError, so no half-filled
 * definition is returned.
 */
#include "ReportDefinition.h"

#include "ReportError.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace report {

namespace {

// Shows just the file's name, without its folder. Being noreturn, it lets paramType end in a call
// to it without a return value, and code after a failed check may rely on the check.
[[noreturn]] void invalid(const QString& file, const QString& why)
{
    throw ReportError(ErrorNumber::InvalidReportFile,
                      QString("The report file %1 cannot be read: %2").arg(QFileInfo(file).fileName(), why));
}

// Holds nothing but the path for error texts, so one reader can serve the main report and its
// subreports in turn.
struct Reader {
    QString file;

    ParamType paramType(const QString& text) const
    {
        const QString t = text.trimmed().toLower();
        // A missing "type" arrives here as an empty string, so a parameter without a type is a
        // text one.
        if (t.isEmpty() || t == "text") return ParamType::Text;
        if (t == "number") return ParamType::Number;
        if (t == "date") return ParamType::Date;
        if (t == "datetime" || t == "date-time") return ParamType::DateTime;
        if (t == "boolean") return ParamType::Boolean;
        // Quotes the text as written in the file, not the trimmed lower-case form used for
        // comparing.
        invalid(file, QString("unknown parameter type \"%1\"").arg(text));
    }

    // A plain string is shorthand for a cell with only a text; its other fields keep the defaults
    // of CellDef.
    CellDef cell(const QJsonValue& v) const
    {
        CellDef c;
        if (v.isString()) {
            c.text = v.toString();
            return c;
        }
        if (!v.isObject()) invalid(file, "a cell must be a text or an object");
        const QJsonObject o = v.toObject();
        c.text = o.value("text").toString();
        c.width = o.value("width").toDouble(0);
        // Lower-cased before the check, so "Right" is stored as "right" and later code can compare
        // the three words exactly.
        c.align = o.value("align").toString("left").toLower();
        if (c.align != "left" && c.align != "center" && c.align != "right")
            invalid(file, QString("unknown alignment \"%1\"").arg(c.align));
        c.bold = o.value("bold").toBool(false);
        c.italic = o.value("italic").toBool(false);
        c.underline = o.value("underline").toBool(false);
        c.size = o.value("size").toDouble(0);
        c.family = o.value("font").toString();
        return c;
    }

    RowDef row(const QJsonValue& v) const
    {
        RowDef r;
        // A row given as a string becomes one cell holding that text, read by the same cell() as
        // any other.
        if (v.isString()) {
            r.cells.push_back(cell(v));
            return r;
        }
        if (!v.isObject()) invalid(file, "a row must be a text or an object");
        const QJsonObject o = v.toObject();
        r.line = o.value("line").toBool(false);
        r.subreport = o.value("subreport").toString();
        r.spaceBefore = o.value("spaceBefore").toDouble(0);
        r.suppressIfBlank = o.value("suppressIfBlank").toBool(false);
        // "cells" wins when both keys are present. With neither, the row keeps no cells, which
        // suits a rule, a subreport row or plain spacing.
        if (o.contains("cells")) {
            for (const QJsonValue& c : o.value("cells").toArray()) r.cells.push_back(cell(c));
        } else if (o.contains("text")) {
            // cell() picks its own keys from the row's object, so "align" or "bold" beside "text"
            // also take effect.
            r.cells.push_back(cell(o));  // a one-cell row written as the cell itself
        }
        return r;
    }

    Rows rows(const QJsonValue& v) const
    {
        Rows out;
        // An absent or null section is simply empty; any other value that is not a list is an
        // error.
        if (v.isUndefined() || v.isNull()) return out;
        if (!v.isArray()) invalid(file, "a section must be a list of rows");
        for (const QJsonValue& r : v.toArray()) out.push_back(row(r));
        return out;
    }

    // Tables are read before the records, because the record source is checked against them.
    BodyDef body(const QJsonObject& o) const
    {
        BodyDef b;
        for (const QJsonValue& t : o.value("tables").toArray()) {
            const QJsonObject to = t.toObject();
            TableDef td;
            td.name = to.value("name").toString();
            td.location = to.value("location").toString();
            td.procedure = to.value("procedure").toBool(false);
            if (td.location.isEmpty()) invalid(file, "a table has no location");
            // The name defaults to the last dotted part of the location: "shop.dbo.Sales" gives
            // "Sales", and a location without dots is used whole.
            if (td.name.isEmpty()) td.name = td.location.section('.', -1);
            b.tables.push_back(td);
        }
        for (const QJsonValue& p : o.value("parameters").toArray()) {
            const QJsonObject po = p.toObject();
            ParameterDef pd;
            pd.name = po.value("name").toString();
            pd.type = paramType(po.value("type").toString());
            if (pd.name.isEmpty()) invalid(file, "a parameter field has no name");
            b.parameters.push_back(pd);
        }
        const QJsonObject rec = o.value("records").toObject();
        b.records.table = rec.value("table").toString();
        b.records.filter = rec.value("filter").toString();
        b.records.order = rec.value("order").toString();
        for (const QJsonValue& a : rec.value("arguments").toArray()) b.records.arguments << a.toString();
        // An empty record table is allowed and means a report without rows. Otherwise it must
        // match a table's name, derived names included, ignoring case: "sales" finds "Sales".
        if (!b.records.table.isEmpty()) {
            bool known = false;
            for (const TableDef& t : b.tables) known = known || t.name.compare(b.records.table, Qt::CaseInsensitive) == 0;
            if (!known) invalid(file, QString("the records come from \"%1\", which is not one of its tables").arg(b.records.table));
        }
        const QJsonObject s = o.value("sections").toObject();
        b.reportHeader = rows(s.value("reportHeader"));
        b.pageHeader = rows(s.value("pageHeader"));
        b.detail = rows(s.value("detail"));
        b.pageFooter = rows(s.value("pageFooter"));
        b.reportFooter = rows(s.value("reportFooter"));
        // The groups keep the order of the file. Each needs a field, while its header and footer
        // may be missing.
        for (const QJsonValue& g : s.value("groups").toArray()) {
            const QJsonObject go = g.toObject();
            GroupDef gd;
            gd.field = go.value("field").toString();
            if (gd.field.isEmpty()) invalid(file, "a group has no field");
            gd.header = rows(go.value("header"));
            gd.footer = rows(go.value("footer"));
            b.groups.push_back(gd);
        }
        return b;
    }
};

} // namespace

ReportDefinition ParseReportDefinition(const QByteArray& json, const QString& filePath)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    // The parser returns a null document on a syntax error, and the message then gives the offset
    // at which it stopped.
    if (doc.isNull()) invalid(filePath, error.errorString() + QString(" at offset %1").arg(error.offset));
    if (!doc.isObject()) invalid(filePath, "it does not hold a report");
    const QJsonObject o = doc.object();
    // Checked before any other key, and exactly, so that some other JSON file is refused rather
    // than read as an empty report.
    if (o.value("format").toString() != "cashier-report/1") invalid(filePath, "it is not a report file of this program");

    Reader reader{filePath};
    ReportDefinition def;
    def.filePath = filePath;
    // The fallback applies when "title" is missing or not a string: "sales.v2.json" gives
    // "sales.v2". A title written as an empty string stays empty.
    def.title = o.value("title").toString(QFileInfo(filePath).completeBaseName());
    const QJsonObject page = o.value("page").toObject();
    // The default passed in is the value PageDef already holds, so a missing key leaves it
    // unchanged.
    def.page.widthMm = page.value("width").toDouble(def.page.widthMm);
    def.page.heightMm = page.value("height").toDouble(def.page.heightMm);
    const QJsonValue margins = page.value("margins");
    // One number sets all four margins; a list of four is taken as left, top, right, bottom. In
    // other cases the defaults of PageDef stay.
    if (margins.isDouble()) {
        def.page.marginLeftMm = def.page.marginTopMm = def.page.marginRightMm = def.page.marginBottomMm = margins.toDouble();
    } else if (margins.isArray() && margins.toArray().size() == 4) {
        const QJsonArray m = margins.toArray();
        def.page.marginLeftMm = m[0].toDouble();
        def.page.marginTopMm = m[1].toDouble();
        def.page.marginRightMm = m[2].toDouble();
        def.page.marginBottomMm = m[3].toDouble();
    }
    // More than 10 mm must remain each way. With side margins of 10 and 10, a width of 30 is
    // refused and 31 passes.
    if (def.page.widthMm <= def.page.marginLeftMm + def.page.marginRightMm + 10
        || def.page.heightMm <= def.page.marginTopMm + def.page.marginBottomMm + 10)
        invalid(filePath, "its page leaves no room inside the margins");
    const QJsonObject font = o.value("font").toObject();
    def.fontFamily = font.value("family").toString(def.fontFamily);
    def.fontSize = font.value("size").toDouble(def.fontSize);

    // The main body's keys stand at the top level of the file, so the root object is passed just
    // like a subreport's object below.
    def.body = reader.body(o);
    for (const QJsonValue& s : o.value("subreports").toArray()) {
        const QJsonObject so = s.toObject();
        SubreportDef sd;
        sd.name = so.value("name").toString();
        if (sd.name.isEmpty()) invalid(filePath, "a subreport has no name");
        sd.body = reader.body(so);
        def.subreports.push_back(sd);
    }
    return def;
}

ReportDefinition LoadReportDefinition(const QString& filePath)
{
    QFile file(filePath);
    // Tested before opening so that a folder or a missing path gets its own message; both failures
    // carry FileNotFound.
    if (!QFileInfo(filePath).isFile())
        throw ReportError(ErrorNumber::FileNotFound, QString("Invalid file name: %1").arg(filePath));
    if (!file.open(QIODevice::ReadOnly))
        throw ReportError(ErrorNumber::FileNotFound, QString("The report file %1 cannot be opened: %2").arg(filePath, file.errorString()));
    return ParseReportDefinition(file.readAll(), filePath);
}

} // namespace report
