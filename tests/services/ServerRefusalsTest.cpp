// The list of the server's refusals and the procedure bodies are held to
// each other: every number a body raises is listed, every listed number is
// raised by a body (or by the program's own postings, which refuse as a
// procedure would), each number is listed once, and a posting takes the
// listed kind of each.
#include "platform/db/embedded/EmbeddedServer.h"
#include "services/Posting.h"
#include "services/ServerRefusals.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <set>

namespace {

std::set<long> raisedByTheBodies()
{
    std::set<long> raised;
    const QDir dir(QDir(db::embedded::serverScriptsFolder()).filePath("procedures"));
    const QRegularExpression raise("raise_error\\(\\s*(\\d+)");
    for (const QFileInfo& body : dir.entryInfoList({"*.sql"}, QDir::Files)) {
        QFile file(body.filePath());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << body.fileName().toStdString();
        for (auto it = raise.globalMatch(QString::fromUtf8(file.readAll())); it.hasNext();)
            raised.insert(it.next().captured(1).toLong());
    }
    return raised;
}

TEST(ServerRefusals, TheListAndTheProcedureBodiesAgree)
{
    const std::set<long> raised = raisedByTheBodies();
    ASSERT_FALSE(raised.empty());
    std::set<long> listed;
    for (const services::ServerRefusal& refusal : services::ServerRefusals) {
        EXPECT_TRUE(listed.insert(refusal.number).second) << refusal.number << " is listed twice";
        EXPECT_TRUE(raised.count(refusal.number)) << refusal.number << " is raised by no procedure";
    }
    for (long number : raised) EXPECT_TRUE(listed.count(number)) << number << " is raised but not listed";
}

TEST(ServerRefusals, APostingTakesEachRefusalAsListed)
{
    using services::RefusalKind;
    const std::pair<long, RefusalKind> cases[] = {
        {50024, RefusalKind::Final},     {50041, RefusalKind::Final},    {50042, RefusalKind::Final},
        {services::refusal::NothingLeft, RefusalKind::Final},            {50070, RefusalKind::Final},
        {services::refusal::SlipNotUnpaid, RefusalKind::SlipTaken},      {50013, RefusalKind::Final},
        {50011, RefusalKind::Final},     {50000, RefusalKind::Failed},   {50001, RefusalKind::Failed},
        {12345, RefusalKind::Failed},
    };
    for (const auto& [number, kind] : cases) {
        EXPECT_EQ(services::KindOfRefusal(number), kind) << number;
        EXPECT_EQ(services::IsHeldRefusal(number), kind == RefusalKind::Final) << number;
    }
}

} // namespace
