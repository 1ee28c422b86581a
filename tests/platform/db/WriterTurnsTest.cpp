// The order in which the terminals of one data folder write.
#include "platform/db/embedded/WriterTurns.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>
#include <sys/wait.h>

using db::embedded::WriterTurns;

TEST(WriterTurns, WaitingTerminalsWriteInTheOrderTheyCame)
{
    QTemporaryDir folder;
    WriterTurns first(folder.path()), second(folder.path()), third(folder.path());
    bool firstWaited = false;
    first.take(30000, [&](bool waiting) { firstWaited = firstWaited || waiting; });
    EXPECT_FALSE(firstWaited);

    std::mutex mutex;
    std::vector<std::string> order;
    // Each terminal writes when its turn comes and hands the turn on; the
    // next one comes only once the one before it is seen waiting.
    const auto terminal = [&](WriterTurns& turns, std::string name, std::promise<void>& waits) {
        return std::thread([&turns, name, &waits, &mutex, &order] {
            turns.take(30000, [&](bool waiting) {
                if (waiting) waits.set_value();
            });
            {
                std::lock_guard lock(mutex);
                order.push_back(name);
            }
            turns.release();
        });
    };
    std::promise<void> secondWaits, thirdWaits;
    std::thread b = terminal(second, "second", secondWaits);
    secondWaits.get_future().wait();
    std::thread c = terminal(third, "third", thirdWaits);
    thirdWaits.get_future().wait();
    {
        std::lock_guard lock(mutex);
        EXPECT_TRUE(order.empty());
    }
    first.release();
    b.join();
    c.join();
    EXPECT_EQ(order, (std::vector<std::string>{"second", "third"}));

    // Handed on, the turn lets the next writer in at once.
    bool waited = false;
    first.take(30000, [&](bool waiting) { waited = waited || waiting; });
    EXPECT_FALSE(waited);
}

TEST(WriterTurns, ATurnWhoseProgramEndedWithoutHandingItOnIsPassedOver)
{
    QTemporaryDir folder;
    // A terminal whose program ends in the middle of its save.
    const pid_t crashed = fork();
    if (crashed == 0) {
        auto* turns = new WriterTurns(folder.path());
        turns->take(30000, [](bool) {});
        _exit(0);
    }
    int status = 0;
    waitpid(crashed, &status, 0);

    WriterTurns next(folder.path());
    QStringList waits;
    next.take(30000, [&](bool waiting) { waits << (waiting ? "waiting" : "done"); });
    EXPECT_TRUE(next.holding());
    EXPECT_EQ(waits, QStringList({"waiting", "done"}));
    next.release();
}
