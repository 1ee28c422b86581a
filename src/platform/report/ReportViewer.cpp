/*
 * Shows a rendered report on screen, one page at a time, with paging, zoom, a group tree, printing
 * and exporting. SetReportSource only stores the report; ViewReport renders it, and the pages are
 * kept in m_rendered for showing and printing. Changes of page, zoom or room go through refresh,
 * which resizes the PageView and updates the page label and the buttons. Exports are run by the
 * Report itself, to a target worked out from the file name and filter chosen in the dialog.
 */
#include "ReportViewer.h"

#include "RenderedReport.h"
#include "ReportError.h"
#include "ReportPrinter.h"

#include "platform/ui/MessageBox.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace report {

// Paints one page, white paper on the viewer's grey background.
class PageView : public QWidget {
public:
    explicit PageView(QWidget* parent) : QWidget(parent) { setObjectName("pageView"); }

    // Takes its place beside QWidget::show with other arguments. It shares ownership of the
    // rendering, so the pages stay alive as long as they may be painted.
    void show(std::shared_ptr<const RenderedReport> rendered, int page, double scale)
    {
        m_rendered = std::move(rendered);
        m_page = page;
        m_scale = scale;
        if (m_rendered) {
            const QSizeF mm = m_rendered->PageSizeMm();
            // Millimetres become pixels through inches: a 210 mm wide page at 96 dpi and scale 1
            // is 210 / 25.4 * 96, cut to 793 pixels.
            setFixedSize(int(mm.width() / 25.4 * dpi()), int(mm.height() / 25.4 * dpi()));
        } else {
            setFixedSize(0, 0);
        }
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!m_rendered) return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.fillRect(rect(), Qt::white);
        m_rendered->PaintPage(p, m_page, dpi());
    }

private:
    // Used for both the widget's size and the painting, so the page drawn fills the widget; at 96
    // dpi and scale 1.5 it gives 144.
    double dpi() const { return logicalDpiX() * m_scale; }

    std::shared_ptr<const RenderedReport> m_rendered;
    int m_page = 0;
    double m_scale = 1;
};

ReportViewer::ReportViewer(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName("viewerToolbar");
    // The object names matter beyond styling: refresh finds the actions by them to enable or
    // disable them, so a name changed here must be changed there too.
    auto addButton = [&](const QString& name, const QString& text, const QString& tip, auto slot) {
        QAction* a = m_toolbar->addAction(text, this, slot);
        a->setObjectName(name);
        a->setToolTip(tip);
        return a;
    };
    addButton("actFirst", "|<", "First page", [this] { ShowPage(1); });
    // No bounds check is needed, as ShowPage clamps the number.
    addButton("actPrevious", "<", "Previous page", [this] { ShowPage(CurrentPage() - 1); });
    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName("lblPage");
    m_pageLabel->setMinimumWidth(90);
    m_pageLabel->setAlignment(Qt::AlignCenter);
    m_toolbar->addWidget(m_pageLabel);
    addButton("actNext", ">", "Next page", [this] { ShowPage(CurrentPage() + 1); });
    addButton("actLast", ">|", "Last page", [this] { ShowPage(PageCount()); });
    m_toolbar->addSeparator();
    m_zoomBox = new QComboBox(this);
    m_zoomBox->setObjectName("cboZoom");
    // Each entry carries its zoom level as data: 1 and 2 stand for the two fitting modes, larger
    // values are percentages.
    m_zoomBox->addItem("Page Width", 1);
    m_zoomBox->addItem("Whole Page", 2);
    for (int z : {50, 75, 100, 125, 150, 200}) m_zoomBox->addItem(QString("%1%").arg(z), z);
    // The activated signal comes only from the user's choice, so the setCurrentIndex call in
    // SetZoom does not lead back here.
    connect(m_zoomBox, &QComboBox::activated, this, [this](int index) { SetZoom(m_zoomBox->itemData(index).toInt()); });
    m_toolbar->addWidget(m_zoomBox);
    m_toolbar->addSeparator();
    addButton("actPrint", "Print", "Print the report", [this] { PrintReport(); });
    addButton("actExport", "Export", "Export the report to a file", [this] { ExportReport(); });
    layout->addWidget(m_toolbar);

    auto* splitter = new QSplitter(this);
    m_tree = new QTreeWidget(splitter);
    m_tree->setObjectName("groupTree");
    m_tree->setHeaderHidden(true);
    m_tree->setVisible(false);
    // The tree items store pages counted from 0, while ShowPage counts from 1.
    connect(m_tree, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) { ShowPage(item->data(0, Qt::UserRole).toInt() + 1); });
    connect(m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { ShowPage(item->data(0, Qt::UserRole).toInt() + 1); });
    m_scroll = new QScrollArea(splitter);
    m_scroll->setObjectName("pageArea");
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_view = new PageView(m_scroll);
    m_scroll->setWidget(m_view);
    // Resizing has to be watched on the viewport, because its size is what scale() measures.
    m_scroll->viewport()->installEventFilter(this);
    // Index 1 is the page area, which takes the extra width when the window grows; the tree was
    // added first.
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter, 1);
    refresh();
}

