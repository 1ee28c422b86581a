#pragma once
// The check of a typed employee ID that the collector, head-cashier, report
// and bank dialogs share: when the focus leaves the ID box, the ID is looked
// up with BILLING..spCash_CollectorValidate; an ID on file shows the
// employee's full name and enables the dialog's Proceed button, an unknown one
// empties the name, disables Proceed, says so and keeps the focus in the box.
// Enter in the ID box moves on as Tab does. Moving the focus to a button that
// skips the check (Cancel) does not check.

#include <QObject>
#include <QPointer>
#include <QString>

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace services {

class CollectorIDCheck : public QObject
{
    Q_OBJECT

public:
    // notFoundMessage: "Collector not found on file." and the like.
    CollectorIDCheck(QLineEdit* idBox, QLineEdit* nameBox, QAbstractButton* proceed, QString notFoundMessage);

    // The focus may move to this widget without the check.
    void skipCheckFor(QWidget* widget);

    // Looks the ID in the box up (txtCollectorID_Validate): true when it is on
    // file. Database errors reach the caller.
    bool Validate();
    // Whether the box holds the ID that the last check found on file; an edit
    // after it calls for a new check.
    bool Passed() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QLineEdit> idBox_;
    QPointer<QLineEdit> nameBox_;
    QPointer<QAbstractButton> proceed_;
    QString notFoundMessage_;
    QList<QPointer<QWidget>> skip_;
    bool passed_ = false;
    QString passedID_;
    bool checking_ = false;
};

} // namespace services
