#include "Backend.h"

#include "ConnectionString.h"
#include "Error.h"
#include "ProgramKey.h"
#include "embedded/EmbeddedBackend.h"
#include "odbc/OdbcBackend.h"

#include <QStringList>

namespace db {

std::unique_ptr<Backend> openBackend(const QString& connectionString, int connectionTimeoutSeconds)
{
    const ConnectionString cs = ConnectionString::parse(connectionString);
    if (!cs.isEmbedded()) return openOdbcBackend(WithProgramKey(connectionString), connectionTimeoutSeconds);
    const QString folder = cs.value("Data Source");
    if (folder.isEmpty())
        throw DbException(ErrorNumber::GeneralError, "Embedded SQL Server", "The connection string names no Data Source folder.");
    // Seconds in the connection string.  A write waits this long for another
    // terminal's save to end: far longer than the longest save, and than ten
    // terminals' saves in a row on a loaded machine, so that saves take turns
    // and only a terminal that truly cannot get in is told so.
    const int busyMs = int(cs.value("Busy Timeout", "30").toDouble() * 1000);
    // "Pooling=False" asks for a new connection, as ODBC's and ADO's own
    // pooling reads it.
    const bool pooling = !QStringList{"false", "no", "0"}.contains(cs.value("Pooling").trimmed().toLower());
    return embedded::openEmbeddedBackend(folder, busyMs, ProgramKey(cs), pooling);
}

} // namespace db