ReportViewer::~ReportViewer() = default;

void ReportViewer::SetReportSource(std::shared_ptr<Report> report)
{
    m_report = std::move(report);
    // The pages of the former report are dropped at once, so the view stays blank until ViewReport
    // is called.
    m_rendered.reset();
    m_page = 0;
    refresh();
}

void ReportViewer::SetZoom(int level)
{
    // Anything below 1 means page width. A level that is not in the list, such as 80, still
    // applies, but the box keeps the entry it had.
    m_zoom = level < 1 ? 1 : level;
    const int index = m_zoomBox->findData(m_zoom);
    if (index >= 0) m_zoomBox->setCurrentIndex(index);
    refresh();
}

void ReportViewer::SetDisplayGroupTree(bool on)
{
    m_displayTree = on;
    fillTree();
}

void ReportViewer::SetEnableGroupTree(bool on)
{
    m_enableTree = on;
    m_tree->setEnabled(on);
}

void ReportViewer::ViewReport()
{
    // If Render throws, the assignment does not happen and the pages shown before remain; the
    // error goes to the caller.
    m_rendered = m_report ? m_report->Render() : nullptr;
    m_page = 0;
    fillTree();
    refresh();
}

int ReportViewer::PageCount() const { return m_rendered ? m_rendered->PageCount() : 0; }

void ReportViewer::ShowPage(int page)
{
    if (!m_rendered) return;
    // Takes a page counted from 1 and stores it from 0: in a report of 5 pages, 9 is stored as 4
    // and 0 as 0.
    m_page = std::clamp(page, 1, PageCount()) - 1;
    refresh();
    m_scroll->verticalScrollBar()->setValue(0);
}

double ReportViewer::scale() const
{
    if (!m_rendered) return 1;
    const QSizeF mm = m_rendered->PageSizeMm();
    const double dpi = m_view->logicalDpiX();
    const double pageWidth = mm.width() / 25.4 * dpi;
    const double pageHeight = mm.height() / 25.4 * dpi;
    // Leaves 24 pixels free in each direction. The room can become negative in a tiny window, and
    // the lower limit of 0.1 below then keeps the scale positive.
    const QSize room = m_scroll->viewport()->size() - QSize(24, 24);
    if (m_zoom == 1) return std::max(0.1, room.width() / pageWidth);
    // The tighter direction decides, so that the whole page is visible.
    if (m_zoom == 2) return std::max(0.1, std::min(room.width() / pageWidth, room.height() / pageHeight));
    return m_zoom / 100.0;
}

void ReportViewer::refresh()
{
    m_view->show(m_rendered, m_page, scale());
    m_pageLabel->setText(m_rendered ? QString("Page %1 of %2").arg(CurrentPage()).arg(PageCount()) : QString());
    for (const char* name : {"actFirst", "actPrevious"})
        if (auto* a = m_toolbar->findChild<QAction*>(name)) a->setEnabled(m_rendered && m_page > 0);
    // m_page counts from 0: on the last of 5 pages, 4 + 1 < 5 is false and both buttons go grey.
    for (const char* name : {"actNext", "actLast"})
        if (auto* a = m_toolbar->findChild<QAction*>(name)) a->setEnabled(m_rendered && m_page + 1 < PageCount());
    for (const char* name : {"actPrint", "actExport"})
        if (auto* a = m_toolbar->findChild<QAction*>(name)) a->setEnabled(bool(m_rendered));
}

