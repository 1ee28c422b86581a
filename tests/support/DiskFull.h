#pragma once
// A disk that fills up, as the embedded server meets it: while a DiskFull
// lives, connections opened from then on write through it, and once fill()
// is called every write that would grow a file fails as a full disk fails
// it (SQLITE_FULL, "database or disk is full").  A real full disk needs a
// file system of its own; this runs anywhere, as any user.

namespace testsupport {

class DiskFull
{
public:
    DiskFull();
    ~DiskFull();
    DiskFull(const DiskFull&) = delete;
    DiskFull& operator=(const DiskFull&) = delete;

    // From now on no file grows.
    void fill();
};

} // namespace testsupport
