#pragma once
// Files of a data folder that the program's user may not write, while the
// folder itself stays writable: as files of another user with mode 644 are.
// Root writes any file whatever its mode, so a test run as root runs as
// another user (effective ids 65534) while an UnwritableFiles lives, the
// folder and its other files given to that user; anyone else has the
// files' write permission taken away.  A folder among the files stays
// readable, and nothing can be made in it.

#include <QString>
#include <QStringList>

namespace testsupport {

class UnwritableFiles
{
public:
    UnwritableFiles(const QString& folder, const QStringList& files);
    ~UnwritableFiles();
    UnwritableFiles(const UnwritableFiles&) = delete;
    UnwritableFiles& operator=(const UnwritableFiles&) = delete;

private:
    QString m_folder;
    QStringList m_files;
    bool m_asAnother = false;
};

} // namespace testsupport
