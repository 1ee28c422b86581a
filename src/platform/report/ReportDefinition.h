#pragma once
// What a report file declares, read once when the file is opened.  The file
// format is described in README.md beside this file.

#include <QString>
#include <QStringList>
#include <vector>

namespace report {

// Parameter field types; the numbers are the ones callers compare ValueType with.
enum class ParamType { Number = 7, Boolean = 9, Date = 10, Text = 12, DateTime = 16 };

struct TableDef {
    QString name;       // how the record source refers to it
    QString location;   // "database.owner.table"
    bool procedure = false;
};

struct ParameterDef {
    QString name;
    ParamType type = ParamType::Text;
};

// Where the rows come from: one of the tables, filtered and ordered, or a
// procedure table called with its arguments.  Filter, order and arguments
// may name parameter fields as {?NAME}.
struct RecordSourceDef {
    QString table;      // empty: the report has no rows
    QString filter;
    QString order;
    QStringList arguments;
};

struct CellDef {
    QString text;       // template, see README.md
    double width = 0;   // percent of the line; 0 shares what is left
    QString align = "left";
    bool bold = false;
    bool italic = false;
    bool underline = false;
    double size = 0;    // points; 0 takes the report's size
    QString family;     // empty takes the report's font
};

struct RowDef {
    std::vector<CellDef> cells;
    QString subreport;  // the row shows this subreport instead of cells
    bool line = false;  // a horizontal rule
    double spaceBefore = 0;  // millimetres
    bool suppressIfBlank = false;
};

using Rows = std::vector<RowDef>;

struct GroupDef {
    QString field;
    Rows header;
    Rows footer;
};

// The parts a report and each of its subreports share.
struct BodyDef {
    std::vector<TableDef> tables;
    std::vector<ParameterDef> parameters;
    RecordSourceDef records;
    Rows reportHeader;
    Rows pageHeader;
    std::vector<GroupDef> groups;
    Rows detail;
    Rows pageFooter;
    Rows reportFooter;
};

struct SubreportDef {
    QString name;
    BodyDef body;
};

struct PageDef {
    double widthMm = 210;
    double heightMm = 297;
    double marginLeftMm = 10, marginTopMm = 10, marginRightMm = 10, marginBottomMm = 10;
};

struct ReportDefinition {
    QString filePath;
    QString title;
    PageDef page;
    QString fontFamily = "DejaVu Sans";
    double fontSize = 9;
    BodyDef body;
    std::vector<SubreportDef> subreports;
};

// Reads a report file; throws ReportError (FileNotFound, InvalidReportFile).
ReportDefinition LoadReportDefinition(const QString& filePath);
// The same, read once per run and kept while the file stays as it was.
ReportDefinition CachedReportDefinition(const QString& filePath);
// Reads a report from its text (tests; filePath only names it in errors).
ReportDefinition ParseReportDefinition(const QByteArray& json, const QString& filePath);

} // namespace report
