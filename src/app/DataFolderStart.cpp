#include "DataFolderStart.h"

#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/ui/MessageBox.h"

#include <QDir>

namespace app {

bool OpenDataFolder(const QString& folder)
{
    db::embedded::FolderReady ready;
    try {
        ready = db::embedded::prepareDataFolder(folder);
    } catch (const db::DbException& e) {
        // Which file or what, and what to do: the folder was left as it was.
        ui::MsgBox(e.Description(), ui::Buttons::OKOnly, ui::Icon::Critical);
        return false;
    }
    if (ready.did == db::embedded::FolderStart::Upgraded)
        ui::MsgBox(QString("The data folder %1 was brought up to date for this program: from schema version %2 to %3. "
                           "A copy of its files as they were is kept in %4. To go back to the program before, close "
                           "this program, put every file of the copy back in the data folder and start the program "
                           "before on it; the receipts stored from now on are not in the copy.")
                       .arg(QDir::toNativeSeparators(folder))
                       .arg(ready.fromVersion)
                       .arg(ready.toVersion)
                       .arg(QDir::toNativeSeparators(ready.copy)),
                   ui::Buttons::OKOnly, ui::Icon::Information);
    return true;
}

} // namespace app
