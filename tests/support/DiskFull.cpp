/*
 * Puts a layer over SQLite's default VFS that refuses writes which would make a file longer once
 * fill() has been called. shimOpen pairs each file with the real one behind it; the other file
 * methods hand their call on to that real file, and fileWrite alone looks at g_full. The state is
 * global to the process, which is why a second DiskFull at the same time is rejected.
 */
#include "DiskFull.h"

#include <sqlite3.h>

#include <cstring>
#include <stdexcept>

namespace testsupport {
namespace {

// The shim stays registered once made (connections opened through it keep
// it); it writes as the real file system does unless a DiskFull has filled.
sqlite3_vfs* g_real = nullptr;
sqlite3_vfs g_shim;
bool g_active = false;
bool g_full = false;

// base has to be the first member: SQLite knows the file only as a sqlite3_file*, and realOf casts
// that pointer back to File.
struct File {
    sqlite3_file base;
    sqlite3_file* real;  // follows this struct in the same allocation
};

sqlite3_file* realOf(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

// Only growth is refused, so existing pages can still be rewritten. With a file of 8192 bytes,
// 4096 bytes at offset 4096 end at 8192 and go through, while the same amount at offset 8192 would
// end at 12288 and gives SQLITE_FULL.
int fileWrite(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset)
{
    sqlite3_file* real = realOf(f);
    if (g_full) {
        sqlite3_int64 size = 0;
        if (real->pMethods->xFileSize(real, &size) == SQLITE_OK && offset + amount > size) return SQLITE_FULL;
    }
    return real->pMethods->xWrite(real, data, amount, offset);
}

int fileClose(sqlite3_file* f)
{
    sqlite3_file* real = realOf(f);
    const int rc = real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
    f->pMethods = nullptr;
    return rc;
}

// Defines a method that passes its arguments to the real file. The body uses f, so each parameter
// list must give the file that name. xShmBarrier returns nothing and is therefore written out by
// hand.
#define FORWARD(name, params, args) \
    int name params { sqlite3_file* real = realOf(f); return real->pMethods->name args; }
FORWARD(xRead, (sqlite3_file* f, void* p, int n, sqlite3_int64 o), (real, p, n, o))
FORWARD(xTruncate, (sqlite3_file* f, sqlite3_int64 size), (real, size))
FORWARD(xSync, (sqlite3_file* f, int flags), (real, flags))
FORWARD(xFileSize, (sqlite3_file* f, sqlite3_int64* size), (real, size))
FORWARD(xLock, (sqlite3_file* f, int lock), (real, lock))
FORWARD(xUnlock, (sqlite3_file* f, int lock), (real, lock))
FORWARD(xCheckReservedLock, (sqlite3_file* f, int* out), (real, out))
FORWARD(xFileControl, (sqlite3_file* f, int op, void* arg), (real, op, arg))
FORWARD(xSectorSize, (sqlite3_file* f), (real))
FORWARD(xDeviceCharacteristics, (sqlite3_file* f), (real))
FORWARD(xShmMap, (sqlite3_file* f, int page, int size, int extend, void volatile** p), (real, page, size, extend, p))
FORWARD(xShmLock, (sqlite3_file* f, int offset, int n, int flags), (real, offset, n, flags))
FORWARD(xShmUnmap, (sqlite3_file* f, int deleteFlag), (real, deleteFlag))
FORWARD(xFetch, (sqlite3_file* f, sqlite3_int64 o, int n, void** p), (real, o, n, p))
FORWARD(xUnfetch, (sqlite3_file* f, sqlite3_int64 o, void* p), (real, o, p))
#undef FORWARD
void xShmBarrier(sqlite3_file* f)
{
    sqlite3_file* real = realOf(f);
    real->pMethods->xShmBarrier(real);
}

const sqlite3_io_methods g_methods = {
    3, fileClose, xRead, fileWrite, xTruncate, xSync, xFileSize, xLock, xUnlock, xCheckReservedLock,
    xFileControl, xSectorSize, xDeviceCharacteristics, xShmMap, xShmLock, xShmBarrier, xShmUnmap, xFetch, xUnfetch,
};

int shimOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags)
{
    File* file = reinterpret_cast<File*>(f);
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    // Zeroed so that pMethods reads as null if the real open fails before setting it; the test
    // below relies on that.
    std::memset(file->real, 0, size_t(g_real->szOsFile));
    const int rc = g_real->xOpen(g_real, name, file->real, flags, outFlags);
    // SQLite calls xClose only when pMethods is set.
    f->pMethods = file->real->pMethods ? &g_methods : nullptr;
    return rc;
}

} // namespace

DiskFull::DiskFull()
{
    if (g_active) throw std::logic_error("one DiskFull at a time");
    g_active = true;
    g_full = false;
    // Filled in only once, since connections from an earlier DiskFull may still point at g_shim.
    if (!g_real) {
        g_real = sqlite3_vfs_find(nullptr);
        g_shim = *g_real;
        g_shim.zName = "disk-full";
        g_shim.pNext = nullptr;
        // SQLite allocates this many bytes per file, so it must cover File and the real VFS's own
        // structure placed right behind it.
        g_shim.szOsFile = int(sizeof(File)) + g_real->szOsFile;
        g_shim.xOpen = shimOpen;
    }
    // The 1 makes the shim the default, so connections that name no VFS open through it.
    sqlite3_vfs_register(&g_shim, 1);
}

// Makes the real VFS the default again. Clearing g_full lets connections still open through the
// shim grow their files once more.
DiskFull::~DiskFull()
{
    sqlite3_vfs_unregister(&g_shim);
    sqlite3_vfs_register(g_real, 1);
    g_full = false;
    g_active = false;
}

void DiskFull::fill() { g_full = true; }

} // namespace testsupport