void ReportViewer::fillTree()
{
    m_tree->clear();
    // Without a rendering or groups the tree stays hidden, even when its display is switched on.
    const bool any = m_rendered && !m_rendered->GroupTree().empty();
    m_tree->setVisible(m_displayTree && any);
    if (!any) return;
    std::vector<QTreeWidgetItem*> parents;
    for (const GroupEntry& g : m_rendered->GroupTree()) {
        // Cutting the list to the entry's level leaves its ancestors, the last being its parent.
        // For levels 0, 1, 1, 0 the third entry becomes a sibling of the second and the fourth
        // starts a new root. This relies on no entry being more than one level deeper than the one
        // before it.
        parents.resize(size_t(g.level));
        QTreeWidgetItem* item = parents.empty() ? new QTreeWidgetItem(m_tree) : new QTreeWidgetItem(parents.back());
        item->setText(0, g.label);
        item->setData(0, Qt::UserRole, g.page);
        parents.push_back(item);
    }
}

// The page follows the room it has when it fits the width or the page.
bool ReportViewer::eventFilter(QObject* watched, QEvent* event)
{
    // Fixed percentages do not depend on the room, so they need no refresh. The event is passed on
    // in either case.
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize && (m_zoom == 1 || m_zoom == 2)) refresh();
    return QWidget::eventFilter(watched, event);
}

void ReportViewer::PrintReport()
{
    if (!m_rendered || !m_report) return;
    try {
        // Prints the pages already on screen rather than rendering again, so paper and view agree.
        // The result is ignored because a cancelled dialog needs no message.
        PrintRendered(*m_rendered, m_report->FilePath(), m_report->Title(), true, m_report->DisplayProgressDialog());
    } catch (const ReportError& e) {
        ui::MsgBox(e.Description(), ui::Buttons::OKOnly, ui::Icon::Critical, "Print");
    }
}

namespace {

struct ExportKind
{
    ExportType type;
    const char* extension;
    const char* filter;
};

// The order here is the order of the choices in the export dialog. Each filter text is both shown
// to the user and compared with the chosen one, so it has to be unique.
const ExportKind exportKinds[] = {
    {ExportType::Spreadsheet, ".xlsx", "Excel Workbook (*.xlsx)"},
    {ExportType::Text, ".txt", "Text File (*.txt)"},
    {ExportType::Pdf, ".pdf", "PDF File (*.pdf)"},
};

} // namespace

const QStringList& ExportNameFilters()
{
    // Built once on the first call, which makes it possible to return a reference.
    static const QStringList filters = [] {
        QStringList out;
        for (const ExportKind& k : exportKinds) out << k.filter;
        return out;
    }();
    return filters;
}

// A known extension typed by the user wins over the filter: "sales.PDF" stays as it is and becomes
// a PDF even with the text filter chosen. Otherwise the filter decides and its extension is
// appended, so "sales.v2" with the Excel filter gives "sales.v2.xlsx". If neither matches, the
// result is a text file.
ExportTarget ChooseExportTarget(const QString& path, const QString& chosenFilter)
{
    for (const ExportKind& k : exportKinds)
        if (path.endsWith(k.extension, Qt::CaseInsensitive)) return {path, k.type};
    for (const ExportKind& k : exportKinds)
        if (chosenFilter == k.filter) return {path + k.extension, k.type};
    return {path + ".txt", ExportType::Text};
}

void ReportViewer::ExportReport()
{
    if (!m_rendered || !m_report) return;
    QFileDialog dialog(this, "Export Report", QFileInfo(m_report->FilePath()).completeBaseName());
    dialog.setObjectName("dlgExport");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(ExportNameFilters());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const ExportTarget target = ChooseExportTarget(dialog.selectedFiles().first(), dialog.selectedNameFilter());
    // The export methods take only the path and render the report anew, so a ReportError can come
    // from the rendering as well as from the writing; both end in the message box.
    try {
        switch (target.type) {
        case ExportType::Spreadsheet: m_report->ExportToXlsx(target.path); break;
        case ExportType::Pdf: m_report->ExportToPdf(target.path); break;
        case ExportType::Text: m_report->ExportToText(target.path); break;
        }
    } catch (const ReportError& e) {
        ui::MsgBox(e.Description(), ui::Buttons::OKOnly, ui::Icon::Critical, "Export");
    }
}

} // namespace report
