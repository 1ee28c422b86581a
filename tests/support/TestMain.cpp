// One main for every test program: a QApplication on the offscreen platform,
// so screens can be driven without a display.
#include "platform/ui/DateTyping.h"
#include "services/ServerTables.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    // Settings a test saves never reach the real user's store.
    QTemporaryDir settings;
    if (qEnvironmentVariableIsEmpty("CASHIER_SETTINGS_DIR")) qputenv("CASHIER_SETTINGS_DIR", settings.path().toUtf8());
    QApplication app(argc, argv);
    QApplication::setApplicationName("Cashier System");
    // As the program's main() does: typed dates in every date picker.
    ui::InstallDateTyping(&app);
    // As the program's registrations do, before any test opens a folder.
    services::registerServerTables();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
