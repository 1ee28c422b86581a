#include "UnwritableFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <exception>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {
namespace {

constexpr uid_t kAnother = 65534;

void must(bool done, const QString& what)
{
    if (!done) throw std::runtime_error(("UnwritableFiles: cannot " + what).toStdString());
}

// The folder and everything in it given to `uid`, but the files named.
void giveTo(const QString& folder, const QStringList& except, uid_t uid)
{
    must(::chown(folder.toLocal8Bit().constData(), uid, uid) == 0, "give away " + folder);
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (QFileInfo(path).dir() == QDir(folder) && except.contains(it.fileName())) continue;
        must(::lchown(path.toLocal8Bit().constData(), uid, uid) == 0, "give away " + path);
    }
}

} // namespace

UnwritableFiles::UnwritableFiles(const QString& folder, const QStringList& files)
    : m_folder(folder), m_files(files), m_asAnother(::geteuid() == 0)
{
    // A folder named among the files stays readable and passable: nothing
    // can be made in it.
    for (const QString& file : files) {
        const bool isFolder = QFileInfo(QDir(folder).filePath(file)).isDir();
        must(::chmod(QDir(folder).filePath(file).toLocal8Bit().constData(),
                     isFolder ? (m_asAnother ? 0755 : 0555) : (m_asAnother ? 0644 : 0444))
                 == 0,
             "set the mode of " + file);
    }
    if (!m_asAnother) return;
    giveTo(folder, files, kAnother);
    // The other user must reach the folder: its parent, a test's temporary
    // folder, is the test's own.
    const QString parent = QFileInfo(folder).absolutePath();
    struct stat st{};
    must(::stat(parent.toLocal8Bit().constData(), &st) == 0, "read " + parent);
    if (!(st.st_mode & S_IXOTH))
        must(::chmod(parent.toLocal8Bit().constData(), st.st_mode | S_IXOTH) == 0, "open " + parent);
    must(::setegid(kAnother) == 0 && ::seteuid(kAnother) == 0, "run as another user");
}

UnwritableFiles::~UnwritableFiles()
{
    if (m_asAnother) {
        if (::seteuid(0) != 0 || ::setegid(0) != 0) std::terminate();
        try {
            giveTo(m_folder, {}, 0);
        } catch (const std::exception&) {
        }
    }
    for (const QString& file : m_files) {
        const QString path = QDir(m_folder).filePath(file);
        ::chmod(path.toLocal8Bit().constData(), QFileInfo(path).isDir() ? 0755 : 0644);
    }
}

} // namespace testsupport
