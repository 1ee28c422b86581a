#pragma once
// The working values the card and accounting report windows read, over a
// test server of the demo hospital: the program's connection, the server's
// date (03/12/2026), the collection date (03/11/2026), the hospital's texts,
// the head cashier (2001) and the shipped report files.

#include "printing/PrintingTestSupport.h"
#include "session/WorkingValues.h"
#include "support/TestServer.h"

namespace reportstest {

inline const QString Address = "12 Harbor Road, Port Elling";

inline void SetUpReportWindowWorld(const testsupport::TestServer& server)
{
    session::ResetWorkingValues();
    session::WorkingValues& w = session::Working();
    w.DBConnection = server.connect();
    w.ServerDate = "03/12/2026 10:00:00 AM";
    w.CutOffDate = QDateTime(QDate(2026, 3, 11), QTime());
    w.HospitalName = "Saint Alderic Medical Center";
    w.HospitalAddress = Address;
    w.HeadCashierID = "2001";
    w.ReportPath = printingtest::shippedReports();
}

} // namespace reportstest
