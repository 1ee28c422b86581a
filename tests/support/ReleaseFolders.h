#pragma once
// Data folders as the releases before left them: the fixtures of
// tests/platform/db/fixtures/version<N>/, each the demo hospital that a
// program of that version built (make-release-folder there says how, and
// from which commit).

#include <QList>
#include <QString>

namespace testsupport {

// The schema versions whose release left a fixture: 1, 2 and 5.
QList<int> ReleaseFolderVersions();

// Loads the fixture of schema version `version` into `folder`, which holds
// no database file yet, through the server's own functions and collation:
// the folder as its release left it (version 1 unversioned with its
// server.stamp, later ones with their version recorded in the catalogue).
void LoadReleaseFolder(const QString& folder, int version);

} // namespace testsupport
