#pragma once
// What the printing tests share: a server with the engine's table, a user
// logged in on it, prints counted as they go out, and the fixture files.

#include "session/WorkingValues.h"
#include "platform/report/ReportPrinter.h"
#include "services/CurrentUserFixture.h"
#include "support/TestServer.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <vector>

namespace printingtest {

inline QString fixture(const QString& name) { return QFileInfo(QString(__FILE__)).dir().filePath("fixtures/" + name); }

// The report files the program ships.
inline QString shippedReports() { return QDir(QString(CASHIER_SERVER_DIR) + "/../Reports").absolutePath(); }

inline const QStringList engineRows = {
    "CREATE TABLE billing..tbEngineLines (RefNum varchar(20), Cashier varchar(20), Amount money)",
    "INSERT INTO billing..tbEngineLines VALUES ('OR000001', 'C01', 100)",
    "INSERT INTO billing..tbEngineLines VALUES ('OR000002', 'C01', 50.5)",
    "INSERT INTO billing..tbEngineLines VALUES ('OR000003', 'C02', 7)",
    "INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, FirstName, LastName) VALUES ('C01', 'Maria', 'Santos')",
    "INSERT INTO patient_Data..tbHospitalInfo (Company, Address1) VALUES ('SAINT ALDERIC MEDICAL CENTER', '12 Harbor Road, Port Elling')",
};

// A server, the user C01 logged in, the program's connection, the hospital's
// texts, and every print written to a PDF file in a folder of its own and
// counted.
class PrintingWorld {
public:
    explicit PrintingWorld(const QStringList& rows = engineRows, bool withDemo = false)
        : server(rows, withDemo), user("C01", server)
    {
        auto& w = session::Working();
        w.DBConnection = server.connect();
        w.HospitalName = "SAINT ALDERIC MEDICAL CENTER";
        w.HospitalAddress = "12 Harbor Road, Port Elling";
        w.ReportPath = shippedReports();
        report::SaveReportPrinterSetting("PDF:" + pdfs.path() + "/");
        report::SetPrintObserver([this](const report::PrintJob& job) { jobs.push_back(job); });
    }
    ~PrintingWorld()
    {
        report::SetPrintObserver({});
        report::SaveReportPrinterSetting("");
        session::ResetWorkingValues();
    }

    testsupport::TestServer server;
    testsupport::CurrentUserFixture user;
    QTemporaryDir pdfs;
    std::vector<report::PrintJob> jobs;
};

// Closes whatever modal window opens while it lives, after letting `look`
// see it; counts the windows it closed.
class ModalCloser {
public:
    explicit ModalCloser(std::function<void(QWidget&)> look = {}) : m_look(std::move(look))
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                if (m_look) m_look(*w);
                ++closed;
                w->close();
            }
        });
        m_timer.start();
    }
    int closed = 0;

private:
    std::function<void(QWidget&)> m_look;
    QTimer m_timer;
};

} // namespace printingtest
