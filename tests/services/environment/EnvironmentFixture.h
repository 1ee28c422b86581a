#pragma once
// A logged-in cashier (1001, Maria L. Santos) on a server of its own with the
// shifts 1 to 3 beginning at 7, 15 and 23 o'clock, the server clock fixed,
// and the working values start-up would have set.

#include "services/CurrentUserFixture.h"
#include "suite/ModalDriver.h"

#include "session/WorkingValues.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/text/Format.h"
#include "support/MessageBoxScript.h"
#include "support/TestServer.h"

#include <QComboBox>
#include <QDateEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace envtest {

inline const QStringList BaseFixture = {
    "INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, FirstName, MiddleName, LastName, DepartmentID) "
    "VALUES ('1001', 'MARIA', 'LOPEZ', 'SANTOS', '47')",
    "INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, FirstName, MiddleName, LastName, DepartmentID) "
    "VALUES ('2001', 'RAMON', 'DIAZ', 'CRUZ', '47')",
    "INSERT INTO billing..tbCashShift (ShiftNum, BeginHour, ShiftSched, ShiftType) VALUES ('1', 7, 'MORNING', 'I')",
    "INSERT INTO billing..tbCashShift (ShiftNum, BeginHour, ShiftSched, ShiftType) VALUES ('2', 15, 'AFTERNOON', 'I')",
    "INSERT INTO billing..tbCashShift (ShiftNum, BeginHour, ShiftSched, ShiftType) VALUES ('3', 23, 'NIGHT', 'I')",
    "INSERT INTO billing..tbCashShift (ShiftNum, BeginHour, ShiftSched, ShiftType) VALUES ('4', 8, 'OFFICE', NULL)",
};

// Gives the dialog the keyboard, as a click on it would.
inline void activate(QWidget& dialog)
{
    dialog.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
}

class EnvironmentTest : public ::testing::Test
{
protected:
    MessageBoxScript boxes;
    std::unique_ptr<testsupport::TestServer> server;
    std::unique_ptr<testsupport::CurrentUserFixture> user;
    QDateTime now{QDate(2026, 3, 14), QTime(9, 5, 7)};

    void SetUp() override
    {
        session::ResetWorkingValues();
        db::embedded::setServerClock([this] { return now; });
    }
    void TearDown() override
    {
        user.reset();
        db::embedded::setServerClock({});
        session::ResetWorkingValues();
    }

    void serve(const QStringList& fixture = {})
    {
        user.reset();
        server.reset();
        server = std::make_unique<testsupport::TestServer>(BaseFixture + fixture);
        user = std::make_unique<testsupport::CurrentUserFixture>("1001", *server);
        session::WorkingValues& w = session::Working();
        w.DBConnection = w.CurrentUser->SQLConnection();
        w.DBConnection->SetDefaultDatabase("BILLING");
        w.UVAKEdition = true;
        w.ServerDate = text::FormatDefault(now);
    }

    // Closes the dialog with its window button when a step left it open.
    static void closeIfOpen(QWidget& dialog)
    {
        if (dialog.isVisible()) dialog.close();
    }

    template <typename T>
    static T* control(QWidget& dialog, const char* name)
    {
        T* found = dialog.findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static QString boxText(QWidget& dialog, const char* name) { return control<QLineEdit>(dialog, name)->text(); }
};

} // namespace envtest
