#pragma once
// A report laid out in pages: what the viewer shows, the printer prints and
// the exports write.  Pages are painted at any resolution from one layout,
// so the screen, the printer and a PDF file show the same page breaks.

#include <QFont>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <memory>
#include <mutex>
#include <vector>

class QPainter;

namespace report {

class Report;

// One line of the report as text cells, in reading order (for exports).
struct TextLine {
    QStringList cells;
    bool rule = false;
};

struct GroupEntry {
    int level = 0;      // 0 for the outermost group
    QString label;      // the group's value as shown
    int page = 0;       // first page, counted from 0
};

class RenderedReport {
public:
    ~RenderedReport();

    int PageCount() const;
    QSizeF PageSizeMm() const { return m_pageMm; }
    // Paints page `page` (from 0) with the painter's origin at the paper's
    // top-left corner on a device of `dpi` dots per inch.
    void PaintPage(QPainter& painter, int page, double dpi) const;

    const std::vector<TextLine>& Lines() const;
    // The report as plain text: the page header of the first page, the body,
    // the page footer of the first page; cells separated by tabs.
    QString Text() const;
    const std::vector<GroupEntry>& GroupTree() const { return m_groups; }

private:
    friend std::shared_ptr<RenderedReport> Render(const Report& report);
    RenderedReport();

public:
    // A cell as laid out: its text, its place across the line (layout
    // units) and its font.
    struct Face;
    struct Cell {
        QString text;
        double left = 0, width = 0;
        Qt::Alignment align = Qt::AlignLeft;
        // Its font and the font's measures, made once for the run and
        // shared by every cell of that font.
        const Face* face = nullptr;
        // Where a text that fits its width on one line starts across the
        // cell; negative for a text laid out in lines when painted.
        double oneLineX = -1;
        // A text of the cell's own font broken into lines when measured:
        // each line's part of the text and where it stands from the top-left
        // corner of the cell's text (its baseline's left end).
        struct Piece {
            qsizetype start = 0, length = 0;
            double x = 0, baseline = 0;
        };
        std::vector<Piece> pieces;
    };
    // A line of cells or a rule, with the room it takes.
    struct Line {
        std::vector<Cell> cells;
        bool rule = false;
        double spaceBefore = 0;   // layout units
        double height = 0;        // without spaceBefore
        double ascent = 0;        // of its tallest cell: the line's baseline
        // A cell shows the page number or count, filled in when painted.
        bool numbered = false;
    };

private:
    // A body line on its page: where its top is below the body's top.
    struct Placed {
        Line line;
        double top = 0;
    };

    QSizeF m_pageMm;
    double m_marginLeft = 0, m_marginTop = 0;   // layout units
    double m_bodyWidth = 0, m_bodyHeight = 0;
    double m_headerHeight = 0, m_footerHeight = 0;
    // Each page's lines, laid out once; a page paints only its own.
    std::vector<std::vector<Placed>> m_pages;
    std::vector<Line> m_header, m_footer;       // page-number markers still in them
    std::vector<TextLine> m_headerLines, m_footerLines;
    // The body's lines as text, made from the pages when first asked for:
    // a report only printed or shown never needs them.
    mutable std::vector<TextLine> m_lines;
    mutable std::once_flag m_linesMade;
    std::vector<GroupEntry> m_groups;
};

// Reads the report's data and lays it out; throws ReportError.
std::shared_ptr<RenderedReport> Render(const Report& report);

// Resolution of the layout (dots per inch); page coordinates are in these.
constexpr double LayoutDpi = 300.0;

} // namespace report
