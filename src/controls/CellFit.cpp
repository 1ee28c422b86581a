#include "CellFit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QProxyStyle>
#include <QStyleFactory>

namespace controls {

namespace {

// The platform's grid font: eight points, a digit six pixels wide at 96 dpi.
constexpr double CellPoints = 8;
constexpr double DigitWidthAt96Dpi = 6;

QFont CellFont(const QFont& base, const QPaintDevice* device)
{
    QFont font = base;
    font.setPointSizeF(CellPoints);
    const double widest = DigitWidthAt96Dpi * device->logicalDpiX() / 96.0;
    // The narrowing a family needs is the same every time: found once.
    static QHash<QString, int> stretches;
    const QString key = font.family() + '/' + QString::number(device->logicalDpiX());
    auto found = stretches.constFind(key);
    if (found == stretches.constEnd()) {
        int stretch = 100;
        for (; stretch > 60; --stretch) {
            font.setStretch(stretch);
            if (QFontMetricsF(font, device).horizontalAdvance(QLatin1Char('0')) <= widest + 0.01) break;
        }
        found = stretches.insert(key, stretch);
    }
    font.setStretch(found.value());
    return font;
}

// The style of the view with the cells' padding: an item view keeps one
// pixel more than the focus frame's margin on either side of a cell's text.
class CellStyle : public QProxyStyle
{
public:
    explicit CellStyle(QObject* owner) : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
    {
        setParent(owner);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_FocusFrameHMargin) return CellPadding - 1;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

void FitCells(QAbstractItemView* view)
{
    view->setFont(CellFont(view->font(), view));
    view->setStyle(new CellStyle(view));
}

} // namespace controls
