#include "WriterTurns.h"

#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <linux/futex.h>
#include <sys/syscall.h>
#include <time.h>
#endif

namespace db::embedded {
namespace {

constexpr off_t kSize = 4096;

// The byte every connection holds a shared lock on (see anotherProgramOn):
// past the shared memory, which the lock leaves alone.
struct flock presence(short type)
{
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = kSize;
    lock.l_len = 1;
    return lock;
}

// A turn that has not moved for this long is passed over: no save holds its
// locks so long, so its program has gone without handing the turn on.
constexpr qint64 kStalledMs = 3000;

std::atomic_ref<uint32_t> next(uint32_t* shared) { return std::atomic_ref<uint32_t>(shared[0]); }
std::atomic_ref<uint32_t> serving(uint32_t* shared) { return std::atomic_ref<uint32_t>(shared[1]); }

// Who holds each of the last tickets: the ticket and its program's process,
// so that a turn whose program has ended is passed over at once.
constexpr uint32_t kOwners = 64;
std::atomic_ref<uint64_t> owner(uint32_t* shared, uint32_t ticket)
{
    return std::atomic_ref<uint64_t>(reinterpret_cast<uint64_t*>(shared + 2)[ticket % kOwners]);
}
bool ownerEnded(uint32_t* shared, uint32_t ticket)
{
    const uint64_t o = owner(shared, ticket).load();
    if (uint32_t(o >> 32) != ticket) return false;  // not yet known
    const pid_t pid = pid_t(uint32_t(o));
    return pid > 0 && pid != getpid() && kill(pid, 0) != 0 && errno == ESRCH;
}

// Tickets wrap around; one is before another by their difference.
bool notBefore(uint32_t a, uint32_t b) { return int32_t(a - b) >= 0; }

void sleepUntilChanged(uint32_t* word, uint32_t seen, long maxUs)
{
#ifdef __linux__
    timespec timeout{0, maxUs * 1000};
    syscall(SYS_futex, word, FUTEX_WAIT, seen, &timeout, nullptr, 0);
#else
    (void)word;
    (void)seen;
    QThread::usleep(ulong(std::min(maxUs, 200L)));
#endif
}

void wakeAll(uint32_t* word)
{
#ifdef __linux__
    syscall(SYS_futex, word, FUTEX_WAKE, INT_MAX, nullptr, nullptr, 0);
#else
    (void)word;
#endif
}

} // namespace

WriterTurns::WriterTurns(const QString& dataFolder)
{
    m_fd = ::open(QDir(dataFolder).filePath("turns.lock").toLocal8Bit().constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (m_fd < 0) return;
    struct stat st {};
    if (fstat(m_fd, &st) != 0 || (st.st_size < kSize && ftruncate(m_fd, kSize) != 0)) {
        ::close(m_fd);
        m_fd = -1;
        return;
    }
    void* p = mmap(nullptr, kSize, PROT_READ | PROT_WRITE, MAP_SHARED, m_fd, 0);
    if (p == MAP_FAILED) {
        ::close(m_fd);
        m_fd = -1;
        return;
    }
    m_shared = static_cast<uint32_t*>(p);
#ifdef F_OFD_SETLK
    struct flock here = presence(F_RDLCK);
    fcntl(m_fd, F_OFD_SETLK, &here);
#endif
}

bool anotherProgramOn(const QString& dataFolder)
{
#ifdef F_OFD_GETLK
    const int fd = ::open(QDir(dataFolder).filePath("turns.lock").toLocal8Bit().constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct flock probe = presence(F_WRLCK);
    const bool held = fcntl(fd, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
    ::close(fd);
    return held;
#else
    (void)dataFolder;
    return false;
#endif
}

WriterTurns::~WriterTurns()
{
    release();
    if (m_shared) munmap(m_shared, kSize);
    if (m_fd >= 0) ::close(m_fd);
}

uint32_t WriterTurns::nextTicket()
{
    const uint32_t ticket = next(m_shared).fetch_add(1);
    owner(m_shared, ticket).store((uint64_t(ticket) << 32) | uint32_t(getpid()));
    return ticket;
}

bool WriterTurns::isServed() const { return notBefore(serving(m_shared).load(), m_ticket); }

void WriterTurns::waitForTurn(int boundMs)
{
    QElapsedTimer waited, still;
    waited.start();
    still.start();
    uint32_t seen = serving(m_shared).load();
    while (!notBefore(seen, m_ticket) && waited.elapsed() < boundMs) {
        sleepUntilChanged(&m_shared[1], seen, 20000);
        const uint32_t now = serving(m_shared).load();
        if (now != seen) {
            seen = now;
            still.restart();
        } else if (still.elapsed() > kStalledMs || ownerEnded(m_shared, seen)) {
            // Every waiter may try; one moves the turn on by one.
            uint32_t expected = seen;
            if (serving(m_shared).compare_exchange_strong(expected, seen + 1)) wakeAll(&m_shared[1]);
            seen = serving(m_shared).load();
            still.restart();
        }
    }
}

void WriterTurns::release()
{
    if (!m_holding) return;
    m_holding = false;
    // The turn goes to the ticket after this one, unless it was passed over
    // meanwhile and has moved on already.
    uint32_t current = serving(m_shared).load();
    while (!notBefore(current, m_ticket + 1))
        if (serving(m_shared).compare_exchange_weak(current, m_ticket + 1)) break;
    wakeAll(&m_shared[1]);
}

} // namespace db::embedded
