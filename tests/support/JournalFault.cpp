/*
 * Layers a VFS over SQLite's default one whose xDelete can make one chosen journal deletion go
 * wrong. The constructor sets the target and resets the counters, and faultyDelete counts and
 * records journal deletions while a JournalFault is active.
 */
#include "JournalFault.h"

#include <QFileInfo>
#include <QStringList>

#include <sqlite3.h>
#include <unistd.h>

#include <stdexcept>

namespace testsupport {
namespace {

// The shim stays usable after its JournalFault ended: connections opened
// through it keep it, and then simply delete.
sqlite3_vfs* g_real = nullptr;
sqlite3_vfs g_shim;
bool g_active = false;
int g_nth = 0;
JournalFault::Mode g_mode = JournalFault::Mode::ExitBefore;
int g_seen = 0;
QStringList g_names;

bool isJournal(const char* path)
{
    const QString name = QString::fromUtf8(path);
    // A super-journal has further characters after "-mj", so that mark is looked for anywhere in
    // the name.
    return name.endsWith("-journal") || name.contains("-mj");
}

int faultyDelete(sqlite3_vfs*, const char* path, int syncDir)
{
    if (!g_active || !isJournal(path)) return g_real->xDelete(g_real, path, syncDir);
    ++g_seen;
    g_names << QFileInfo(QString::fromUtf8(path)).fileName();
    // Just one deletion is hit: with nth 2, the first and third go through normally.
    if (g_seen != g_nth) return g_real->xDelete(g_real, path, syncDir);
    switch (g_mode) {
    case JournalFault::Mode::ExitBefore:
        // _exit runs no destructors or exit handlers, so nothing gets to tidy up the journal, as
        // in a crash.
        _exit(JournalFault::ExitCode);
    case JournalFault::Mode::FailAfterDeleting:
        g_real->xDelete(g_real, path, syncDir);
        return SQLITE_IOERR_DELETE;
    case JournalFault::Mode::FailWithoutDeleting:
        return SQLITE_IOERR_DELETE;
    }
    return SQLITE_IOERR_DELETE;
}

} // namespace

JournalFault::JournalFault(int nth, Mode mode)
{
    if (g_active) throw std::logic_error("one JournalFault at a time");
    g_active = true;
    if (!g_real) {
        g_real = sqlite3_vfs_find(nullptr);
        g_shim = *g_real;
        g_shim.zName = "journal-fault";
        g_shim.pNext = nullptr;
        g_shim.xDelete = faultyDelete;
    }
    g_nth = nth;
    g_mode = mode;
    g_seen = 0;
    g_names.clear();
    sqlite3_vfs_register(&g_shim, 1);
}

JournalFault::~JournalFault()
{
    sqlite3_vfs_unregister(&g_shim);
    sqlite3_vfs_register(g_real, 1);
    // From here connections that kept the shim delete through the real VFS uncounted.
    g_active = false;
}

int JournalFault::deletions() const { return g_seen; }

QString JournalFault::deleted() const { return g_names.join(' '); }

} // namespace testsupport
