#include "platform/ui/DateTyping.h"

#include "platform/ui/EntryBehaviour.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>

#include <algorithm>

#include <vector>

namespace ui {

namespace {

struct Section
{
    QChar letter;  // 'M', 'd' or 'y'
    int digits;    // digits of the section when typed without separators
};

// The sections of a numeric date format in their order; empty for any
// other format (month names, times).
std::vector<Section> NumericSections(const QString& format)
{
    static const QRegularExpression numeric("^(M{1,2}|d{1,2}|y{4})[^A-Za-z]+(M{1,2}|d{1,2}|y{4})[^A-Za-z]+"
                                            "(M{1,2}|d{1,2}|y{4})$");
    const QRegularExpressionMatch m = numeric.match(format);
    if (!m.hasMatch()) return {};
    std::vector<Section> sections;
    QString letters;
    for (int i = 1; i <= 3; ++i) {
        const QChar letter = m.captured(i).at(0);
        if (letters.contains(letter)) return {};
        letters += letter;
        sections.push_back({letter, letter == 'y' ? 4 : 2});
    }
    return sections;
}

// A picker that edits a cell of a list or grid, whose keys are the cell's.
bool InCell(const QWidget* picker)
{
    for (const QWidget* w = picker->parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(w)) return true;
    return false;
}

enum class Typed { Unfinished, Whole, NoDate };

// What the typed text makes in the sections' order.
Typed ReadTyped(const QString& typed, const std::vector<Section>& sections, QDate& date)
{
    QStringList parts;
    const bool separated = typed.contains(QRegularExpression("\\D"));
    if (separated) {
        parts = typed.split(QRegularExpression("\\D"));
        if (parts.size() > 3) return Typed::NoDate;
        for (int i = 0; i < parts.size(); ++i) {
            const int most = sections[size_t(i)].digits;
            if (parts[i].size() > most || (i < parts.size() - 1 && parts[i].isEmpty())) return Typed::NoDate;
        }
        if (parts.size() < 3 || parts[2].size() < sections[2].digits) return Typed::Unfinished;
    } else {
        int at = 0;
        for (const Section& s : sections) {
            parts << typed.mid(at, s.digits);
            at += s.digits;
        }
        if (typed.size() < at) return Typed::Unfinished;
        if (typed.size() > at) return Typed::NoDate;
    }
    int year = 0, month = 0, day = 0;
    for (size_t i = 0; i < sections.size(); ++i) {
        const QString& part = parts[int(i)];
        // The year is typed whole, as the picker shows it.
        if (sections[i].letter == 'y' && part.size() != 4) return Typed::NoDate;
        const int value = part.toInt();
        if (sections[i].letter == 'y') year = value;
        else if (sections[i].letter == 'M') month = value;
        else day = value;
    }
    date = QDate(year, month, day);
    return date.isValid() ? Typed::Whole : Typed::NoDate;
}

class DateTyping : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut && watched == m_picker && !m_typed.isEmpty()) dropTyped(m_picker);
        if (event->type() != QEvent::KeyPress) return false;
        auto* picker = qobject_cast<QDateTimeEdit*>(watched);
        if (!picker || !picker->isEnabled() || InCell(picker)) return false;
        if (picker != m_picker) {
            m_picker = picker;
            m_typed.clear();
        }
        const auto& key = *static_cast<QKeyEvent*>(event);
        const bool command = key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        if (!command && moves(picker, key)) return true;
        const std::vector<Section> sections = NumericSections(picker->displayFormat());
        if (sections.empty() || picker->isReadOnly()) return false;
        return typing(picker, sections, key, command);
    }

private:
    bool typing(QDateTimeEdit* picker, const std::vector<Section>& sections, const QKeyEvent& key, bool command)
    {
        const QString text = key.text();
        const bool dateChar = !command && text.size() == 1 && !text[0].isLetter() && text[0].isPrint()
                              && !text[0].isSpace() && (text[0].isDigit() || !m_typed.isEmpty());
        if (key.key() == Qt::Key_Backspace && !command && !m_typed.isEmpty()) {
            m_typed.chop(1);
            if (m_typed.isEmpty()) dropTyped(picker);
            else show(picker, m_typed);
            return true;
        }
        if (!dateChar) {
            if (!m_typed.isEmpty()) dropTyped(picker);
            return false;
        }
        m_typed += text;
        QDate date;
        switch (ReadTyped(m_typed, sections, date)) {
        case Typed::Unfinished: show(picker, m_typed); break;
        case Typed::Whole:
            m_typed.clear();
            if (date < picker->minimumDate() || date > picker->maximumDate()) {
                QApplication::beep();
                dropTyped(picker);
            } else {
                picker->setDate(date);
                show(picker, date.toString(picker->displayFormat()));
            }
            break;
        case Typed::NoDate:
            m_typed.clear();
            QApplication::beep();
            dropTyped(picker);
            break;
        }
        return true;
    }

    // The keys that move, not type.  Tab and Shift+Tab leave the picker for
    // the next or previous field, as they leave any box: left to itself the
    // picker walks its month, day and year first, and a date typed after one
    // Tab lands in the picker just left.  Left and Right step between the
    // sections, and a separator typed before any digit steps to the next.
    // Each drops what is half typed; a whole date is already the picker's.
    bool moves(QDateTimeEdit* picker, const QKeyEvent& key)
    {
        const bool tab = key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
        if (tab) {
            if (!m_typed.isEmpty()) dropTyped(picker);
            FocusNextField(picker, key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier));
            return true;
        }
        const bool shift = key.modifiers() & Qt::ShiftModifier;
        int step = 0;
        if (key.key() == Qt::Key_Left && !shift) step = -1;
        else if (key.key() == Qt::Key_Right && !shift) step = 1;
        else if (m_typed.isEmpty() && isSeparator(picker, key.text())) step = 1;
        if (step == 0) return false;
        if (!m_typed.isEmpty()) dropTyped(picker);
        const int section = std::clamp(picker->currentSectionIndex() + step, 0, picker->sectionCount() - 1);
        picker->setCurrentSectionIndex(section);
        picker->setSelectedSection(picker->sectionAt(section));
        return true;
    }

    static bool isSeparator(const QDateTimeEdit* picker, const QString& text)
    {
        return text.size() == 1 && !text[0].isLetterOrNumber() && !text[0].isSpace()
               && picker->displayFormat().contains(text[0]);
    }

    // The typed text stands in the picker's box without the picker reading
    // it: the picker's own reading of a part date would jump sections.
    static void show(QDateTimeEdit* picker, const QString& text)
    {
        QLineEdit* box = picker->findChild<QLineEdit*>();
        if (!box) return;
        const QSignalBlocker quiet(box);
        box->setText(text);
        box->update();
    }

    void dropTyped(QDateTimeEdit* picker)
    {
        m_typed.clear();
        show(picker, picker->date().toString(picker->displayFormat()));
    }

    QPointer<QDateTimeEdit> m_picker;
    QString m_typed;
};

} // namespace

void InstallDateTyping(QCoreApplication* application)
{
    static QPointer<QObject> installed;
    if (!application || installed) return;
    installed = new DateTyping(application);
    application->installEventFilter(installed);
}

} // namespace ui
