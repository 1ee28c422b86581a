#include "DataFolderStart.h"

#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/db/embedded/WayBack.h"
#include "platform/ui/FormKit.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ProgramTitle.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

namespace app {
namespace {

// Shown at once when the start waits for another program holding a file of
// the folder, naming the file; its button stops the wait.
class WaitingForFolder {
public:
    explicit WaitingForFolder(const QString& folder) : m_folder(QDir::toNativeSeparators(folder)) {}

    bool waiting(const QString& file)
    {
        const QString text =
            QString("Another program holds %1 of the data folder %2 (another cashier's program in the middle of a "
                    "long task, or a tool keeping the file open). The program waits for it to let go, up to half a "
                    "minute; Stop Waiting ends the start.")
                .arg(file.isEmpty() ? QStringLiteral("a file") : "the file " + file, m_folder);
        if (!m_window) {
            m_window = std::make_unique<QWidget>();
            m_window->setObjectName("frmWaitingForFolder");
            m_window->setWindowTitle(ui::ProgramTitle());
            m_text = ui::named<QLabel>(m_window.get(), "lblWaiting");
            m_text->setWordWrap(true);
            auto* stop = ui::named<QPushButton>(m_window.get(), "cmdStopWaiting", "Stop Waiting");
            QObject::connect(stop, &QPushButton::clicked, [this] { m_stopped = true; });
            auto* layout = new QVBoxLayout(m_window.get());
            layout->addWidget(m_text);
            layout->addWidget(stop, 0, Qt::AlignRight);
        }
        // Sized to the whole text, which is set before the window shows: a
        // window shown empty keeps the size of an empty label and shows only
        // the text's first words.  A later file's name may need more.
        if (text != m_text->text()) {
            m_text->setText(text);
            m_window->adjustSize();
        }
        if (!m_window->isVisible()) m_window->show();
        QApplication::processEvents();
        return !m_stopped;
    }

private:
    QString m_folder;
    std::unique_ptr<QWidget> m_window;
    QPointer<QLabel> m_text;
    bool m_stopped = false;
};

} // namespace

bool OpenDataFolder(const QString& folder)
{
    db::embedded::FolderReady ready;
    try {
        WaitingForFolder window(folder);
        db::embedded::setFolderStartWaiting([&](const QString& file) { return window.waiting(file); });
        struct Unset {
            ~Unset() { db::embedded::setFolderStartWaiting({}); }
        } unset;
        ready = db::embedded::prepareDataFolder(folder);
    } catch (const db::DbException& e) {
        // Which file or what, and what to do; what it says of the folder
        // was seen to be so.
        ui::MsgBox(e.Description(), ui::Buttons::OKOnly, ui::Icon::Critical);
        return false;
    }
    // Before the upgrade it may be followed by: the folder it upgraded is
    // the one that stop left.
    if (!ready.stoppedWayBack.isEmpty()) ui::MsgBox(ready.stoppedWayBack, ui::Buttons::OKOnly, ui::Icon::Information);
    if (ready.did == db::embedded::FolderStart::Upgraded || ready.untold) {
        const char* const was = !ready.untold     ? "was"
                                : ready.byAnother ? "was just now, by another program started on it,"
                                                  : "was, at an earlier start that then stopped,";
        ui::MsgBox(QString("The data folder %1 %2 brought up to date for this program: from schema version %3 to %4. "
                           "A copy of its files as they were is kept in %5. Close every program of an earlier "
                           "release still open on the folder on another computer (this program sees only its own "
                           "computer's): it cannot work on the folder as it is now. %6")
                       .arg(QDir::toNativeSeparators(folder), was)
                       .arg(ready.fromVersion)
                       .arg(ready.toVersion)
                       .arg(QDir::toNativeSeparators(ready.copy), db::embedded::wayBack(ready.copy)),
                   ui::Buttons::OKOnly, ui::Icon::Information);
        db::embedded::upgradeTold(ready.copy);
    }
    // The start goes on: the folder is sound; only the list of what its
    // copy lacks, the last resort's, is behind, which the person at the
    // terminal must know before trusting it.
    if (const QString unwritten = db::embedded::issuedSinceNotWritten(folder); !unwritten.isEmpty())
        ui::MsgBox(unwritten, ui::Buttons::OKOnly, ui::Icon::Exclamation);
    return true;
}

void CloseDataFolder(const QString& folder) { db::embedded::noteIssuedSince(folder); }

} // namespace app
