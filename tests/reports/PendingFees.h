#pragma once
// The doctors' refund window as the doctors' clerk works it: the pending
// fees of a period listed, and all of them numbered as refund vouchers.

#include "../suite/ModalDriver.h"
#include "../support/MessageBoxScript.h"

#include "doctors/RefundDialogs.h"
#include "doctors/RefundGrids.h"
#include "doctors/RegisterScreens.h"
#include "doctors/frmDoctorsRefund.h"
#include "controls/FlexGrid.h"
#include "session/WorkingValues.h"

#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace reportstest {

// The window's pending fees of the days `from` to `to`, as it lists them
// (one list, whatever "Search by:" says): "doctor's name|patient|fee|
// doctor" (the doctor as the row keeps him for the voucher).
inline QStringList PendingFees(QDate from, QDate to)
{
    doctors::RegisterScreens();
    doctors::frmDoctorsRefund window;
    window.show();
    window.findChild<QDateEdit*>("DTPickerStart")->setDate(from);
    window.findChild<QDateEdit*>("DTPickerEnd")->setDate(to);
    window.findChild<QPushButton*>("cmdRetrieve")->click();
    QStringList rows;
    const controls::TextGrid& pending = window.PendingGrid();
    for (int r = 1; r < pending.Rows(); ++r) {
        const auto cell = [&](int col) { return pending.TextMatrix(r, col); };
        if (!cell(doctors::PendingCol::TrnDate).isEmpty())
            rows << QStringList{cell(doctors::PendingCol::DoctorName), cell(doctors::PendingCol::PatientID),
                                cell(doctors::PendingCol::ProfFee), cell(doctors::PendingCol::ItemID)}
                        .join('|');
    }
    return rows;
}

// Every fee pending from `from` to `to` tagged and saved in the window with
// `processed` as the process date (nothing saved when none is pending); the
// messages shown.
inline QStringList VoucherPendingFees(QDate from, QDate to, QDate processed)
{
    doctors::ResetRefundDialogs();
    doctors::RegisterScreens();
    session::Working().ServerDate = processed.toString("MM/dd/yyyy") + " 08:00:00";
    doctors::frmDoctorsRefund window;
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    window.findChild<QDateEdit*>("DTPickerStart")->setDate(from);
    window.findChild<QDateEdit*>("DTPickerEnd")->setDate(to);
    window.findChild<QPushButton*>("cmdRetrieve")->click();
    MessageBoxScript told;
    if (!window.PendingEmpty()) {
        window.findChild<QPushButton*>("cmdTagAll")->click();
        ModalDriver driver;
        driver.on("frmSelectDate", [processed](QWidget& d) {
            d.findChild<QDateEdit*>("dtpReportDate")->setDate(processed);
            ModalDriver::click(d, "cmdView");
        });
        window.findChild<QPushButton*>("cmdSave")->click();
    }
    doctors::ResetRefundDialogs();
    return told.texts();
}

// A refund voucher recalled in the window as the doctors' clerk does it: the
// vouchers processed from `from` to `to` listed, the row `choose` gives
// (of the listing's rows, 1 the first; 0 when none will do) selected,
// "Recall" pressed (or `button`: "cmdRelease", "cmdChangeDate") and the
// range dialog it opens on that voucher confirmed, or cancelled when it stays
// open on a refusal; the messages shown, or Null when no row was chosen.
inline std::optional<QStringList> RecallListedVoucher(const std::function<int(const controls::TextGrid&)>& choose,
                                                      QDate from, QDate to, const char* button = "cmdRecall")
{
    doctors::ResetRefundDialogs();
    doctors::RegisterScreens();
    doctors::frmDoctorsRefund window;
    window.show();
    window.findChild<QTabWidget*>()->setCurrentIndex(1);
    window.findChild<QDateEdit*>("DTPickerStart2")->setDate(from);
    window.findChild<QDateEdit*>("DTPickerEnd2")->setDate(to);
    window.findChild<QPushButton*>("cmdRefresh2")->click();
    MessageBoxScript told;
    const int row = choose(window.VoucherGrid());
    if (row <= 0) return std::nullopt;
    window.findChild<controls::FlexGrid*>("flexProcessedTrans")->selectRow(row - 1);
    {
        ModalDriver driver;
        driver.on("frmRecallVoucherNo", [](QWidget& d) {
            ModalDriver::click(d, "cmdOK");
            if (d.isVisible()) ModalDriver::click(d, "cmdCancel");
        });
        window.findChild<QPushButton*>(button)->click();
    }
    doctors::ResetRefundDialogs();
    return told.texts();
}

// ... the voucher `number`.
inline QStringList RecallVoucher(const QString& number, QDate from, QDate to, const char* button = "cmdRecall")
{
    const auto told = RecallListedVoucher(
        [&number](const controls::TextGrid& vouchers) {
            for (int r = 1; r < vouchers.Rows(); ++r)
                if (vouchers.TextMatrix(r, doctors::VoucherCol::VoucherNo) == number) return r;
            return 0;
        },
        from, to, button);
    if (!told) ADD_FAILURE() << number.toStdString() << " is not listed";
    return told.value_or(QStringList());
}

} // namespace reportstest
