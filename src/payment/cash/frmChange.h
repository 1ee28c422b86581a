#pragma once
// The change dialog: the change due shown large, in red on white, after a
// payment is saved; the save also shows it before saving as a printer prompt
// with texts of its own.  One dialog for the whole run: the change set last
// stays until it is set again.

#include "platform/db/Currency.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace payment::cash {

class frmChange : public QDialog
{
    Q_OBJECT
public:
    explicit frmChange(QWidget* parent = nullptr);

    // The run's one change dialog.
    static frmChange& Instance();

    db::Currency curChange() const { return m_change; }
    void setCurChange(db::Currency change) { m_change = change; }

    // Shown modally over the owner, freshly loaded: "CHANGE" over the
    // change, "#########0.00".
    void ShowChange(QWidget* owner);
    // Shown modally over the owner with the given heading and text (the
    // printer prompt of the save).
    void ShowPrompt(QWidget* owner, const QString& heading, const QString& text);

    QLabel* Label1 = nullptr;
    QLabel* lblChange = nullptr;
    QPushButton* cmdOK = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void load();
    void showOver(QWidget* owner);

    db::Currency m_change;
};

} // namespace payment::cash
