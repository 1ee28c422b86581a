#pragma once
// The report viewer control: shows a report's pages one at a time, with a
// toolbar to page through, zoom, print and export, and an optional group
// tree listing the report's groups (a click goes to the group's page).

#include "Report.h"

#include <QStringList>
#include <QWidget>
#include <memory>

class QComboBox;
class QLabel;
class QScrollArea;
class QToolBar;
class QTreeWidget;

namespace report {

class RenderedReport;

// The kinds of file the viewer's Export writes, with the name filter the
// export dialog offers for each.
enum class ExportType { Spreadsheet, Text, Pdf };
const QStringList& ExportNameFilters();

// What an export writes: a name that ends in the extension of one of the
// kinds (.xlsx, .txt, .pdf, any case) is written as that kind; any other
// name gets the extension of the kind chosen in the dialog ("report" with
// the spreadsheet filter: "report.xlsx").
struct ExportTarget
{
    QString path;
    ExportType type = ExportType::Text;
};
ExportTarget ChooseExportTarget(const QString& path, const QString& chosenFilter);
class PageView;

class ReportViewer : public QWidget {
    Q_OBJECT
public:
    explicit ReportViewer(QWidget* parent = nullptr);
    ~ReportViewer() override;

    void SetReportSource(std::shared_ptr<Report> report);
    std::shared_ptr<Report> ReportSource() const { return m_report; }

    // 1 fits the page width, 2 the whole page; any other level is a percentage.
    void SetZoom(int level);
    int Zoom() const { return m_zoom; }

    void SetDisplayGroupTree(bool on);
    bool DisplayGroupTree() const { return m_displayTree; }
    void SetEnableGroupTree(bool on);
    bool EnableGroupTree() const { return m_enableTree; }

    // Reads the data and shows the first page; throws ReportError.  With no
    // report source the viewer shows nothing.
    void ViewReport();

    int PageCount() const;
    int CurrentPage() const { return m_page + 1; }   // from 1
    void ShowPage(int page);                         // from 1, kept in range
    std::shared_ptr<const RenderedReport> Rendered() const { return m_rendered; }

public slots:
    void PrintReport();
    // Asks for a file (the dialog "dlgExport") and writes the report to it.
    void ExportReport();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void fillTree();
    double scale() const;

    std::shared_ptr<Report> m_report;
    std::shared_ptr<const RenderedReport> m_rendered;
    int m_page = 0;
    int m_zoom = 1;
    bool m_displayTree = false;
    bool m_enableTree = false;

    QToolBar* m_toolbar = nullptr;
    QLabel* m_pageLabel = nullptr;
    QComboBox* m_zoomBox = nullptr;
    QTreeWidget* m_tree = nullptr;
    QScrollArea* m_scroll = nullptr;
    PageView* m_view = nullptr;
};

} // namespace report
