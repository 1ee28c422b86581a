#pragma once
// Faults of the ODBC driver manager's answers, for the back end's tests: the
// test program puts its own SQLExecDirect, SQLGetDiagRec and
// SQLSetConnectAttr in front of the driver manager's, which pass every call
// through unless a fault is armed.

namespace odbcfaults {

// The next statement fails as a lost link does (SQL state 08S01), without
// reaching the driver.
void LoseLinkAtNextStatement();
// Every switch back to autocommit fails until Clear.
void FailReturnToAutocommit();
void Clear();

} // namespace odbcfaults
