#include "Backend.h"

#include "ConnectionString.h"
#include "Error.h"
#include "embedded/EmbeddedBackend.h"
#include "odbc/OdbcBackend.h"

namespace db {

std::unique_ptr<Backend> openBackend(const QString& connectionString, int connectionTimeoutSeconds)
{
    const ConnectionString cs = ConnectionString::parse(connectionString);
    if (!cs.isEmbedded()) return openOdbcBackend(connectionString, connectionTimeoutSeconds);
    const QString folder = cs.value("Data Source");
    if (folder.isEmpty())
        throw DbException(ErrorNumber::GeneralError, "Embedded SQL Server", "The connection string names no Data Source folder.");
    // Seconds in the connection string; short by default so that a write that
    // waits on another connection's transaction fails fast.
    const int busyMs = int(cs.value("Busy Timeout", "2").toDouble() * 1000);
    return embedded::openEmbeddedBackend(folder, busyMs);
}

} // namespace db
