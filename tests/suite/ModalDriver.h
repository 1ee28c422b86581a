#pragma once
// Plays the user in front of modal dialogs: each scripted step waits for the
// dialog with its object name to be the active modal window and then acts on
// it (fills fields by name, clicks buttons), in order.

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

class ModalDriver
{
public:
    using Step = std::function<void(QWidget& dialog)>;

    ModalDriver()
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }
    ~ModalDriver()
    {
        if (!unrunAllowed_) {
            EXPECT_TRUE(steps_.empty()) << steps_.size() << " dialog step(s) never ran; next: "
                                        << steps_.front().first.toStdString();
        }
    }

    // For a random action, whose window may answer with a message instead
    // of the dialog: the steps that never ran are no failure.
    ModalDriver& allowUnrun()
    {
        unrunAllowed_ = true;
        return *this;
    }

    ModalDriver& on(const QString& dialogName, Step step)
    {
        steps_.emplace_back(dialogName, std::move(step));
        return *this;
    }

    // The log-in dialog answered with an employee ID and password, or cancelled.
    ModalDriver& logIn(const QString& id, const QString& password)
    {
        return on("frmLogIn", [id, password](QWidget& d) {
            field(d, "txtUserID")->setText(id);
            field(d, "txtPassword")->setText(password);
            click(d, "cmdOK");
        });
    }
    ModalDriver& cancelLogIn() { return on("frmLogIn", [](QWidget& d) { click(d, "cmdCancel"); }); }

    // The pick list answered with a row (from 0), or cancelled; rows, when
    // given, receives the codes it offered.
    ModalDriver& pick(int row, QStringList* rows = nullptr)
    {
        return on("frmPickList", [row, rows](QWidget& d) {
            auto* list = d.findChild<QTableWidget*>("lvwList");
            if (rows)
                for (int r = 0; r < list->rowCount(); ++r) *rows << list->item(r, 0)->text();
            if (row < 0) {
                click(d, "cmdCancel");
                return;
            }
            list->selectRow(row);
            click(d, "cmdOK");
        });
    }

    bool done() const { return steps_.empty(); }

    // A list window (frmAssess and its kind) answered with the row holding
    // `code` in any cell; `offered`, when given, receives the rows' second
    // column, as listed.
    static Step chooseRowHolding(const QString& code, QStringList* offered = nullptr)
    {
        return chooseRowHoldingAll({code}, offered);
    }
    // ... the last row holding every one of `codes`, each in a cell of its own.
    static Step chooseRowHoldingAll(const QStringList& codes, QStringList* offered = nullptr)
    {
        return [codes, offered](QWidget& w) {
            auto* list = w.findChild<QTableWidget*>("grdDispWindow");
            if (!list) list = w.findChild<QTableWidget*>("lvwDispWindow");
            ASSERT_TRUE(list);
            int chosen = -1;
            for (int r = 0; r < list->rowCount(); ++r) {
                const bool holdsAll = std::all_of(codes.begin(), codes.end(), [&](const QString& code) {
                    for (int col = 0; col < list->columnCount(); ++col)
                        if (list->item(r, col) && list->item(r, col)->text() == code) return true;
                    return false;
                });
                if (holdsAll) chosen = r;
                if (offered) *offered << (list->item(r, 1) ? list->item(r, 1)->text() : QString());
            }
            ASSERT_GE(chosen, 0) << codes.join(' ').toStdString();
            list->setCurrentCell(chosen, 1);
            click(w, "cmdSelect");
        };
    }

    static QLineEdit* field(QWidget& dialog, const char* name)
    {
        auto* edit = dialog.findChild<QLineEdit*>(name);
        EXPECT_NE(edit, nullptr) << name;
        return edit;
    }
    static void click(QWidget& dialog, const char* name)
    {
        auto* button = dialog.findChild<QAbstractButton*>(name);
        EXPECT_NE(button, nullptr) << name;
        if (button) button->click();
    }

private:
    void poll()
    {
        if (steps_.empty()) return;
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal->objectName() != steps_.front().first || !modal->isVisible()) {
            waited_ = 0;
            return;
        }
        // A dialog acts on focus (a box left, a button given the focus) only
        // once it is the active window, which a loaded machine can delay;
        // wait for it a while, then act as a user would anyway.
        if (!modal->isActiveWindow() && waited_ < 100) {
            modal->activateWindow();
            ++waited_;
            return;
        }
        waited_ = 0;
        auto step = std::move(steps_.front().second);
        steps_.pop_front();
        step(*modal);
    }

    QTimer timer_;
    bool unrunAllowed_ = false;
    int waited_ = 0;
    std::deque<std::pair<QString, Step>> steps_;
};
