#pragma once
// The look-ups' pick list: the entries that begin with what was typed, one to
// be chosen with Enter, a double click or OK.

#include <QDialog>
#include <QStringList>
#include <vector>

class QTableWidget;

namespace suite {

class frmPickList : public QDialog
{
    Q_OBJECT
public:
    // rows: one text per column for each entry.
    frmPickList(const QString& caption, const QStringList& columns, const std::vector<QStringList>& rows,
                QWidget* parent = nullptr);

    // Shows the list modally; the index of the chosen row, or -1 after Cancel.
    int choose();

private:
    QTableWidget* lvwList_ = nullptr;
};

} // namespace suite
