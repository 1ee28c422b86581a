#include "ServerChoice.h"

namespace app {

ServerChoice ChooseServer(const QString& commandLineConnection, const QString& dataFolderOption,
                          const QString& storedConnection, const QString& defaultDataFolder)
{
    if (!commandLineConnection.isEmpty()) return {commandLineConnection, {}};
    if (!dataFolderOption.isEmpty()) return {{}, dataFolderOption};
    if (!storedConnection.isEmpty()) return {storedConnection, {}};
    return {{}, defaultDataFolder};
}

} // namespace app
