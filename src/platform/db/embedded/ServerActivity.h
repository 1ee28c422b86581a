#pragma once
// What the embedded server has done in this process, counted as it goes:
// where a posting's time went (a connection opened new or taken kept, the
// statements and function bodies it had to prepare, the pages it read from
// the files) is read from these by the benchmarks and by a test that a
// connection kept keeps what it prepared.  Counting is a relaxed add each.

#include <QtGlobal>

#include <atomic>

namespace db::embedded {

struct ServerActivity {
    std::atomic<quint64> connectionsOpened{0};       // new SQLite connections, each numbered by this count
    std::atomic<quint64> connectionsTaken{0};        // kept ones taken again by an Open
    std::atomic<quint64> statementsPrepared{0};      // the program's texts, procedure bodies, the server's own
    std::atomic<quint64> functionBodiesPrepared{0};  // the bodies of functions a statement called
    std::atomic<quint64> pagesRead{0};               // pages not in a connection's page cache, read from a file
    std::atomic<quint64> lastTransactionBy{0};       // the number of the connection that began the last transaction
};

ServerActivity& serverActivity();

inline void count(std::atomic<quint64>& counter, quint64 n = 1) { counter.fetch_add(n, std::memory_order_relaxed); }

} // namespace db::embedded
