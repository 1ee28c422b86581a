#pragma once
// The order in which the terminals of one data folder write.  SQLite lets
// a waiting writer in by chance, whoever looks first when the lock is let
// go; a terminal saving back to back could keep another waiting many turns.
// Before a transaction takes its write locks the connection takes a ticket
// from a small file of the data folder ("turns.lock", shared memory of every
// program on it) and waits until the tickets before it have written: first
// come, first served.
//
// The tickets only order the terminals; SQLite's locks still keep their
// writes apart.  So a turn whose program has ended without handing it on,
// or that does not move for a while, is passed over, and a connection whose
// file cannot be opened simply goes without tickets.

#include <QString>
#include <cstdint>

namespace db::embedded {

// Whether any connection is open on the data folder (another program's, as
// the caller has none open there itself): every connection holds a shared lock on a byte of the folder's
// "turns.lock" while it lives (one of the open file, not the process's, so
// that another connection closing does not let it go), whether it writes or
// not.  Work on the whole folder that another program would not expect (the
// way back) asks first.
bool anotherProgramOn(const QString& dataFolder);

class WriterTurns {
public:
    explicit WriterTurns(const QString& dataFolder);
    ~WriterTurns();
    WriterTurns(const WriterTurns&) = delete;
    WriterTurns& operator=(const WriterTurns&) = delete;

    // Takes a ticket and waits for its turn, at most `boundMs`.  `waiting` is
    // called with true when it has to wait (the caller shows the hourglass)
    // and with false when the wait is over.
    template <typename Waiting>
    void take(int boundMs, Waiting&& waiting)
    {
        if (!m_shared || m_holding) return;
        m_ticket = nextTicket();
        m_holding = true;
        if (isServed()) return;
        waiting(true);
        waitForTurn(boundMs);
        waiting(false);
    }
    // Hands the turn on; nothing when no turn is held.
    void release();
    bool holding() const { return m_holding; }

private:
    uint32_t nextTicket();
    bool isServed() const;
    void waitForTurn(int boundMs);

    int m_fd = -1;
    // [0] the next ticket, [1] the ticket being served, from [2] the owners
    // of the last tickets (see WriterTurns.cpp)
    uint32_t* m_shared = nullptr;
    uint32_t m_ticket = 0;
    bool m_holding = false;
};

} // namespace db::embedded
