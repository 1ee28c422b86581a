#pragma once
// Small builders the look-up windows share for their labels and fonts.
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QString>

namespace lookups {

inline QFont FormFont(const QString& family, qreal points, bool bold, bool italic = false)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// A plain-text label with its object name, font and, when given, text colour.
inline QLabel* NamedLabel(const char* name, const QString& text, QWidget* parent, const QFont& font,
                          const QColor& colour = {})
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    l->setFont(font);
    if (colour.isValid()) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, colour);
        l->setPalette(p);
    }
    return l;
}

} // namespace lookups
