/*
 * Runs a helper process that locks a database file, and ties its locks to chosen statements of a
 * recorded save. Requests and answers are single lines over the process's standard input and
 * output, so each request's answer must be read in order. MeetsLock takes the lock from a Recorder
 * callback and lets go from the lock-wait observer.
 */
#include "LockHolder.h"

#include "Recorder.h"
#include "platform/db/LockWait.h"

#include <QDir>
#include <QRegularExpression>
#include <stdexcept>

namespace testsupport {

LockHolder::LockHolder()
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(CASHIER_LOCK_HOLDER, QStringList());
    if (!m_process.waitForStarted(10000)) throw std::runtime_error("the lock holder did not start");
}

LockHolder::~LockHolder()
{
    release();
    // End of input tells the helper that no more requests come; it is killed if it has not ended
    // after ten seconds.
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(10000)) m_process.kill();
}

QString LockHolder::answer()
{
    while (!m_process.canReadLine())
        if (!m_process.waitForReadyRead(10000)) throw std::runtime_error("the lock holder did not answer");
    return QString::fromUtf8(m_process.readLine()).trimmed();
}

// Write on "print_buffer" sends "write <folder>/print_buffer.db". Anything but "held" in reply
// throws, and the lock is then not counted as taken.
void LockHolder::hold(const QString& folder, const QString& database, Lock lock)
{
    // The answers of earlier releases come first.
    for (; m_released > 0; --m_released) answer();
    const QString file = QDir(folder).filePath(database.toLower() + ".db");
    m_process.write(QString("%1 %2\n").arg(lock == Lock::Write ? "write" : lock == Lock::Exclusive ? "exclusive" : "read", file).toUtf8());
    m_process.waitForBytesWritten(10000);
    const QString said = answer();
    if (said != "held") throw std::runtime_error(("the lock holder " + said).toStdString());
    m_holding = true;
    ++m_taken;
}

void LockHolder::release()
{
    if (!m_holding) return;
    m_holding = false;
    // The answer is left unread and counted, so that the next hold does not mistake it for its
    // own.
    ++m_released;
    m_process.write("release\n");
    m_process.waitForBytesWritten(10000);
}

const std::vector<LockMet>& LocksASaveMeets()
{
    static const std::vector<LockMet> locks = {
        {"the print buffer emptied", "^delete from BILLING\\.\\.tbCashDumpOR", "print_buffer", LockHolder::Lock::Write},
        {"the receipt printed", "spCash_SaveDumpTableVESK", "print_buffer", LockHolder::Lock::Write},
        {"the commit", "^COMMIT TRANSACTION$", "billing", LockHolder::Lock::Read},
    };
    return locks;
}

MeetsLock::MeetsLock(Recorder& rec, const QString& folder, const LockMet& lock)
    : m_holder(std::make_shared<LockHolder>())
{
    db::setLockWaitObserver([this](bool waiting) {
        waits << (waiting ? "waiting" : "done");
        if (waiting) m_holder->release();
    });
    // The callback shares ownership of the holder and copies folder and lock, so it does not
    // depend on this object's lifetime.
    rec.before(QRegularExpression(lock.at), [holder = m_holder, folder, lock] {
        holder->hold(folder, lock.database, lock.lock);
    });
}

// The observer captured this, so it must be gone before the object is.
MeetsLock::~MeetsLock() { db::setLockWaitObserver({}); }

std::shared_ptr<LockHolder> HeldLock(const QString& folder, const QString& database, LockHolder::Lock lock)
{
    auto holder = std::make_shared<LockHolder>();
    holder->hold(folder, database, lock);
    return holder;
}

} // namespace testsupport
