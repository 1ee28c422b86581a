#pragma once
// The report engine as the launchers call it, recorded: each call as a line
// of text, and whether the hourglass showed at the time.

#include "reports/ReportLaunches.h"
#include "suite/ModalDriver.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QStringList>

#include <functional>

namespace reportstest {

inline QString joined(const QVariantList& values)
{
    QStringList out;
    for (const QVariant& v : values)
        out << (v.typeId() == QMetaType::QString ? "'" + v.toString() + "'" : v.toString());
    return out.join(", ");
}

inline QString pointer()
{
    const QCursor* c = QGuiApplication::overrideCursor();
    return c && c->shape() == Qt::WaitCursor ? "hourglass" : "default";
}

class EngineRecorder
{
public:
    EngineRecorder()
        : before_(reports::SetReportEngine(
              {[this](const QString& db, const QString& file, const QVariantList& values) {
                   calls << QString("open %1 %2 [%3] %4").arg(db, file, joined(values), pointer());
                   if (failOpen) failOpen();
               },
               [this](const QString& sub, const QVariantList& values) {
                   calls << QString("sub %1 [%2] %3").arg(sub, joined(values), pointer());
               },
               [this](bool tree, const QString& caption, bool direct, bool modal) {
                   calls << QString("show tree=%1 \"%2\" direct=%3 modal=%4 %5")
                                .arg(tree)
                                .arg(caption)
                                .arg(direct)
                                .arg(modal)
                                .arg(pointer());
               }}))
    {
    }
    ~EngineRecorder() { reports::SetReportEngine(before_); }
    EngineRecorder(const EngineRecorder&) = delete;
    EngineRecorder& operator=(const EngineRecorder&) = delete;

    QStringList calls;
    std::function<void()> failOpen;

private:
    reports::ReportEngine before_;
};

// The row of that item.
inline reports::Launch launchOf(const QString& item)
{
    for (reports::Launch& l : reports::AllLaunches())
        if (l.item == item) return l;
    ADD_FAILURE() << "no row " << item.toStdString();
    return {};
}

// Cancel, and then the close box, on the item's dialog: the report engine
// is not called and the pointer is as it was.
inline void ExpectCancelRunsNothing(ModalDriver& driver, EngineRecorder& engine, const QString& dialog,
                                    const std::function<void()>& run)
{
    engine.calls.clear();
    driver.on(dialog, [](QWidget& d) { ModalDriver::click(d, "cmdCancel"); });
    run();
    driver.on(dialog, [](QWidget& d) { d.close(); });
    run();
    EXPECT_TRUE(driver.done());
    EXPECT_TRUE(engine.calls.isEmpty()) << engine.calls.join("\n").toStdString();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace reportstest
