// The main of the test programs that show no screen: a QCoreApplication, so
// a program that links no widgets needs none to run.
#include "services/ServerTables.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Settings a test saves never reach the real user's store.
    QTemporaryDir settings;
    if (qEnvironmentVariableIsEmpty("CASHIER_SETTINGS_DIR")) qputenv("CASHIER_SETTINGS_DIR", settings.path().toUtf8());
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("Cashier System");
    // As the program's registrations do, before any test opens a folder.
    services::registerServerTables();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
