#include "ServerChoice.h"

#include <QDir>
#include <QFileInfo>

namespace app {

ServerChoice ChooseServer(const QString& commandLineConnection, const QString& dataFolderOption,
                          const QString& storedConnection, const QString& defaultDataFolder)
{
    if (!commandLineConnection.isEmpty()) return {commandLineConnection, {}};
    // Made absolute here, once: every message and list that names the folder
    // or a file in it names it so, whatever folder the program is later in.
    if (!dataFolderOption.isEmpty()) return {{}, QDir::cleanPath(QFileInfo(dataFolderOption).absoluteFilePath())};
    if (!storedConnection.isEmpty()) return {storedConnection, {}};
    return {{}, defaultDataFolder};
}

} // namespace app
