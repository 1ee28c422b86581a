#pragma once
// Another terminal's program holding a lock on one database file of a data
// folder (a process of its own, see lockholder/main.cpp), taken when a test
// says and let go when it says: typically let go from the lock-wait
// observer, once this program is seen waiting for it.

#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace testsupport {

class LockHolder {
public:
    enum class Lock { Write, Read, Exclusive };

    LockHolder();
    ~LockHolder();  // lets go of a lock still held
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    // Takes the lock on `database` ("billing", "print_buffer" ...) of the
    // folder and returns once it holds it.
    void hold(const QString& folder, const QString& database, Lock lock);
    // Tells the holder to let go, without waiting for it: the caller may be
    // this program waiting for that very lock.
    void release();
    bool holding() const { return m_holding; }
    // How many locks were taken since it started.
    int taken() const { return m_taken; }

private:
    QString answer();

    QProcess m_process;
    bool m_holding = false;
    int m_released = 0;  // releases asked for and not yet answered
    int m_taken = 0;
};

// A lock another terminal's program holds on `database` of `folder` while
// the answer lives.
std::shared_ptr<LockHolder> HeldLock(const QString& folder, const QString& database, LockHolder::Lock lock);

class Recorder;

// Where a save or posting meets another terminal's lock: the print buffer's
// write lock as it empties the buffer and as it prints the receipt, and a
// read lock on the billing file as it commits.
struct LockMet {
    const char* name;
    const char* at;  // the statement that meets it (a pattern)
    const char* database;
    LockHolder::Lock lock;
};
const std::vector<LockMet>& LocksASaveMeets();

// While it lives: just before the statement `at` runs, another terminal
// takes the lock, and lets go of it once this program is seen waiting for
// it (the waits seen are kept, "waiting" and "done").
class MeetsLock {
public:
    MeetsLock(Recorder& rec, const QString& folder, const LockMet& lock);
    ~MeetsLock();
    MeetsLock(const MeetsLock&) = delete;
    MeetsLock& operator=(const MeetsLock&) = delete;

    QStringList waits;
    int taken() const { return m_holder->taken(); }

private:
    std::shared_ptr<LockHolder> m_holder;
};

} // namespace testsupport
