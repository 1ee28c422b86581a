// What a newcomer reads before anything else holds: every link of the README
// and of the pages it leads to names a file that is there, the commands it
// gives are the scripts that run the program and the tests (with the number
// of jobs it says to give), the one test it
// names is a test of this program, and its demo users log in on a fresh
// demo hospital with the passwords it gives, as the cashier or supervisor it
// says they are.
#include "suite/clsCurrentUser.h"
#include "support/TestServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

QString sourceDir() { return QDir(QString(CASHIER_SERVER_DIR) + "/..").canonicalPath(); }

QString read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll());
}

// The README and the pages of the project's own folders that readers are sent to.
QStringList pages()
{
    const QString root = sourceDir();
    QStringList out = {root + "/README.md", root + "/src/README.md", root + "/server/README.md",
                       root + "/bench/README.md"};
    for (const QString& folder : {root + "/docs", root + "/bench/results"}) {
        QDirIterator it(folder, {"*.md"}, QDir::Files);
        while (it.hasNext()) out << it.next();
    }
    return out;
}

} // namespace

TEST(Readme, EveryLinkNamesAFileThatIsThere)
{
    static const QRegularExpression link(R"(\]\(([^)\s]+)\))");
    int links = 0;
    for (const QString& page : pages()) {
        SCOPED_TRACE(page.toStdString());
        const QString text = read(page);
        ASSERT_FALSE(text.isEmpty());
        for (auto m = link.globalMatch(text); m.hasNext();) {
            const QString target = m.next().captured(1);
            if (target.contains("://") || target.startsWith('#') || target.startsWith("mailto:")) continue;
            ++links;
            const QString file = QFileInfo(page).dir().filePath(target.section('#', 0, 0));
            EXPECT_TRUE(QFileInfo::exists(file)) << target.toStdString();
        }
    }
    // The README sends each kind of reader on.
    const QString readme = read(sourceDir() + "/README.md");
    for (const char* target : {"docs/walkthroughs.md", "docs/data-folder.md", "docs/sql-server.md", "bench/README.md",
                               "src/README.md"})
        EXPECT_TRUE(readme.contains(QString("](%1)").arg(target))) << target;
    EXPECT_GT(links, 10);
}

TEST(Readme, ItsCommandsAreTheScriptsThatRunTheProgramAndTheTests)
{
    const QString root = sourceDir();
    const QString readme = read(root + "/README.md");
    // Each command stands on a line of its own, as typed.
    for (const char* command : {"scripts/run", "scripts/test", "scripts/run --data /tmp/demo"})
        EXPECT_TRUE(readme.contains(QString("\n    %1\n").arg(command))) << command;

    // scripts/run starts the program this build makes, with the arguments
    // given to it; scripts/test runs every test; CI runs that command.
    for (const char* script : {"scripts/run", "scripts/test", ".ci/run"})
        EXPECT_TRUE(QFileInfo(root + "/" + script).isExecutable()) << script;
    const QString program = QString(CASHIER_PROGRAM);
    ASSERT_TRUE(program.endsWith("/src/app/cashier"));
    const QString build = program.chopped(QString("/src/app/cashier").size());
    EXPECT_TRUE(read(root + "/scripts/run").contains("\nexec build/src/app/cashier \"$@\"\n"));
    EXPECT_TRUE(read(root + "/scripts/test").contains("ctest "));
    EXPECT_TRUE(read(root + "/.ci/run").contains("\n./scripts/test\n"));

    // The number of jobs the README gives is the one both scripts build with.
    static const QRegularExpression jobs(R"(\n    (\w+)=(\d+) scripts/run\n)");
    const auto given = jobs.match(readme);
    ASSERT_TRUE(given.hasMatch());
    for (const char* script : {"scripts/run", "scripts/test"}) {
        const QString text = read(root + "/" + script);
        EXPECT_TRUE(text.contains("\njobs=$(./scripts/build-jobs)\n")) << script;
        EXPECT_TRUE(text.contains("cmake --build build -j\"$jobs\"")) << script;
    }
    for (const QString& value : {given.captured(2), QString("none")}) {
        SCOPED_TRACE(value.toStdString());
        QProcess count;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(given.captured(1), value);
        count.setProcessEnvironment(environment);
        count.start(root + "/scripts/build-jobs", {});
        ASSERT_TRUE(count.waitForFinished(30000));
        // A number is taken as it stands; anything else is refused, naming the variable.
        if (value == "none") {
            EXPECT_NE(count.exitCode(), 0);
            EXPECT_TRUE(QString::fromUtf8(count.readAllStandardError()).contains(given.captured(1)));
        } else {
            EXPECT_EQ(count.exitCode(), 0);
            EXPECT_EQ(QString::fromUtf8(count.readAllStandardOutput()).trimmed(), value);
        }
    }

    // The one test program and the one test it runs from the build folder.
    static const QRegularExpression one(R"(\n    QT_QPA_PLATFORM=offscreen (\S+) --gtest_filter='(\w+)\.(\w+)'\n)");
    const auto m = one.match(readme);
    ASSERT_TRUE(m.hasMatch());
    EXPECT_EQ(QFileInfo(build + "/" + m.captured(1)).canonicalFilePath(),
              QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
    EXPECT_TRUE(readme.contains("ctest -R " + QFileInfo(m.captured(1)).fileName() + " "));
    EXPECT_TRUE(read(root + "/tests/app/DemoPaymentTest.cpp")
                    .contains(QString("TEST_F(%1, %2)").arg(m.captured(2), m.captured(3))));
}

TEST(Readme, ItsDemoUsersLogInWithItsPasswords)
{
    // | employee ID | password | who | receipts from |
    static const QRegularExpression row(R"(\n\| (\d{4}) \| (\w+) \| ([^,|]+), a (cashier|supervisor)[^|]*\|)");
    const QString readme = read(sourceDir() + "/README.md");
    testsupport::TestServer server{{}, /*withDemo=*/true};
    QStringList kinds;
    for (auto m = row.globalMatch(readme); m.hasNext();) {
        const auto user = m.next();
        SCOPED_TRACE(user.captured(1).toStdString());
        suite::clsCurrentUser login;
        login.ConnectionString = server.connectionString();
        ASSERT_EQ(login.LogInWithoutDialog(user.captured(1), user.captured(2)), suite::clsCurrentUser::Check::Accepted);
        EXPECT_EQ(login.EmployeeName().toLower(), user.captured(3).toLower());
        EXPECT_EQ(login.Have_Rights("S"), user.captured(4) == "supervisor");
        kinds << user.captured(4);
    }
    EXPECT_EQ(kinds, QStringList({"cashier", "supervisor"}));
}
