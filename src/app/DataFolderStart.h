#pragma once
// The program's start on the embedded server's data folder, before the
// log-in: the folder made ready (db::embedded::prepareDataFolder), and the
// person at the terminal told what needs telling: why a folder is not
// opened, once, what an upgrade did to it and where the copy of its files
// as they were is kept, and when the list of what that copy lacks could not
// be written.
#include <QString>

namespace app {

// False when the folder cannot be opened (after the message that says why).
bool OpenDataFolder(const QString& folder);

// As the program ends on the folder: the list of what it issued since the
// last upgrade's copy brought up to date (see db/embedded/WayBack.h).
void CloseDataFolder(const QString& folder);

} // namespace app
