#pragma once
// Which server the program works on: the one named on the command line, else
// the one stored in the settings, else the embedded server in a data folder
// (the folder given with --data, which also overrides the stored server).
#include <QString>

namespace app {

struct ServerChoice {
    QString connectionString;   // empty when the embedded server is meant
    QString embeddedFolder;     // the data folder of the embedded server (absolute), else empty
};

ServerChoice ChooseServer(const QString& commandLineConnection, const QString& dataFolderOption,
                          const QString& storedConnection, const QString& defaultDataFolder);

} // namespace app
