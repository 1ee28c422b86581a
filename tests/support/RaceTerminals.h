#pragma once
// Terminals of a race, each a process of its own: this test program run again
// with one disabled test as the terminal.  Each terminal prepares, prints
// "race: ready" and waits; all are told "go" at once; each prints what it was
// told and "race: done".  A terminal's environment names the data folder and
// its part; a delay lets one or the other go first, round by round.

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QThread>

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

class RaceTerminals
{
public:
    // `terminalTest`: the gtest name of the disabled terminal test.
    explicit RaceTerminals(QString terminalTest) : m_test(std::move(terminalTest)) {}

    // Starts one terminal with these variables beside QT_QPA_PLATFORM.
    void start(const std::map<QString, QString>& variables)
    {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        for (const auto& [name, value] : variables) env.insert(name, value);
        p->setProcessEnvironment(env);
        p->start(QCoreApplication::applicationFilePath(),
                 {"--gtest_also_run_disabled_tests", "--gtest_filter=" + m_test});
        m_terminals.push_back(std::move(p));
        m_out.emplace_back();
    }

    // Waits until every terminal is ready, tells all to go, and waits until
    // each has done.  Answers false (with what they said) when one is not.
    ::testing::AssertionResult run()
    {
        for (size_t i = 0; i < m_terminals.size(); ++i)
            if (!until(i, "race: ready")) return ::testing::AssertionFailure() << said().toStdString();
        for (auto& p : m_terminals) p->write("go\n");
        for (auto& p : m_terminals) p->waitForBytesWritten(5000);
        bool done = true;
        for (size_t i = 0; i < m_terminals.size(); ++i) {
            done = until(i, "race: done") && done;
            m_terminals[i]->waitForFinished(30000);
        }
        if (!done) return ::testing::AssertionFailure() << said().toStdString();
        return ::testing::AssertionSuccess();
    }

    // What terminal `i` printed.
    QString out(size_t i) const { return QString::fromUtf8(m_out[i]); }
    // What all of them printed.
    QString said() const
    {
        QString all;
        for (const QByteArray& o : m_out) all += QString::fromUtf8(o);
        return all;
    }

    // In the terminal: says it is ready, waits for the go and its delay.
    static void ReadyThenWaitForGo()
    {
        std::cout << "race: ready" << std::endl;
        std::string line;
        std::getline(std::cin, line);
        QThread::msleep(qEnvironmentVariableIntValue("CASHIER_RACE_DELAY"));
    }
    // In the terminal: says what became of its part, and that it is done.
    static void Done(const std::string& told) { std::cout << told << std::endl << "race: done" << std::endl; }

private:
    bool until(size_t i, const QByteArray& mark)
    {
        while (!m_out[i].contains(mark) && m_terminals[i]->state() != QProcess::NotRunning)
            if (m_terminals[i]->waitForReadyRead(200)) m_out[i] += m_terminals[i]->readAllStandardOutput();
        m_out[i] += m_terminals[i]->readAllStandardOutput();
        return m_out[i].contains(mark);
    }

    QString m_test;
    std::vector<std::unique_ptr<QProcess>> m_terminals;
    std::vector<QByteArray> m_out;
};

} // namespace testsupport
