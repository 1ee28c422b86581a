/*
 * Defines ODBC entry points under the driver manager's own names, so calls from the test program
 * land here first. An armed flag makes a statement or a switch to autocommit answer SQL_ERROR and
 * remembers the handle it failed on. SQLGetDiagRec then knows that handle and hands out a made-up
 * record, so the caller reads the fault the way it reads a real one.
 */
#include "OdbcFaults.h"

#include <sql.h>
#include <sqlext.h>

#include <dlfcn.h>

#include <cstring>

namespace {

bool g_loseNext = false;
bool g_failAutocommitOn = false;
// Kept after the failing call, since the diagnostics are asked for afterwards; only Clear forgets
// them.
SQLHANDLE g_lostStatement = SQL_NULL_HANDLE;
SQLHANDLE g_failedConnection = SQL_NULL_HANDLE;

template <class F>
F real(const char* name)
{
    // RTLD_NEXT looks past this program's own definitions; a default lookup could find the wrapper
    // again and recurse without end.
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

SQLRETURN diagnostic(SQLSMALLINT record, SQLCHAR* state, SQLINTEGER* native, SQLCHAR* text, SQLSMALLINT size,
                     SQLSMALLINT* length, const char* sqlState, const char* message)
{
    // One record per fault: a caller looping over records stops at the second.
    if (record != 1) return SQL_NO_DATA;
    // Five characters of state and the terminating null.
    std::memcpy(state, sqlState, 6);
    if (native) *native = 0;
    const SQLSMALLINT n = SQLSMALLINT(std::strlen(message));
    // Copied whole or not at all: the 26 characters of "Communication link failure" need a size of
    // at least 27.
    if (text && size > n) std::memcpy(text, message, size_t(n) + 1);
    if (length) *length = n;
    return SQL_SUCCESS;
}

} // namespace

namespace odbcfaults {

void LoseLinkAtNextStatement() { g_loseNext = true; }
void FailReturnToAutocommit() { g_failAutocommitOn = true; }
void Clear()
{
    g_loseNext = g_failAutocommitOn = false;
    g_lostStatement = g_failedConnection = SQL_NULL_HANDLE;
}

} // namespace odbcfaults

extern "C" {

SQLRETURN SQL_API SQLExecDirect(SQLHSTMT statement, SQLCHAR* text, SQLINTEGER length)
{
    if (g_loseNext) {
        // Disarmed at once, so later statements reach the driver.
        g_loseNext = false;
        g_lostStatement = statement;
        return SQL_ERROR;
    }
    using Fn = SQLRETURN(SQL_API*)(SQLHSTMT, SQLCHAR*, SQLINTEGER);
    return real<Fn>("SQLExecDirect")(statement, text, length);
}

SQLRETURN SQL_API SQLSetConnectAttr(SQLHDBC connection, SQLINTEGER attribute, SQLPOINTER value, SQLINTEGER length)
{
    // Switching autocommit off still passes, so a transaction can begin while this is armed.
    if (g_failAutocommitOn && attribute == SQL_ATTR_AUTOCOMMIT
        && reinterpret_cast<SQLULEN>(value) == SQL_AUTOCOMMIT_ON) {
        g_failedConnection = connection;
        return SQL_ERROR;
    }
    using Fn = SQLRETURN(SQL_API*)(SQLHDBC, SQLINTEGER, SQLPOINTER, SQLINTEGER);
    return real<Fn>("SQLSetConnectAttr")(connection, attribute, value, length);
}

SQLRETURN SQL_API SQLGetDiagRec(SQLSMALLINT type, SQLHANDLE handle, SQLSMALLINT record, SQLCHAR* state,
                                SQLINTEGER* native, SQLCHAR* text, SQLSMALLINT size, SQLSMALLINT* length)
{
    // With no fault recorded the globals are null, and a null handle must not match them.
    if (handle != SQL_NULL_HANDLE && handle == g_lostStatement)
        return diagnostic(record, state, native, text, size, length, "08S01", "Communication link failure");
    if (handle != SQL_NULL_HANDLE && handle == g_failedConnection)
        return diagnostic(record, state, native, text, size, length, "HY000", "Could not switch autocommit on");
    using Fn = SQLRETURN(SQL_API*)(SQLSMALLINT, SQLHANDLE, SQLSMALLINT, SQLCHAR*, SQLINTEGER*, SQLCHAR*, SQLSMALLINT,
                                   SQLSMALLINT*);
    return real<Fn>("SQLGetDiagRec")(type, handle, record, state, native, text, size, length);
}

} // extern "C"
